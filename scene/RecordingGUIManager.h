#pragma once
// Stand-in for the menus and the HUD while they are not built: it draws nothing, opens no
// screen and takes no input; it only records what the match asked of it, for tests and the
// headless match runner. It also takes the fighters' notices, as the menus will. Avatars
// are recorded as their sprite name ("-" for none).
#include "core/CallLog.h"
#include "core/IGUIManager.h"
#include "core/IPlayersEvents.h"

namespace Varnholt {

class RecordingGUIManager final : public IGUIManager, public IPlayersEvents {
public:
    void UpdateMe() override;
    void OnAppLoaded() override;
    void ClearHoveredSelectedButtonsAndSliders() override;
    void PauseButton() override;
    void ShowFinishGameMenu() override;
    void GPGSLoggedIn(std::string_view userName, const Engine::Sprite* avatar) override;
    void GPGSLoggedOut() override;
    void GPGSSetLogging() override;
    void GPGSUpdatePhoto(const Engine::Sprite* avatar) override;
    void InsertLeftLives(int n) override;
    void InsertRightLives(int n) override;
    void InsertLeftAttack(int n) override;
    void InsertRightAttack(int n) override;
    void InsertLeftDefend(int n) override;
    void InsertRightDefend(int n) override;
    void InsertLeftCards(int n) override;
    void InsertRightCards(int n) override;
    void InsertTotalRounds(int n) override;
    void FlashLivesNumber(bool right, int delta) override;
    void FlashAttackNumber(bool right, int n) override;
    void FlashDefendNumber(bool right, int n) override;
    void FlashCardsNumber(bool right, int n) override;
    void EnableLeftPlayerMarker() override;
    void EnableRightPlayerMarker() override;
    void DisableBothPlayerMarkers() override;
    void ChangeArrowAngle(float degrees) override;
    void SetTopHUDActive(bool leftTurn) override;
    void ResetTopHUDBG() override;
    void UpdateGameTimer(int hours, int minutes, float seconds) override;
    void ResetInGameHUD() override;
    void PlayfieldSlideIn(bool activate) override;
    void PlayfieldSlideOut() override;
    void ActivatePlayField() override;
    void DeactivatePlayField() override;

    // The fighters' notices.
    void PlayersAtStartPositions() override;
    void EnableDelayedPlacePlayerAtPosition() override;

    CallLog log;
};

}  // namespace Varnholt
