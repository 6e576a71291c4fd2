// The services inside the menus form: signing in through the main menu's corner onto the
// local profile, a booked win reaching the quests menu and the profile, the analytics log
// written only where and when it should be, and the interstitial between a match and the
// next screen holding the way on until it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/AchievementIds.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "engine/headless/HeadlessBackend.h"
#include "match/GameManager.h"
#include "services/AdMobManager.h"
#include "services/GPGSManager.h"
#include "services/LocalAdClient.h"
#include "services/LocalGamesClient.h"
#include "tests/ui/MenuDriver.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;
using Id = GameConstants::AchievementId;

// The main menu up, as a player reaches it after the intro.
struct MainMenuRig {
    explicit MainMenuRig(bool analytics = true) : driver(analytics) {
        driver.Step();
        gui.StartDemoModeFirstStart();
        driver.Step();
        gui.ShowMainMenu();
        EXPECT_TRUE(driver.RunUntil([this] { return Settled(MenuScreen::mainMenu); }, 60));
    }
    bool Settled(MenuScreen s) {
        return GameState.currentScreen == s && !driver.Fader().FadeOutActive() &&
               !driver.Fader().FadeInActive();
    }
    std::string Corner() { return gui.GPGSUserName->GetComponent<Engine::Text>()->text; }
    // A match started from the menus and paused, with an interstitial loaded since its start
    // that shows for two seconds; due when the last one was more than three minutes ago.
    LocalAdClient& PausedMatchWithAnAdvertLoaded(bool due) {
        LocalAdClient& ads = *driver.GetGame().AdClient();
        ads.script.loadSeconds = 0.2;
        ads.script.showSeconds = 2;
        gui.StartButton(false);
        EXPECT_TRUE(driver.RunUntil([&] { return Settled(MenuScreen::inGameMenu); }, 120));
        EXPECT_TRUE(driver.RunUntil([&] { return driver.GetGame().AdMob()->IsInterstitialAdLoaded(); }, 30));
        GameState.lastInterstitialTime = due ? -1000 : static_cast<int>(Engine::Time::realtimeSinceStartup);
        gui.PauseButton();
        EXPECT_TRUE(driver.RunUntil([&] { return Settled(MenuScreen::pauseMenu); }, 60));
        return ads;
    }
    std::string Profile() {
        std::ifstream in(driver.Folder() / "games-profile.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Testing::MenuDriver driver;
    GUIManager& gui = driver.Gui();
};

std::string Text(Engine::Node& line, const char* path) {
    Engine::Node* n = line.Find(path);
    return n ? n->GetComponent<Engine::Text>()->text : "<missing>";
}

std::vector<Engine::Node*> ShownLines(Testing::MenuDriver& driver) {
    std::vector<Engine::Node*> out;
    Engine::Node* list = driver.FindOnScreen("Quests List");
    if (list)
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (list->Child(i).ActiveSelf()) out.push_back(&list->Child(i));
    return out;
}

// A tap on the corner signs in with the account's name and keeps it in the profile beside
// the data; the achievements button lists the quests in a box; a second tap signs out.
TEST(ServicesSceneTest, SignInThroughTheCornerShowsTheNameKeepsTheProfileAndSignsOut) {
    MainMenuRig rig;
    EXPECT_EQ(rig.Corner(), "Not signed in");
    ASSERT_TRUE(rig.driver.Tap("GPGS Login Button"));
    EXPECT_EQ(rig.Corner(), "Signing in");
    ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Corner() == "tester"; }, 60)) << rig.Corner();
    EXPECT_FALSE(rig.gui.GPGSLoginButtons->ActiveSelf());
    EXPECT_TRUE(rig.gui.GPGSLogoutButtons->ActiveSelf());
    EXPECT_TRUE(SaveMan.autoSignIn);
    EXPECT_NE(rig.Profile().find("\"tester\""), std::string::npos) << rig.Profile();

    ASSERT_TRUE(rig.driver.Tap("GPGS Achievements Button"));
    ASSERT_EQ(rig.driver.Backend().MessageBoxes().size(), 1u);
    EXPECT_NE(rig.driver.Backend().MessageBoxes()[0].text.find("tester"), std::string::npos);

    ASSERT_TRUE(rig.driver.Tap("GPGS Logout Button"));
    ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Corner() == "Not signed in"; }, 60)) << rig.Corner();
    EXPECT_TRUE(rig.gui.GPGSLoginButtons->ActiveSelf());
    EXPECT_FALSE(SaveMan.autoSignIn);
}

// A classic 4x4 win booked while signed in, as the end of a match books it: the quests menu
// shows the first win done and one of the ten 4x4 wins, and the profile holds both.
TEST(ServicesSceneTest, ABookedWinShowsInTheQuestsMenuAndReachesTheProfile) {
    MainMenuRig rig;
    ASSERT_TRUE(rig.driver.Tap("GPGS Login Button"));
    ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Corner() == "tester"; }, 60));
    rig.driver.Step(10);  // the sign-in's reconcile with the profile's list

    GameState.gameMode = 0;
    GameState.gridSize = 0;
    GameManager& game = rig.driver.GetGame().Manager();
    game.AddWinnerValuesToLocalSaveAndIncrementAchievements();
    game.FinishedGame();
    rig.driver.Step(5);

    rig.gui.ShowQuestsMenu();
    ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Settled(MenuScreen::questsMenu); }, 60));
    std::vector<Engine::Node*> lines = ShownLines(rig.driver);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Text(*lines[0], "Achievement Number"), "I.");
    EXPECT_EQ(Text(*lines[0], "Achievement Text/Progress Bar Full/Values/Current"), "1");
    EXPECT_EQ(Text(*lines[0], "Achievement Text/Progress Bar Full/Values/Total"), "1");
    EXPECT_TRUE(lines[0]->Find("Card FP Icon")->ActiveSelf());
    EXPECT_EQ(rig.driver.FindOnScreen("Quests Pages")->GetComponent<Engine::Text>()->text, "1/3");
    // The page lies between the screen's title and its buttons, its label inside the view.
    const float top = rig.driver.FindOnScreen("text_menu_title_quests")->WorldPosition().y;
    const float bottom = rig.driver.FindOnScreen("BackToMain Button")->WorldPosition().y;
    for (Engine::Node* line : lines) {
        EXPECT_LT(line->WorldPosition().y, top);
        EXPECT_GT(line->WorldPosition().y, bottom);
    }
    const Engine::CameraView view = Engine::FindView(rig.driver.GetGame().GetScene().Root());
    EXPECT_LT(std::abs(rig.driver.FindOnScreen("Quests Pages")->WorldPosition().y - view.center.y),
              view.halfHeight);

    ASSERT_TRUE(rig.driver.Tap("QuestsNextPage Button"));
    lines = ShownLines(rig.driver);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Text(*lines[1], "Achievement Number"), "VIII.");
    EXPECT_EQ(Text(*lines[1], "Achievement Text/Progress Bar Full/Values/Current"), "1");
    EXPECT_EQ(Text(*lines[1], "Achievement Text/Progress Bar Full/Values/Total"), "10");
    EXPECT_FALSE(lines[1]->Find("Card FP Icon")->ActiveSelf());

    const LocalGamesClient& profile = *rig.driver.GetGame().GamesClient();
    EXPECT_TRUE(profile.IsUnlocked(AchievementIds::Online(Id::ach_01_win_first_game)));
    EXPECT_EQ(profile.StepsOf(AchievementIds::Online(Id::ach_08_win_10_4x4_matches)), 1);
    EXPECT_NE(rig.Profile().find(std::string(AchievementIds::Online(Id::ach_01_win_first_game))),
              std::string::npos);
}

// The quests button of the main menu opens the menu on the page shown last, turned either
// way, not on the first.
TEST(ServicesSceneTest, TheQuestsButtonReopensTheMenuOnTheLastPageShown) {
    MainMenuRig rig;
    const auto pages = [&] {
        return rig.driver.FindOnScreen("Quests Pages")->GetComponent<Engine::Text>()->text;
    };
    const struct {
        const char* turn;
        const char* label;
        const char* firstNumber;
    } turns[] = {
        {nullptr, "1/3", "I."},
        {"QuestsNextPage Button", "2/3", "VII."},
        {"QuestsPrevPage Button", "1/3", "I."},
        {"QuestsPrevPage Button", "3/3", "XIII."},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.label);
        ASSERT_TRUE(rig.driver.Tap("Quests Button"));
        ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Settled(MenuScreen::questsMenu); }, 60));
        if (t.turn) {
            ASSERT_TRUE(rig.driver.Tap(t.turn));
        }
        ASSERT_TRUE(rig.driver.Tap("BackToMain Button"));
        ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Settled(MenuScreen::mainMenu); }, 60));
        ASSERT_TRUE(rig.driver.Tap("Quests Button"));
        ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Settled(MenuScreen::questsMenu); }, 60));
        EXPECT_EQ(pages(), t.label);
        const std::vector<Engine::Node*> lines = ShownLines(rig.driver);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(Text(*lines[0], "Achievement Number"), t.firstNumber);
        ASSERT_TRUE(rig.driver.Tap("BackToMain Button"));
        ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Settled(MenuScreen::mainMenu); }, 60));
    }
}

// Leaving through the exit screen logs one line when the log is on, and nothing at all when
// it is off.
TEST(ServicesSceneTest, TheAnalyticsLogIsWrittenOnlyWhenItIsOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Game::ResetStaticRecords();
        MainMenuRig rig(on);
        rig.gui.ShowExitAppMenuButton();
        ASSERT_TRUE(rig.driver.RunUntil([&] { return rig.Settled(MenuScreen::exitMenu); }, 60));
        rig.gui.ExitAppConfirmButton();
        rig.driver.Step(30);
        EXPECT_EQ(rig.driver.LoggedEvents("app_quit"), on ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(rig.driver.Folder() / "analytics.jsonl"), on);
        EXPECT_EQ(rig.driver.GetGame().AnalyticsLog() != nullptr, on);
    }
}

// Without a data folder the services keep nothing on disk: signing in still works, for the
// run only, and no analytics log is built.
TEST(ServicesSceneTest, WithoutAFolderSigningInWorksAndNothingIsWritten) {
    Engine::MemoryPreferences prefs;
    Engine::HeadlessBackend backend;
    Game game(prefs, GameForm::menus);
    Engine::Loop loop(backend, game.GetScene());
    loop.Frame();
    EXPECT_EQ(game.AnalyticsLog(), nullptr);
    game.Online()->GPGSSign();
    for (int i = 0; i < 60 && !game.Online()->Authenticated(); ++i) loop.Frame();
    EXPECT_TRUE(game.Online()->Authenticated());
    EXPECT_FALSE(std::filesystem::exists(LocalGamesClient::kProfileFileName));
}

// Leaving a match through the pause screen with an interstitial loaded: when one is due the
// way to the main menu stays dark while it is up and goes on once it ends, however it ends;
// when none is due nothing is shown.
TEST(ServicesSceneTest, LeavingAMatchWaitsInTheDarkForADueAdvertHoweverItEnds) {
    using Outcome = LocalAdClient::ShowOutcome;
    struct Case {
        const char* what;
        bool due;
        Outcome outcome;
        int shows;
        int heldFrames;  // frames after the show begins with the main menu still dark
    };
    const Case cases[] = {
        {"shown for two seconds, then closed", true, Outcome::Close, 1, 55},
        {"failed to show", true, Outcome::FailToShow, 1, 0},
        {"failed to show, then closed", true, Outcome::FailThenClose, 1, 0},
        {"not due yet", false, Outcome::Close, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::ResetStaticRecords();
        MainMenuRig rig;
        rig.driver.GetGame().AdClient()->script.showOutcomes = {c.outcome};
        LocalAdClient& ads = rig.PausedMatchWithAnAdvertLoaded(c.due);
        ASSERT_FALSE(testing::Test::HasFailure());
        rig.gui.QuitToMainButton();

        Engine::CanvasGroup& main = *rig.driver.Fader().menuMainCanvasGrp;
        if (c.shows > 0) {
            ASSERT_TRUE(rig.driver.RunUntil([&] { return ads.log.Count("ShowInterstitial") > 0; }, 60));
            for (int f = 0; f < c.heldFrames; ++f) {
                rig.driver.Step();
                ASSERT_EQ(main.alpha, 0) << "frame " << f;
                ASSERT_FALSE(GameState.demoRunning) << "frame " << f;
            }
        }
        EXPECT_TRUE(rig.driver.RunUntil([&] { return rig.Settled(MenuScreen::mainMenu); }, 120));
        EXPECT_EQ(main.alpha, 1);
        EXPECT_TRUE(GameState.demoRunning);  // the attract match is back behind the menu
        EXPECT_EQ(ads.log.Count("ShowInterstitial"), c.shows);
    }
}

// A rematch with an advert due starts the new match only once the advert has closed.
TEST(ServicesSceneTest, ARematchWithADueAdvertStartsOnlyOnceItCloses) {
    MainMenuRig rig;
    LocalAdClient& ads = rig.PausedMatchWithAnAdvertLoaded(true);
    ASSERT_FALSE(testing::Test::HasFailure());
    rig.gui.RestartButton();
    ASSERT_TRUE(rig.driver.RunUntil([&] { return ads.log.Count("ShowInterstitial") > 0; }, 60));
    for (int f = 0; f < 55; ++f) {
        rig.driver.Step();
        ASSERT_FALSE(GameState.matchRunning) << "frame " << f;
    }
    EXPECT_TRUE(rig.driver.RunUntil([&] { return GameState.matchRunning; }, 120));
    EXPECT_EQ(ads.log.Count("ShowInterstitial"), 1);
}

}  // namespace
}  // namespace Varnholt
