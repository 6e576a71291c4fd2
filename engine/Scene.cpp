/*
 * Drives the node tree through start-up and through each frame. Start wakes the components and
 * then starts them in a second walk; RunFrame runs the scheduler, the two component phases, the
 * audio and the freeing of nodes in a fixed order. Both rely on flags stored in the components, so
 * a hook that has already run is not repeated.
 */
#include "engine/Scene.h"

#include "engine/Audio.h"

namespace Engine {

Scene::Scene() : root_(std::make_unique<Node>("Scene")) {}

void Scene::Start() {
    if (started_) return;
    // Set before any hook runs, so a hook that calls Start again returns at once.
    started_ = true;
    root_->SetLive(true);
    // Hooks may switch other nodes on, which runs their hooks at once: skip the awoken.
    root_->Walk(
        [](Node& n) {
            // Indexing with the size read afresh each turn lets a hook add components to this
            // node, which could invalidate an iterator.
            for (std::size_t i = 0; i < n.components_.size(); ++i) {
                Component& c = *n.components_[i];
                if (c.awoken_) continue;
                c.awoken_ = true;
                c.Awake();
                c.OnEnable();
            }
        },
        /*activeOnly=*/true);
    // A separate walk, so that a component's Start finds the others of the active tree already
    // awake.
    root_->Walk(
        [](Node& n) {
            for (std::size_t i = 0; i < n.components_.size(); ++i) {
                Component& c = *n.components_[i];
                if (!c.started_) {
                    c.started_ = true;
                    c.Start();
                }
            }
        },
        /*activeOnly=*/true);
}

void Scene::RunFrame(float fixedStep, float measuredDelta) {
    // Callbacks that fall due run first, so the updates below see their changes in the same frame.
    scheduler_.Step(measuredDelta);
    // Both phases pass over the subtrees where every component is idle in them.
    root_->WalkBusy(
        [](Node& n) {
            if (!n.activeInHierarchy_) return;  // switched off earlier in this walk
            for (std::size_t i = 0; i < n.components_.size(); ++i) {
                if (Node::IdleBit(n.idleUpdates_, i)) continue;
                Component& c = *n.components_[i];
                if (!c.enabled || c.idleUpdate_) continue;
                // Catches components that the scene's Start did not reach, such as those on a node
                // switched on later.
                if (!c.started_) {
                    c.started_ = true;
                    c.Start();
                }
                c.Update();
                // An Update may switch its own node off; the node's remaining components are then
                // skipped.
                if (!n.activeInHierarchy_) return;
            }
        },
        &Node::updaters_, &Node::idleUpdaters_);
    root_->WalkBusy(
        [fixedStep](Node& n) {
            if (!n.activeInHierarchy_) return;
            for (std::size_t i = 0; i < n.components_.size(); ++i) {
                if (Node::IdleBit(n.idleSteps_, i)) continue;
                Component& c = *n.components_[i];
                if (c.enabled && !c.idleStep_) c.StepAnimation(fixedStep);
            }
        },
        &Node::steppers_, &Node::idleSteppers_);
    Audio::Advance(measuredDelta);
    // Comes last, so nodes destroyed during the frame outlive the walks that may still refer to
    // them.
    root_->FlushDestroyed();
}

void Scene::BroadcastFocus(bool focused) {
    root_->Walk(
        [focused](Node& n) {
            // enabled is not checked here, so disabled components on active nodes are told too.
            for (std::size_t i = 0; i < n.components_.size(); ++i) n.components_[i]->OnApplicationFocus(focused);
        },
        true);
}

void Scene::BroadcastPause(bool paused) {
    root_->Walk(
        [paused](Node& n) {
            for (std::size_t i = 0; i < n.components_.size(); ++i) n.components_[i]->OnApplicationPause(paused);
        },
        true);
}

}  // namespace Engine
