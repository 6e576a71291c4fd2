// The finish screen on the whole scene: its result line, booking, analytics and sound for
// every kind of ending, its column heads, and every statistic from its own counter.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "engine/Widgets.h"
#include "match/LevelManager.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;
using PlayerType = GameConstants::PlayerType;
using Skin = GameConstants::CharacterSkin;
constexpr PlayerType H = PlayerType::human, A = PlayerType::ai;

// The menus form at its attract overlay with the attract match stopped, so the match state a
// case writes stays as written until the finish screen is prepared.
struct FinishRig {
    Testing::MenuDriver d;
    GUIManager& gui = d.Gui();
    explicit FinishRig(Engine::Preferences* store = nullptr) : d(store) {
        EXPECT_TRUE(d.RunUntilScreen(MenuScreen::demoMenu, 400));
        GameState.ClearMatchFlags();
        SaveMan.gameRulesGridSize = 0;
        GameState.gridSize = 0;
        GameState.battleground = 0;
    }
    void Finish() {
        gui.ShowFinishGameMenu();
        ASSERT_TRUE(d.RunUntil([] { return GameState.currentScreen == MenuScreen::finishMenu; }, 60));
    }
};

// What a text of the game's table reads.
std::string T(const char* key) {
    return Localization::GetText(key);
}

enum class Ink { black, blue, red };
enum class Chant { winKnight, winSkeleton, loseKnight, loseSkeleton, bothLose };

struct BookingCase {
    const char* name;
    bool twoPlayers;
    bool relax;
    int mode;
    PlayerType left, right;
    bool leftWon, rightWon;
    Skin skin;
    std::string result;  // as a player reads it
    Ink ink;
    int bookedSlot;  // 0 classic win, 1 classic defeat, 2 battle win, 3 battle defeat; -1 none
    int winEvents, loseEvents, multiEvents;
    Chant chant;
};

// Single-player wins and losses are booked and reported; relax in classic books nothing; a
// relax tick left on in battle changes nothing and is booked; both lost books a defeat with no
// event; two players are never booked and always reported.
TEST(FinishScreenTest, ResultBookingAnalyticsAndSoundOfEveryEnding) {
    Game::ResetStaticRecords();
    Localization::LoadLanguage("English");
    const std::string win = T("text_finish_you_win"), lose = T("text_finish_you_lose"),
                      both = T("text_finish_both_lose");
    const std::string knight = T("menu_rule_character_knight"), skeleton = T("menu_rule_character_skeleton");
    const BookingCase cases[] = {
        {"one player wins classic", false, false, 0, H, A, true, false, Skin::knight, win, Ink::blue, 0, 1, 0,
         0, Chant::winKnight},
        {"one player loses classic", false, false, 0, H, A, false, true, Skin::knight, lose, Ink::black, 1, 0,
         1, 0, Chant::loseKnight},
        {"one player on the right wins battle", false, false, 1, A, H, false, true, Skin::skeleton, win,
         Ink::red, 2, 1, 0, 0, Chant::winSkeleton},
        {"one player, both lost in battle", false, false, 1, H, A, false, false, Skin::knight, both,
         Ink::black, 3, 0, 0, 0, Chant::bothLose},
        {"relax classic win", false, true, 0, H, A, true, false, Skin::knight, win, Ink::blue, -1, 0, 0, 0,
         Chant::winKnight},
        {"relax classic loss", false, true, 0, H, A, false, true, Skin::skeleton, lose, Ink::black, -1, 0, 0,
         0, Chant::loseSkeleton},
        {"relax ticked, battle won", false, true, 1, H, A, true, false, Skin::knight, win, Ink::blue, 2, 1, 0,
         0, Chant::winKnight},
        {"relax ticked, battle lost", false, true, 1, H, A, false, true, Skin::knight, lose, Ink::black, 3, 0,
         1, 0, Chant::loseKnight},
        {"two players classic, left wins", true, false, 0, H, H, true, false, Skin::skeleton, "P1 wins!",
         Ink::blue, -1, 0, 0, 1, Chant::winKnight},
        {"two players classic, right wins", true, false, 0, H, H, false, true, Skin::knight, "P2 wins!",
         Ink::red, -1, 0, 0, 1, Chant::winSkeleton},
        {"two players battle, left wins", true, false, 1, H, H, true, false, Skin::knight, knight + " wins!",
         Ink::blue, -1, 0, 0, 1, Chant::winKnight},
        {"two players battle, right wins", true, false, 1, H, H, false, true, Skin::knight,
         skeleton + " wins!", Ink::red, -1, 0, 0, 1, Chant::winSkeleton},
        {"two players, both lost", true, true, 1, H, H, false, false, Skin::knight, both, Ink::black, -1, 0,
         0, 1, Chant::bothLose},
    };
    for (const BookingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        FinishRig rig;
        GameState.twoPlayerMode = c.twoPlayers;
        GameState.relaxMode = c.relax;
        GameState.gameMode = c.mode;
        GameState.leftPlayerType = c.left;
        GameState.rightPlayerType = c.right;
        GameState.leftWon = c.leftWon;
        GameState.rightWon = c.rightWon;
        SaveMan.gameRulesPlayerSkin = c.skin;
        SaveMan.gameRulesPlayerPosition = c.left == H ? 0 : 1;
        const int finishedBefore = SaveMan.finishedMatches;
        rig.Finish();

        EXPECT_EQ(rig.gui.finishWinLoseInfo->text, c.result);
        const Engine::Color inks[] = {rig.gui.fontColorBlackMaterial, rig.gui.fontColorBlueMaterial,
                                      rig.gui.fontColorRedMaterial};
        EXPECT_EQ(rig.gui.finishWinLoseInfo->color, inks[static_cast<int>(c.ink)]);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(SaveMan.results4x4[static_cast<std::size_t>(slot)].GetValue(),
                      slot == c.bookedSlot ? 1 : 0)
                << "slot " << slot;
        EXPECT_EQ(SaveMan.finishedMatches, finishedBefore + 1);
        EXPECT_EQ(rig.d.LoggedEvents("singleplayer_win"), c.winEvents);
        EXPECT_EQ(rig.d.LoggedEvents("singleplayer_lose"), c.loseEvents);
        EXPECT_EQ(rig.d.LoggedEvents("multiplayer_game"), c.multiEvents);
        const AudioManager& audio = *AudioManager::Instance();
        const Engine::AudioClip* chants[] = {audio.UIGameWinnerKnightAClip, audio.UIGameWinnerSkeletonAClip,
                                             audio.UIGameLoserKnightAClip, audio.UIGameLoserSkeletonAClip,
                                             audio.UIGameLosersAClip};
        EXPECT_EQ(audio.UIFinishChantsASource->MainClip(), chants[static_cast<int>(c.chant)]);
    }
}

struct OnDiskCase {
    const char* name;
    bool twoPlayers;
    int mode;
    bool humanWon;
    int bookedSlot;  // in results4x4, -1 none
};

// What a finished match booked is on disk by the time its screen shows, with no quit after
// it: a kill or a crash from then on costs nothing. Two players book no result, but the
// finished matches count every mode.
TEST(FinishScreenTest, AFinishedMatchIsOnDiskBeforeItsScreenShows) {
    const OnDiskCase cases[] = {
        {"one player wins classic", false, 0, true, 0},
        {"one player loses battle", false, 1, false, 3},
        {"two players", true, 0, true, -1},
    };
    for (const OnDiskCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        const std::filesystem::path file = Testing::MenuDriver::FreshFolder() / "prefs.json";
        Engine::FilePreferences prefs(file);
        FinishRig rig(&prefs);
        GameState.twoPlayerMode = c.twoPlayers;
        GameState.gameMode = c.mode;
        GameState.leftPlayerType = H;
        GameState.rightPlayerType = c.twoPlayers ? H : A;
        GameState.leftWon = c.humanWon;
        GameState.rightWon = !c.humanWon;
        rig.Finish();

        // Read as the next start would, while this game still runs.
        const Engine::FilePreferences disk(file);
        Engine::MemoryPreferences copy;
        for (const char* key : {"DataCV", "DataSV", "DataC", "DataS"})
            copy.SetString(key, disk.GetString(key));
        SaveManRecord next;
        next.LoadAll(copy);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(next.results4x4[static_cast<std::size_t>(slot)].GetValue(),
                      slot == c.bookedSlot ? 1 : 0)
                << "slot " << slot;
        EXPECT_EQ(next.finishedMatches, 1);
        EXPECT_TRUE(copy.copiesAsked.empty());
    }
}

// The attract match books nothing and so writes nothing, however many it plays.
TEST(FinishScreenTest, AttractMatchesWriteNothing) {
    SaveMan.gameModeLast = 0;
    SaveMan.gameRulesGridSize = 0;
    Testing::MenuDriver d;
    int decided = 0;
    bool over = false;
    d.RunUntil(
        [&] {
            decided += GameState.matchOver && !over;
            over = GameState.matchOver;
            return decided >= 2;
        },
        30 * 60 * 10);
    ASSERT_EQ(decided, 2);
    EXPECT_EQ(d.Prefs().saves, 0);
    EXPECT_EQ(SaveMan.finishedMatches, 0);
}

struct HeadsCase {
    const char* name;
    bool twoPlayers;
    bool relax;
    int mode;
    int position;
    Skin skin;
    bool names;  // the two header texts, else the fighters' pictures
    const char* left;
    const char* right;
    bool knightLeft;  // pictures: left knight and right skeleton, else the other two
};

TEST(FinishScreenTest, ColumnHeadsNameOrPictureBothSides) {
    const HeadsCase cases[] = {
        {"two players battle", true, false, 1, 0, Skin::skeleton, false, "", "", true},
        {"two players classic", true, false, 0, 1, Skin::knight, true, "P1", "P2", false},
        {"one player battle, knight on the left", false, false, 1, 0, Skin::knight, false, "", "", true},
        {"one player battle, knight on the right", false, false, 1, 1, Skin::knight, false, "", "", false},
        {"one player battle, skeleton on the right", false, false, 1, 1, Skin::skeleton, false, "", "", true},
        {"one player classic on the right", false, false, 0, 1, Skin::knight, true, "AI", "P1", false},
        {"one player classic on the left", false, false, 0, 0, Skin::knight, true, "P1", "AI", false},
        {"relax classic on the left", false, true, 0, 0, Skin::knight, true, "P1", "", false},
    };
    for (const HeadsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        FinishRig rig;
        GameState.twoPlayerMode = c.twoPlayers;
        GameState.relaxMode = c.relax;
        GameState.gameMode = c.mode;
        GameState.leftWon = true;
        SaveMan.gameRulesPlayerPosition = c.position;
        SaveMan.gameRulesPlayerSkin = c.skin;
        rig.Finish();
        const GUIManager& g = rig.gui;
        EXPECT_EQ(g.statsPlayerNames->ActiveSelf(), c.names);
        EXPECT_EQ(g.statsPlayerLeftKnight->Parent()->ActiveSelf(), !c.names);
        EXPECT_EQ(g.statsPlayersAttackSuccessPairsRow->ActiveSelf(), c.mode == 1);
        EXPECT_EQ(g.statsPlayersDefendSuccessPairsRow->ActiveSelf(), c.mode == 1);
        if (c.names) {
            EXPECT_EQ(g.statsPlayerLeftColumnName->text, c.left);
            EXPECT_EQ(g.statsPlayerRightColumnName->text, c.right);
            continue;
        }
        EXPECT_EQ(g.statsPlayerLeftKnight->ActiveSelf(), c.knightLeft);
        EXPECT_EQ(g.statsPlayerRightSkeleton->ActiveSelf(), c.knightLeft);
        EXPECT_EQ(g.statsPlayerLeftSkeleton->ActiveSelf(), !c.knightLeft);
        EXPECT_EQ(g.statsPlayerRightKnight->ActiveSelf(), !c.knightLeft);
    }
}

// The pause button still hovered when the match ended: the finish screen comes up with no
// button selected and the pause button drawn normal again.
TEST(FinishScreenTest, PreparingItClearsTheHoverState) {
    FinishRig rig;
    GUIManager& g = rig.gui;
    g.buttonSelected = GameConstants::ButtonId::InGamePause;
    g.inGamePauseButtonImage->sprite = g.buttonSquareSmallHoveredSprite1;
    GameState.leftWon = true;
    rig.Finish();
    EXPECT_EQ(g.buttonSelected, GameConstants::ButtonId::None);
    EXPECT_EQ(g.inGamePauseButtonImage->sprite, g.buttonSquareSmallNormalSprite1);
}

// Twelve counters and two think times of distinct values: each statistic shows its own.
TEST(FinishScreenTest, EveryStatisticShowsItsOwnCounter) {
    FinishRig rig;
    GameState.gameMode = 1;
    GameState.leftWon = true;
    GameState.movesCount = 41;
    GameState.roundNumber = 7;
    GameState.leftPairsFound = 11;
    GameState.rightPairsFound = 13;
    GameState.leftAttackPairs = 3;
    GameState.leftDefendPairs = 5;
    GameState.rightAttackPairs = 17;
    GameState.rightDefendPairs = 19;
    GameState.leftMisses = 23;
    GameState.rightMisses = 29;
    MatchClock& clock = rig.d.GetGame().Level().clock;
    clock.leftThinkTime = 75;
    clock.rightThinkTime = 3723;
    rig.Finish();
    const GUIManager& g = rig.gui;
    const std::array<std::pair<const Engine::Text*, const char*>, 12> shown = {{
        {g.statsPickedPairsTotal, "41"},
        {g.statsRoundsTotal, "7"},
        {g.statsMissedTotal, "52"},
        {g.statsMatchedTotal, "44"},
        {g.statsPlayerLeftSuccessPairs, "11"},
        {g.statsPlayerRightSuccessPairs, "13"},
        {g.statsPlayerLeftAttackSuccessPairs, "3"},
        {g.statsPlayerLeftDefendSuccessPairs, "5"},
        {g.statsPlayerRightAttackSuccessPairs, "17"},
        {g.statsPlayerRightDefendSuccessPairs, "19"},
        {g.statsPlayerLeftMissedPairs, "23"},
        {g.statsPlayerRightMissedPairs, "29"},
    }};
    for (const auto& [text, value] : shown) EXPECT_EQ(text->text, value) << text->GetNode().Name();
    EXPECT_EQ(g.statsPlayerLeftTimeSpendThink->text, "01:15");
    EXPECT_EQ(g.statsPlayerRightTimeSpendThink->text, "1:02:03");
}

}  // namespace
}  // namespace Varnholt
