/*
 * Each call becomes one log entry, and nothing is held back or merged here: unlocking the same id
 * twice records twice, steps are logged as given and not summed, and FlushAchievements just adds
 * an entry of its own.
 */
#include "services/RecordingGPGSManager.h"

namespace Varnholt {

void RecordingGPGSManager::GPGSSign() {
    log.Record("GPGSSign");
}
void RecordingGPGSManager::GPGSAutoSignIn() {
    log.Record("GPGSAutoSignIn");
}
void RecordingGPGSManager::GPGSAchievementsMenu() {
    log.Record("GPGSAchievementsMenu");
}

void RecordingGPGSManager::UnlockAchievement(std::string_view onlineId) {
    log.Record("UnlockAchievement", onlineId);
}
void RecordingGPGSManager::GPGSIncrementAchievements(std::string_view onlineId, int steps) {
    log.Record("GPGSIncrementAchievements", onlineId, steps);
}
void RecordingGPGSManager::AddDataToStats() {
    log.Record("AddDataToStats");
}
void RecordingGPGSManager::FlushAchievements() {
    log.Record("FlushAchievements");
}

}  // namespace Varnholt
