/*
 * Routes input actions to the menus through guiManager and decides which action maps are on.
 * BuildControls creates the set and registers this component on every map, Awake puts the maps in
 * their starting state, and EnableActionMap changes them as screens change. Back-style handlers
 * pass through Acts, which ties each to its screen, while touches go through TouchClick and
 * OnTouchPoint to Teleport. UpdateMe covers the remaining case, a mouse moving with no touch down.
 */
#include "input/InputsManager.h"

#include <optional>

#include "core/GameState.h"
#include "engine/Input.h"

namespace Varnholt {

using Screen = GameConstants::MenuScreen;

namespace {

// On only if off, off only if on.
template <InputMapId M>
void Switch(InputMapActions<M> map, bool on) {
    // UIControlsMenu and UIInfoSubMenu have no Enable, so this branch must not be compiled for
    // them; asking to switch them on does nothing.
    if constexpr (InputMapTraits<M>::kCanEnable)
        if (on && !map.enabled()) map.Enable();
    if (!on && map.enabled()) map.Disable();
}

// The map a screen switches on beside UI; none for the screens that change nothing.
std::optional<InputMapId> MapOf(Screen screen) {
    switch (screen) {
        case Screen::mainMenu:
            return InputMapId::UIMainMenu;
        case Screen::inGameMenu:
            return InputMapId::UIInGame;
        case Screen::modeMenu:
            return InputMapId::UIModeMenu;
        case Screen::singlePlayMenu:
            return InputMapId::UISingleplayerMenu;
        case Screen::multiPlayMenu:
            return InputMapId::UIMultiplayerMenu;
        case Screen::questsMenu:
            return InputMapId::UIQuestsMenu;
        case Screen::settingsMenu:
            return InputMapId::UIOptionsMenu;
        case Screen::pauseMenu:
            return InputMapId::UIPauseMenu;
        case Screen::finishMenu:
            return InputMapId::UIFinishMenu;
        case Screen::exitMenu:
            return InputMapId::UIQuitMenu;
        case Screen::demoMenu:
            return InputMapId::UIDemoMenu;
        // These screens leave the maps as they were. UISingleplayerMenu, switched on for
        // singlePlayMenu, can so stay on through singlePlayMenu1 and singlePlayMenu2, where
        // OnSingleplayerBackToMain acts.
        case Screen::loading:
        case Screen::loadingInGame:
        case Screen::singlePlayMenu1:
        case Screen::singlePlayMenu2:
        case Screen::controlsMenu:
        case Screen::helpMenu:
            break;
    }
    return std::nullopt;
}

}  // namespace

void InputsManager::UpdateMe() {
    using Engine::TouchPhase;
    const Engine::Vec2 p = Engine::Input::pointerPosition;
    const TouchPhase phase = Engine::Input::primaryTouch.phase;
    const bool touchDown = phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    // Not while a touch is down: the touch handlers own the cursor then. A mouse that
    // stands still leaves it, so the main menu's idle countdown still runs out. A finger
    // lifted elsewhere moves the pointer too, but a finger never hovers.
    const int finger = Engine::Input::primaryTouch.finger;
    const bool mouse = finger == -1 || finger == Engine::Input::kMouseFinger;
    if (!touchDown && mouse && p != lastPointerPosition && guiManager && controls_)
        guiManager->TeleportMouseCursor(p);
    // Stored on every call, also while a touch is down, so a drag is not taken for a hover
    // afterwards: a mouse dragged from x 100 to 300 and released there has p equal to the stored
    // position, and the cursor is left alone.
    lastPointerPosition = p;
}

std::string InputsManager::BuildControls(std::string_view assetText) {
    if (controls_) return {};
    // Set before the attempt, so Awake does not repeat a build that failed. A direct call can
    // still try again, since only controls_ is checked above.
    buildTried_ = true;
    std::string error;
    controls_ = InputMaster::Create(assetText, error);
    if (!controls_) return error;
    InputMaster& c = *controls_;
    // Each call converts this to the handler interface of that map. The subscriptions keep the raw
    // pointer, which works because this component owns the set.
    c.UI().SetCallbacks(this);
    c.UIMainMenu().SetCallbacks(this);
    c.UIDemoMenu().SetCallbacks(this);
    c.UISingleplayerMenu().SetCallbacks(this);
    c.UIMultiplayerMenu().SetCallbacks(this);
    c.UIQuestsMenu().SetCallbacks(this);
    c.UIModeMenu().SetCallbacks(this);
    c.UIControlsMenu().SetCallbacks(this);
    c.UIOptionsMenu().SetCallbacks(this);
    c.UIQuitMenu().SetCallbacks(this);
    c.UIPauseMenu().SetCallbacks(this);
    c.UIFinishMenu().SetCallbacks(this);
    c.UIInfoSubMenu().SetCallbacks(this);
    c.UIInGame().SetCallbacks(this);
    return {};
}

void InputsManager::Awake() {
    if (!controls_ && !buildTried_) BuildControls();
    if (!controls_) return;
    InputMaster& c = *controls_;
    c.UI().Enable();
    c.UIMainMenu().Disable();
    c.UIDemoMenu().Disable();
    c.UISingleplayerMenu().Disable();
    c.UIMultiplayerMenu().Disable();
    c.UIQuestsMenu().Disable();
    c.UIModeMenu().Disable();
    c.UIControlsMenu().Disable();
    c.UIOptionsMenu().Disable();
    c.UIQuitMenu().Disable();
    c.UIPauseMenu().Disable();
    c.UIFinishMenu().Disable();
    c.UIInfoSubMenu().Disable();
    c.UIInGame().Disable();
}

void InputsManager::OnDisable() {
    // Takes UI off as well; it comes back with Awake or with EnableActionMap for a screen that has
    // a map.
    if (controls_) controls_->Disable();
}

std::unique_ptr<Engine::Component> InputsManager::Clone() const {
    // A copy builds its own set at its creation.
    auto copy = std::make_unique<InputsManager>();
    // Both components then call the same menus. The slide flag and the last positions start
    // afresh, and with no set and buildTried_ false the copy's Awake does the building.
    copy->guiManager = guiManager;
    return copy;
}

// Leaves UI and at most one screen map on. For pauseMenu, UIInGame goes off if it was on and
// UIPauseMenu comes on; a screen without a map returns early and switches nothing, not even UI.
void InputsManager::EnableActionMap(Screen screen) {
    const std::optional<InputMapId> on = MapOf(screen);
    if (!on || !controls_) return;
    InputMaster& c = *controls_;
    auto is = [&](InputMapId id) { return *on == id; };
    Switch(c.UI(), true);
    Switch(c.UIInGame(), is(InputMapId::UIInGame));
    Switch(c.UIMainMenu(), is(InputMapId::UIMainMenu));
    Switch(c.UIDemoMenu(), is(InputMapId::UIDemoMenu));
    Switch(c.UISingleplayerMenu(), is(InputMapId::UISingleplayerMenu));
    Switch(c.UIMultiplayerMenu(), is(InputMapId::UIMultiplayerMenu));
    Switch(c.UIQuestsMenu(), is(InputMapId::UIQuestsMenu));
    Switch(c.UIModeMenu(), is(InputMapId::UIModeMenu));
    // MapOf never yields this map or UIInfoSubMenu, so both are only ever switched off here.
    Switch(c.UIControlsMenu(), false);
    Switch(c.UIOptionsMenu(), is(InputMapId::UIOptionsMenu));
    Switch(c.UIQuitMenu(), is(InputMapId::UIQuitMenu));
    Switch(c.UIPauseMenu(), is(InputMapId::UIPauseMenu));
    Switch(c.UIFinishMenu(), is(InputMapId::UIFinishMenu));
    Switch(c.UIInfoSubMenu(), false);
}

void InputsManager::PrepareMultiplayerControls() {
    if (!controls_) return;
    // The screen fader switches UI on again in the same frame; a switch off and on before
    // the next action update leaves a finger that is down with its press and its release.
    Switch(controls_->UI(), false);
    Switch(controls_->UIControlsMenu(), false);
}

// Handlers are subscribed to started, performed and canceled alike, so without the phase test one
// press could call the menu more than once. The screen test is needed because a map can stay on
// past its own screen. A true result also guarantees that guiManager is not null, which the
// callers rely on.
bool InputsManager::Acts(const Ctx& c, Screen screen) const {
    return c.performed() && GameState.currentScreen == screen && guiManager;
}

void InputsManager::OnMainBackToDemo(const Ctx& c) {
    if (Acts(c, Screen::mainMenu)) guiManager->BackToDemoMenu();
}
void InputsManager::OnMainQuit(const Ctx& c) {
    if (Acts(c, Screen::mainMenu)) guiManager->ShowExitAppMenuButton();
}
void InputsManager::OnStopDemo(const Ctx& c) {
    if (Acts(c, Screen::demoMenu)) guiManager->ShowMainMenu();
}
void InputsManager::OnOptionsBackToMain(const Ctx& c) {
    if (Acts(c, Screen::settingsMenu)) guiManager->BackToMainMenu();
}
void InputsManager::OnModeBackToMain(const Ctx& c) {
    if (Acts(c, Screen::modeMenu)) guiManager->BackToMainMenu();
}
void InputsManager::OnQuestsBackToMain(const Ctx& c) {
    if (Acts(c, Screen::questsMenu)) guiManager->BackToMainMenu();
}
void InputsManager::OnQuitMenuBackToMain(const Ctx& c) {
    if (Acts(c, Screen::exitMenu)) guiManager->BackToMainMenu();
}
void InputsManager::OnPauseMenuResumeGame(const Ctx& c) {
    if (Acts(c, Screen::pauseMenu)) guiManager->ResumeButton();
}
void InputsManager::OnFinishMenuQuitGame(const Ctx& c) {
    if (Acts(c, Screen::finishMenu)) guiManager->QuitToMainButton();
}
void InputsManager::OnSingleplayerBackToMain(const Ctx& c) {
    // Goes back one step: from the second screen to the first, from the first to the mode menu.
    // The else keeps one press to one step even if the first call changes currentScreen.
    if (Acts(c, Screen::singlePlayMenu1))
        guiManager->ShowModeMenu();
    else if (Acts(c, Screen::singlePlayMenu2))
        guiManager->BackToSingleplayer1Menu(true);
}
void InputsManager::OnMultiplayerBackToMain(const Ctx& c) {
    if (Acts(c, Screen::multiPlayMenu)) guiManager->ShowModeMenu();
}
void InputsManager::OnInGamePauseGame(const Ctx& c) {
    if (Acts(c, Screen::inGameMenu)) guiManager->PauseButton();
}

// Does not check guiManager; callers must have done so.
void InputsManager::Teleport(Engine::Vec2 screenPosition) {
    if (Engine::Input::primaryTouch.finger == Engine::Input::kMouseFinger)
        guiManager->TeleportMouseCursor(screenPosition);
    else
        guiManager->TeleportCursor(screenPosition);
}

void InputsManager::TouchClick(const Ctx& c, bool endsSlide) {
    const Engine::TouchState& touch = Engine::Input::primaryTouch;
    // Recorded for every phase, before the checks below can return.
    lastTouchPosition = touch.position;
    if (!c.performed() || !guiManager) return;
    // Press and release both arrive as performed and are told apart by value: above 0.5 is a
    // press, anything else a release.
    if (c.ReadFloat() > 0.5f) {
        // A mouse presses where its button went down, though it moved on in that frame: its
        // selection follows it, and a quick grab of a handle must find the handle.
        const bool mousePress =
            touch.finger == Engine::Input::kMouseFinger && touch.phase == Engine::TouchPhase::Began;
        // The cursor has to move first, because PlayerClick takes no position. If the button went
        // down at x 100 and the pointer is already at 140, a mouse clicks at 100 and a finger at
        // 140.
        Teleport(mousePress ? touch.startPosition : lastTouchPosition);
        guiManager->PlayerClick();
    } else {
        guiManager->PlayerClickEnded();
        // Only the UI map's release ends a slide; OnInGameTouchClick passes false. Clearing it
        // after PlayerClickEnded also drops a slide enabled during that call.
        if (endsSlide) slideEnabled = false;
    }
}

void InputsManager::OnTouchPoint(const Ctx& c) {
    // Without a slide a moving finger leaves the cursor where the press put it, since UpdateMe
    // also holds still while a touch is down.
    if (c.performed() && slideEnabled && guiManager) Teleport(c.ReadVec2());
}

}  // namespace Varnholt
