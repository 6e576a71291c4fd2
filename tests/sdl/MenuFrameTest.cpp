// Frames of the menus form on SDL's offscreen driver: the dim darkens the match behind a
// menu, and the quit fade ends on an all-black picture. The frames are written under the
// build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/sdl/SdlBackend.h"
#include "scene/Game.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {
namespace {

using Engine::Color;
using Engine::PixelImage;

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

class MenuFrameTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void SetUp() override {
        Engine::SdlOptions o;
        o.width = 960;
        o.height = 540;
        o.hidden = true;
        o.software = true;
        o.audio = false;
        std::string error;
        backend = Engine::SdlBackend::Create(o, error);
        ASSERT_NE(backend, nullptr) << error;
        game = std::make_unique<Game>(prefs, GameForm::menus);
        loop = std::make_unique<Engine::Loop>(*backend, game->GetScene());
        Engine::Application::targetFrameRate = -1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Frame();
    }
    PixelImage Shot(const std::string& name) {
        PixelImage img = backend->Capture(game->GetScene());
        std::string error;
        EXPECT_TRUE(
            Engine::SdlBackend::SavePng(img, std::string(VARNHOLT_FRAMES_DIR) + "/" + name + ".png", error))
            << error;
        return img;
    }

    Engine::MemoryPreferences prefs;
    std::unique_ptr<Engine::SdlBackend> backend;
    std::unique_ptr<Game> game;
    std::unique_ptr<Engine::Loop> loop;
};

// Beside the main menu's panel the battleground shows through the half-black dim at about
// half its brightness; after the quit fade every pixel is black.
TEST_F(MenuFrameTest, DimHalvesTheMatchBehindTheMenuAndTheQuitFadeEndsBlack) {
    // The intros (switched on at creation) are not what this looks at.
    Frames(1);
    game->Menus()->introCompanyAnimator->GetNode().SetActive(false);
    game->Menus()->introLogosAnimator->GetNode().SetActive(false);
    Frames(1);
    const PixelImage before = Shot("menus-before");
    game->Fader()->MainMenuShow();
    Frames(20);
    const PixelImage dimmed = Shot("menus-main-dimmed");
    int checked = 0;
    for (int y = 60; y < 420; y += 30) {
        const int x = 900;  // right of the panel, clear of every menu widget
        const float b = Brightness(before.At(x, y));
        if (b < 0.3f) continue;
        ++checked;
        EXPECT_NEAR(Brightness(dimmed.At(x, y)), b * 0.5f, 0.06f) << x << "," << y;
    }
    EXPECT_GT(checked, 5);

    game->Fader()->OverAllFaderBlackQuitApp();
    Frames(30);
    const PixelImage black = Shot("menus-quit-black");
    for (int y = 0; y < black.height; y += 27)
        for (int x = 0; x < black.width; x += 31)
            ASSERT_EQ(black.At(x, y), (Color{0, 0, 0, 1})) << x << "," << y;
}

}  // namespace
}  // namespace Varnholt
