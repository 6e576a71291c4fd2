#pragma once
// The calls the façade and the online part make into the quests: the quest table and the
// local progress for the quests menu, and the unlocks and increments raised by the results
// booking, which go on to the online service. Implemented by services/AchievementsManager.
#include <string_view>

namespace Varnholt {

class IAchievementsManager {
public:
    virtual ~IAchievementsManager() = default;

    // Quest table look-ups by index (the AchievementId value); out-of-range indexes give
    // -1, the empty text or false.
    virtual int GetAchievementCurrentLocalValue(int index) const = 0;
    virtual int GetAchievementTotalValueToUnlock(int index) const = 0;
    virtual std::string_view GetAchievementNameText(int index) const = 0;
    virtual std::string_view GetAchievementDescText(int index) const = 0;
    virtual bool IsAchievementHidden(int index) const = 0;
    virtual int GetAchievementsTotalCount() const = 0;
    virtual bool GetAchievementUnlockedBool(int index) const = 0;

    // Online mirror.
    virtual void UnlockAchievement(std::string_view onlineId) = 0;
    virtual void FinishedGame() = 0;
    virtual void CheckLocalDataAndUnlockGPGSAchievements() = 0;

    // One step each on the quest's online identifier.
    virtual void IncrementGPGSAchievement_ach_06_lose_100_matches() = 0;
    virtual void IncrementGPGSAchievement_ach_07_cold_victory() = 0;
    virtual void IncrementGPGSAchievement_ach_08_win_10_4x4_matches() = 0;
    virtual void IncrementGPGSAchievement_ach_09_win_10_5x5_matches() = 0;
    virtual void IncrementGPGSAchievement_ach_10_win_10_7x7_matches() = 0;
    virtual void IncrementGPGSAchievement_ach_11_win_10_8x8_matches() = 0;
    virtual void IncrementGPGSAchievement_ach_12_win_all_battlefields() = 0;
    virtual void IncrementGPGSAchievement_ach_13_win_10_4x4_battles() = 0;
    virtual void IncrementGPGSAchievement_ach_14_win_10_5x5_battles() = 0;
    virtual void IncrementGPGSAchievement_ach_15_win_10_7x7_battles() = 0;
    virtual void IncrementGPGSAchievement_ach_16_win_10_8x8_battles() = 0;
    virtual void IncrementGPGSAchievement_ach_17_win_100_battles() = 0;
    virtual void IncrementGPGSAchievement_ach_18_complete_all_quests() = 0;
};

}  // namespace Varnholt
