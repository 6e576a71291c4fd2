/*
 * Each animation step puts a node at its rest position plus the panel's world offset from its
 * parent. The local transforms behind that result are kept, and while they stay bit-equal the
 * stored local position is written back instead of being worked out again.
 */
#include "scene/PanelFollower.h"

#include <bit>
#include <cstdint>

namespace Varnholt {

namespace {
// Bit for bit, so a sign of zero or a NaN never passes for the same place.
bool Same(Engine::Vec3 a, Engine::Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

// Starts at the field's parent, since the field's own local position is the output. The comparison
// relies on KeepPlaced walking in this same order.
template <class F>
void ForEachLink(const Engine::Node& panel, const Engine::Node& field, F&& f) {
    for (const Engine::Node* n = &panel; n; n = n->Parent()) f(*n);
    for (const Engine::Node* n = field.Parent(); n; n = n->Parent()) f(*n);
}
}  // namespace

Engine::Vec3 PanelFollower::WorldOffset(const Engine::Node& panel) {
    const Engine::Vec3 at = panel.WorldPosition();
    const Engine::Node* anchor = panel.Parent();
    // A panel at x 5 under an anchor at x 3 gives 2.
    return anchor ? at - anchor->WorldPosition() : at;
}

bool PanelFollower::SameAsLastPlaced() const {
    if (!haveWritten_ || !Same(placedRest_, restPosition)) return false;
    std::size_t i = 0;
    bool same = true;
    ForEachLink(*panel, GetNode(), [&](const Engine::Node& n) {
        if (!same) return;
        const Link* l = i < chain_.size() ? &chain_[i] : nullptr;
        ++i;
        same = l && l->node == &n && Same(l->position, n.localPosition) && Same(l->euler, n.localEuler) &&
               Same(l->scale, n.localScale);
    });
    // A shorter walk leaves i below the stored size, so losing an ancestor also counts as a
    // change.
    return same && i == chain_.size();
}

void PanelFollower::KeepPlaced() {
    chain_.clear();
    ForEachLink(*panel, GetNode(), [this](const Engine::Node& n) {
        chain_.push_back({&n, n.localPosition, n.localEuler, n.localScale});
    });
    placedRest_ = restPosition;
    placed_ = GetNode().localPosition;
}

void PanelFollower::StepAnimation(float /*dt*/) {
    if (!panel) return;
    Engine::Node& field = GetNode();
    if (SameAsLastPlaced()) {
        field.localPosition = placed_;
        return;
    }
    // On false nothing is kept, so the next step computes afresh.
    haveWritten_ = field.SetWorldPosition(restPosition + WorldOffset(*panel));
    if (haveWritten_) KeepPlaced();
}

PanelFollower& FollowPanel(Engine::Node& field, const Engine::Node& panel) {
    PanelFollower& follower = field.AddComponent<PanelFollower>();
    follower.panel = &panel;
    // Call with the panel at its anchor, or its present offset is added on top.
    follower.restPosition = field.WorldPosition();
    return follower;
}

}  // namespace Varnholt
