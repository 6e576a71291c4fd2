#pragma once
// The sliding menu pieces. A panel is placed off-screen when it is created and moved by the
// scene's animations; these components only prepare the panel, keep it from taking input
// while it is disabled and pass the ends of its animations on to the menus.
//
// Panel offsets: a panel's node is positioned in canvas units under its anchor node, so the
// panel's rectangle offsets are its local x and y; (0, 0) is the anchored place.
//
//   Menu             the plain panel
//   PlayMenu         the play-field panel: reports each slide-in end, and whether it was the
//                    first since the panel was created
//   MenuTop          the in-game top HUD panel: its slide-in end starts play
//   MenuDisabler     switches its own object on and off from animation events
//   MenuSetPosition  puts its panel exactly onto its anchors
#include <string_view>

#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Widgets.h"

namespace Varnholt {

class GUIManager;

// What Menu, PlayMenu and MenuTop share.
class MenuPanel : public Engine::Component {
public:
    // A created panel waits this far above its anchored place for its slide-in.
    static constexpr Engine::Vec2 hiddenOffset{0, 1100};

    GUIManager* guiManager = nullptr;  // set in the scene (not used by Menu)
    Engine::Animator* panelAnimator = nullptr;
    Engine::CanvasGroup* panelCanvasGroup = nullptr;
    bool doNotDeactivateClosed = false;  // set in the scene; nothing reads it

    // Creation: fetch the panel's animator and canvas group, stop its input, move it off.
    void Awake() override;
    // A disabled panel takes no input.
    void OnDisable() override { StopInput(); }

    // The animator's bool "Open".
    bool IsOpen() const;
    void SetIsOpen(bool open);

    void Remap(const Engine::CloneMap& map) override;

protected:
    void StopInput();
};

class Menu : public Engine::Cloneable<Menu, MenuPanel> {};

class PlayMenu : public Engine::Cloneable<PlayMenu, MenuPanel> {
public:
    bool firstOpen = true;

    void Awake() override;
    // The slide-in has ended: the menus learn whether it was the first one. The canvas
    // group is left to the menus, which decide when the play field takes clicks.
    void MenuInteractable();
    void MenuDeInteractable() { StopInput(); }
    void OnAnimationEvent(std::string_view name) override;
};

class MenuTop : public Engine::Cloneable<MenuTop, MenuPanel> {
public:
    // The top panel is visible: play begins, every time it fires.
    void MenuVisibleFinished();
    void MenuDisabled() {}
    void OnAnimationEvent(std::string_view name) override;
};

class MenuDisabler : public Engine::Cloneable<MenuDisabler> {
public:
    void MenuOpened() { GetNode().SetActive(true); }
    void MenuClosed() { GetNode().SetActive(false); }
    void OnAnimationEvent(std::string_view name) override;
};

class MenuSetPosition : public Engine::Cloneable<MenuSetPosition> {
public:
    void Awake() override;
};

// Rectangle offsets of a panel (both corners alike) under the convention above.
void SetPanelOffsets(Engine::Node& panel, Engine::Vec2 offset);

}  // namespace Varnholt
