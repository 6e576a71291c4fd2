#pragma once
// Stand-in for the menus' side of the input manager while the menus are not built: it
// moves no cursor and opens no screen; it only records what the input manager asked of it
// (the cursor position as "x y" in reference pixels), for tests and the match-only scene.
#include "core/CallLog.h"
#include "core/IMenuInput.h"

namespace Varnholt {

class RecordingMenuInput final : public IMenuInput {
public:
    void TeleportCursor(Engine::Vec2 screenPosition) override;
    void TeleportMouseCursor(Engine::Vec2 screenPosition) override;
    void PlayerClick() override;
    void PlayerClickEnded() override;
    void ShowMainMenu() override;
    void BackToDemoMenu() override;
    void BackToMainMenu() override;
    void ShowModeMenu() override;
    void BackToSingleplayer1Menu(bool fromPage2) override;
    void ShowExitAppMenuButton() override;
    void PauseButton() override;
    void ResumeButton() override;
    void QuitToMainButton() override;

    CallLog log;
};

}  // namespace Varnholt
