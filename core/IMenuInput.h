#pragma once
// The calls the input manager makes into the menus: the pointer under the finger, and the
// back-style actions of each screen. The menus implement it; the input manager holds a
// reference, so it runs and is tested without them.
#include "engine/Math.h"

namespace Varnholt {

class IMenuInput {
public:
    virtual ~IMenuInput() = default;

    // The pointer: jump to a screen position (pixels of the reference frame), press, release.
    // A finger's hover comes with its press; a mouse hovers on its own, so with it the
    // selection follows the pointer, and a pointer over no button or handle drops it.
    virtual void TeleportCursor(Engine::Vec2 screenPosition) = 0;
    virtual void TeleportMouseCursor(Engine::Vec2 screenPosition) = 0;
    virtual void PlayerClick() = 0;
    virtual void PlayerClickEnded() = 0;

    // Leaving the attract overlay and the menu screens.
    virtual void ShowMainMenu() = 0;
    virtual void BackToDemoMenu() = 0;
    virtual void BackToMainMenu() = 0;
    virtual void ShowModeMenu() = 0;
    virtual void BackToSingleplayer1Menu(bool fromPage2) = 0;
    virtual void ShowExitAppMenuButton() = 0;

    // In a match.
    virtual void PauseButton() = 0;
    virtual void ResumeButton() = 0;
    virtual void QuitToMainButton() = 0;
};

} // namespace Varnholt
