#pragma once
// The calls the match makes into the menus and the in-game HUD. The menus implement it;
// the match holds a reference, so it runs and is tested without them. Side flags are
// false for the left side, true for the right.
#include <string_view>

#include "engine/Sprite.h"

namespace Varnholt {

class IGUIManager {
public:
    virtual ~IGUIManager() = default;

    // Main loop and start-up: the per-frame step of the menus (fader, input, idle countdown)
    // and the notice that the level has set itself up (starts the intro).
    virtual void UpdateMe() = 0;
    virtual void OnAppLoaded() = 0;

    // Focus and screens reached from the façade.
    virtual void ClearHoveredSelectedButtonsAndSliders() = 0;
    virtual void PauseButton() = 0;
    virtual void ShowFinishGameMenu() = 0;

    // The sign-in corner of the main menu. avatar may be null.
    virtual void GPGSLoggedIn(std::string_view userName, const Engine::Sprite* avatar) = 0;
    virtual void GPGSLoggedOut() = 0;
    virtual void GPGSSetLogging() = 0;
    virtual void GPGSUpdatePhoto(const Engine::Sprite* avatar) = 0;

    // HUD counters.
    virtual void InsertLeftLives(int n) = 0;
    virtual void InsertRightLives(int n) = 0;
    virtual void InsertLeftAttack(int n) = 0;
    virtual void InsertRightAttack(int n) = 0;
    virtual void InsertLeftDefend(int n) = 0;
    virtual void InsertRightDefend(int n) = 0;
    virtual void InsertLeftCards(int n) = 0;
    virtual void InsertRightCards(int n) = 0;
    virtual void InsertTotalRounds(int n) = 0;
    virtual void FlashLivesNumber(bool right, int delta) = 0;
    virtual void FlashAttackNumber(bool right, int n) = 0;
    virtual void FlashDefendNumber(bool right, int n) = 0;
    virtual void FlashCardsNumber(bool right, int n) = 0;

    // HUD turn markers, turn arrow, top-panel backgrounds and the clock.
    virtual void EnableLeftPlayerMarker() = 0;
    virtual void EnableRightPlayerMarker() = 0;
    virtual void DisableBothPlayerMarkers() = 0;
    virtual void ChangeArrowAngle(float degrees) = 0;
    virtual void SetTopHUDActive(bool leftTurn) = 0;
    virtual void ResetTopHUDBG() = 0;
    virtual void UpdateGameTimer(int hours, int minutes, float seconds) = 0;
    virtual void ResetInGameHUD() = 0;

    // The play-field panel: sliding, and whether it takes clicks.
    virtual void PlayfieldSlideIn(bool activate) = 0;
    virtual void PlayfieldSlideOut() = 0;
    virtual void ActivatePlayField() = 0;
    virtual void DeactivatePlayField() = 0;
};

}  // namespace Varnholt
