// The menus' creation and scene start: the saved records and rules, the cursor bounds, the
// attract match's set-up and the attract overlay's first appearance.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Widgets.h"
#include "input/InputsManager.h"
#include "match/LevelManager.h"
#include "match/PlayersManager.h"
#include "tests/ui/MenuDriver.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;

// Stores settings with the given rules as an earlier run's confirmed exit would.
void StoreSettings(Engine::Preferences& prefs, const std::function<void()>& rules) {
    SaveMan.Reset();
    rules();
    SaveMan.SaveAll(prefs);
    SaveMan.Reset();
}

struct LoadCase {
    const char* name;
    std::function<void(Engine::Preferences&)> store;
    int gameMode, gridSize, previewTime, aiDifficulty, startLives;
    int savedLivesIndex;  // SaveMan's lives rule once the menus are created
};

// What the attract match starts with, from what is stored. A mode other than classic plays
// battle; grid, preview and difficulty stay inside the rules pages' ranges; a lives rule out
// of range is stored back as the middle one (10 lives).
const LoadCase kLoads[] = {
    {"empty preferences", [](Engine::Preferences&) {}, 1, 1, 0, 1, 10, 2},
    {"damaged records",
     [](Engine::Preferences& p) {
         p.SetString("DataS", "not a record");
         p.SetString("DataC", "!!");
         p.SetString("DataSV", "{");
     },
     1, 1, 0, 1, 10, 2},
    {"classic, small grid, preview, easy",
     [](Engine::Preferences& p) {
         StoreSettings(p, [] {
             SaveMan.gameModeLast = 0;
             SaveMan.gameRulesGridSize = 0;
             SaveMan.gameRulesPreviewTime = 3;
             SaveMan.gameRulesAIDifficulty = 0;
             SaveMan.gameRulesPlayerLives = 4;
         });
     },
     0, 0, 3, 0, 30, 4},
    {"mode and rules above their ranges",
     [](Engine::Preferences& p) {
         StoreSettings(p, [] {
             SaveMan.gameModeLast = 7;
             SaveMan.gameRulesGridSize = 9;
             SaveMan.gameRulesPreviewTime = 12;
             SaveMan.gameRulesAIDifficulty = 5;
             SaveMan.gameRulesPlayerLives = 7;
         });
     },
     1, 4, 4, 2, 10, 2},
    {"mode and rules below their ranges",
     [](Engine::Preferences& p) {
         StoreSettings(p, [] {
             SaveMan.gameModeLast = -1;
             SaveMan.gameRulesGridSize = -2;
             SaveMan.gameRulesPreviewTime = -3;
             SaveMan.gameRulesAIDifficulty = -1;
             SaveMan.gameRulesPlayerLives = -1;
         });
     },
     1, 0, 0, 0, 10, 2},
};

TEST(StartUpTest, SavedRulesBecomeTheAttractMatchsRules) {
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        Testing::MenuDriver driver;
        c.store(driver.Prefs());
        driver.Step();
        EXPECT_EQ(GameState.gameMode, c.gameMode);
        EXPECT_EQ(GameState.gridSize, c.gridSize);
        EXPECT_EQ(GameState.previewTime, c.previewTime);
        EXPECT_EQ(GameState.aiDifficulty, c.aiDifficulty);
        EXPECT_EQ(GameState.startLives, c.startLives);
        EXPECT_EQ(SaveMan.gameRulesPlayerLives, c.savedLivesIndex);
        // Every record is readable afterwards: the damaged ones were replaced.
        for (const char* key : {"DataS", "DataSV", "DataC", "DataCV"})
            EXPECT_TRUE(driver.Prefs().HasKey(key)) << key;
    }
}

// After the scene start: nothing on screen yet, the HUD and cursor hidden, the intros on,
// the cursor bounds just inside the view (0.2 from the left and top edges, 0.08 beyond the
// right and bottom ones) and the finish columns headed P1 and P2.
TEST(StartUpTest, SceneStartSetsTheCursorBoundsAndHeaders) {
    Testing::MenuDriver driver;
    driver.Step();
    GUIManager& gui = driver.Gui();
    EXPECT_EQ(GameState.currentScreen, MenuScreen::loading);
    EXPECT_FLOAT_EQ(gui.cursorMinX, -10 + 0.2f);
    EXPECT_FLOAT_EQ(gui.cursorMaxX, 10 + 0.08f);
    EXPECT_FLOAT_EQ(gui.cursorMinY, -5.625f - 0.08f);
    EXPECT_FLOAT_EQ(gui.cursorMaxY, 5.625f - 0.2f);
    EXPECT_EQ(gui.statsPlayerLeftColumnName->text, "P1");
    EXPECT_EQ(gui.statsPlayerRightColumnName->text, "P2");
    EXPECT_TRUE(gui.introCompanyAnimator->GetNode().ActiveSelf());
    EXPECT_TRUE(gui.introLogosAnimator->GetNode().ActiveSelf());
    EXPECT_FALSE(GameState.slidersEnabled);
}

// The attract match: two AI sides with the single-player rules; the opening side by one draw
// (above 0.5 the left side opens).
TEST(StartUpTest, AttractMatchRulesAndOpeningSide) {
    struct Case {
        float draw;
        bool leftTurn;
        int demoStarter;
    };
    for (const Case& c : {Case{0.7f, true, 1}, Case{0.5f, false, 2}, Case{0.1f, false, 2}}) {
        SCOPED_TRACE(c.draw);
        Game::ResetStaticRecords();
        SaveMan.gameRulesGridSize = 3;
        SaveMan.gameRulesPreviewTime = 2;
        SaveMan.gameRulesAIDifficulty = 2;
        SaveMan.gameRulesPlayerLives = 7;
        SaveMan.gameRulesCards = 2;
        GameState.gameMode = 0;
        GUIManager gui;
        Engine::Random::ScriptFloats({c.draw});
        gui.PrepareDemoMode();
        EXPECT_EQ(GameState.leftTurn, c.leftTurn);
        EXPECT_EQ(GameState.rightTurn, !c.leftTurn);
        EXPECT_EQ(GameState.demoStarter, c.demoStarter);
        EXPECT_EQ(GameState.leftPlayerType, GameConstants::PlayerType::ai);
        EXPECT_EQ(GameState.rightPlayerType, GameConstants::PlayerType::ai);
        EXPECT_EQ(GameState.gridSize, 3);
        EXPECT_EQ(GameState.previewTime, 2);
        EXPECT_EQ(GameState.aiDifficulty, 2);
        EXPECT_EQ(GameState.cardTheme, 2);
        EXPECT_EQ(GameState.startLives, 10);
        EXPECT_EQ(SaveMan.gameRulesPlayerLives, 7);  // nothing is written back here
        EXPECT_EQ(GameState.gameMode, 0);
    }
}

// The attract match's arrow swings from 0 degrees toward the left side when that side opens,
// from 360 toward the right side otherwise.
TEST(StartUpTest, AttractMatchArrowStartsFromTheOpeningSide) {
    struct Case {
        float draw;
        float from, to;
    };
    for (const Case& c : {Case{0.7f, 0, 90}, Case{0.3f, 360, 270}}) {
        SCOPED_TRACE(c.draw);
        Game::ResetStaticRecords();
        Testing::MenuDriver driver;
        driver.Step();
        for (int i = 0; i < 64; ++i) Engine::Random::ScriptFloats({c.draw});
        driver.Gui().PrepareDemoMode();
        Engine::Random::Reset();
        EXPECT_EQ(GameState.leftTurn, c.from == 0);
        EXPECT_EQ(driver.GetGame().Level().arrowStartAngle, c.from);
        EXPECT_EQ(driver.GetGame().Level().arrowTargetAngle, c.to);
    }
}

// The end of the logo intro: the attract overlay is up on the next frame and takes input,
// the sliders take changes from now on, the online sign-in and the banner are asked for.
TEST(StartUpTest, FirstStartOfTheAttractMode) {
    Testing::MenuDriver driver;
    driver.Step();
    driver.Gui().StartDemoModeFirstStart();
    EXPECT_TRUE(GameState.slidersEnabled);
    EXPECT_TRUE(driver.Gui().introFinished);
    EXPECT_TRUE(driver.Gui().firstSlideIn);
    driver.Step();
    EXPECT_EQ(GameState.currentScreen, MenuScreen::demoMenu);
    Engine::CanvasGroup& demo = *driver.Fader().menuDemoCanvasGrp;
    EXPECT_EQ(demo.alpha, 1);
    EXPECT_TRUE(demo.blocksPointer);
    ASSERT_NE(driver.GetGame().Inputs()->Controls(), nullptr);
    EXPECT_TRUE(driver.GetGame().Inputs()->Controls()->UIDemoMenu().enabled());
    EXPECT_FALSE(driver.GetGame().Inputs()->Controls()->UIMainMenu().enabled());
    // Sign-in was not asked for before, so the corner says signed out; the banner is there.
    EXPECT_EQ(driver.Gui().GPGSUserName->GetComponent<Engine::Text>()->text, "Not signed in");
    EXPECT_EQ(driver.GetGame().AdClient()->log.Count("CreateBanner"), 1);
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

// The company intro starts when the level reports itself loaded: near its end the attract
// match's fighters set off, at its end it switches off. The logo intro, once opened, ends by
// bringing up the attract overlay.
TEST(StartUpTest, IntroClipsDriveTheStartUp) {
    Testing::MenuDriver driver;
    GUIManager& gui = driver.Gui();
    Engine::Node& company = gui.introCompanyAnimator->GetNode();
    Engine::Node& logos = gui.introLogosAnimator->GetNode();
    PlayersManager& players = driver.GetGame().Players();
    ASSERT_TRUE(driver.RunUntil([&] { return players.leftPlayerWalking; }, 90));
    EXPECT_GT(driver.Frames(), 15);  // not at once: the intro is seen first
    EXPECT_TRUE(company.ActiveSelf());
    EXPECT_TRUE(driver.RunUntil([&] { return !company.ActiveSelf(); }, 30));
    EXPECT_NE(GameState.currentScreen, GameConstants::MenuScreen::demoMenu);

    gui.introLogosAnimator->SetTrigger(GameConstants::animOpen);
    const long opened = driver.Frames();
    ASSERT_TRUE(driver.RunUntilScreen(GameConstants::MenuScreen::demoMenu, 150));
    EXPECT_GT(driver.Frames() - opened, 30);
    EXPECT_FALSE(logos.ActiveSelf());
    EXPECT_TRUE(gui.introFinished);
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

// From launch to the attract overlay for either saved mode, within the 600 frames the app's
// --frames check runs: the company intro, the fighters in place (at once in classic), the
// logo intro, the overlay; then the attract match is played behind it.
TEST(StartUpTest, LaunchReachesTheAttractOverlayWithTheMatchBehindIt) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Game::ResetStaticRecords();
        Testing::MenuDriver driver;
        StoreSettings(driver.Prefs(), [mode] { SaveMan.gameModeLast = mode; });
        ASSERT_TRUE(driver.RunUntilScreen(GameConstants::MenuScreen::demoMenu, 600));
        EXPECT_EQ(GameState.gameMode, mode);
        EXPECT_TRUE(driver.Gui().introFinished);
        EXPECT_FALSE(driver.Gui().introCompanyAnimator->GetNode().ActiveSelf());
        EXPECT_FALSE(driver.Gui().introLogosAnimator->GetNode().ActiveSelf());
        EXPECT_TRUE(driver.RunUntil([] { return GameState.movesCount > 0; }, 900));
        EXPECT_TRUE(GameState.demoRunning);
        EXPECT_EQ(GameState.currentScreen, GameConstants::MenuScreen::demoMenu);
    }
}

}  // namespace
}  // namespace Varnholt
