/*
 * Books wins and defeats through ResultsBooking and checks the ordered log of online achievement
 * calls, the win and defeat counters in the save record and the local quest counts. A match is
 * described by writing its outcome and rules into the shared globals, then BookWin is called with
 * the match time, or BookDefeat without one. The quests object passes its online calls to a
 * recording manager, so the tests can read them back as text. The tests after the table start from
 * counters filled beforehand or book several matches in a row.
 */
#include "match/ResultsBooking.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "services/AchievementsManager.h"
#include "services/RecordingGPGSManager.h"

namespace {
using namespace Varnholt;
using Counters = SaveManRecord::ResultCounters;

// Plain numbers, as GameState.gameMode holds them. One row of the table uses 2, a mode in which no
// win or defeat counter is raised.
constexpr int classic = 0, battle = 1;
constexpr int g4x4 = 0, g5x5 = 1, g6x6 = 2, g7x7 = 3, g8x8 = 4;

// The member pointer says which array of the record is meant and is applied to SaveMan when the
// value is read. Slot 0 counts classic wins, 1 classic defeats, 2 battle wins and 3 battle
// defeats.
struct CounterChange {
    Counters SaveManRecord::*array;
    int slot;
};

// One match and all that it should leave behind. Whatever the last three fields do not list is
// expected to be absent or zero, so each row also states what must not be booked.
struct BookingCase {
    const char* what;
    bool win;
    int mode, grid, battleground;
    int difficulty, livesIndex;  // the saved single-player rules
    // A win may belong to either side, and both are false when a battle is lost by both, which is
    // booked as a defeat.
    bool leftWon, rightWon;
    // The quests look at the winner's lives: 1 and -2 with a left win book the same as -2 and 1
    // with a right win.
    int leftLives, rightLives, seconds;
    std::vector<std::string> online;      // the calls that reach the online service, in order
    std::vector<CounterChange> counters;  // each raised by exactly one; every other stays 0
    std::vector<int> questCounts;         // achievementsCounts slots raised by one
};

// The fixed start of a logged unlock; each row adds the ending that tells one achievement from
// another. An increment also carries its step after a space, as in "EA 1".
const std::string unlock = "UnlockAchievement Rv7KpT2wNq9hXcLe";
const std::string increment = "GPGSIncrementAchievements Rv7KpT2wNq9hXcLe";

// Five grid arrays and six battleground arrays. The table test goes through them all, so a booking
// that lands in the wrong one is noticed.
std::vector<Counters SaveManRecord::*> AllArrays() {
    return {&SaveManRecord::results4x4,           &SaveManRecord::results5x5,
            &SaveManRecord::results6x6,           &SaveManRecord::results7x7,
            &SaveManRecord::results8x8,           &SaveManRecord::resultsBattleground1,
            &SaveManRecord::resultsBattleground2, &SaveManRecord::resultsBattleground3,
            &SaveManRecord::resultsBattleground4, &SaveManRecord::resultsBattleground5,
            &SaveManRecord::resultsBattleground6};
}

class ResultsBookingTest : public testing::Test {
protected:
    void SetUp() override {
        // Recording is switched on before the quests are connected, so no call can reach the
        // manager unlogged.
        gpgs.log.keepLog = true;
        quests.Connect(gpgs);
    }
    // Declared before quests and therefore destroyed after it, so the object the quests are
    // connected to outlives them.
    RecordingGPGSManager gpgs;
    AchievementsManager quests;
};

// The rows are best read in groups. On 8x8 in battle mode, a hard win with lives index 0, one life
// left and 299 s raises quest slots 1, 2 and 3. The same match on 7x7 raises none of them, and a
// normal one on 8x8 with one life left after 120 s raises just slot 3. The row with exactly 300 s
// gets no clock quest.
TEST_F(ResultsBookingTest, BookingTable) {
    // clang-format off
    const BookingCase cases[] = {
        {"classic 6x6 win on battleground index 2", true, classic, g6x6, 2, 1, 2, true, false, 10, 0, 200,
         {unlock + "AQ"},
         {{&SaveManRecord::results6x6, 0}, {&SaveManRecord::resultsBattleground3, 0}},
         {}},
        {"8x8 hard battle won with lives index 0, one life left, 299 s", true, battle, g8x8, 0, 2, 0, true, false,
         1, -2, 299,
         {unlock + "AQ", increment + "EA 1", unlock + "Ag", unlock + "Aw", unlock + "BA", increment + "EQ 1"},
         {{&SaveManRecord::results8x8, 2}, {&SaveManRecord::resultsBattleground1, 2}},
         {1, 2, 3}},
        {"the same won by the right side", true, battle, g8x8, 0, 2, 0, false, true, -2, 1, 299,
         {unlock + "AQ", increment + "EA 1", unlock + "Ag", unlock + "Aw", unlock + "BA", increment + "EQ 1"},
         {{&SaveManRecord::results8x8, 2}, {&SaveManRecord::resultsBattleground1, 2}},
         {1, 2, 3}},
        {"the same on 7x7 books no one-off quest", true, battle, g7x7, 0, 2, 0, true, false, 1, -2, 299,
         {unlock + "AQ", increment + "Dw 1", increment + "EQ 1"},
         {{&SaveManRecord::results7x7, 2}, {&SaveManRecord::resultsBattleground1, 2}},
         {}},
        {"8x8 battle, normal, lives index 1, two left, exactly 300 s", true, battle, g8x8, 4, 1, 1, true, false, 2,
         0, 300,
         {unlock + "AQ", increment + "EA 1", increment + "EQ 1"},
         {{&SaveManRecord::results8x8, 2}, {&SaveManRecord::resultsBattleground5, 2}},
         {}},
        {"8x8 battle, normal, one life left, fast: only the clock quest", true, battle, g8x8, 1, 1, 0, true, false,
         1, 0, 120,
         {unlock + "AQ", increment + "EA 1", unlock + "BA", increment + "EQ 1"},
         {{&SaveManRecord::results8x8, 2}, {&SaveManRecord::resultsBattleground2, 2}},
         {3}},
        {"battle win on snow", true, battle, g4x4, 5, 1, 2, true, false, 5, 0, 400,
         {unlock + "AQ", increment + "DQ 1", increment + "Bw 1", increment + "EQ 1"},
         {{&SaveManRecord::results4x4, 2}, {&SaveManRecord::resultsBattleground6, 2}},
         {}},
        {"classic win on snow", true, classic, g5x5, 5, 1, 2, true, false, 10, 10, 400,
         {unlock + "AQ", increment + "CQ 1", increment + "Bw 1"},
         {{&SaveManRecord::results5x5, 0}, {&SaveManRecord::resultsBattleground6, 0}},
         {}},
        {"classic 8x8 win", true, classic, g8x8, 3, 2, 0, true, false, 1, 10, 100,
         {unlock + "AQ", increment + "Cw 1"},
         {{&SaveManRecord::results8x8, 0}, {&SaveManRecord::resultsBattleground4, 0}},
         {}},
        {"win on a grid and battleground outside the tables", true, battle, 7, 9, 2, 0, true, false, 1, 0, 10,
         {unlock + "AQ", increment + "EQ 1"},
         {},
         {}},
        {"4x4 easy battle defeat with 30 lives", false, battle, g4x4, 1, 0, 4, false, true, 0, 12, 500,
         {increment + "Bg 1", unlock + "BQ"},
         {{&SaveManRecord::results4x4, 3}, {&SaveManRecord::resultsBattleground2, 3}},
         {4}},
        {"5x5 easy battle defeat with 30 lives", false, battle, g5x5, 1, 0, 4, false, true, 0, 12, 500,
         {increment + "Bg 1"},
         {{&SaveManRecord::results5x5, 3}, {&SaveManRecord::resultsBattleground2, 3}},
         {}},
        {"battle lost by both sides", false, battle, g6x6, 0, 1, 2, false, false, 0, -1, 500,
         {increment + "Bg 1"},
         {{&SaveManRecord::results6x6, 3}, {&SaveManRecord::resultsBattleground1, 3}},
         {}},
        {"classic defeat", false, classic, g7x7, 5, 0, 4, false, true, 10, 10, 500,
         {increment + "Bg 1"},
         {{&SaveManRecord::results7x7, 1}, {&SaveManRecord::resultsBattleground6, 1}},
         {}},
        {"relax-mode value books only the defeat quest", false, 2, g4x4, 0, 0, 4, false, true, 0, 0, 10,
         {increment + "Bg 1"},
         {},
         {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three globals and the log are cleared, so nothing booked by the row before can add
        // to this one.
        SaveMan.Reset();
        GameState.Reset();
        MatchScore.Reset();
        gpgs.log.Clear();
        GameState.gameMode = c.mode;
        GameState.gridSize = c.grid;
        GameState.battleground = c.battleground;
        GameState.leftWon = c.leftWon;
        GameState.rightWon = c.rightWon;
        MatchScore.leftLives = c.leftLives;
        MatchScore.rightLives = c.rightLives;
        SaveMan.gameRulesAIDifficulty = c.difficulty;
        SaveMan.gameRulesPlayerLives = c.livesIndex;
        if (c.win)
            ResultsBooking::BookWin(quests, c.seconds);
        else
            ResultsBooking::BookDefeat(quests);

        // Order counts as well as content: for the battle win on snow the general unlock comes
        // first, then the increments for the grid, the snow and the battle win.
        EXPECT_EQ(gpgs.log.Entries(), c.online);
        // Four slots in eleven arrays make 44 counters. In a row that lists two changes, two of
        // them must read 1 and the other 42 must read 0.
        for (auto array : AllArrays())
            for (int slot = 0; slot < 4; ++slot) {
                int expected = 0;
                for (const auto& change : c.counters)
                    if (change.array == array && change.slot == slot) expected = 1;
                EXPECT_EQ((SaveMan.*array)[static_cast<std::size_t>(slot)].GetValue(), expected)
                    << "slot " << slot;
            }
        // Goes through the whole table of local counts, so a quest raised in a neighbouring slot
        // fails too.
        for (int slot = 0; slot < GameConstants::achievementSlots; ++slot) {
            int expected = 0;
            for (int raised : c.questCounts)
                if (raised == slot) expected = 1;
            EXPECT_EQ(SaveMan.achievementsCounts[static_cast<std::size_t>(slot)], expected)
                << "quest slot " << slot;
        }
    }
}

// Quest 11 unlocks at the first win that completes the six battlegrounds, and again at
// every later win; a defeat there, or five of six, does not.
TEST_F(ResultsBookingTest, SixthBattlegroundsFirstWinUnlocksAllBattlefields) {
    Counters* firstFive[] = {&SaveMan.resultsBattleground1, &SaveMan.resultsBattleground2,
                             &SaveMan.resultsBattleground3, &SaveMan.resultsBattleground4,
                             &SaveMan.resultsBattleground5};
    // Even indices get a classic win in slot 0 and odd ones a battle win in slot 2, so either kind
    // has to count for its battleground. SoundDelay is the counter type here, built from an int
    // and read with GetValue.
    for (int b = 0; b < 5; ++b) (*firstFive[b])[b % 2 == 0 ? 0 : 2] = SoundDelay(1);
    SaveMan.resultsBattleground6[1] = SoundDelay(3);  // defeats only
    GameState.gameMode = classic;
    GameState.gridSize = g6x6;

    GameState.battleground = 1;  // a win elsewhere leaves snow without a win
    ResultsBooking::BookWin(quests, 60);
    // This one is the unlock that goes with every win. Five battlegrounds out of six must not add
    // a second.
    EXPECT_EQ(gpgs.log.Count("UnlockAchievement"), 1);

    gpgs.log.Clear();
    GameState.battleground = 5;
    ResultsBooking::BookWin(quests, 60);
    EXPECT_EQ(gpgs.log.Entries(),
              (std::vector<std::string>{unlock + "AQ", increment + "Bw 1", unlock + "DA"}));
    // Counts battlegrounds with a win, not wins: by now seven wins are stored, two of them on the
    // second battleground.
    EXPECT_EQ(quests.GetAchievementCurrentLocalValue(11), 6);

    gpgs.log.Clear();
    GameState.battleground = 0;
    ResultsBooking::BookWin(quests, 60);
    EXPECT_EQ(gpgs.log.Entries().back(), unlock + "DA");
}

// A stored count already at the top of the int range stays there instead of wrapping.
TEST_F(ResultsBookingTest, CountsAtTheTopOfTheIntRangeStayThere) {
    constexpr int top = std::numeric_limits<int>::max();
    // Each booking raises a grid counter and a battleground counter. For the win the grid one is
    // full and the battleground one is free, for the defeat it is the other way round. A full
    // counter must not keep its partner from going from 0 to 1.
    SaveMan.results8x8[2] = SoundDelay(top);
    SaveMan.resultsBattleground1[3] = SoundDelay(top);
    // A plain int, where adding one at the top would be undefined behaviour, so the limit has to
    // be tested before the addition.
    SaveMan.achievementsCounts[1] = top;
    SaveMan.gameRulesAIDifficulty = 2;
    SaveMan.gameRulesPlayerLives = 0;
    GameState.gameMode = battle;
    GameState.gridSize = g8x8;
    GameState.battleground = 0;
    ResultsBooking::BookWin(quests, 600);  // also the fewest-lives quest count
    EXPECT_EQ(SaveMan.results8x8[2].GetValue(), top);
    EXPECT_EQ(SaveMan.achievementsCounts[1], top);
    EXPECT_EQ(SaveMan.resultsBattleground1[2].GetValue(), 1);
    ResultsBooking::BookDefeat(quests);
    EXPECT_EQ(SaveMan.resultsBattleground1[3].GetValue(), top);
    EXPECT_EQ(SaveMan.results8x8[3].GetValue(), 1);
}

TEST_F(ResultsBookingTest, RepeatedWinsKeepCountingUnderFreshKeys) {
    GameState.gameMode = battle;
    GameState.gridSize = g4x4;
    GameState.battleground = 0;
    // Each of the twelve wins sends two increments, one for the 4x4 grid and one for the battle
    // win, which makes 24. Battleground 0 adds no snow increment, and 600 s is too slow for the
    // clock quest.
    for (int i = 0; i < 12; ++i) ResultsBooking::BookWin(quests, 600);
    EXPECT_EQ(SaveMan.results4x4[2].GetValue(), 12);
    EXPECT_EQ(quests.GetAchievementCurrentLocalValue(12), 12);
    EXPECT_EQ(gpgs.log.Count("GPGSIncrementAchievements"), 24);
}

}  // namespace
