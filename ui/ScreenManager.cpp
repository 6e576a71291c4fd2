/*
 * Keeps at most one panel recorded as open: OpenPanel closes the current one through its close
 * trigger, then records and triggers the new one. The animation events act on that record and do
 * nothing once it is empty.
 */
#include "ui/ScreenManager.h"

#include "core/GameConstants.h"
#include "ui/Menu.h"

namespace Varnholt {

// Hashed here as well, so a panel opened before the component is enabled still opens.
ScreenManager::ScreenManager()
    : openTriggerHash(Engine::Animator::StringToHash(GameConstants::animOpen)),
      closeTriggerHash(Engine::Animator::StringToHash(GameConstants::animClose)) {}

void ScreenManager::OnEnable() {
    openTriggerHash = Engine::Animator::StringToHash(GameConstants::animOpen);
    closeTriggerHash = Engine::Animator::StringToHash(GameConstants::animClose);
}

void ScreenManager::OpenPanel(Engine::Animator* panel) {
    // Asking for the panel already open changes nothing, so its trigger is not fired again.
    if (!panel || panel == currentPanel) return;
    panel->GetNode().SetActive(true);
    // Must run before currentPanel is overwritten, since it closes whatever that pointer holds.
    CloseCurrent();
    currentPanel = panel;
    currentPlayMenu = panel->GetComponent<PlayMenu>();
    panel->SetTrigger(openTriggerHash);
}

void ScreenManager::CloseCurrent() {
    if (!currentPanel) return;
    if (currentPlayMenu) currentPlayMenu->MenuDeInteractable();
    currentPanel->SetTrigger(closeTriggerHash);
    // currentPlayMenu keeps its old value, so the other methods test currentPanel before using it.
    currentPanel = nullptr;
}

void ScreenManager::DisableCurrent() {
    if (currentPanel && currentPlayMenu) currentPlayMenu->MenuDeInteractable();
}

void ScreenManager::EnableCurrent() {
    if (currentPanel && currentPlayMenu) currentPlayMenu->MenuInteractable();
}

void ScreenManager::OnAnimationEvent(std::string_view name) {
    if (name == "EnableCurrent")
        EnableCurrent();
    else if (name == "DisableCurrent")
        DisableCurrent();
    else if (name == "CloseCurrent")
        CloseCurrent();
}

}  // namespace Varnholt
