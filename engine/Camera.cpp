/*
 * Maps between reference pixels and world units around a view's centre, and finds the view to draw
 * through in a node tree.
 */
#include "engine/Camera.h"

namespace Engine {

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    // In the default view ppu is 1080 / 11.25 = 96, so pixel (1920, 540) becomes world (10, 0).
    return {center.x + (screen.x - kReferenceWidth * 0.5f) / ppu,
            center.y + (screen.y - kReferenceHeight * 0.5f) / ppu};
}

Vec2 CameraView::WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    return {kReferenceWidth * 0.5f + (world.x - center.x) * ppu,
            kReferenceHeight * 0.5f + (world.y - center.y) * ppu};
}

CameraView Camera::View() const {
    CameraView v;
    v.halfHeight = halfHeight > 0 ? halfHeight : v.halfHeight;
    if (HasNode()) {
        const Vec3 p = GetNode().WorldPosition();
        v.center = {p.x, p.y};
    }
    return v;
}

CameraView FindView(Node& root) {
    const Camera* found = nullptr;
    root.Walk(
        [&](Node& n) {
            // This return only leaves one visit; the walk goes on, and the first match stays.
            if (found) return;
            if (auto* c = n.GetComponent<Camera>(); c && c->enabled) found = c;
        },
        true);
    return found ? found->View() : CameraView{};
}

}  // namespace Engine
