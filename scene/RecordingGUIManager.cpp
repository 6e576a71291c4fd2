/*
 * Turns each interface call into one log entry: the method's own name, then its arguments in their
 * declared order. Nothing is remembered between calls and nothing is worked out from them, so the
 * log is the only result. HUD calls and fighters' notices share that log, which keeps their
 * relative order. A reader of the log depends on the exact names, so renaming a method means
 * changing its string and whatever compares against it.
 */
#include "scene/RecordingGUIManager.h"

namespace Varnholt {

namespace {
// The view points into the sprite's own name, so the sprite must live until Record has taken it. A
// sprite with an empty name gives an empty entry, which differs from the dash for no sprite.
std::string_view SpriteName(const Engine::Sprite* s) {
    return s ? std::string_view(s->name) : "-";
}
}  // namespace

void RecordingGUIManager::UpdateMe() {
    log.Record("UpdateMe");
}
void RecordingGUIManager::OnAppLoaded() {
    log.Record("OnAppLoaded");
}
void RecordingGUIManager::ClearHoveredSelectedButtonsAndSliders() {
    log.Record("ClearHoveredSelectedButtonsAndSliders");
}
// Records the request only; no game state is paused here.
void RecordingGUIManager::PauseButton() {
    log.Record("PauseButton");
}
void RecordingGUIManager::ShowFinishGameMenu() {
    log.Record("ShowFinishGameMenu");
}
void RecordingGUIManager::GPGSLoggedIn(std::string_view userName, const Engine::Sprite* avatar) {
    log.Record("GPGSLoggedIn", userName, SpriteName(avatar));
}
void RecordingGUIManager::GPGSLoggedOut() {
    log.Record("GPGSLoggedOut");
}
void RecordingGUIManager::GPGSSetLogging() {
    log.Record("GPGSSetLogging");
}
void RecordingGUIManager::GPGSUpdatePhoto(const Engine::Sprite* avatar) {
    log.Record("GPGSUpdatePhoto", SpriteName(avatar));
}
// The number is passed on as given, with no range check and no comparison with the last one, so
// repeated equal updates are each recorded.
void RecordingGUIManager::InsertLeftLives(int n) {
    log.Record("InsertLeftLives", n);
}
void RecordingGUIManager::InsertRightLives(int n) {
    log.Record("InsertRightLives", n);
}
void RecordingGUIManager::InsertLeftAttack(int n) {
    log.Record("InsertLeftAttack", n);
}
void RecordingGUIManager::InsertRightAttack(int n) {
    log.Record("InsertRightAttack", n);
}
void RecordingGUIManager::InsertLeftDefend(int n) {
    log.Record("InsertLeftDefend", n);
}
void RecordingGUIManager::InsertRightDefend(int n) {
    log.Record("InsertRightDefend", n);
}
void RecordingGUIManager::InsertLeftCards(int n) {
    log.Record("InsertLeftCards", n);
}
void RecordingGUIManager::InsertRightCards(int n) {
    log.Record("InsertRightCards", n);
}
void RecordingGUIManager::InsertTotalRounds(int n) {
    log.Record("InsertTotalRounds", n);
}
// The side comes first, then the signed change: a loss of two on the right is recorded as true,
// -2.
void RecordingGUIManager::FlashLivesNumber(bool right, int delta) {
    log.Record("FlashLivesNumber", right, delta);
}
void RecordingGUIManager::FlashAttackNumber(bool right, int n) {
    log.Record("FlashAttackNumber", right, n);
}
void RecordingGUIManager::FlashDefendNumber(bool right, int n) {
    log.Record("FlashDefendNumber", right, n);
}
void RecordingGUIManager::FlashCardsNumber(bool right, int n) {
    log.Record("FlashCardsNumber", right, n);
}
// Enabling one marker records nothing about the other, so a switch of sides shows only the calls
// that were really made.
void RecordingGUIManager::EnableLeftPlayerMarker() {
    log.Record("EnableLeftPlayerMarker");
}
void RecordingGUIManager::EnableRightPlayerMarker() {
    log.Record("EnableRightPlayerMarker");
}
void RecordingGUIManager::DisableBothPlayerMarkers() {
    log.Record("DisableBothPlayerMarkers");
}
void RecordingGUIManager::ChangeArrowAngle(float degrees) {
    log.Record("ChangeArrowAngle", degrees);
}
void RecordingGUIManager::SetTopHUDActive(bool leftTurn) {
    log.Record("SetTopHUDActive", leftTurn);
}
void RecordingGUIManager::ResetTopHUDBG() {
    log.Record("ResetTopHUDBG");
}
// Seconds stay a float while hours and minutes are whole numbers, so the fraction reaches Record.
void RecordingGUIManager::UpdateGameTimer(int hours, int minutes, float seconds) {
    log.Record("UpdateGameTimer", hours, minutes, seconds);
}
void RecordingGUIManager::ResetInGameHUD() {
    log.Record("ResetInGameHUD");
}
// The flag is recorded but not acted on: no ActivatePlayField entry follows from it.
void RecordingGUIManager::PlayfieldSlideIn(bool activate) {
    log.Record("PlayfieldSlideIn", activate);
}
void RecordingGUIManager::PlayfieldSlideOut() {
    log.Record("PlayfieldSlideOut");
}
void RecordingGUIManager::ActivatePlayField() {
    log.Record("ActivatePlayField");
}
void RecordingGUIManager::DeactivatePlayField() {
    log.Record("DeactivatePlayField");
}
void RecordingGUIManager::PlayersAtStartPositions() {
    log.Record("PlayersAtStartPositions");
}
void RecordingGUIManager::EnableDelayedPlacePlayerAtPosition() {
    log.Record("EnableDelayedPlacePlayerAtPosition");
}

}  // namespace Varnholt
