#include "match/GameManager.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Application.h"
#include "match/LevelManager.h"
#include "match/PlayersManager.h"
#include "scene/RecordingGUIManager.h"
#include "services/AchievementsManager.h"
#include "services/RecordingGPGSManager.h"
#include "tests/audio/AudioTestRig.h"

namespace {
using namespace Varnholt;
using Screen = GameConstants::MenuScreen;

class GameManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The tests compare entries and their order, so both recorders have to keep their logs.
        gui.log.keepLog = true;
        gpgs.log.keepLog = true;
        quests.Connect(gpgs);
        game.Connect(gui, level, quests, gpgs);
        // The level calls the menus and the façade through its own pointers, which Connect is not
        // relied on to set here.
        level.guiManager = &gui;
        level.gameManager = &game;
    }
    // Declared ahead of the level and the façade, which point to it, and so destroyed after them.
    RecordingGUIManager gui;
    RecordingGPGSManager gpgs;
    AchievementsManager quests;
    LevelManager level;
    GameManager game;
};

TEST_F(GameManagerTest, CreationSetsUpTheApplicationForTheAttractMode) {
    // Set to the opposite first, so the check below proves that Awake clears it.
    GameState.matchRunning = true;
    game.Awake();
    EXPECT_EQ(Engine::Application::vSyncCount, 0);
    EXPECT_FALSE(Engine::Application::runInBackground);
    EXPECT_EQ(Engine::Application::targetFrameRate, 30);
    EXPECT_EQ(GameState.frameTime, 1.0f / 30.0f);
    EXPECT_FALSE(GameState.matchRunning);
    EXPECT_TRUE(GameState.demoRunning);
}

// The façade lowers the in-game sounds at creation, and the two settings click only when
// their slider asks for it.
TEST_F(GameManagerTest, AudioAtCreationAndOnSettings) {
    Testing::AudioRig audio;
    // Guards the test: if the volume were -2 already, the check after Awake would prove nothing.
    ASSERT_NE(audio.Db("sfxInGameVol"), -2);
    game.Awake();
    EXPECT_FLOAT_EQ(audio.Db("sfxInGameVol"), -2);

    game.SetGameSpeed(3, false);
    game.SetScreenOrientation(3, false);
    EXPECT_TRUE(audio.Plays("UISliderClickBig").empty());
    // The silent call still applies the setting. Speed 3 gives 0.8 s, a third of the 2.4 s at
    // speed 1.
    EXPECT_FLOAT_EQ(level.fightTimer.duration, 0.8f);
    game.SetGameSpeed(1, true);
    game.SetScreenOrientation(3, true);
    // One click per call. Orientation 3 is not a valid one, so the click depends on the flag and
    // not on the value.
    EXPECT_EQ(audio.Plays("UISliderClickBig").size(), 2u);
    EXPECT_FLOAT_EQ(level.fightTimer.duration, 2.4f);
}

// Losing focus pauses only a running, unpaused match, exactly as the pause button does;
// regaining it only clears the highlights.
TEST_F(GameManagerTest, FocusTable) {
    // Of the cases that lose focus, only the in-game screen without a pause presses the button.
    // Regaining focus clears the highlights on either screen tried and never resumes a match.
    const struct {
        const char* what;
        Screen screen;
        bool paused;
        bool focused;
        int pauseButtons;
        int highlightClears;
    } cases[] = {
        {"running match loses focus", Screen::inGameMenu, false, false, 1, 0},
        {"match already paused", Screen::inGameMenu, true, false, 0, 0},
        {"pause screen", Screen::pauseMenu, true, false, 0, 0},
        {"fading into the match", Screen::loadingInGame, false, false, 0, 0},
        {"main menu over the attract mode", Screen::mainMenu, false, false, 0, 0},
        {"attract mode overlay", Screen::demoMenu, false, false, 0, 0},
        {"finish screen", Screen::finishMenu, false, false, 0, 0},
        {"settings", Screen::settingsMenu, false, false, 0, 0},
        {"running match regains focus", Screen::inGameMenu, false, true, 0, 1},
        {"menu regains focus", Screen::mainMenu, false, true, 0, 1},
    };
    for (const auto& c : cases) {
        gui.log.Clear();
        GameState.currentScreen = c.screen;
        GameState.paused = c.paused;
        game.OnApplicationFocus(c.focused);
        EXPECT_EQ(gui.log.Count("PauseButton"), c.pauseButtons) << c.what;
        EXPECT_EQ(gui.log.Count("ClearHoveredSelectedButtonsAndSliders"), c.highlightClears) << c.what;
        // The total leaves no room for any other menu call: losing focus in a menu must log
        // nothing at all.
        EXPECT_EQ(gui.log.Total(), c.pauseButtons + c.highlightClears) << c.what;
        EXPECT_EQ(GameState.paused, c.paused) << c.what << ": the pause screen pauses, not the façade";
    }
}

TEST_F(GameManagerTest, ScreenOrientationTable) {
    Engine::Node leftParent("left"), rightParent("right");
    PlayersManager players;
    players.playerLeftCharacterParrent = &leftParent;
    players.playerRightCharacterParrent = &rightParent;
    level.playersManager = &players;
    // Not a value any orientation sets, so an unwanted write shows; zeros would pass for the
    // position of orientations 0 and 2.
    const Engine::Vec3 untouched{7, 7, 7};
    // Orientations 0 and 2 share one layout. Orientation 1 moves the fighters closer to the
    // middle, from 4.5 to 1, shrinks their parents to 0.4 and lowers them by 2.
    const struct {
        int orientation;
        float standX, entryX, y;
        Engine::Vec3 parentPosition, parentScale;  // both parents alike
    } cases[] = {
        {0, 4.5f, 5.5f, -3, {0, 0, 0}, {1, 1, 1}},
        {2, 4.5f, 5.5f, -3, {0, 0, 0}, {1, 1, 1}},
        {1, 1, 2, -3, {0, -2, 0}, {0.4f, 0.4f, 0.4f}},
        {3, 7, 8, 9, untouched, untouched},  // not an orientation: nothing changes
        {-1, 7, 8, 9, untouched, untouched},
    };
    for (const auto& c : cases) {
        // Set again for each case, so that a rejected orientation is seen to keep 7, 8 and 9 and
        // not the values of the case before.
        GameState.characterStandX = 7;
        GameState.characterEntryX = 8;
        GameState.characterY = 9;
        for (Engine::Node* parent : {&leftParent, &rightParent})
            parent->localPosition = parent->localScale = untouched;
        game.SetScreenOrientation(c.orientation, false);
        EXPECT_EQ(GameState.characterStandX, c.standX) << c.orientation;
        EXPECT_EQ(GameState.characterEntryX, c.entryX) << c.orientation;
        EXPECT_EQ(GameState.characterY, c.y) << c.orientation;
        for (Engine::Node* parent : {&leftParent, &rightParent}) {
            EXPECT_EQ(parent->localPosition, c.parentPosition) << c.orientation << " " << parent->Name();
            EXPECT_EQ(parent->localScale, c.parentScale) << c.orientation << " " << parent->Name();
        }
    }
}

TEST_F(GameManagerTest, RestartAndQuitEndTheFightersWalkIn) {
    PlayersManager players;
    level.playersManager = &players;
    // Both ways of leaving a match go through the same checks, by pointer to member function.
    for (void (GameManager::*leave)() : {&GameManager::RestartGame, &GameManager::QuitGame}) {
        players.leftPlayerWalking = players.rightPlayerWalking = true;
        (game.*leave)();
        EXPECT_FALSE(players.leftPlayerWalking);
        EXPECT_FALSE(players.rightPlayerWalking);
    }
    // Restarting has to cope with a null players manager; reaching the end of the test is the
    // check.
    level.playersManager = nullptr;  // a scene without fighters
    game.RestartGame();
}

// Each frame the menus step first, then the level (here its opening arrow swing).
TEST_F(GameManagerTest, MainLoopStepsTheMenusThenTheLevel) {
    GameState.matchRunning = true;
    level.SetTurnArrowParams(0.5f, 0, 90);
    // A running arrow timer gives the level something to report to the menus, which makes its step
    // visible in the same log.
    level.arrowTimer.Start();
    game.Update();
    // Fatal, because the next check reads the first entry.
    ASSERT_GE(gui.log.Entries().size(), 2u);
    EXPECT_EQ(gui.log.Entries()[0], "UpdateMe");
    EXPECT_EQ(gui.log.EntriesOf("ChangeArrowAngle").size(), 1u);
    EXPECT_EQ(gui.log.Count("UpdateMe"), 1);
}

TEST_F(GameManagerTest, BeginAndContinueShowThePreviewOnlyWhenOneIsSet) {
    const struct {
        int previewTime;
        bool preview;
    } cases[] = {{0, false}, {-1, false}, {1, true}, {4, true}};
    for (const auto& c : cases)
        for (bool continuing : {false, true}) {
            // Both timers are stopped first, or one left running by the previous case could pass
            // for a new start.
            level.turnStartTimer.Stop();
            level.previewTimer.Stop();
            GameState.roundNumber = 2;
            GameState.previewTime = c.previewTime;
            if (continuing)
                game.ContinueGame();
            else
                game.BeginGame();
            // Exactly one of the two timers runs: the preview for times above 0, the start of the
            // turn for 0 and below.
            EXPECT_EQ(level.previewTimer.active, c.preview) << c.previewTime << " " << continuing;
            EXPECT_EQ(level.turnStartTimer.active, !c.preview) << c.previewTime << " " << continuing;
        }
}

// The façade books with the match clock: 4:59 still counts as under five minutes.
TEST_F(GameManagerTest, WinBookingReadsTheMatchClock) {
    GameState.gameMode = 1;
    GameState.gridSize = 4;
    SaveMan.gameRulesAIDifficulty = 1;
    SaveMan.gameRulesPlayerLives = 2;
    for (auto [minutes, seconds, oiled] : {std::tuple{4, 59.9f, 1}, std::tuple{5, 0.0f, 0}}) {
        // Cleared per case, so the second win is judged by itself: 4:59.9 adds one, and 5:00 adds
        // nothing.
        SaveMan.achievementsCounts[3] = 0;
        level.clock.clockMinutes = minutes;
        level.clock.clockSeconds = seconds;
        game.AddWinnerValuesToLocalSaveAndIncrementAchievements();
        EXPECT_EQ(SaveMan.achievementsCounts[3], oiled) << minutes << ":" << seconds;
    }
    game.AddDefeatValuesToLocalSaveAndIncrementAchievements();
    // Reads 1 after two wins and one defeat, so the wins are not booked in this slot.
    EXPECT_EQ(SaveMan.results8x8[3].GetValue(), 1);
}

TEST_F(GameManagerTest, OnlineNoticesReachTheMenusAndRequestsTheService) {
    Engine::Sprite avatar;
    // The recorder logs a picture by its name, and a null picture as a dash.
    avatar.name = "avatarBlank";
    game.GPGSSetLogging();
    game.GPGSLoggedIn("Ada", &avatar);
    game.GPGSPhoto(nullptr);
    game.GPGSLoggedOut();
    // Comparing the whole log checks the order as well, and that no notice reaches the menus
    // twice.
    EXPECT_EQ(gui.log.Entries(), (std::vector<std::string>{"GPGSSetLogging", "GPGSLoggedIn Ada avatarBlank",
                                                           "GPGSUpdatePhoto -", "GPGSLoggedOut"}));
    game.GPGSAutoSignIn();
    game.GPGSSign();
    game.GPGSAchievementsMenu();
    // One call makes two requests: the statistics go out first, then the achievements are flushed.
    game.FinishedGame();
    EXPECT_EQ(gpgs.log.Entries(),
              (std::vector<std::string>{"GPGSAutoSignIn", "GPGSSign", "GPGSAchievementsMenu",
                                        "AddDataToStats", "FlushAchievements"}));
}

TEST_F(GameManagerTest, QuestLookUpsPassOutOfRangeIdsThrough) {
    EXPECT_EQ(game.GetAchievementsTotalCount(), 18);
    EXPECT_EQ(game.GetAchievementTotalToUnlock(5), 100);
    // Ids run from 0 to 17, so -1 and 18 lie just outside at either end. Numeric look-ups answer
    // these with -1 and the name look-up with an empty text.
    EXPECT_EQ(game.GetAchievementTotalToUnlock(-1), -1);
    EXPECT_EQ(game.GetAchievementCurrentLocalValue(18), -1);
    EXPECT_EQ(game.GetAchievementNameText(-3), "");
    EXPECT_FALSE(game.IsSteamAchievementUnlocked(0));
}

}  // namespace
