/*
 * Each call becomes one log entry under its method's own name, written out as a literal, and has
 * no other effect; ShowInterstitial adds its action as an integer through ToInt and does not carry
 * it out.
 */
#include "services/RecordingAdMobManager.h"

namespace Varnholt {

void RecordingAdMobManager::RequestBanner() {
    log.Record("RequestBanner");
}
void RecordingAdMobManager::ShowBanner() {
    log.Record("ShowBanner");
}
void RecordingAdMobManager::HideBanner() {
    log.Record("HideBanner");
}
void RecordingAdMobManager::DestroyBanner() {
    log.Record("DestroyBanner");
}

void RecordingAdMobManager::RequestInterstitial() {
    log.Record("RequestInterstitial");
}
void RecordingAdMobManager::ShowInterstitial(GameConstants::ConfirmAction action) {
    log.Record("ShowInterstitial", ToInt(action));
}
void RecordingAdMobManager::DestroyInterstitial() {
    log.Record("DestroyInterstitial");
}

}  // namespace Varnholt
