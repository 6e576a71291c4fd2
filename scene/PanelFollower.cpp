#include "scene/PanelFollower.h"

namespace Varnholt {

Engine::Vec3 PanelFollower::WorldOffset(const Engine::Node& panel) {
    const Engine::Vec3 at = panel.WorldPosition();
    const Engine::Node* anchor = panel.Parent();
    return anchor ? at - anchor->WorldPosition() : at;
}

void PanelFollower::StepAnimation(float /*dt*/) {
    if (panel) GetNode().SetWorldPosition(restPosition + WorldOffset(*panel));
}

PanelFollower& FollowPanel(Engine::Node& field, const Engine::Node& panel) {
    PanelFollower& follower = field.AddComponent<PanelFollower>();
    follower.panel = &panel;
    follower.restPosition = field.WorldPosition();
    return follower;
}

}  // namespace Varnholt
