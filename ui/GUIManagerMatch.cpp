// Starting, pausing, resuming, restarting and leaving a match.
#include "ui/GUIManager.h"

namespace Varnholt {

// Entering and leaving a match from the menus is not built yet: these do nothing until it is.

void GUIManager::StartButton(bool) {}
void GUIManager::StartGamePrepare() {}
void GUIManager::StartGameFinishedFader() {}
void GUIManager::PlayMenuSlideInFinished(bool) {}
void GUIManager::InGameTopMenuSlideFinished() {}
void GUIManager::PauseButton() {}
void GUIManager::PauseMenuPrepare() {}
void GUIManager::PauseMenuFinishedFader() {}
void GUIManager::ResumeButton() {}
void GUIManager::ResumeGameFinishedFader() {}
void GUIManager::RestartButton() {}
void GUIManager::RestartGamePrepare() {}
void GUIManager::RestartGameFinishedFader() {}
void GUIManager::QuitToMainButton() {}
void GUIManager::QuitToMainPrepare() {}
void GUIManager::QuitToMainFinishedFader() {}

}  // namespace Varnholt
