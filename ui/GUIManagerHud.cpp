// The in-game HUD: counters, names, turn markers, arrow, clock, top-panel backgrounds and the
// play-field panel.
#include "ui/GUIManager.h"

namespace Varnholt {

// The in-game HUD is not built yet: these do nothing until it is.

void GUIManager::InsertLeftLives(int) {}
void GUIManager::InsertRightLives(int) {}
void GUIManager::InsertLeftAttack(int) {}
void GUIManager::InsertRightAttack(int) {}
void GUIManager::InsertLeftDefend(int) {}
void GUIManager::InsertRightDefend(int) {}
void GUIManager::InsertLeftCards(int) {}
void GUIManager::InsertRightCards(int) {}
void GUIManager::InsertTotalRounds(int) {}
void GUIManager::FlashLivesNumber(bool, int) {}
void GUIManager::FlashAttackNumber(bool, int) {}
void GUIManager::FlashDefendNumber(bool, int) {}
void GUIManager::FlashCardsNumber(bool, int) {}
void GUIManager::EnableLeftPlayerMarker() {}
void GUIManager::EnableRightPlayerMarker() {}
void GUIManager::DisableBothPlayerMarkers() {}
void GUIManager::DisableLeftPlayerMarker() {}
void GUIManager::DisableRightPlayerMarker() {}
void GUIManager::ChangeArrowAngle(float) {}
void GUIManager::SetTopHUDActive(bool) {}
void GUIManager::ResetTopHUDBG() {}
void GUIManager::UpdateGameTimer(int, int, float) {}
void GUIManager::SetLeftPlayerName(PlayerType, bool) {}
void GUIManager::SetRightPlayerName(PlayerType, bool) {}
void GUIManager::CardsGUIDisabler(int) {}
void GUIManager::ShowInGameTopHUD() {}
void GUIManager::ShowInGameHUDMenu() {}
void GUIManager::ResetInGameHUD() {}
void GUIManager::PlayfieldSlideIn(bool) {}
void GUIManager::SlideInPlayfield() {}
void GUIManager::PlayfieldSlideOut() {}
void GUIManager::ActivatePlayField() {}
void GUIManager::DeactivatePlayField() {}
void GUIManager::PlayersAtStartPositions() {}
void GUIManager::EnableDelayedPlacePlayerAtPosition() {}

}  // namespace Varnholt
