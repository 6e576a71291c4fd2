// The world view: reference pixels and world units map both ways, and the scene's first
// active camera sets the view.
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace Engine {
namespace {

TEST(CameraTest, ScreenAndWorldMapBothWays) {
    struct Case {
        Vec2 center;
        float halfHeight;
        Vec2 screen;
        Vec2 world;
    };
    // The screen is 1080 px high and shows twice halfHeight, so 5.625 gives 1080 / 11.25 = 96 px
    // per unit, and the left edge, 960 px from the middle, lies at x = -10. Both y axes grow the
    // same way: screen y 0 is world y -5.625. The last row moves the centre too, so 192 px to its
    // right is x = 2 + 1 = 3.
    const Case cases[] = {
        {{0, 0}, 5.625f, {960, 540}, {0, 0}},
        {{0, 0}, 5.625f, {0, 0}, {-10, -5.625f}},
        {{0, 0}, 5.625f, {1920, 1080}, {10, 5.625f}},
        {{2, -1}, 2.8125f, {960 + 192, 540}, {3, -1}},  // zoomed in: 192 px per unit
    };
    for (const Case& c : cases) {
        CameraView v;
        v.center = c.center;
        v.halfHeight = c.halfHeight;
        const Vec2 w = v.ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        const Vec2 s = v.WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    }
}

TEST(CameraTest, SceneCameraGivesTheViewAndDefaultsWithout) {
    Scene scene;
    EXPECT_EQ(FindView(scene.Root()).center, Vec2{});
    Node& off = scene.Root().AddChild("Unused Cam");
    off.AddComponent<Camera>().halfHeight = 1;
    // The inactive camera comes first in the tree, so a search that ignored the active flag would
    // give its halfHeight of 1.
    off.SetActive(false);
    Node& cam = scene.Root().AddChild("Main Camera");
    // Only x and y reach the view's centre; the -10 in z has no part in it.
    cam.localPosition = {1, 2, -10};
    cam.AddComponent<Camera>().halfHeight = 4;
    const CameraView v = FindView(scene.Root());
    EXPECT_EQ(v.center, (Vec2{1, 2}));
    EXPECT_EQ(v.halfHeight, 4);
}

}  // namespace
}  // namespace Engine
