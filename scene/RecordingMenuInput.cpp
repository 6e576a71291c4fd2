/*
 * Passes each menu request straight to the log under the method's own name, so tests can check
 * which requests came and in what order. No menu state is kept, so a click or a back request is
 * recorded whatever came before it.
 */
#include "scene/RecordingMenuInput.h"

namespace Varnholt {

// The position is split into x and then y, with no rounding or clamping here.
void RecordingMenuInput::TeleportCursor(Engine::Vec2 p) {
    log.Record("TeleportCursor", p.x, p.y);
}
void RecordingMenuInput::TeleportMouseCursor(Engine::Vec2 p) {
    log.Record("TeleportMouseCursor", p.x, p.y);
}
void RecordingMenuInput::PlayerClick() {
    log.Record("PlayerClick");
}
void RecordingMenuInput::PlayerClickEnded() {
    log.Record("PlayerClickEnded");
}
void RecordingMenuInput::ShowMainMenu() {
    log.Record("ShowMainMenu");
}
void RecordingMenuInput::BackToDemoMenu() {
    log.Record("BackToDemoMenu");
}
void RecordingMenuInput::BackToMainMenu() {
    log.Record("BackToMainMenu");
}
void RecordingMenuInput::ShowModeMenu() {
    log.Record("ShowModeMenu");
}
// The flag is kept in the entry, so the two ways back can be told apart.
void RecordingMenuInput::BackToSingleplayer1Menu(bool fromPage2) {
    log.Record("BackToSingleplayer1Menu", fromPage2);
}
void RecordingMenuInput::ShowExitAppMenuButton() {
    log.Record("ShowExitAppMenuButton");
}
void RecordingMenuInput::PauseButton() {
    log.Record("PauseButton");
}
void RecordingMenuInput::ResumeButton() {
    log.Record("ResumeButton");
}
void RecordingMenuInput::QuitToMainButton() {
    log.Record("QuitToMainButton");
}

}  // namespace Varnholt
