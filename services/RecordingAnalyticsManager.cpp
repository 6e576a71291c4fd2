/*
 * Each event becomes one entry under its method's name; the three game events add their seconds
 * exactly as given, with no range check, so a zero or negative length is logged too, and the other
 * three carry a name alone.
 */
#include "services/RecordingAnalyticsManager.h"

namespace Varnholt {

void RecordingAnalyticsManager::ReportSinglePlayerWinEvent(int seconds) {
    log.Record("ReportSinglePlayerWinEvent", seconds);
}
void RecordingAnalyticsManager::ReportSinglePlayerLoseEvent(int seconds) {
    log.Record("ReportSinglePlayerLoseEvent", seconds);
}
void RecordingAnalyticsManager::ReportMultiPlayerGameEvent(int seconds) {
    log.Record("ReportMultiPlayerGameEvent", seconds);
}
void RecordingAnalyticsManager::ReportEventOnAppQuit() {
    log.Record("ReportEventOnAppQuit");
}
void RecordingAnalyticsManager::SendUserSignInSocial() {
    log.Record("SendUserSignInSocial");
}
void RecordingAnalyticsManager::FillAnalWithGameplayData() {
    log.Record("FillAnalWithGameplayData");
}

}  // namespace Varnholt
