#pragma once
// The calls the game makes into the online games service part: sign-in, the service's own
// achievements screen, and the mirror of quest unlocks and increments. Implemented in
// services/; the match and the quests hold a reference.
#include <string_view>

namespace Varnholt {

class IGPGSManager {
public:
    virtual ~IGPGSManager() = default;

    // Sign-in: toggle from the menu buttons, the start-up decision, the achievements screen.
    virtual void GPGSSign() = 0;
    virtual void GPGSAutoSignIn() = 0;
    virtual void GPGSAchievementsMenu() = 0;

    // Quest mirror: an unlock by online identifier, increments queued until the flush.
    virtual void UnlockAchievement(std::string_view onlineId) = 0;
    virtual void GPGSIncrementAchievements(std::string_view onlineId, int steps) = 0;
    virtual void AddDataToStats() = 0;
    virtual void FlushAchievements() = 0;
};

}  // namespace Varnholt
