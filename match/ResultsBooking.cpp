/*
 * Turns the outcome of a match into increments of saved counters and calls on the achievements
 * manager. In either known mode the result goes to two counter arrays, one picked by the grid and
 * one by the battleground, at a slot that stands for mode and outcome. Apart from the match
 * length, the inputs come from the globals GameState, MatchScore and SaveMan, so these must still
 * describe the finished match when a booking runs. Nothing here remembers that a match was booked,
 * so a second call counts it again.
 */
#include "match/ResultsBooking.h"

#include <cstdint>
#include <limits>

#include "core/AchievementIds.h"
#include "core/GameState.h"
#include "core/IAchievementsManager.h"
#include "core/SaveMan.h"

namespace Varnholt {

namespace {

using Id = GameConstants::AchievementId;
using Counters = SaveManRecord::ResultCounters;

constexpr int classicMode = 0;
constexpr int battleMode = 1;
constexpr int hardDifficulty = 2;
constexpr int easyDifficulty = 0;
constexpr int fewestLivesIndex = 0;
constexpr int mostLivesIndex = 4;
// Serves both as the index of the sixth battleground and, in BookWin, as the number of
// battlegrounds before it.
constexpr int snowBattleground = 5;
constexpr int grid4x4 = 0, grid8x8 = 4;

// Null for a grid or battleground index outside the saved arrays.
Counters* GridCounters(int grid) {
    // The order must match the grid indices and both quest tables: index 2 yields results6x6 here
    // and a null quest there.
    Counters* const grids[] = {&SaveMan.results4x4, &SaveMan.results5x5, &SaveMan.results6x6,
                               &SaveMan.results7x7, &SaveMan.results8x8};
    return grid >= 0 && grid < 5 ? grids[grid] : nullptr;
}

Counters* BattlegroundCounters(int battleground) {
    Counters* const battlegrounds[] = {&SaveMan.resultsBattleground1, &SaveMan.resultsBattleground2,
                                       &SaveMan.resultsBattleground3, &SaveMan.resultsBattleground4,
                                       &SaveMan.resultsBattleground5, &SaveMan.resultsBattleground6};
    return battleground >= 0 && battleground < 6 ? battlegrounds[battleground] : nullptr;
}

// The per-grid quests of a win, by grid index; 6x6 has none of its own.
using QuestStep = void (IAchievementsManager::*)();
constexpr QuestStep classicGridQuests[] = {
    &IAchievementsManager::IncrementGPGSAchievement_ach_08_win_10_4x4_matches,
    &IAchievementsManager::IncrementGPGSAchievement_ach_09_win_10_5x5_matches,
    nullptr,
    &IAchievementsManager::IncrementGPGSAchievement_ach_10_win_10_7x7_matches,
    &IAchievementsManager::IncrementGPGSAchievement_ach_11_win_10_8x8_matches,
};
constexpr QuestStep battleGridQuests[] = {
    &IAchievementsManager::IncrementGPGSAchievement_ach_13_win_10_4x4_battles,
    &IAchievementsManager::IncrementGPGSAchievement_ach_14_win_10_5x5_battles,
    nullptr,
    &IAchievementsManager::IncrementGPGSAchievement_ach_15_win_10_7x7_battles,
    &IAchievementsManager::IncrementGPGSAchievement_ach_16_win_10_8x8_battles,
};

// A stored count may already stand at the top of the int range: it stays there (still under
// a fresh key) instead of wrapping to the most negative count.
void AddOne(Counters* counters, int slot) {
    // A null array comes from an index the lookups rejected; the result is dropped for that array
    // while the other one is still booked.
    if (!counters) return;
    auto& c = (*counters)[static_cast<std::size_t>(slot)];
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    // The counter is replaced as a whole: 41 becomes 42 through Increment, while 2147483647 is
    // rebuilt from the same value.
    c = c.GetValue() == top ? SoundDelay(top) : SoundDelay::Increment(c);
}

void AddOneToQuestCount(Id quest) {
    auto& count = SaveMan.achievementsCounts[static_cast<std::size_t>(ToInt(quest))];
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

void Unlock(IAchievementsManager& quests, Id quest) {
    quests.UnlockAchievement(AchievementIds::Online(quest));
}

bool HasWin(const Counters& c) {
    return c[ResultsBooking::classicWins].GetValue() > 0 || c[ResultsBooking::battleWins].GetValue() > 0;
}

void BookClassicWin(IAchievementsManager& quests) {
    const int grid = GameState.gridSize;
    // A non-null array proves that grid lies in 0 to 4, which is also the range of the quest
    // table, so the table lookup has to stay inside this branch.
    if (Counters* g = GridCounters(grid)) {
        AddOne(g, ResultsBooking::classicWins);
        if (QuestStep step = classicGridQuests[grid]) (quests.*step)();
    }
    AddOne(BattlegroundCounters(GameState.battleground), ResultsBooking::classicWins);
    if (GameState.battleground == snowBattleground) quests.IncrementGPGSAchievement_ach_07_cold_victory();
}

// The three one-off quests of the largest battle.
void CheckLargestBattleQuests(IAchievementsManager& quests, int matchSeconds) {
    const bool hard = SaveMan.gameRulesAIDifficulty == hardDifficulty;
    if (hard && SaveMan.gameRulesPlayerLives == fewestLivesIndex) {
        AddOneToQuestCount(Id::ach_02_brave_3);
        Unlock(quests, Id::ach_02_brave_3);
    }
    // The winner has to finish with exactly one life; the loser's lives play no part.
    const bool lastLife = (GameState.leftWon && MatchScore.leftLives == 1) ||
                          (GameState.rightWon && MatchScore.rightLives == 1);
    if (lastLife && hard) {
        AddOneToQuestCount(Id::ach_03_last_1);
        Unlock(quests, Id::ach_03_last_1);
    }
    // 299 seconds still qualify, 300 do not, and the difficulty does not matter here.
    if (matchSeconds < 300) {
        AddOneToQuestCount(Id::ach_04_oiled_hinges);
        Unlock(quests, Id::ach_04_oiled_hinges);
    }
}

void BookBattleWin(IAchievementsManager& quests, int matchSeconds) {
    const int grid = GameState.gridSize;
    if (Counters* g = GridCounters(grid)) {
        AddOne(g, ResultsBooking::battleWins);
        if (QuestStep step = battleGridQuests[grid]) (quests.*step)();
        if (grid == grid8x8) CheckLargestBattleQuests(quests, matchSeconds);
    }
    AddOne(BattlegroundCounters(GameState.battleground), ResultsBooking::battleWins);
    if (GameState.battleground == snowBattleground) quests.IncrementGPGSAchievement_ach_07_cold_victory();
    quests.IncrementGPGSAchievement_ach_17_win_100_battles();
}

}  // namespace

void ResultsBooking::BookWin(IAchievementsManager& quests, int matchSeconds) {
    Unlock(quests, Id::ach_01_win_first_game);
    if (GameState.gameMode == classicMode)
        BookClassicWin(quests);
    else if (GameState.gameMode == battleMode)
        BookBattleWin(quests, matchSeconds);

    // Has to follow the booking above, so that the current win counts. With earlier wins on
    // indices 0 to 3 and 5, a first win on 4 raises the count to 5 and unlocks the quest; later
    // wins ask for the unlock again.
    int wonFirstFive = 0;
    // b stays within 0 to 4, so the lookup returns an array and not null.
    for (int b = 0; b < snowBattleground; ++b)
        if (HasWin(*BattlegroundCounters(b))) ++wonFirstFive;
    if (wonFirstFive == snowBattleground && HasWin(SaveMan.resultsBattleground6))
        Unlock(quests, Id::ach_12_win_all_battlefields);
}

void ResultsBooking::BookDefeat(IAchievementsManager& quests) {
    // Counts in any mode, even one that neither branch below handles.
    quests.IncrementGPGSAchievement_ach_06_lose_100_matches();
    if (GameState.gameMode == classicMode) {
        AddOne(GridCounters(GameState.gridSize), classicDefeats);
        AddOne(BattlegroundCounters(GameState.battleground), classicDefeats);
    } else if (GameState.gameMode == battleMode) {
        AddOne(GridCounters(GameState.gridSize), battleDefeats);
        // Asks for the 4x4 grid, the easy difficulty and the most lives together; if one of them
        // is missing, only the counters move.
        if (GameState.gridSize == grid4x4 && SaveMan.gameRulesAIDifficulty == easyDifficulty &&
            SaveMan.gameRulesPlayerLives == mostLivesIndex) {
            AddOneToQuestCount(Id::ach_05_lose_with_30);
            Unlock(quests, Id::ach_05_lose_with_30);
        }
        AddOne(BattlegroundCounters(GameState.battleground), battleDefeats);
    }
}

}  // namespace Varnholt
