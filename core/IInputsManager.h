#pragma once
// The calls the screens make into the input manager: which action maps a screen has on, the
// slider drag, and the control set-up around a match. The input manager implements it; the
// screens hold a reference, so they run and are tested without the action system.
#include "core/GameConstants.h"

namespace Varnholt {

class IInputsManager {
public:
    virtual ~IInputsManager() = default;

    // The per-frame step, run by the menus' step after the fader's.
    virtual void UpdateMe() = 0;
    // Switches on the general map and the map of `screen`, every other map off.
    virtual void EnableActionMap(GameConstants::MenuScreen screen) = 0;
    // A click started a slider drag: touch movements now drag the cursor.
    virtual void EnableSlide() = 0;

    // Control set-up when a match is prepared and when the way back to the main menu runs.
    virtual void PrepareMultiplayerControls() = 0;
    virtual void PrepareSingleplayerControls() = 0;
    virtual void PrepareQuitToMainControls() = 0;
    virtual void FinishedQuitToMainControls() = 0;
};

} // namespace Varnholt
