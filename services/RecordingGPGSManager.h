#pragma once
// Stand-in for the online games service part while none is built: it signs nobody in,
// sends nothing and only records what it was asked, so tests and the headless runner can
// see the unlocks and increments a match raised.
#include "core/CallLog.h"
#include "core/IGPGSManager.h"

namespace Varnholt {

class RecordingGPGSManager final : public IGPGSManager {
public:
    void GPGSSign() override;
    void GPGSAutoSignIn() override;
    void GPGSAchievementsMenu() override;

    void UnlockAchievement(std::string_view onlineId) override;
    void GPGSIncrementAchievements(std::string_view onlineId, int steps) override;
    void AddDataToStats() override;
    void FlushAchievements() override;

    CallLog log;
};

}  // namespace Varnholt
