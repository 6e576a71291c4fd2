#pragma once
// The game's 18 quests: the fixed quest table, each quest's local progress worked out
// afresh from the saved result counters on every question (nothing is cached or stored
// here), and the mirror to the online service: unlocks and one-step increments raised by
// the results booking, the flush at the end of a match, and the reconcile after sign-in.
#include <array>
#include <memory>
#include <string_view>

#include "core/GameConstants.h"
#include "core/IAchievementsManager.h"
#include "engine/Node.h"

namespace Varnholt {

class IGPGSManager;

struct AchievementRecord {
    AchievementRecord(GameConstants::AchievementId id, std::string_view titleText, std::string_view descText,
                      int total, bool isHidden)
        : achievementId(id),
          title(titleText),
          description(descText),
          totalToUnlock(total),
          hidden(isHidden) {}

    GameConstants::AchievementId achievementId;
    std::string_view title;
    std::string_view description;
    int totalToUnlock;
    bool unlocked = false;  // nothing sets it; the online service keeps its own set
    bool hidden;
};

class AchievementsManager final : public Engine::Component, public IAchievementsManager {
public:
    AchievementsManager();
    // A manager is one per scene: a clone starts fresh, without the scene's reference.
    std::unique_ptr<Engine::Component> Clone() const override;

    void Connect(IGPGSManager& gpgs) { gpgsManager_ = &gpgs; }

    // Quest table and local progress. Indexes outside 0 .. 17, negative ones included, give
    // -1, the empty text or false.
    int GetAchievementCurrentLocalValue(int index) const override;
    int GetAchievementCurrentLocalValue(GameConstants::AchievementId id) const;
    int GetAchievementTotalValueToUnlock(int index) const override;
    std::string_view GetAchievementNameText(int index) const override;
    std::string_view GetAchievementDescText(int index) const override;
    bool IsAchievementHidden(int index) const override;
    int GetAchievementsTotalCount() const override { return static_cast<int>(m_Achievements.size()); }
    bool GetAchievementUnlockedBool(int index) const override;
    int GetAchievementsUnlockedCount() const;

    // Online mirror.
    void UnlockAchievement(std::string_view onlineId) override;
    void FinishedGame() override;
    void CheckLocalDataAndUnlockGPGSAchievements() override;

    // One step each on the quest's online identifier.
    void IncrementGPGSAchievement_ach_06_lose_100_matches() override;
    void IncrementGPGSAchievement_ach_07_cold_victory() override;
    void IncrementGPGSAchievement_ach_08_win_10_4x4_matches() override;
    void IncrementGPGSAchievement_ach_09_win_10_5x5_matches() override;
    void IncrementGPGSAchievement_ach_10_win_10_7x7_matches() override;
    void IncrementGPGSAchievement_ach_11_win_10_8x8_matches() override;
    void IncrementGPGSAchievement_ach_12_win_all_battlefields() override;
    void IncrementGPGSAchievement_ach_13_win_10_4x4_battles() override;
    void IncrementGPGSAchievement_ach_14_win_10_5x5_battles() override;
    void IncrementGPGSAchievement_ach_15_win_10_7x7_battles() override;
    void IncrementGPGSAchievement_ach_16_win_10_8x8_battles() override;
    void IncrementGPGSAchievement_ach_17_win_100_battles() override;
    void IncrementGPGSAchievement_ach_18_complete_all_quests() override;

    // Unlocks by name, offered to the scene; the booking unlocks by identifier instead.
    void UnlockGPGSAchievement_ach_01_win_first_game();
    void UnlockGPGSAchievement_ach_02_brave_3();
    void UnlockGPGSAchievement_ach_03_last_1();
    void UnlockGPGSAchievement_ach_04_oiled_hinges();
    void UnlockGPGSAchievement_ach_05_lose_with_30();

    const std::array<AchievementRecord, GameConstants::achievementCount>& Records() const {
        return m_Achievements;
    }

private:
    const AchievementRecord* RecordAt(int index) const;
    void Increment(GameConstants::AchievementId id);
    void Unlock(GameConstants::AchievementId id);

    IGPGSManager* gpgsManager_ = nullptr;
    const std::array<AchievementRecord, GameConstants::achievementCount> m_Achievements;
};

}  // namespace Varnholt
