#pragma once
// The game's view of its world plane: an orthographic camera that maps world units to the
// reference frame and back. Backends letterbox the reference frame into their window, so the
// game only ever sees reference pixels (Input.h) and world units.
//
// The default view: centred on the world origin, 20 x 11.25 world units (x -10..10, y
// -5.625..5.625) at 16:9, so 96 reference pixels per unit. It holds the fighters at y -3 on
// either side of the centre (4.5 units out, entering from 5.5, with room to spare up to 9
// for other layouts), the card grid of about 7 units square in the middle, and critters
// that enter at x -9 or 9 and leave past -10 or 10.
#include "engine/Math.h"
#include "engine/Node.h"

namespace Engine {

constexpr int kReferenceWidth = 1920;
constexpr int kReferenceHeight = 1080;

// The view a camera shows; a value so backends and tests can use it without a scene.
struct CameraView {
    Vec2 center{};
    float halfHeight = 5.625f;  // world units from the centre to the top edge

    float HalfWidth() const { return halfHeight * kReferenceWidth / kReferenceHeight; }
    float PixelsPerUnit() const { return kReferenceHeight / (2 * halfHeight); }
    // Reference pixels (origin bottom left, y up) to the world plane z = 0, and back.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Rect WorldRect() const {
        return {center.x - HalfWidth(), center.y - halfHeight, 2 * HalfWidth(), 2 * halfHeight};
    }
};

// The scene's camera: its node's world position is the view's centre. Backends draw through
// the first active one in the tree, or the default view when there is none.
class Camera : public Cloneable<Camera> {
public:
    float halfHeight = CameraView{}.halfHeight;
    CameraView View() const;
};

// The view of the first active, enabled camera under root, else the default view.
CameraView FindView(Node& root);

}  // namespace Engine
