/*
 * Keeps sliding panels hidden and deaf to input until their animations bring them in, and forwards
 * the animations' events. Awake caches the animator and canvas group, blocks input and moves the
 * panel to its hidden offset; later the animator's bool drives the slide. Events then reach the
 * play and top panels, which report to guiManager.
 */
#include "ui/Menu.h"

#include "core/GameConstants.h"
#include "ui/GUIManager.h"

namespace Varnholt {

void SetPanelOffsets(Engine::Node& panel, Engine::Vec2 offset) {
    panel.localPosition.x = offset.x;
    panel.localPosition.y = offset.y;
}

void MenuPanel::Awake() {
    panelAnimator = GetComponent<Engine::Animator>();
    panelCanvasGroup = GetComponent<Engine::CanvasGroup>();
    StopInput();
    SetPanelOffsets(GetNode(), hiddenOffset);
}

void MenuPanel::StopInput() {
    if (!panelCanvasGroup) return;
    panelCanvasGroup->interactable = false;
    panelCanvasGroup->blocksPointer = false;
}

bool MenuPanel::IsOpen() const {
    // A panel without an animator always counts as closed.
    return panelAnimator && panelAnimator->GetBool(GameConstants::animOpen);
}

void MenuPanel::SetIsOpen(bool open) {
    if (panelAnimator) panelAnimator->SetBool(GameConstants::animOpen, open);
}

void MenuPanel::Remap(const Engine::CloneMap& map) {
    panelAnimator = map.Map(panelAnimator);
    panelCanvasGroup = map.Map(panelCanvasGroup);
}

void PlayMenu::Awake() {
    // The base step must be kept, as it fetches the components and hides the panel.
    MenuPanel::Awake();
    firstOpen = true;
}

void PlayMenu::MenuInteractable() {
    if (guiManager) guiManager->PlayMenuSlideInFinished(firstOpen);
    // Cleared only after the report, so the first slide-in passes true and later ones false.
    firstOpen = false;
}

void PlayMenu::OnAnimationEvent(std::string_view name) {
    if (name == "MenuInteractable")
        MenuInteractable();
    else if (name == "MenuDeInteractable")
        MenuDeInteractable();
}

void MenuTop::MenuVisibleFinished() {
    if (guiManager) guiManager->InGameTopMenuSlideFinished();
}

void MenuTop::OnAnimationEvent(std::string_view name) {
    if (name == "MenuVisibleFinished")
        MenuVisibleFinished();
    else if (name == "MenuDisabled")
        MenuDisabled();
}

void MenuDisabler::OnAnimationEvent(std::string_view name) {
    if (name == "MenuOpened")
        MenuOpened();
    else if (name == "MenuClosed")
        MenuClosed();
}

void MenuSetPosition::Awake() {
    SetPanelOffsets(GetNode(), {0, 0});
}

}  // namespace Varnholt
