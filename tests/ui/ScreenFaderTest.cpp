// The screen state machine on bare screen nodes, with recording fakes for the screen
// handlers, the input manager and the adverts. Frame numbers count UpdateMe calls at the
// fixed 1/30 s step.
#include "ui/ScreenFader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/IAdMobManager.h"
#include "core/IInputsManager.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "scene/Game.h"
#include "ui/IScreenHandlers.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;

// Everything the fader calls, in order, each with the frame it came in.
struct Events {
    int frame = 0;
    std::vector<std::string> log;
    void Add(const std::string& what) { log.push_back(what + "@" + std::to_string(frame)); }
};

class FakeHandlers final : public IScreenHandlers {
public:
    explicit FakeHandlers(Events& e) : e_(e) {}
    void QuitToMainPrepare() override { e_.Add("QuitToMainPrepare"); }
    void PrepareBackToMainMenu() override { e_.Add("PrepareBackToMainMenu"); }
    void StartGamePrepare() override { e_.Add("StartGamePrepare"); }
    void RestartGamePrepare() override { e_.Add("RestartGamePrepare"); }
    void ModeMenuPrepare() override { e_.Add("ModeMenuPrepare"); }
    void SingleplayerMenu1Prepare() override { e_.Add("SingleplayerMenu1Prepare"); }
    void SingleplayerMenu2Prepare() override { e_.Add("SingleplayerMenu2Prepare"); }
    void MultiplayerMenuPrepare() override { e_.Add("MultiplayerMenuPrepare"); }
    void QuestsMenuPrepare() override { e_.Add("QuestsMenuPrepare"); }
    void SettingsMenuPrepare() override { e_.Add("SettingsMenuPrepare"); }
    void PauseMenuPrepare() override { e_.Add("PauseMenuPrepare"); }
    void FinishGameMenuPrepare() override { e_.Add("FinishGameMenuPrepare"); }
    void ExitAppMenuPrepare() override { e_.Add("ExitAppMenuPrepare"); }
    void QuitToMainFinishedFader() override { e_.Add("QuitToMainFinishedFader"); }
    void BackToMainFinishedFader() override { e_.Add("BackToMainFinishedFader"); }
    void StartGameFinishedFader() override { e_.Add("StartGameFinishedFader"); }
    void ResumeGameFinishedFader() override { e_.Add("ResumeGameFinishedFader"); }
    void RestartGameFinishedFader() override { e_.Add("RestartGameFinishedFader"); }
    void PauseMenuFinishedFader() override { e_.Add("PauseMenuFinishedFader"); }
    void FinishGameMenuFinishedFader() override { e_.Add("FinishGameMenuFinishedFader"); }
    void StartDemoMode() override { e_.Add("StartDemoMode"); }
    void ExitAppFaderFinished() override { e_.Add("ExitAppFaderFinished"); }

private:
    Events& e_;
};

class FakeInputs final : public IInputsManager {
public:
    explicit FakeInputs(Events& e) : e_(e) {}
    void UpdateMe() override {}
    void EnableActionMap(MenuScreen screen) override { e_.Add("map " + std::to_string(ToInt(screen))); }
    void EnableSlide() override {}
    void PrepareMultiplayerControls() override {}
    void PrepareSingleplayerControls() override {}
    void PrepareQuitToMainControls() override {}
    void FinishedQuitToMainControls() override {}

private:
    Events& e_;
};

// An advert client whose interstitial is loaded or not as the test says.
class ScriptedAds final : public IAdMobManager {
public:
    explicit ScriptedAds(Events& e) : e_(e) {}
    bool loaded = false;
    void RequestBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override { e_.Add("HideBanner"); }
    void DestroyBanner() override {}
    void RequestInterstitial() override {}
    void ShowInterstitial(GameConstants::ConfirmAction a) override {
        e_.Add("ShowInterstitial " + std::to_string(ToInt(a)));
    }
    void DestroyInterstitial() override {}
    bool IsInterstitialAdLoaded() const override { return loaded; }

private:
    Events& e_;
};

constexpr MenuScreen kScreens[] = {
    MenuScreen::demoMenu,        MenuScreen::mainMenu,      MenuScreen::singlePlayMenu1,
    MenuScreen::singlePlayMenu2, MenuScreen::multiPlayMenu, MenuScreen::questsMenu,
    MenuScreen::modeMenu,        MenuScreen::pauseMenu,     MenuScreen::finishMenu,
    MenuScreen::settingsMenu,    MenuScreen::exitMenu,      MenuScreen::inGameMenu};

// Twelve bare screens, the two fade images and the fakes, wired into one fader.
struct FaderRig {
    Events events;
    FakeHandlers handlers{events};
    FakeInputs inputs{events};
    ScriptedAds ads{events};
    Engine::Node root{"root"};
    ScreenFader* fader = nullptr;
    Engine::Image* dim = nullptr;
    Engine::Image* overAll = nullptr;
    std::map<MenuScreen, Engine::Node*> screens;

    FaderRig() {
        GameState.frameTime = GameConstants::frameStep;
        fader = &root.AddChild("fader").AddComponent<ScreenFader>();
        dim = &root.AddChild("dim").AddComponent<Engine::Image>();
        overAll = &root.AddChild("fade").AddComponent<Engine::Image>();
        fader->FadeImgBetween = dim;
        fader->FadeImgOverAll = overAll;
        fader->guiManager = &handlers;
        fader->inputsManager = &inputs;
        fader->adMobManager = &ads;
        Wire(*fader);
        fader->Awake();
    }
    void Wire(ScreenFader& f) {
        auto add = [&](MenuScreen s, Engine::Node*& obj, Engine::CanvasGroup*& grp) {
            Engine::Node& n = root.AddChild("screen " + std::to_string(ToInt(s)));
            obj = &n;
            grp = &n.AddComponent<Engine::CanvasGroup>();
            screens[s] = &n;
        };
        add(MenuScreen::demoMenu, f.menuDemoObject, f.menuDemoCanvasGrp);
        add(MenuScreen::mainMenu, f.menuMainObject, f.menuMainCanvasGrp);
        add(MenuScreen::singlePlayMenu1, f.menuSingle1Object, f.menuSingle1CanvasGrp);
        add(MenuScreen::singlePlayMenu2, f.menuSingle2Object, f.menuSingle2CanvasGrp);
        add(MenuScreen::multiPlayMenu, f.menuMultiObject, f.menuMultiCanvasGrp);
        add(MenuScreen::questsMenu, f.menuQuestsObject, f.menuQuestsCanvasGrp);
        add(MenuScreen::modeMenu, f.menuModeObject, f.menuModeCanvasGrp);
        add(MenuScreen::pauseMenu, f.menuPauseObject, f.menuPauseCanvasGrp);
        add(MenuScreen::finishMenu, f.menuFinishObject, f.menuFinishCanvasGrp);
        add(MenuScreen::settingsMenu, f.menuSettingsObject, f.menuSettingsCanvasGrp);
        add(MenuScreen::exitMenu, f.menuExitObject, f.menuExitCanvasGrp);
        add(MenuScreen::inGameMenu, f.menuInGameObject, f.menuInGameCanvasGrp);
    }
    Engine::CanvasGroup& Group(MenuScreen s) { return *screens.at(s)->GetComponent<Engine::CanvasGroup>(); }
    // The fader idle with s shown (as a finished transition leaves it).
    void Shown(MenuScreen s) {
        fader->selectedMenuObject = screens.at(s);
        fader->selectedCanvasGrp = &Group(s);
        screens.at(s)->SetActive(true);
        Group(s).alpha = 1;
        Group(s).blocksPointer = true;
        Group(s).interactable = true;
        GameState.currentScreen = s;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++events.frame;
            fader->UpdateMe();
        }
    }
};

TEST(ScreenFaderTest, CreationHidesEveryScreenAndLeavesTheFullScreenImageBlack) {
    FaderRig rig;
    for (MenuScreen s : kScreens) {
        SCOPED_TRACE(ToInt(s));
        EXPECT_FALSE(rig.screens.at(s)->ActiveSelf());
        EXPECT_EQ(rig.Group(s).alpha, 0);
        EXPECT_FALSE(rig.Group(s).blocksPointer);
        EXPECT_FALSE(rig.Group(s).interactable);
    }
    EXPECT_EQ(rig.overAll->color, (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(rig.dim->color, (Engine::Color{0, 0, 0, 0}));
    EXPECT_FALSE(rig.dim->enabled);
    EXPECT_FALSE(rig.dim->GetNode().ActiveSelf());
    EXPECT_EQ(rig.fader->TargetScreen(), MenuScreen::loading);
}

struct RoutineCase {
    const char* name;
    void (ScreenFader::*show)();
    MenuScreen from;  // shown before; loading: nothing shown yet
    MenuScreen target;
    MenuScreen atOnce;               // currentScreen right after the call
    std::vector<std::string> calls;  // handlers, maps and advert calls with their frames
    MenuScreen atEnd;                // currentScreen once the calls are over
    float dimAlpha;                  // the dim's alpha at the end
    bool dimOn;
    bool takesInput;  // the new screen blocks the pointer and is interactable
};

// Every show routine from a screen it is reached from: what runs at the dark midpoint (frame
// 7 of a 0.2 s fade, 13 of a 0.4 s one), what runs when the new screen has faded in (6 or 12
// frames later), where the in-game map goes on, and how the dim ends.
const RoutineCase kRoutines[] = {
    {"ShowModeMenu",
     &ScreenFader::ShowModeMenu,
     MenuScreen::mainMenu,
     MenuScreen::modeMenu,
     MenuScreen::loading,
     {"ModeMenuPrepare@7", "map 4@13"},
     MenuScreen::modeMenu,
     0.5f,
     true,
     true},
    {"ShowSingleplayerMenu1",
     &ScreenFader::ShowSingleplayerMenu1,
     MenuScreen::modeMenu,
     MenuScreen::singlePlayMenu1,
     MenuScreen::loading,
     {"SingleplayerMenu1Prepare@7", "map 5@13"},
     MenuScreen::singlePlayMenu1,
     0.5f,
     true,
     true},
    {"ShowSingleplayerMenu2",
     &ScreenFader::ShowSingleplayerMenu2,
     MenuScreen::singlePlayMenu1,
     MenuScreen::singlePlayMenu2,
     MenuScreen::loading,
     {"SingleplayerMenu2Prepare@7", "map 5@13"},
     MenuScreen::singlePlayMenu2,
     0.5f,
     true,
     true},
    {"ShowMultiplayerMenu",
     &ScreenFader::ShowMultiplayerMenu,
     MenuScreen::modeMenu,
     MenuScreen::multiPlayMenu,
     MenuScreen::loading,
     {"MultiplayerMenuPrepare@7", "map 8@13"},
     MenuScreen::multiPlayMenu,
     0.5f,
     true,
     true},
    {"ShowQuestsMenu",
     &ScreenFader::ShowQuestsMenu,
     MenuScreen::mainMenu,
     MenuScreen::questsMenu,
     MenuScreen::loading,
     {"QuestsMenuPrepare@7", "map 9@13"},
     MenuScreen::questsMenu,
     0.5f,
     true,
     true},
    {"ShowSettingsMenu",
     &ScreenFader::ShowSettingsMenu,
     MenuScreen::mainMenu,
     MenuScreen::settingsMenu,
     MenuScreen::loading,
     {"SettingsMenuPrepare@7", "map 11@13"},
     MenuScreen::settingsMenu,
     0.5f,
     true,
     true},
    {"ShowExitAppMenu",
     &ScreenFader::ShowExitAppMenu,
     MenuScreen::mainMenu,
     MenuScreen::exitMenu,
     MenuScreen::loading,
     {"ExitAppMenuPrepare@7", "map 15@13"},
     MenuScreen::exitMenu,
     0.5f,
     true,
     true},
    {"MainMenuShow",
     &ScreenFader::MainMenuShow,
     MenuScreen::modeMenu,
     MenuScreen::mainMenu,
     MenuScreen::loading,
     {"PrepareBackToMainMenu@7", "map 2@13", "BackToMainFinishedFader@13"},
     MenuScreen::mainMenu,
     0.5f,
     true,
     true},
    {"QuitGameToMainMenu",
     &ScreenFader::QuitGameToMainMenu,
     MenuScreen::pauseMenu,
     MenuScreen::mainMenu,
     MenuScreen::loadingInGame,
     {"QuitToMainPrepare@13", "map 2@25", "QuitToMainFinishedFader@25"},
     MenuScreen::mainMenu,
     0.5f,
     true,
     true},
    {"ShowPauseGameMenu",
     &ScreenFader::ShowPauseGameMenu,
     MenuScreen::inGameMenu,
     MenuScreen::pauseMenu,
     MenuScreen::loadingInGame,
     {"PauseMenuPrepare@7", "PauseMenuFinishedFader@13", "map 12@13"},
     MenuScreen::pauseMenu,
     0.5f,
     true,
     true},
    {"ShowFinishGameMenu",
     &ScreenFader::ShowFinishGameMenu,
     MenuScreen::inGameMenu,
     MenuScreen::finishMenu,
     MenuScreen::loadingInGame,
     {"FinishGameMenuPrepare@7", "FinishGameMenuFinishedFader@13", "map 13@13"},
     MenuScreen::finishMenu,
     0.5f,
     true,
     true},
    {"ShowInGameMenuStartGame",
     &ScreenFader::ShowInGameMenuStartGame,
     MenuScreen::singlePlayMenu2,
     MenuScreen::inGameMenu,
     MenuScreen::loading,
     {"StartGamePrepare@13", "map 3@13", "StartGameFinishedFader@25"},
     MenuScreen::inGameMenu,
     0,
     false,
     true},
    {"ShowInGameMenuRestartGame",
     &ScreenFader::ShowInGameMenuRestartGame,
     MenuScreen::pauseMenu,
     MenuScreen::inGameMenu,
     MenuScreen::loadingInGame,
     {"RestartGamePrepare@13", "map 3@13", "RestartGameFinishedFader@25"},
     MenuScreen::inGameMenu,
     0,
     false,
     true},
    {"ShowInGameMenuResumeGame",
     &ScreenFader::ShowInGameMenuResumeGame,
     MenuScreen::pauseMenu,
     MenuScreen::inGameMenu,
     MenuScreen::loadingInGame,
     {"map 3@7", "ResumeGameFinishedFader@13"},
     MenuScreen::inGameMenu,
     0,
     false,
     true},
    // Back to the attract overlay: shown at full alpha at the midpoint, no fade-in and no
    // pointer input (the stop-demo action leaves it).
    {"BackToDemoMenu",
     &ScreenFader::BackToDemoMenu,
     MenuScreen::mainMenu,
     MenuScreen::demoMenu,
     MenuScreen::loading,
     {"map 16@7"},
     MenuScreen::demoMenu,
     0,
     false,
     false},
    // The first appearance: no fade-out, a fade-in of length 0, so it is up on the next frame.
    {"StartDemoMenu",
     &ScreenFader::StartDemoMenu,
     MenuScreen::loading,
     MenuScreen::demoMenu,
     MenuScreen::loading,
     {"map 16@1", "StartDemoMode@1"},
     MenuScreen::demoMenu,
     0,
     false,
     true},
};

TEST(ScreenFaderTest, EveryShowRoutine) {
    for (const RoutineCase& c : kRoutines) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        FaderRig rig;
        if (c.from != MenuScreen::loading) rig.Shown(c.from);
        (rig.fader->*c.show)();
        EXPECT_EQ(GameState.currentScreen, c.atOnce);
        rig.Step(40);
        EXPECT_EQ(rig.events.log, c.calls);
        EXPECT_EQ(GameState.currentScreen, c.atEnd);
        EXPECT_FALSE(rig.fader->FadeOutActive());
        EXPECT_FALSE(rig.fader->FadeInActive());

        Engine::Node& shown = *rig.screens.at(c.target);
        EXPECT_TRUE(shown.ActiveSelf());
        EXPECT_EQ(rig.Group(c.target).alpha, 1);
        EXPECT_EQ(rig.Group(c.target).blocksPointer, c.takesInput);
        EXPECT_EQ(rig.Group(c.target).interactable, c.takesInput);
        if (c.from != MenuScreen::loading) {
            EXPECT_FALSE(rig.screens.at(c.from)->ActiveSelf());
            EXPECT_EQ(rig.Group(c.from).alpha, 0);
        }
        EXPECT_FLOAT_EQ(rig.dim->color.a, c.dimAlpha);
        EXPECT_EQ(rig.dim->enabled, c.dimOn);
        EXPECT_EQ(rig.dim->GetNode().ActiveSelf(), c.dimOn);
    }
}

// While a transition runs, neither screen takes pointer input; the old one fades out first,
// and pause and finish put their screen up at once (still transparent).
TEST(ScreenFaderTest, DuringATransitionNeitherScreenTakesInput) {
    struct Case {
        void (ScreenFader::*show)();
        MenuScreen from, to;
        bool newActiveAtOnce;
    };
    const Case cases[] = {
        {&ScreenFader::ShowSettingsMenu, MenuScreen::mainMenu, MenuScreen::settingsMenu, false},
        {&ScreenFader::ShowPauseGameMenu, MenuScreen::inGameMenu, MenuScreen::pauseMenu, true},
        {&ScreenFader::ShowFinishGameMenu, MenuScreen::inGameMenu, MenuScreen::finishMenu, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.to));
        Game::ResetStaticRecords();
        FaderRig rig;
        rig.Shown(c.from);
        (rig.fader->*c.show)();
        EXPECT_EQ(rig.screens.at(c.to)->ActiveSelf(), c.newActiveAtOnce);
        rig.Step(3);
        EXPECT_FALSE(rig.Group(c.from).blocksPointer);
        EXPECT_FALSE(rig.Group(c.to).interactable);
        EXPECT_GT(rig.Group(c.from).alpha, 0.3f);
        EXPECT_LT(rig.Group(c.from).alpha, 0.7f);
        EXPECT_EQ(rig.Group(c.to).alpha, 0);
        rig.Step(6);  // two frames into the fade-in
        EXPECT_FALSE(rig.screens.at(c.from)->ActiveSelf());
        EXPECT_TRUE(rig.screens.at(c.to)->ActiveSelf());
        EXPECT_GT(rig.Group(c.to).alpha, 0.2f);
        EXPECT_FALSE(rig.Group(c.to).blocksPointer);
    }
}

// Pause and finish: the dim is cleared while the in-game screen fades out, then raised to
// half-black while the new screen fades in. It starts half-black here, so the clearing shows.
TEST(ScreenFaderTest, PauseAndFinishClearTheDimThenRaiseItToHalfBlack) {
    struct Frame {
        int frame;
        float alpha;
    };
    // Phase 1 runs 0.2 s from a first frame at full start alpha (t 1 on frame 1, 0.5 on
    // frame 4, 0 at the midpoint on frame 7); phase 2 runs 0.2 s to frame 13.
    const Frame frames[] = {{1, 0.5f}, {4, 0.25f}, {7, 0}, {8, 0.5f / 6}, {10, 0.25f}, {13, 0.5f}};
    for (void (ScreenFader::*show)() : {&ScreenFader::ShowPauseGameMenu, &ScreenFader::ShowFinishGameMenu}) {
        SCOPED_TRACE(show == &ScreenFader::ShowPauseGameMenu ? "pause" : "finish");
        Game::ResetStaticRecords();
        FaderRig rig;
        rig.Shown(MenuScreen::inGameMenu);
        rig.dim->color = {0, 0, 0, 0.5f};
        rig.dim->enabled = true;
        rig.dim->GetNode().SetActive(true);
        (rig.fader->*show)();
        for (const Frame& f : frames) {
            rig.Step(f.frame - rig.events.frame);
            EXPECT_NEAR(rig.dim->color.a, f.alpha, 1e-4f) << "frame " << f.frame;
        }
        EXPECT_TRUE(rig.dim->enabled);
    }
}

// A fade toward half-black that starts there is done on its first frame.
TEST(ScreenFaderTest, HalfBlackDimAlreadyThereStopsAtOnce) {
    FaderRig rig;
    rig.Shown(MenuScreen::mainMenu);
    rig.dim->color = GameConstants::colorShade;
    rig.fader->ShowQuestsMenu();
    rig.Step(1);
    EXPECT_EQ(rig.dim->color, GameConstants::colorShade);
    rig.dim->color = {1, 0, 0, 0.5f};  // nothing paints the dim after the first frame
    rig.Step(5);
    EXPECT_EQ(rig.dim->color, (Engine::Color{1, 0, 0, 0.5f}));
}

struct AdvertCase {
    const char* name;
    bool quit;  // leaving a match; else a rematch
    bool adsDisabled;
    bool loaded;
    int lastInterstitial;
    double now;
    std::vector<std::string> atMidpoint;
};

// The interstitial on the way out of a match and before a rematch: shown only with adverts on,
// one loaded and more than 180 whole seconds since the last one.
const AdvertCase kAdverts[] = {
    {"quit, due", true, false, true, 0, 181.0, {"HideBanner@13", "ShowInterstitial 1@13"}},
    {"quit, exactly 180 s", true, false, true, 0, 180.9, {"QuitToMainPrepare@13"}},
    {"quit, adverts off", true, true, true, 0, 500.0, {"QuitToMainPrepare@13"}},
    {"quit, none loaded", true, false, false, 0, 500.0, {"QuitToMainPrepare@13"}},
    {"quit, recent one", true, false, true, 400, 500.0, {"QuitToMainPrepare@13"}},
    {"rematch, due", false, false, true, 0, 181.0, {"ShowInterstitial 0@13", "map 3@13"}},
    {"rematch, exactly 180 s", false, false, true, 0, 180.0, {"RestartGamePrepare@13", "map 3@13"}},
};

TEST(ScreenFaderTest, InterstitialDecision) {
    for (const AdvertCase& c : kAdverts) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        FaderRig rig;
        GameState.adsDisabled = c.adsDisabled;
        GameState.lastInterstitialTime = c.lastInterstitial;
        Engine::Time::realtimeSinceStartup = c.now;
        rig.ads.loaded = c.loaded;
        rig.Shown(MenuScreen::pauseMenu);
        if (c.quit)
            rig.fader->QuitGameToMainMenu();
        else
            rig.fader->ShowInGameMenuRestartGame();
        rig.Step(13);
        EXPECT_EQ(rig.events.log, c.atMidpoint);
    }
}

// An advert holds the new screen invisible behind a black dim until it closes; then the
// fade-in takes its full 0.4 s and the dim ends half-black (main menu) or clear (match).
TEST(ScreenFaderTest, AdvertHoldsTheFadeInUntilReleased) {
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "rematch");
        Game::ResetStaticRecords();
        FaderRig rig;
        Engine::Time::realtimeSinceStartup = 200;
        rig.ads.loaded = true;
        rig.Shown(MenuScreen::pauseMenu);
        if (quit)
            rig.fader->QuitGameToMainMenu();
        else
            rig.fader->ShowInGameMenuRestartGame();
        rig.Step(13 + 60);
        const MenuScreen target = quit ? MenuScreen::mainMenu : MenuScreen::inGameMenu;
        EXPECT_EQ(rig.Group(target).alpha, 0);
        EXPECT_EQ(rig.dim->color, (Engine::Color{0, 0, 0, 1}));
        EXPECT_EQ(GameState.currentScreen, MenuScreen::loadingInGame);

        rig.events.log.clear();
        rig.fader->AllowFadeInNextMenu();
        rig.Step(11);
        EXPECT_TRUE(rig.events.log.empty());
        rig.Step(1);
        if (quit)
            EXPECT_EQ(rig.events.log, (std::vector<std::string>{"map 2@85", "QuitToMainFinishedFader@85"}));
        else
            EXPECT_EQ(rig.events.log, (std::vector<std::string>{"RestartGameFinishedFader@85"}));
        EXPECT_EQ(rig.Group(target).alpha, 1);
        EXPECT_FLOAT_EQ(rig.dim->color.a, quit ? 0.5f : 0.0f);
    }
}

// The quit fade goes from clear to black over one second and reports black once.
TEST(ScreenFaderTest, QuitFadeReportsBlackOnceAfterOneSecond) {
    FaderRig rig;
    rig.overAll->GetNode().SetActive(false);
    rig.fader->OverAllFaderBlackQuitApp();
    EXPECT_TRUE(rig.overAll->GetNode().ActiveSelf());
    EXPECT_EQ(rig.overAll->color.a, 0);
    rig.Step(15);
    EXPECT_NEAR(rig.overAll->color.a, 0.5f, 0.01f);
    rig.Step(45);
    EXPECT_EQ(rig.events.log, (std::vector<std::string>{"ExitAppFaderFinished@30"}));
    EXPECT_EQ(rig.overAll->color, (Engine::Color{0, 0, 0, 1}));
}

// The start fade clears the black sheet over two seconds and switches it off.
TEST(ScreenFaderTest, StartFadeClearsTheSheetAndSwitchesItOff) {
    FaderRig rig;
    rig.fader->FadeToBlackNow();
    rig.fader->OverAllFaderClearStartApp();
    rig.Step(59);
    EXPECT_TRUE(rig.overAll->GetNode().ActiveSelf());
    rig.Step(1);
    EXPECT_FALSE(rig.overAll->GetNode().ActiveSelf());
    EXPECT_FALSE(rig.overAll->enabled);
    EXPECT_TRUE(rig.events.log.empty());
}

// A screen the scene lacks: the transition completes anyway, so the screen's input is not
// ignored for good.
TEST(ScreenFaderTest, MissingScreenStillCompletesTheTransition) {
    FaderRig rig;
    rig.Shown(MenuScreen::mainMenu);
    rig.fader->menuModeObject = nullptr;
    rig.fader->menuModeCanvasGrp = nullptr;
    EXPECT_EQ(rig.fader->MissingReferences(), "menuModeObject, menuModeCanvasGrp");
    rig.fader->ShowModeMenu();
    rig.Step(13);
    EXPECT_EQ(GameState.currentScreen, MenuScreen::modeMenu);
    EXPECT_EQ(rig.events.log, (std::vector<std::string>{"ModeMenuPrepare@7", "map 4@8"}));
}

TEST(ScreenFaderTest, FullyWiredFaderMissesNothing) {
    FaderRig rig;
    EXPECT_EQ(rig.fader->MissingReferences(), "");
    rig.fader->FadeImgBetween = nullptr;
    EXPECT_EQ(rig.fader->MissingReferences(), "FadeImgBetween");
}

// A show routine during a transition starts over from what it finds: the screen that was
// fading in is faded out, nothing is queued.
TEST(ScreenFaderTest, ShowDuringATransitionStartsOver) {
    FaderRig rig;
    rig.Shown(MenuScreen::mainMenu);
    rig.fader->ShowSettingsMenu();
    rig.Step(9);
    rig.fader->MainMenuShow();
    rig.Step(40);
    EXPECT_EQ(rig.events.log, (std::vector<std::string>{"SettingsMenuPrepare@7", "PrepareBackToMainMenu@16",
                                                        "map 2@22", "BackToMainFinishedFader@22"}));
    EXPECT_FALSE(rig.screens.at(MenuScreen::settingsMenu)->ActiveSelf());
    EXPECT_EQ(GameState.currentScreen, MenuScreen::mainMenu);
}

}  // namespace
}  // namespace Varnholt
