#pragma once
// What the desktop backend's tests share: a small hidden window on SDL's offscreen and dummy
// drivers, a scene to draw, and colour checks of captured frames.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlBackend.h"
#include "tests/sdl/FrameTools.h"

namespace Engine {

// The backend's own background behind the world, and the bars.
inline const Color kBackground{24 / 255.0f, 26 / 255.0f, 34 / 255.0f, 1};
inline const Color kBlack{0, 0, 0, 1};

inline bool Near(Color a, Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

inline std::string Describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

inline Sprite Art(std::string name, Vec2 size, Color fill, std::string label = {}) {
    Sprite s;
    s.name = std::move(name);
    s.size = size;
    s.fill = fill;
    s.label = std::move(label);
    return s;
}

class SdlBackendTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void Open(int w = 320, int h = 180, bool audio = false) {
        std::string error;
        backend = Varnholt::Testing::OpenTestWindow(w, h, audio, error);
        ASSERT_NE(backend, nullptr) << error;
    }
    // The pixel of a world point in the last capture.
    Color At(const PixelImage& img, Vec2 world) const {
        const PixelRect a = backend->GameArea();
        const Vec2 s = CameraView{}.WorldToScreen(world);
        const int x = a.x + static_cast<int>(s.x / kReferenceWidth * a.w);
        const int y = a.y + static_cast<int>((1 - s.y / kReferenceHeight) * a.h);
        return img.At(x, y);
    }
    PixelImage Shot(const std::string& name) {
        PixelImage img = backend->Capture(scene);
        std::string error;
        EXPECT_TRUE(SdlBackend::SavePng(img, std::string(VARNHOLT_FRAMES_DIR) + "/" + name + ".png", error))
            << error;
        return img;
    }
    Node& AddSprite(const Sprite& s, Vec3 at, int order = 0, Node* parent = nullptr) {
        Node& n = (parent ? *parent : scene.Root()).AddChild(s.name);
        n.localPosition = at;
        auto& r = n.AddComponent<SpriteRenderer>();
        r.sprite = &s;
        r.sortingOrder = order;
        return n;
    }

    std::unique_ptr<SdlBackend> backend;
    Scene scene;
    SpriteAtlas atlas{"test"};
};

}  // namespace Engine
