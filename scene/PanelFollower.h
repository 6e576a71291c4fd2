#pragma once
// Moves the card field with the play-field panel of the HUD layer. The cards are world
// sprites outside that layer, so on their own they would pop in and out while the panel
// slides. The field keeps the panel's offset from its anchored place, turned from the layer's
// reference pixels into world units, and rests at its own place while the panel is anchored.
//
// The offset is taken in the animation step. The field lies after the HUD in the scene tree,
// so by then the panel's animator has moved the panel for this frame. The field is therefore
// drawn where the panel is, and the next frame's taps meet the cards' hit boxes at that
// same place.
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace Varnholt {

class PanelFollower : public Engine::Cloneable<PanelFollower> {
public:
    const Engine::Node* panel = nullptr;  // set in the scene; null leaves the field still
    Engine::Vec3 restPosition{};          // the field's own place, world units

    void StepAnimation(float dt) override;


    // The panel's offset from its anchor node in world units.
    static Engine::Vec3 WorldOffset(const Engine::Node& panel);

private:
    // The field's place depends only on the local transforms of the panel and its ancestors
    // and of the field's ancestors: while the panel rests, none of them changes, so the
    // place found last is written again without composing the transforms each frame.
    struct Link {
        const Engine::Node* node;
        Engine::Vec3 position, euler, scale;
    };
    bool SameAsLastPlaced() const;
    void KeepPlaced();
    std::vector<Link> chain_;  // the panel and its ancestors, then the field's ancestors
    Engine::Vec3 placedRest_{};
    Engine::Vec3 placed_{};
    bool haveWritten_ = false;
};

// Makes field follow panel from where the field stands now.
PanelFollower& FollowPanel(Engine::Node& field, const Engine::Node& panel);

}  // namespace Varnholt
