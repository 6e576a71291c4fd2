#pragma once
// Turns the input actions into calls on the menus: a touch moves the cursor to the finger
// and clicks there, and the back-style actions (a phone's back key, escape, the gamepad's
// east button on the main menu) leave the current screen. It owns the one action set,
// hears every action of every map, and keeps the general map `UI` plus the current
// screen's map switched on. Every other action is heard and does nothing: no key, stick or
// mouse moves the cursor or presses a button.
//
// Without an action set (the asset could not be built) every call does nothing; the
// scene's builder reports the reason so the app can stop before the loop.
#include <memory>
#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/IInputsManager.h"
#include "core/IMenuInput.h"
#include "engine/Node.h"
#include "input/InputMaster.h"

namespace Varnholt {

class InputsManager final : public Engine::Component,
                            public IInputsManager,
                            public IUIMainMenuActions,
                            public IUIDemoMenuActions,
                            public IUIOptionsMenuActions,
                            public IUIModeMenuActions,
                            public IUIQuestsMenuActions,
                            public IUIQuitMenuActions,
                            public IUIPauseMenuActions,
                            public IUIFinishMenuActions,
                            public IUIInfoSubMenuActions,
                            public IUISingleplayerMenuActions,
                            public IUIMultiplayerMenuActions,
                            public IUIControlsMenuActions,
                            public IUIInGameActions,
                            public IUIActions {
public:
    using Ctx = Engine::ActionContext;

    // Set by the scene; every effect of an action goes through it.
    IMenuInput* guiManager = nullptr;
    // The primary touch, in reference pixels, at the last touch-click call.
    Engine::Vec2 lastTouchPosition{};
    // While set, touch movements drag the cursor (a slider drag).
    bool slideEnabled = false;
    // Where the pointer was at the last step, so only a move teleports the cursor.
    Engine::Vec2 lastPointerPosition{};

    // The first half of the creation step: builds the action set and registers this
    // component on every map. Returns the reason when the set cannot be built ("" when
    // built, or when there is one already). Builders call it at once so a failure is known
    // before the loop; Awake calls it when nobody did.
    std::string BuildControls(std::string_view assetText = InputMaster::AssetText());
    InputMaster* Controls() const { return controls_.get(); }

    // Creation: `UI` on, every other map off. Switched off: every map off.
    void Awake() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

    // IInputsManager. The per-frame step gives a desktop mouse hover: while no touch is
    // down, a mouse that moved takes the cursor along (it clicks nothing).
    void UpdateMe() override;
    void EnableActionMap(GameConstants::MenuScreen screen) override;
    void EnableSlide() override { slideEnabled = true; }
    void PrepareMultiplayerControls() override;
    void PrepareSingleplayerControls() override {}
    void PrepareQuitToMainControls() override {}
    void FinishedQuitToMainControls() override {}

    // The handlers that act.
    void OnMainBackToDemo(const Ctx& c) override;
    void OnMainQuit(const Ctx& c) override;
    void OnStopDemo(const Ctx& c) override;
    void OnOptionsBackToMain(const Ctx& c) override;
    void OnModeBackToMain(const Ctx& c) override;
    void OnQuestsBackToMain(const Ctx& c) override;
    void OnQuitMenuBackToMain(const Ctx& c) override;
    void OnPauseMenuResumeGame(const Ctx& c) override;
    void OnFinishMenuQuitGame(const Ctx& c) override;
    void OnSingleplayerBackToMain(const Ctx& c) override;
    void OnMultiplayerBackToMain(const Ctx& c) override;
    void OnInGamePauseGame(const Ctx& c) override;
    void OnInGameTouchClick(const Ctx& c) override { TouchClick(c, false); }
    void OnTouchClick(const Ctx& c) override { TouchClick(c, true); }
    void OnTouchPoint(const Ctx& c) override;

    // The handlers that are heard and do nothing.
    void OnMainSingleplay(const Ctx&) override {}
    void OnMainMultiplay(const Ctx&) override {}
    void OnMainSettings(const Ctx&) override {}
    void OnQuitMenuConfirm(const Ctx&) override {}
    void OnPauseMenuRestartGame(const Ctx&) override {}
    void OnPauseMenuQuitGame(const Ctx&) override {}
    void OnFinishMenuRestartGame(const Ctx&) override {}
    void OnCloseInfoSubMenu(const Ctx&) override {}
    void OnConfirmSubMenu(const Ctx&) override {}
    void OnControlsBackToMain(const Ctx&) override {}
    void OnControlsMouseX(const Ctx&) override {}
    void OnControlsMouseSelect(const Ctx&) override {}
    void OnControlsKeysWSADLeft(const Ctx&) override {}
    void OnControlsKeysWSADRight(const Ctx&) override {}
    void OnControlsKeysWSADSelect(const Ctx&) override {}
    void OnControlsKeysNumLeft(const Ctx&) override {}
    void OnControlsKeysNumRight(const Ctx&) override {}
    void OnControlsKeysNumSelect(const Ctx&) override {}
    void OnControlsGamepadX(const Ctx&) override {}
    void OnControlsGamepadSelect(const Ctx&) override {}
    void OnInGamePoint(const Ctx&) override {}
    void OnInGameKeyboardPoint(const Ctx&) override {}
    void OnInGameGamepadPoint(const Ctx&) override {}
    void OnInGameClick(const Ctx&) override {}
    void OnNavigate(const Ctx&) override {}
    void OnSubmit(const Ctx&) override {}
    void OnCancel(const Ctx&) override {}
    void OnBack(const Ctx&) override {}
    void OnPoint(const Ctx&) override {}
    void OnKeyboardPoint(const Ctx&) override {}
    void OnGamepadPoint(const Ctx&) override {}
    void OnClick(const Ctx&) override {}
    void OnScrollWheel(const Ctx&) override {}
    void OnMiddleClick(const Ctx&) override {}
    void OnRightClick(const Ctx&) override {}
    void OnTrackedDevicePosition(const Ctx&) override {}
    void OnTrackedDeviceOrientation(const Ctx&) override {}
    void OnTrackedDeviceSelect(const Ctx&) override {}
    void OnNavigatePages(const Ctx&) override {}

private:
    // A screen action acts when performed on its own screen, with menus to call.
    bool Acts(const Ctx& c, GameConstants::MenuScreen screen) const;
    void TouchClick(const Ctx& c, bool endsSlide);
    // The cursor to the primary touch's point, in the mouse's form when the mouse is it.
    void Teleport(Engine::Vec2 screenPosition);

    std::unique_ptr<InputMaster> controls_;
    bool buildTried_ = false;
};

}  // namespace Varnholt
