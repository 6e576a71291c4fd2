#pragma once
// The scene: the root of the tree, the frame scheduler and the order of one frame.
//
// Start():   creation pass (Awake, then OnEnable, of every component of every active node
//            in tree order), then scene-start pass (Start of the same components in order).
// RunFrame(): 1. scheduler waits on the measured frame time
//             2. Update of every enabled component of every active node, in tree order
//                (components not yet started get Start first)
//             3. StepAnimation of the same components by the fixed step (animators)
//             4. audio voices advance by the measured frame time (Audio::Advance)
//             5. nodes destroyed during the frame are freed
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace Engine {

class Scene {
public:
    Scene();
    Node& Root() { return *root_; }
    Scheduler& GetScheduler() { return scheduler_; }

    void Start();
    bool Started() const { return started_; }
    void RunFrame(float fixedStep, float measuredDelta);

    // Application notifications to every component of the active tree.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

private:
    std::unique_ptr<Node> root_;
    Scheduler scheduler_;
    bool started_ = false;
};

}  // namespace Engine
