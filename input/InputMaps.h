#pragma once
// The maps and actions of the action asset that the input set looks up, in asset order:
// one list from which InputMaster.h makes the handler interfaces, the map value types and
// the look-up table. X(map, canEnable) per map; VARNHOLT_<map>_ACTIONS(X) gives X(action)
// per action of the map. Two maps are never switched on, so their value types have no
// Enable.
#define VARNHOLT_INPUT_MAPS(X)  \
    X(UIMainMenu, true)         \
    X(UIDemoMenu, true)         \
    X(UIOptionsMenu, true)      \
    X(UIModeMenu, true)         \
    X(UIQuestsMenu, true)       \
    X(UIQuitMenu, true)         \
    X(UIPauseMenu, true)        \
    X(UIFinishMenu, true)       \
    X(UIInfoSubMenu, false)     \
    X(UISingleplayerMenu, true) \
    X(UIMultiplayerMenu, true)  \
    X(UIControlsMenu, false)    \
    X(UIInGame, true)           \
    X(UI, true)

#define VARNHOLT_UIMainMenu_ACTIONS(X) \
    X(MainBackToDemo) X(MainSingleplay) X(MainMultiplay) X(MainSettings) X(MainQuit)
#define VARNHOLT_UIDemoMenu_ACTIONS(X) X(StopDemo)
#define VARNHOLT_UIOptionsMenu_ACTIONS(X) X(OptionsBackToMain)
#define VARNHOLT_UIModeMenu_ACTIONS(X) X(ModeBackToMain)
#define VARNHOLT_UIQuestsMenu_ACTIONS(X) X(QuestsBackToMain)
#define VARNHOLT_UIQuitMenu_ACTIONS(X) X(QuitMenuBackToMain) X(QuitMenuConfirm)
#define VARNHOLT_UIPauseMenu_ACTIONS(X) X(PauseMenuResumeGame) X(PauseMenuRestartGame) X(PauseMenuQuitGame)
#define VARNHOLT_UIFinishMenu_ACTIONS(X) X(FinishMenuRestartGame) X(FinishMenuQuitGame)
#define VARNHOLT_UIInfoSubMenu_ACTIONS(X) X(CloseInfoSubMenu) X(ConfirmSubMenu)
#define VARNHOLT_UISingleplayerMenu_ACTIONS(X) X(SingleplayerBackToMain)
#define VARNHOLT_UIMultiplayerMenu_ACTIONS(X) X(MultiplayerBackToMain)
#define VARNHOLT_UIControlsMenu_ACTIONS(X)                                                                \
    X(ControlsBackToMain)                                                                                 \
    X(ControlsMouseX) X(ControlsMouseSelect) X(ControlsKeysWSADLeft) X(ControlsKeysWSADRight)             \
        X(ControlsKeysWSADSelect) X(ControlsKeysNumLeft) X(ControlsKeysNumRight) X(ControlsKeysNumSelect) \
            X(ControlsGamepadX) X(ControlsGamepadSelect)
#define VARNHOLT_UIInGame_ACTIONS(X) \
    X(InGamePauseGame)               \
    X(InGamePoint) X(InGameKeyboardPoint) X(InGameGamepadPoint) X(InGameClick) X(InGameTouchClick)
#define VARNHOLT_UI_ACTIONS(X)                                                                   \
    X(Navigate)                                                                                  \
    X(Submit) X(Cancel) X(Back) X(Point) X(KeyboardPoint) X(GamepadPoint) X(TouchPoint) X(Click) \
        X(TouchClick) X(ScrollWheel) X(MiddleClick) X(RightClick) X(TrackedDevicePosition)       \
            X(TrackedDeviceOrientation) X(TrackedDeviceSelect) X(NavigatePages)
