// The menus outside a match on the whole scene: the way through every screen and back, the
// idle return to the attract overlay, the exit with and without confirmation, and the
// sign-in corner. The buttons' and back actions' handlers are called as the click routing
// and the input manager call them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "tests/ui/MenuDriver.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;

// The menus form after its start-up: the intros over, the attract overlay up and the attract
// match behind it under way (its play field slid in, so nothing of its start is pending).
struct AttractRig {
    Testing::MenuDriver driver;
    GUIManager& gui = driver.Gui();
    AttractRig() {
        EXPECT_TRUE(driver.RunUntilScreen(MenuScreen::demoMenu, 900));
        EXPECT_TRUE(driver.RunUntil([this] { return gui.playMenuSlideInCount > 0; }, 300));
        driver.Step(90);
    }
    // Runs an action and returns the frames until the screen was reached (-1: not in 60).
    int Go(const std::function<void(GUIManager&)>& action, MenuScreen screen) {
        action(gui);
        for (int frames = 0; frames <= 60; ++frames) {
            if (GameState.currentScreen == screen && !driver.Fader().FadeOutActive() &&
                !driver.Fader().FadeInActive())
                return frames;
            driver.Step();
        }
        return -1;
    }
};

struct FlowStep {
    const char* name;
    std::function<void(GUIManager&)> action;
    MenuScreen reached;
    int frames;  // 0.2 s out and in at 1/30 s; the overlay is up at the midpoint
};

const std::vector<FlowStep> kTour = {
    {"stop demo", [](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu, 13},
    {"one player", [](GUIManager& g) { g.ShowSingleplayerModeMenu(); }, MenuScreen::modeMenu, 13},
    {"classic", [](GUIManager& g) { g.ClassicModeSelected(); }, MenuScreen::singlePlayMenu1, 13},
    {"next", [](GUIManager& g) { g.Singleplayer1NextButton(); }, MenuScreen::singlePlayMenu2, 13},
    {"back on page 2", [](GUIManager& g) { g.BackToSingleplayer1Menu(true); }, MenuScreen::singlePlayMenu1,
     13},
    {"back on page 1", [](GUIManager& g) { g.ShowModeMenu(); }, MenuScreen::modeMenu, 13},
    {"back on mode", [](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu, 13},
    {"two players", [](GUIManager& g) { g.ShowMultiplayerModeMenu(); }, MenuScreen::modeMenu, 13},
    {"battle", [](GUIManager& g) { g.BattleModeSelected(); }, MenuScreen::multiPlayMenu, 13},
    {"back on two-player page", [](GUIManager& g) { g.ShowModeMenu(); }, MenuScreen::modeMenu, 13},
    {"back on mode again", [](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu, 13},
    {"quests", [](GUIManager& g) { g.ShowQuestsMenu(); }, MenuScreen::questsMenu, 13},
    {"back on quests", [](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu, 13},
    {"settings", [](GUIManager& g) { g.ShowSettingsMenu(); }, MenuScreen::settingsMenu, 13},
    {"back on settings", [](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu, 13},
    {"exit", [](GUIManager& g) { g.ShowExitAppMenuButton(); }, MenuScreen::exitMenu, 13},
    {"no, or back on exit", [](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu, 13},
    {"back to the overlay", [](GUIManager& g) { g.BackToDemoMenu(); }, MenuScreen::demoMenu, 7},
};

TEST(MenuFlowTest, TourOfEveryScreenOutsideAMatch) {
    AttractRig rig;
    for (const FlowStep& s : kTour) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(rig.Go(s.action, s.reached), s.frames);
        Engine::Node* shown = rig.driver.CurrentScreen();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, rig.driver.Fader().ScreenObject(s.reached));
        EXPECT_TRUE(shown->ActiveSelf());
    }
}

// The mode menu names the branch it was reached in, the relax option is offered to one
// player only, and the mode buttons set the mode.
TEST(MenuFlowTest, ModeMenuFollowsTheBranch) {
    AttractRig rig;
    rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
    rig.Go([](GUIManager& g) { g.ShowMultiplayerModeMenu(); }, MenuScreen::modeMenu);
    EXPECT_TRUE(GameState.twoPlayerMode);
    EXPECT_EQ(rig.gui.text_menu_title_mode->text, "Two Players");
    EXPECT_FALSE(rig.gui.modeRelaxGO->ActiveSelf());
    rig.Go([](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu);
    rig.Go([](GUIManager& g) { g.ShowSingleplayerModeMenu(); }, MenuScreen::modeMenu);
    EXPECT_FALSE(GameState.twoPlayerMode);
    EXPECT_EQ(rig.gui.text_menu_title_mode->text, "One Player");
    EXPECT_TRUE(rig.gui.modeRelaxGO->ActiveSelf());
    EXPECT_FALSE(rig.gui.modeRelaxCheckboxGO->ActiveSelf());
    rig.gui.RelaxModeSelected();
    EXPECT_TRUE(GameState.relaxMode);
    EXPECT_TRUE(rig.gui.modeRelaxCheckboxGO->ActiveSelf());
    EXPECT_TRUE(rig.gui.modeRelaxInfoTextGO->ActiveSelf());
    EXPECT_FALSE(rig.gui.modeClassicInfoTextGO->ActiveSelf());
    rig.Go([](GUIManager& g) { g.ClassicModeSelected(); }, MenuScreen::singlePlayMenu1);
    EXPECT_EQ(GameState.gameMode, 0);
    EXPECT_TRUE(GameState.relaxMode);  // kept until a match is left
}

struct IdleCase {
    const char* name;
    int mainFramesBeforeAction;  // -1: no action
    std::function<void(GUIManager&)> action;
    MenuScreen after;  // where the scene is 120 frames after the countdown would have fired
};

// Ten seconds on the main menu (its 300th frame) bring the overlay back; the countdown runs
// only while the main menu is shown, so a back press at 9.8 s ends on the exit screen.
TEST(MenuFlowTest, IdleReturnToTheOverlay) {
    const IdleCase cases[] = {
        {"no input", -1, nullptr, MenuScreen::demoMenu},
        {"back press at 9.8 s", 294, [](GUIManager& g) { g.ShowExitAppMenuButton(); }, MenuScreen::exitMenu},
        {"quests at 9.8 s", 294, [](GUIManager& g) { g.ShowQuestsMenu(); }, MenuScreen::questsMenu},
        {"back to the overlay at 5 s", 150, [](GUIManager& g) { g.BackToDemoMenu(); }, MenuScreen::demoMenu},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        AttractRig rig;
        rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
        int onMain = 1;  // the frame the main menu arrived counts
        while (GameState.currentScreen == MenuScreen::mainMenu && onMain < 400) {
            if (onMain == c.mainFramesBeforeAction) {
                c.action(rig.gui);
                break;
            }
            rig.driver.Step();
            ++onMain;
        }
        if (!c.action) {
            EXPECT_EQ(onMain, 300);
        }
        rig.driver.Step(120);
        EXPECT_EQ(GameState.currentScreen, c.after);
        EXPECT_FALSE(rig.driver.Fader().FadeOutActive());
        // Only the screen reached is left up.
        for (MenuScreen s :
             {MenuScreen::mainMenu, MenuScreen::exitMenu, MenuScreen::questsMenu, MenuScreen::demoMenu})
            EXPECT_EQ(rig.driver.Fader().ScreenObject(s)->ActiveSelf(), s == c.after) << ToInt(s);
    }
}

// A cursor move at 5 s on the main menu, with or without a click held, gives it the full 10 s
// again: the overlay comes back on the 300th frame after the move.
TEST(MenuFlowTest, CursorMoveRefillsTheIdleCountdown) {
    for (bool clickHeld : {false, true}) {
        SCOPED_TRACE(clickHeld ? "click held" : "no click");
        Game::ResetStaticRecords();
        AttractRig rig;
        rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
        rig.driver.Step(150);
        rig.gui.startButtonPress = clickHeld;
        rig.gui.MoveCursor({1, 0});
        rig.driver.Step(299);
        EXPECT_EQ(GameState.currentScreen, MenuScreen::mainMenu);
        rig.driver.Step(1);
        EXPECT_NE(GameState.currentScreen, MenuScreen::mainMenu);
        EXPECT_FALSE(rig.gui.idleTimerActive);
    }
}

// The countdown fires once; entering the main menu again arms it again.
TEST(MenuFlowTest, IdleCountdownFiresOncePerVisit) {
    AttractRig rig;
    rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
    rig.driver.Step(310);
    EXPECT_EQ(GameState.currentScreen, MenuScreen::demoMenu);
    EXPECT_FALSE(rig.gui.idleTimerActive);
    rig.driver.Step(400);
    EXPECT_EQ(GameState.currentScreen, MenuScreen::demoMenu);
    rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
    EXPECT_TRUE(rig.gui.idleTimerActive);
    EXPECT_TRUE(rig.driver.RunUntilScreen(MenuScreen::loading, 300));
}

// A confirmed exit silences the effects, stores the records, fades to black over a second
// and then quits; a declined one stores nothing and goes back to the main menu.
TEST(MenuFlowTest, ExitConfirmedSavesAndQuitsDeclinedDoesNeither) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "declined");
        Game::ResetStaticRecords();
        AttractRig rig;
        rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
        rig.Go([](GUIManager& g) { g.ShowExitAppMenuButton(); }, MenuScreen::exitMenu);
        SaveMan.finishedMatches = 5;
        SaveMan.gameRulesGridSize = 3;
        const int flushes = rig.driver.Prefs().saves;
        ASSERT_EQ(rig.driver.GetGame().AdClient()->LiveAdverts(), 1u);
        if (confirm) {
            // The credits music at full volume, which the exit takes down to nothing in 0.4 s.
            Engine::AudioSource& music = *AudioManager::Instance()->musicASource;
            ASSERT_TRUE(rig.driver.RunUntil([&] { return music.volume >= 1; }, 120));
            rig.gui.ExitAppConfirmButton();
            EXPECT_EQ(GameState.currentScreen, MenuScreen::loading);
            float db = 0;
            ASSERT_TRUE(rig.driver.GetGame().Mixer().GetFloat("sfxVol", db));
            EXPECT_LE(db, -79);
            EXPECT_TRUE(SaveMan.soundEnabled);  // the silence is not stored
            rig.driver.Step(6);
            EXPECT_NEAR(music.volume, 0.5f, 0.01f);
            rig.driver.Step(5);
            EXPECT_GT(music.volume, 0);
            rig.driver.Step(2);
            EXPECT_EQ(music.volume, 0);
            rig.driver.Step(16);
            EXPECT_FALSE(Engine::Application::quitRequested);
            rig.driver.Step(1);
            EXPECT_TRUE(Engine::Application::quitRequested);
            // The banner asked for at start-up is gone, and the leaving is in the log.
            EXPECT_EQ(rig.driver.GetGame().AdClient()->LiveAdverts(), 0u);
            EXPECT_EQ(rig.driver.LoggedEvents("app_quit"), 1);
        } else {
            rig.Go([](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu);
            rig.driver.Step(60);
            EXPECT_FALSE(Engine::Application::quitRequested);
            EXPECT_EQ(rig.driver.GetGame().AdClient()->LiveAdverts(), 1u);
            EXPECT_EQ(rig.driver.LoggedEvents("app_quit"), 0);
        }
        EXPECT_EQ(rig.driver.Prefs().saves - flushes, confirm ? 1 : 0);
        SaveMan.Reset();
        SaveMan.LoadAll(rig.driver.Prefs());
        EXPECT_EQ(SaveMan.finishedMatches, confirm ? 5 : 0);
        EXPECT_EQ(SaveMan.gameRulesGridSize, confirm ? 3 : 1);
    }
}

// The two other ways out leave through the same quit request as the window's close button,
// which the app answers with its save.
TEST(MenuFlowTest, OtherQuitsUseTheQuitRequest) {
    for (auto quit : {&GUIManager::ExitAppAfterAd, &GUIManager::Exitus}) {
        Game::ResetStaticRecords();
        AttractRig rig;
        (rig.gui.*quit)();
        EXPECT_TRUE(Engine::Application::quitRequested);
    }
}

// The exit screen shows each of the six extra themes as available or not, from the flags.
TEST(MenuFlowTest, ExitScreenShowsThemeAvailability) {
    AttractRig rig;
    Engine::Sprite on[6], off[6];
    for (int i = 0; i < 6; ++i) {
        rig.gui.dlcAvailableIcons[i] = &on[i];
        rig.gui.dlcUnavailableIcons[i] = &off[i];
    }
    GameState.fruitThemeAvailable = false;
    GameState.toolsThemeAvailable = false;
    rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
    rig.Go([](GUIManager& g) { g.ShowExitAppMenuButton(); }, MenuScreen::exitMenu);
    const bool available[6] = {true, false, true, true, true, false};  // food .. tools
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rig.gui.dlcIconsImages[i]->sprite, available[i] ? &on[i] : &off[i]) << i;
}

// The sign-in corner: the localised text for the first second of a sign-in, then "Logging"
// with 0 to 3 dots, one change a second whatever the frame time; the result ends it.
TEST(MenuFlowTest, SignInCornerAnimatesUntilTheResult) {
    struct Case {
        float delta;
        int framesPerChange;
    };
    for (const Case& c : {Case{0.25f, 5}, Case{0.5f, 3}}) {
        SCOPED_TRACE(c.delta);
        Game::ResetStaticRecords();
        ASSERT_EQ(Localization::LoadLanguage("English"), "");
        Engine::Node root("corner");
        GUIManager gui;
        gui.GPGSUserName = &root.AddChild("name");
        Engine::Text& name = gui.GPGSUserName->AddComponent<Engine::Text>();
        gui.GPGSLoginButtons = &root.AddChild("login");
        gui.GPGSLogoutButtons = &root.AddChild("logout");
        gui.ApplyLocalizedTexts();
        Engine::Time::deltaTime = c.delta;
        gui.GPGSSetLogging();
        std::vector<std::string> shown{name.text};
        std::vector<int> changedOn;
        for (int frame = 1; frame <= 5 * c.framesPerChange; ++frame) {
            gui.UpdateMe();
            if (name.text == shown.back()) continue;
            shown.push_back(name.text);
            changedOn.push_back(frame);
        }
        const int k = c.framesPerChange;
        EXPECT_EQ(changedOn, (std::vector<int>{k, 2 * k, 3 * k, 4 * k, 5 * k}));
        EXPECT_EQ(shown, (std::vector<std::string>{"Signing in", "Logging", "Logging.", "Logging..",
                                                   "Logging...", "Logging"}));
        gui.GPGSLoggedIn("Ada", nullptr);
        EXPECT_EQ(name.text, "Ada");
        EXPECT_FALSE(gui.GPGSLoginButtons->ActiveSelf());
        EXPECT_TRUE(gui.GPGSLogoutButtons->ActiveSelf());
        for (int i = 0; i < 10; ++i) gui.UpdateMe();
        EXPECT_EQ(name.text, "Ada");
        gui.GPGSLoggedOut();
        EXPECT_EQ(name.text, "Not signed in");
        EXPECT_TRUE(gui.GPGSLoginButtons->ActiveSelf());
        EXPECT_FALSE(gui.GPGSLogoutButtons->ActiveSelf());
    }
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

struct InputStep {
    const char* name;
    const char* tap;  // an object of the shown screen, or null for the key
    Engine::Key key;
    MenuScreen reached;
};

// The same tour by real input: taps on the shown screen's buttons and the back key, each
// screen reached when its 0.2 s fade-out and fade-in are over (13 frames from the frame the
// press lands in).
TEST(MenuFlowTest, TourByTapsAndTheBackKey) {
    const InputStep steps[] = {
        {"tap the overlay", nullptr, Engine::Key::None, MenuScreen::mainMenu},
        {"one player", "Singleplayer Button", {}, MenuScreen::modeMenu},
        {"classic", "Classic Button", {}, MenuScreen::singlePlayMenu1},
        {"next", "SP1 Next Button", {}, MenuScreen::singlePlayMenu2},
        {"back key on page 2", nullptr, Engine::Key::Escape, MenuScreen::singlePlayMenu1},
        {"back button on page 1", "SP1 Back Button", {}, MenuScreen::modeMenu},
        {"back key on mode", nullptr, Engine::Key::Escape, MenuScreen::mainMenu},
        {"two players", "Multiplayer Button", {}, MenuScreen::modeMenu},
        {"battle", "Battle Button", {}, MenuScreen::multiPlayMenu},
        {"back key on two-player page", nullptr, Engine::Key::Escape, MenuScreen::modeMenu},
        {"home on mode", "BackToMain Button", {}, MenuScreen::mainMenu},
        {"quests", "Quests Button", {}, MenuScreen::questsMenu},
        {"back key on quests", nullptr, Engine::Key::Escape, MenuScreen::mainMenu},
        {"settings", "Options Button", {}, MenuScreen::settingsMenu},
        {"home on settings", "BackToMain Button", {}, MenuScreen::mainMenu},
        {"back key on the main menu", nullptr, Engine::Key::Escape, MenuScreen::exitMenu},
        {"back key on exit", nullptr, Engine::Key::Escape, MenuScreen::mainMenu},
        {"exit", "Quit Button", {}, MenuScreen::exitMenu},
        {"no", "No Button", {}, MenuScreen::mainMenu},
    };
    AttractRig rig;
    Testing::MenuDriver& d = rig.driver;
    for (const InputStep& s : steps) {
        SCOPED_TRACE(s.name);
        const long start = d.Frames();
        if (s.tap)
            ASSERT_TRUE(d.Tap(s.tap));
        else if (s.key != Engine::Key::None)
            d.Press(s.key);
        else
            d.TapAt({0, 0});
        ASSERT_TRUE(d.RunUntil(
            [&] {
                return GameState.currentScreen == s.reached && !d.Fader().FadeOutActive() &&
                       !d.Fader().FadeInActive();
            },
            60));
        EXPECT_EQ(d.Frames() - start, 13);
    }
    EXPECT_FALSE(Engine::Application::quitRequested);
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

// What stops the idle return: a tap released on the main menu, or the focus coming back
// (both clear the hover state); the overlay does not come back until the main menu is
// entered again.
TEST(MenuFlowTest, ReleasedTapOrRegainedFocusStopsTheIdleReturn) {
    struct Case {
        const char* name;
        std::function<void(Testing::MenuDriver&)> input;
    };
    const Case cases[] = {
        {"tap on empty space",
         [](Testing::MenuDriver& d) {
             d.TapAt({7, -3});
         }},
        {"focus lost and back",
         [](Testing::MenuDriver& d) {
             d.Focus(false);
             d.Focus(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        AttractRig rig;
        rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
        rig.driver.Step(150);
        c.input(rig.driver);
        rig.driver.Step(400);
        EXPECT_EQ(GameState.currentScreen, MenuScreen::mainMenu);
        rig.Go([](GUIManager& g) { g.ShowSettingsMenu(); }, MenuScreen::settingsMenu);
        rig.Go([](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu);
        EXPECT_TRUE(rig.driver.RunUntilScreen(MenuScreen::demoMenu, 320));
    }
}

// A confirmed exit by taps ends the run through the quit request after the black fade.
TEST(MenuFlowTest, ExitConfirmedByTapsQuits) {
    AttractRig rig;
    rig.driver.TapAt({0, 0});
    ASSERT_TRUE(rig.driver.RunUntilScreen(MenuScreen::mainMenu, 30));
    rig.driver.Step(2);
    ASSERT_TRUE(rig.driver.Tap("Quit Button"));
    ASSERT_TRUE(rig.driver.RunUntilScreen(MenuScreen::exitMenu, 30));
    rig.driver.Step(2);
    ASSERT_TRUE(rig.driver.Tap("Yes Button"));
    EXPECT_TRUE(rig.driver.RunUntil([] { return Engine::Application::quitRequested; }, 40));
    EXPECT_TRUE(rig.driver.Fader().FadeImgOverAll->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

// The exit screen plays the credits music; opening it again while that plays does not
// start the music over.
TEST(MenuFlowTest, ExitScreenKeepsItsMusicWhenOpenedAgain) {
    AttractRig rig;
    rig.Go([](GUIManager& g) { g.ShowMainMenu(); }, MenuScreen::mainMenu);
    rig.Go([](GUIManager& g) { g.ShowExitAppMenuButton(); }, MenuScreen::exitMenu);
    AudioManager& audio = *AudioManager::Instance();
    EXPECT_EQ(audio.GetActualMusicId(), 9);
    rig.driver.Step(60);
    ASSERT_TRUE(audio.musicASource->IsPlaying());
    const Engine::AudioClip* song = audio.musicASource->MainClip();
    rig.Go([](GUIManager& g) { g.BackToMainMenu(); }, MenuScreen::mainMenu);
    const float before = audio.musicASource->Time();
    rig.Go([](GUIManager& g) { g.ShowExitAppMenuButton(); }, MenuScreen::exitMenu);
    EXPECT_EQ(audio.musicASource->MainClip(), song);
    EXPECT_GT(audio.musicASource->Time(), before);
}

}  // namespace
}  // namespace Varnholt
