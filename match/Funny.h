#pragma once
// A critter object: flies horizontally across the battleground from its launch position
// and tells its manager when it has left the view. The flight step is not an engine
// Update: FunniesManager::UpdateMe runs it, right after its spawn timer, so a critter moves
// at one fixed place of the frame whatever the tree order.
#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace Varnholt {

class FunniesManager;

class Funny : public Engine::Cloneable<Funny> {
public:
    FunniesManager* funniesManager = nullptr;

    // The creation step: caches the node and the animator. The pool runs it on every new
    // critter; Awake runs it for one made another way.
    void Created();
    void Awake() override {
        if (!created_) Created();
    }

    void StartFunny();
    // One frame of flight; ends the flight beyond x = -10 or 10 (world space).
    void FlyStep();
    void PauseFunny();
    void ResumeFunny();
    void StopFunny();
    void SetScale(float s);
    void SetStartPosition(Engine::Vec3 p);
    void SetFinishPosition(Engine::Vec3 p) { finishPosition = p; }
    void SetFunniesGenerator(FunniesManager* manager) { funniesManager = manager; }

    bool MovingRight() const { return movingRight; }
    float FlySpeed() const { return flySpeed; }
    Engine::Vec3 StartEuler() const { return startEuler; }
    Engine::Vec3 StartPosition() const { return startPosition; }
    Engine::Vec3 FinishPosition() const { return finishPosition; }

    void Remap(const Engine::CloneMap&) override { created_ = false; }

private:
    bool created_ = false;
    Engine::Node* cachedTransform = nullptr;
    Engine::Animator* animator = nullptr;
    float animatorSpeed = 1;
    float pausedAnimatorSpeed = 1;
    Engine::Vec3 startPosition{};
    Engine::Vec3 finishPosition{};
    float flySpeed = 0.6f;
    Engine::Vec3 currentPosition{};
    bool movingRight = false;
    Engine::Vec3 startEuler{};
    Engine::Vec3 startScale{};  // recorded at launch, not used further
    float startScaleY = 0;
};

}  // namespace Varnholt
