/*
 * Fills the global SaveMan record with win and defeat counters, then checks the quest values
 * derived from them and the calls that reach the online service. The manager under test is
 * connected to a recorder, so unlocks, increments and flushes can be read back as text. SaveMan is
 * shared by every test here: table tests reset it before each row, and the zero-count test needs
 * it already at zero on entry, since SetUp touches only the recorder and the connection.
 */
#include "services/AchievementsManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/SaveMan.h"
#include "services/RecordingGPGSManager.h"

namespace {
using namespace Varnholt;
using Counters = SaveManRecord::ResultCounters;

// Overwrites the slot and adds nothing to it. As the tables below use them, slot 0 is classic
// wins, 1 classic defeats, 2 battle wins and 3 battle defeats.
void SetCount(Counters& counters, int slot, int n) {
    counters[static_cast<std::size_t>(slot)] = SoundDelay(n);
}

class AchievementsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Switched on before connecting, because the tests compare entry texts and not just
        // counts.
        gpgs.log.keepLog = true;
        quests.Connect(gpgs);
    }
    // Every one of quests 0 .. 16 at exactly its total.
    static void CompleteQuestsUpTo16() {
        // Ten classic wins on each of four sizes complete quests 7 to 10. The 6x6 size has no
        // quest of its own.
        SetCount(SaveMan.results4x4, 0, 10);
        SetCount(SaveMan.results5x5, 0, 10);
        SetCount(SaveMan.results7x7, 0, 10);
        SetCount(SaveMan.results8x8, 0, 10);
        // Ten battle wins on each of the same sizes complete quests 12 to 15 and put 4 x 10 = 40
        // toward quest 16; the 60 on 6x6 below supply the rest without moving a size quest.
        SetCount(SaveMan.results4x4, 2, 10);
        SetCount(SaveMan.results5x5, 2, 10);
        SetCount(SaveMan.results7x7, 2, 10);
        SetCount(SaveMan.results8x8, 2, 10);
        SetCount(SaveMan.results6x6, 2, 60);  // battle wins reach 100
        // Quest 5 adds classic and battle defeats over the sizes, so one slot holding 100 is
        // enough.
        SetCount(SaveMan.results6x6, 1, 100);
        for (Counters* b :
             {&SaveMan.resultsBattleground1, &SaveMan.resultsBattleground2, &SaveMan.resultsBattleground3,
              &SaveMan.resultsBattleground4, &SaveMan.resultsBattleground5})
            SetCount(*b, 2, 1);
        // These ten wins do two jobs: they complete quest 6 and give quest 11 its sixth
        // battleground. Battleground arrays do not feed quests 0 or 16.
        SetCount(SaveMan.resultsBattleground6, 0, 10);
        // One count each for quests 1 to 4. Slot 0 is skipped because no quest reads it.
        for (int slot = 1; slot <= 4; ++slot) SaveMan.achievementsCounts[static_cast<std::size_t>(slot)] = 1;
    }

    // Declared before the manager so that it is destroyed after it: the connected service outlives
    // its user.
    RecordingGPGSManager gpgs;
    AchievementsManager quests;
};

TEST_F(AchievementsManagerTest, AllZeroCountersGiveZeroEverywhere) {
    for (int i = 0; i < 18; ++i) EXPECT_EQ(quests.GetAchievementCurrentLocalValue(i), 0) << i;
    quests.CheckLocalDataAndUnlockGPGSAchievements();
    // Total covers every recorded call, so zero rules out a stray increment or flush as well as an
    // unlock.
    EXPECT_EQ(gpgs.log.Total(), 0);
}

// Which counters feed which quest: one counter set, then the value of each quest that moves.
TEST_F(AchievementsManagerTest, LocalValueTable) {
    // Each array is a pointer to member, bound to the global record row by row. Quest 17 moves
    // when another quest gets done: 12 classic 4x4 wins complete quests 0 and 7, so it reads 2,
    // while 3 wins on 5x5 complete quest 0 alone and it reads 1.
    const struct {
        const char* what;
        Counters SaveManRecord::*array;  // null: a quest counter slot instead
        int slot;
        int count;
        std::vector<std::pair<int, int>> values;  // quest index, value; every other quest stays 0
    } cases[] = {
        {"one classic 6x6 win", &SaveManRecord::results6x6, 0, 1, {{0, 1}, {17, 1}}},
        {"classic 4x4 wins, not clamped", &SaveManRecord::results4x4, 0, 12, {{0, 12}, {7, 12}, {17, 2}}},
        {"classic 5x5 wins", &SaveManRecord::results5x5, 0, 3, {{0, 3}, {8, 3}, {17, 1}}},
        {"classic 7x7 wins", &SaveManRecord::results7x7, 0, 3, {{0, 3}, {9, 3}, {17, 1}}},
        {"classic 8x8 wins", &SaveManRecord::results8x8, 0, 3, {{0, 3}, {10, 3}, {17, 1}}},
        {"battle 4x4 wins", &SaveManRecord::results4x4, 2, 2, {{0, 2}, {12, 2}, {16, 2}, {17, 1}}},
        {"battle 5x5 wins", &SaveManRecord::results5x5, 2, 2, {{0, 2}, {13, 2}, {16, 2}, {17, 1}}},
        {"battle 6x6 wins", &SaveManRecord::results6x6, 2, 2, {{0, 2}, {16, 2}, {17, 1}}},
        {"battle 7x7 wins", &SaveManRecord::results7x7, 2, 2, {{0, 2}, {14, 2}, {16, 2}, {17, 1}}},
        {"battle 8x8 wins", &SaveManRecord::results8x8, 2, 2, {{0, 2}, {15, 2}, {16, 2}, {17, 1}}},
        {"classic defeats", &SaveManRecord::results7x7, 1, 4, {{5, 4}}},
        {"battle defeats, 100 of them", &SaveManRecord::results4x4, 3, 100, {{5, 100}, {17, 1}}},
        {"battle wins on battleground 3 only", &SaveManRecord::resultsBattleground3, 2, 1, {{11, 1}}},
        {"defeats on a battleground do not count", &SaveManRecord::resultsBattleground2, 3, 5, {}},
        {"snow wins", &SaveManRecord::resultsBattleground6, 0, 4, {{6, 4}, {11, 1}}},
        {"snow battle wins", &SaveManRecord::resultsBattleground6, 2, 10, {{6, 10}, {11, 1}, {17, 1}}},
        {"quest count slot 3", nullptr, 3, 2, {{3, 2}, {17, 1}}},
        {"quest count slot 0 is unused", nullptr, 0, 5, {}},
    };
    for (const auto& c : cases) {
        // Without the reset, counts from earlier rows would add up and break the rule that
        // unlisted quests stay at 0.
        SaveMan.Reset();
        if (c.array)
            SetCount(SaveMan.*(c.array), c.slot, c.count);
        else
            SaveMan.achievementsCounts[static_cast<std::size_t>(c.slot)] = c.count;
        // All 18 quests are read for each row, so a counter that feeds one quest too many fails as
        // surely as one that feeds too few.
        for (int i = 0; i < 18; ++i) {
            int expected = 0;
            for (auto [quest, value] : c.values)
                if (quest == i) expected = value;
            EXPECT_EQ(quests.GetAchievementCurrentLocalValue(i), expected) << c.what << ", quest " << i;
        }
    }
}

// Counters read from a record may lie anywhere in 32 bits: the sums hold at the int range.
TEST_F(AchievementsManagerTest, SumsOfExtremeCountersHoldAtTheIntRange) {
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    // A sum past either end must stop there and not wrap: top + 2 gives top, and bottom - 1 gives
    // bottom. The last row, (top - 5) + 5, lands exactly on the limit without passing it.
    const struct {
        const char* what;
        std::vector<std::pair<Counters SaveManRecord::*, std::pair<int, int>>> set;  // array, slot and count
        int quest, value;
    } cases[] = {
        {"all wins over the top",
         {{&SaveManRecord::results4x4, {0, top}}, {&SaveManRecord::results8x8, {2, 2}}},
         0,
         top},
        {"all defeats below the bottom",
         {{&SaveManRecord::results5x5, {1, bottom}}, {&SaveManRecord::results6x6, {3, -1}}},
         5,
         bottom},
        {"snow wins over the top",
         {{&SaveManRecord::resultsBattleground6, {0, top}}, {&SaveManRecord::resultsBattleground6, {2, top}}},
         6,
         top},
        {"battle wins over the top",
         {{&SaveManRecord::results4x4, {2, top}}, {&SaveManRecord::results7x7, {2, top}}},
         16,
         top},
        {"large counts that still fit are summed exactly",
         {{&SaveManRecord::results4x4, {2, top - 5}}, {&SaveManRecord::results7x7, {2, 5}}},
         16,
         top},
    };
    for (const auto& c : cases) {
        SaveMan.Reset();
        // A row may name the same array twice with different slots, as the snow row does, so the
        // counts are set one by one after a single reset.
        for (const auto& [array, slotCount] : c.set)
            SetCount(SaveMan.*array, slotCount.first, slotCount.second);
        EXPECT_EQ(quests.GetAchievementCurrentLocalValue(c.quest), c.value) << c.what;
    }
}

TEST_F(AchievementsManagerTest, WinsOnAllSixBattlegroundsCompleteQuest11) {
    Counters* all[] = {&SaveMan.resultsBattleground1, &SaveMan.resultsBattleground2,
                       &SaveMan.resultsBattleground3, &SaveMan.resultsBattleground4,
                       &SaveMan.resultsBattleground5, &SaveMan.resultsBattleground6};
    // Battlegrounds 1, 3 and 5 get a classic win and 2, 4 and 6 a battle win, which shows that
    // either kind counts a ground as won.
    for (int b = 0; b < 6; ++b) SetCount(*all[b], b % 2 == 0 ? 0 : 2, 1);
    // Asks through the enum overload, while the total below is asked by plain index: the
    // enumerator numbered 12 is quest index 11.
    EXPECT_EQ(
        quests.GetAchievementCurrentLocalValue(GameConstants::AchievementId::ach_12_win_all_battlefields), 6);
    EXPECT_EQ(quests.GetAchievementTotalValueToUnlock(11), 6);
}

TEST_F(AchievementsManagerTest, Quest17CountsTheQuestsDone) {
    CompleteQuestsUpTo16();
    for (int i = 0; i < 17; ++i)
        EXPECT_GE(quests.GetAchievementCurrentLocalValue(i), quests.GetAchievementTotalValueToUnlock(i)) << i;
    // Quest 17 does not count itself: with quests 0 to 16 done it reads 17, not 18.
    EXPECT_EQ(quests.GetAchievementCurrentLocalValue(17), 17);
    EXPECT_GE(quests.GetAchievementCurrentLocalValue(17), quests.GetAchievementTotalValueToUnlock(17));

    // Quest 0 still has plenty of wins from the other sizes, so only quest 10 drops out and the
    // count goes from 17 to 16.
    SetCount(SaveMan.results8x8, 0, 9);  // quest 10 one short
    EXPECT_EQ(quests.GetAchievementCurrentLocalValue(17), 16);
}

TEST_F(AchievementsManagerTest, OutOfRangeAndNegativeIndexesGiveNeutralAnswers) {
    CompleteQuestsUpTo16();  // so that a wrong read would show as a real value
    // 18 is the first index past the end and -1 the last one before the start.
    for (int index : {18, 19, 24, -1, -18, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(quests.GetAchievementCurrentLocalValue(index), -1) << index;
        EXPECT_EQ(quests.GetAchievementTotalValueToUnlock(index), -1) << index;
        EXPECT_EQ(quests.GetAchievementNameText(index), "") << index;
        EXPECT_EQ(quests.GetAchievementDescText(index), "") << index;
        EXPECT_FALSE(quests.IsAchievementHidden(index)) << index;
        EXPECT_FALSE(quests.GetAchievementUnlockedBool(index)) << index;
    }
    // The enum overload must hold to the same range, since a cast can give it a value with no
    // enumerator.
    EXPECT_EQ(quests.GetAchievementCurrentLocalValue(static_cast<GameConstants::AchievementId>(18)), -1);
    EXPECT_EQ(quests.GetAchievementCurrentLocalValue(static_cast<GameConstants::AchievementId>(-1)), -1);
    EXPECT_EQ(quests.GetAchievementsTotalCount(), 18);
    // The last and the first valid index still give real texts, so the range check does not cut
    // off either end.
    EXPECT_EQ(quests.GetAchievementNameText(17), "Myth or Legend.");
    EXPECT_EQ(quests.GetAchievementDescText(0), "Win your first match.");
}

TEST_F(AchievementsManagerTest, ReconcileUnlocksEveryQuestDoneLocally) {
    // A hundred battle defeats complete quest 5 alone. Quest 17 then reads 1, far from done, so
    // exactly one unlock goes out.
    SetCount(SaveMan.results5x5, 3, 100);
    quests.CheckLocalDataAndUnlockGPGSAchievements();
    EXPECT_EQ(gpgs.log.Entries(), std::vector<std::string>{"UnlockAchievement Rv7KpT2wNq9hXcLeBg"});

    gpgs.log.Clear();
    CompleteQuestsUpTo16();
    // The earlier defeats are still in the record, so quest 5 is done in both passes and is sent
    // again: the reconcile goes by the counters, not by what it sent before.
    quests.CheckLocalDataAndUnlockGPGSAchievements();
    // An assertion that stops the test, because front and back below need a log that is not empty.
    ASSERT_EQ(gpgs.log.Count("UnlockAchievement"), 18);
    EXPECT_EQ(gpgs.log.Entries().front(), "UnlockAchievement Rv7KpT2wNq9hXcLeAQ");
    // Quests go out in index order. This last id is the one the quest 17 increment uses in the
    // next test.
    EXPECT_EQ(gpgs.log.Entries().back(), "UnlockAchievement Rv7KpT2wNq9hXcLeEg");
}

// Increments go out in steps of 1. The whole log is compared, so FinishedGame must add to the
// stats before it flushes the achievements.
TEST_F(AchievementsManagerTest, ForwardersReachTheOnlineService) {
    quests.IncrementGPGSAchievement_ach_12_win_all_battlefields();
    quests.IncrementGPGSAchievement_ach_18_complete_all_quests();
    quests.UnlockGPGSAchievement_ach_05_lose_with_30();
    quests.FinishedGame();
    EXPECT_EQ(gpgs.log.Entries(), (std::vector<std::string>{
                                      "GPGSIncrementAchievements Rv7KpT2wNq9hXcLeDA 1",
                                      "GPGSIncrementAchievements Rv7KpT2wNq9hXcLeEg 1",
                                      "UnlockAchievement Rv7KpT2wNq9hXcLeBQ",
                                      "AddDataToStats",
                                      "FlushAchievements",
                                  }));
}

}  // namespace
