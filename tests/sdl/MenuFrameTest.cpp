// Frames of the menus form on SDL's offscreen driver: the dim darkens the match behind a
// menu, the quit fade ends on an all-black picture, the HUD shows over a running match and a
// rules page with its texts. The frames are written under the build folder for a person to
// look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameState.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/sdl/SdlBackend.h"
#include "scene/Game.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"
#include "tests/sdl/FrameTools.h"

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
        std::string error;
        backend = Testing::OpenTestWindow(960, 540, false, error);
        ASSERT_NE(backend, nullptr) << error;
        game = std::make_unique<Game>(prefs, GameForm::menus);
        game->Art().AttachTo(*backend);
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

    // A rectangle of the game area given in reference pixels from its top left.
    Engine::PixelRect Area(float x, float y, float w, float h) const {
        const Engine::PixelRect a = backend->GameArea();
        auto sx = [&](float v) { return a.x + static_cast<int>(std::lround(v / 1920 * a.w)); };
        auto sy = [&](float v) { return a.y + static_cast<int>(std::lround(v / 1080 * a.h)); };
        return {sx(x), sy(y), sx(x + w) - sx(x), sy(y + h) - sy(y)};
    }
    // Share of the pixels of r that are nearly white: text.
    static double White(const PixelImage& img, Engine::PixelRect r) {
        long n = 0, white = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x, ++n) {
                const Color c = img.At(x, y);
                white += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
            }
        return n ? static_cast<double>(white) / static_cast<double>(n) : 0;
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

// The top band holds the HUD once its panels have slid in over the attract match: counters
// and the clock are text.
TEST_F(MenuFrameTest, HudOverARunningMatch) {
    const Engine::PixelRect clock = Area(860, 50, 200, 70);
    const Engine::PixelRect leftCounters = Area(40, 30, 700, 80);
    Frames(1);
    const PixelImage before = Shot("hud-before");
    EXPECT_LT(White(before, clock), 0.01);
    for (int i = 0; i < 30 * 15 && GameState.movesCount < 2; ++i) Frames(1);
    ASSERT_GE(GameState.movesCount, 2);
    const PixelImage img = Shot("hud-match");
    EXPECT_GT(White(img, clock), 0.02);
    EXPECT_GT(White(img, leftCounters), 0.01);
}

// The first single-player page, reached through the fader once the intros are over, shows
// its rows' texts.
TEST_F(MenuFrameTest, RulesPageWithItsTexts) {
    Frames(1);
    for (int i = 0; i < 30 * 15 && GameState.currentScreen != GameConstants::MenuScreen::demoMenu; ++i)
        Frames(1);
    ASSERT_EQ(GameState.currentScreen, GameConstants::MenuScreen::demoMenu);
    game->Fader()->ShowSingleplayerMenu1();
    for (int i = 0; i < 60 && GameState.currentScreen != GameConstants::MenuScreen::singlePlayMenu1; ++i)
        Frames(1);
    ASSERT_EQ(GameState.currentScreen, GameConstants::MenuScreen::singlePlayMenu1);
    Frames(2);
    const PixelImage img = Shot("rules-page1");
    EXPECT_GT(White(img, Area(60, 150, 420, 420)), 0.004);   // the rule names
    EXPECT_GT(White(img, Area(840, 560, 180, 220)), 0.004);  // the grid and preview values
}

}  // namespace
}  // namespace Varnholt
