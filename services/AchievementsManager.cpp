/*
 * Works out quest progress from the counters in SaveMan and passes unlocks and single steps on to
 * gpgsManager_. The table supplies the texts and the totals; the progress itself is not stored
 * here but computed anew at each request. CheckLocalDataAndUnlockGPGSAchievements joins the two
 * sides by comparing the local values with the totals and sending an unlock for each quest
 * reached. The named Increment and Unlock methods are direct routes to the same service and leave
 * the saved counters alone. Without a gpgsManager_ the queries still work and the sends do
 * nothing.
 */
#include "services/AchievementsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/AchievementIds.h"
#include "core/IGPGSManager.h"
#include "core/SaveMan.h"

namespace Varnholt {

namespace {

using Id = GameConstants::AchievementId;

// A row's position is also its index in the lookups, so the rows must keep the order of the ids.
// The fourth value is the total that the local value has to reach. The last row's 17 is the number
// of rows above it and has to change with them.
std::array<AchievementRecord, GameConstants::achievementCount> BuildTable() {
    return {{
        {Id::ach_01_win_first_game, "Journey Begins", "Win your first match.", 1, false},
        {Id::ach_02_brave_3, "Army of Three", "Win largest and hardest battle with only 3 fighters.", 1,
         false},
        {Id::ach_03_last_1, "I Survived", "Win largest and hardest battle with only 1 fighter remaining.", 1,
         false},
        {Id::ach_04_oiled_hinges, "Oiled Hinges", "Win largest battle under 5 minutes.", 1, false},
        {Id::ach_05_lose_with_30, "Traitor!", "Be defeated in smallest and easiest battle with 30 fighters.",
         1, false},
        {Id::ach_06_lose_100_matches, "Weird Strategy", "Be defeated 100 times.", 100, false},
        {Id::ach_07_cold_victory, "Cold Victory", "Conquer Winterland. (10)", 10, false},
        {Id::ach_08_win_10_4x4_matches, "Thinker", "Win 10 smallest matches. (4x4)", 10, false},
        {Id::ach_09_win_10_5x5_matches, "Scholar", "Win 10 small matches. (5x5)", 10, false},
        {Id::ach_10_win_10_7x7_matches, "Professor", "Win 10 large matches. (7x7)", 10, false},
        {Id::ach_11_win_10_8x8_matches, "Intellectual", "Win 10 largest matches. (8x8)", 10, false},
        {Id::ach_12_win_all_battlefields, "Global Warrior", "Win at all battlefields", 6, false},
        {Id::ach_13_win_10_4x4_battles, "Chicken", "Win 10 smallest battles. (4x4)", 10, false},
        {Id::ach_14_win_10_5x5_battles, "Fighter", "Win 10 small battles. (5x5)", 10, false},
        {Id::ach_15_win_10_7x7_battles, "Warrior", "Win 10 large battles. (7x7)", 10, false},
        {Id::ach_16_win_10_8x8_battles, "Warlord", "Win 10 largest battles. (8x8)", 10, false},
        {Id::ach_17_win_100_battles, "Conqueror", "Win 100 battles.", 100, false},
        {Id::ach_18_complete_all_quests, "Myth or Legend.", "Complete all quests.", 17, false},
    }};
}

using Counters = SaveManRecord::ResultCounters;

// Reads one counter of a result set. As the quests below use them, slot 0 holds matches won, slot
// 2 battles won, and slots 1 and 3 defeats. The index is not checked, so k must not be negative.
int W(const Counters& a, int k) {
    return a[static_cast<std::size_t>(k)].GetValue();
}

std::array<const Counters*, 5> GridArrays() {
    return {&SaveMan.results4x4, &SaveMan.results5x5, &SaveMan.results6x6, &SaveMan.results7x7,
            &SaveMan.results8x8};
}

std::array<const Counters*, 6> BattlegroundArrays() {
    return {&SaveMan.resultsBattleground1, &SaveMan.resultsBattleground2, &SaveMan.resultsBattleground3,
            &SaveMan.resultsBattleground4, &SaveMan.resultsBattleground5, &SaveMan.resultsBattleground6};
}

// Stored counters may hold anything in 32 bits, so their sums are taken in 64 and held to
// the int range rather than overflow.
int Saturated(std::int64_t sum) {
    // Five grids of 2147483647 wins each add up to far more than an int holds and come out as
    // 2147483647, which still meets a total of 100; a wrapped negative sum would not.
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds one or two counters over the five grid sizes; a negative k2 means there is no second
// counter and is never used as an index. With k1 = 0 and k2 = 2, two match wins on 4x4 and one
// battle win on 8x8 give 3.
int SumOverGrids(int k1, int k2) {
    std::int64_t sum = 0;
    for (const Counters* a : GridArrays())
        sum += std::int64_t{W(*a, k1)} + (k2 >= 0 ? std::int64_t{W(*a, k2)} : 0);
    return Saturated(sum);
}

// The local value of quests 0 .. 16 from the saved counters; -1 for any other index.
int BaseLocalValue(int index) {
    // The case numbers are table positions, so moving a row means moving its case as well.
    const auto& counts = SaveMan.achievementsCounts;
    switch (index) {
        case 0:
            return SumOverGrids(0, 2);
        case 1:
        case 2:
        case 3:
        case 4:
            // These four depend on how a game went, which the win and loss counters cannot tell,
            // so they have a saved count of their own at the same index.
            return counts[static_cast<std::size_t>(index)];
        case 5:
            return SumOverGrids(1, 3);
        case 6:
            // Match wins and battle wins on this battleground count alike: 4 and 6 reach the total
            // of 10.
            return Saturated(std::int64_t{W(SaveMan.resultsBattleground6, 0)} +
                             W(SaveMan.resultsBattleground6, 2));
        case 7:
            return W(SaveMan.results4x4, 0);
        case 8:
            return W(SaveMan.results5x5, 0);
        case 9:
            return W(SaveMan.results7x7, 0);
        case 10:
            return W(SaveMan.results8x8, 0);
        case 11: {
            // Counts battlegrounds rather than wins: five wins on one and one on another give 2.
            // The total of 6 equals the number of arrays, so a win on each is needed.
            int won = 0;
            for (const Counters* b : BattlegroundArrays())
                if (W(*b, 0) > 0 || W(*b, 2) > 0) ++won;
            return won;
        }
        case 12:
            return W(SaveMan.results4x4, 2);
        case 13:
            return W(SaveMan.results5x5, 2);
        case 14:
            return W(SaveMan.results7x7, 2);
        case 15:
            return W(SaveMan.results8x8, 2);
        case 16:
            // Battles only, hence slot 2 without a second counter; match wins do not count here.
            return SumOverGrids(2, -1);
        default:
            return -1;
    }
}

}  // namespace

AchievementsManager::AchievementsManager() : m_Achievements(BuildTable()) {}

// The copy is built from scratch with a fresh table, so neither the records nor gpgsManager_ are
// taken over from this object.
std::unique_ptr<Engine::Component> AchievementsManager::Clone() const {
    return std::make_unique<AchievementsManager>();
}

int AchievementsManager::GetAchievementCurrentLocalValue(int index) const {
    // The last quest is the count of the other quests whose local value meets its total. It is
    // kept out of BaseLocalValue, which covers only 0 to 16, so the loop below never asks for its
    // own result.
    if (index != ToInt(Id::ach_18_complete_all_quests)) return BaseLocalValue(index);
    int done = 0;
    for (int i = 0; i < ToInt(Id::ach_18_complete_all_quests); ++i)
        if (BaseLocalValue(i) >= m_Achievements[static_cast<std::size_t>(i)].totalToUnlock) ++done;
    return done;
}

int AchievementsManager::GetAchievementCurrentLocalValue(GameConstants::AchievementId id) const {
    return GetAchievementCurrentLocalValue(ToInt(id));
}

// The one bounds check behind the index lookups below; each turns null into its own neutral
// answer.
const AchievementRecord* AchievementsManager::RecordAt(int index) const {
    return AchievementIds::IsValid(index) ? &m_Achievements[static_cast<std::size_t>(index)] : nullptr;
}

int AchievementsManager::GetAchievementTotalValueToUnlock(int index) const {
    const AchievementRecord* r = RecordAt(index);
    // An unknown index gives -1 here and as its local value too, so a caller comparing the two
    // must check the index first: -1 >= -1 would pass as reached.
    return r ? r->totalToUnlock : -1;
}

std::string_view AchievementsManager::GetAchievementNameText(int index) const {
    const AchievementRecord* r = RecordAt(index);
    return r ? r->title : std::string_view{};
}

std::string_view AchievementsManager::GetAchievementDescText(int index) const {
    const AchievementRecord* r = RecordAt(index);
    return r ? r->description : std::string_view{};
}

bool AchievementsManager::IsAchievementHidden(int index) const {
    const AchievementRecord* r = RecordAt(index);
    return r && r->hidden;
}

bool AchievementsManager::GetAchievementUnlockedBool(int index) const {
    const AchievementRecord* r = RecordAt(index);
    return r && r->unlocked;
}

int AchievementsManager::GetAchievementsUnlockedCount() const {
    int n = 0;
    for (const auto& r : m_Achievements)
        if (r.unlocked) ++n;
    return n;
}

void AchievementsManager::UnlockAchievement(std::string_view onlineId) {
    // Without the service the unlock is dropped, not queued. A later
    // CheckLocalDataAndUnlockGPGSAchievements can still send it if the saved counters meet the
    // total.
    if (gpgsManager_) gpgsManager_->UnlockAchievement(onlineId);
}

// Meant for the end of a game: hands over the stats first, then flushes the achievements.
void AchievementsManager::FinishedGame() {
    if (!gpgsManager_) return;
    gpgsManager_->AddDataToStats();
    gpgsManager_->FlushAchievements();
}

// Nothing records what was sent, so every call sends again each quest that is reached. With 12
// match wins on 4x4 and a total of 10, the "Thinker" unlock goes out each time. The last quest is
// judged by the saved counters as well, not by the unlocks sent earlier in this loop.
void AchievementsManager::CheckLocalDataAndUnlockGPGSAchievements() {
    for (const auto& r : m_Achievements) {
        const int index = ToInt(r.achievementId);
        if (!AchievementIds::IsValid(index)) continue;
        if (GetAchievementCurrentLocalValue(index) >= r.totalToUnlock) Unlock(r.achievementId);
    }
}

// Adds exactly one step per call at the service, so a caller must call once per event. A step sent
// without a gpgsManager_ is lost, as nothing here keeps it.
void AchievementsManager::Increment(GameConstants::AchievementId id) {
    if (gpgsManager_) gpgsManager_->GPGSIncrementAchievements(AchievementIds::Online(id), 1);
}

void AchievementsManager::Unlock(GameConstants::AchievementId id) {
    UnlockAchievement(AchievementIds::Online(id));
}

void AchievementsManager::IncrementGPGSAchievement_ach_06_lose_100_matches() {
    Increment(Id::ach_06_lose_100_matches);
}
void AchievementsManager::IncrementGPGSAchievement_ach_07_cold_victory() {
    Increment(Id::ach_07_cold_victory);
}
void AchievementsManager::IncrementGPGSAchievement_ach_08_win_10_4x4_matches() {
    Increment(Id::ach_08_win_10_4x4_matches);
}
void AchievementsManager::IncrementGPGSAchievement_ach_09_win_10_5x5_matches() {
    Increment(Id::ach_09_win_10_5x5_matches);
}
void AchievementsManager::IncrementGPGSAchievement_ach_10_win_10_7x7_matches() {
    Increment(Id::ach_10_win_10_7x7_matches);
}
void AchievementsManager::IncrementGPGSAchievement_ach_11_win_10_8x8_matches() {
    Increment(Id::ach_11_win_10_8x8_matches);
}
// A step stands for one battlefield, but nothing here checks whether that one was counted before;
// the caller has to decide that it is new.
void AchievementsManager::IncrementGPGSAchievement_ach_12_win_all_battlefields() {
    Increment(Id::ach_12_win_all_battlefields);
}
void AchievementsManager::IncrementGPGSAchievement_ach_13_win_10_4x4_battles() {
    Increment(Id::ach_13_win_10_4x4_battles);
}
void AchievementsManager::IncrementGPGSAchievement_ach_14_win_10_5x5_battles() {
    Increment(Id::ach_14_win_10_5x5_battles);
}
void AchievementsManager::IncrementGPGSAchievement_ach_15_win_10_7x7_battles() {
    Increment(Id::ach_15_win_10_7x7_battles);
}
void AchievementsManager::IncrementGPGSAchievement_ach_16_win_10_8x8_battles() {
    Increment(Id::ach_16_win_10_8x8_battles);
}
void AchievementsManager::IncrementGPGSAchievement_ach_17_win_100_battles() {
    Increment(Id::ach_17_win_100_battles);
}
// As with the battlefields, the caller must send one step per newly completed quest.
void AchievementsManager::IncrementGPGSAchievement_ach_18_complete_all_quests() {
    Increment(Id::ach_18_complete_all_quests);
}

// This and the four below serve the quests with a total of 1, which are unlocked outright instead
// of by steps. They do not look at the local value, so the caller must have established that the
// condition is met.
void AchievementsManager::UnlockGPGSAchievement_ach_01_win_first_game() {
    Unlock(Id::ach_01_win_first_game);
}
void AchievementsManager::UnlockGPGSAchievement_ach_02_brave_3() {
    Unlock(Id::ach_02_brave_3);
}
void AchievementsManager::UnlockGPGSAchievement_ach_03_last_1() {
    Unlock(Id::ach_03_last_1);
}
void AchievementsManager::UnlockGPGSAchievement_ach_04_oiled_hinges() {
    Unlock(Id::ach_04_oiled_hinges);
}
void AchievementsManager::UnlockGPGSAchievement_ach_05_lose_with_30() {
    Unlock(Id::ach_05_lose_with_30);
}

}  // namespace Varnholt
