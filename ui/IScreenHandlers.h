#pragma once
// The screen handlers the fader calls at a transition's dark midpoint (Prepare) and when the
// new screen has faded in (FinishedFader), plus the end of the fade to black before quitting.
// GUIManager implements them; the fader holds this reference so it is tested with a fake.
namespace Varnholt {

class IScreenHandlers {
public:
    virtual ~IScreenHandlers() = default;

    // Midpoint: the old screen is gone, the new one not yet visible.
    virtual void QuitToMainPrepare() = 0;
    virtual void PrepareBackToMainMenu() = 0;
    virtual void StartGamePrepare() = 0;
    virtual void RestartGamePrepare() = 0;
    virtual void ModeMenuPrepare() = 0;
    virtual void SingleplayerMenu1Prepare() = 0;
    virtual void SingleplayerMenu2Prepare() = 0;
    virtual void MultiplayerMenuPrepare() = 0;
    virtual void QuestsMenuPrepare() = 0;
    virtual void SettingsMenuPrepare() = 0;
    virtual void PauseMenuPrepare() = 0;
    virtual void FinishGameMenuPrepare() = 0;
    virtual void ExitAppMenuPrepare() = 0;

    // Completion: the new screen is fully visible and takes input.
    virtual void QuitToMainFinishedFader() = 0;
    virtual void BackToMainFinishedFader() = 0;
    virtual void StartGameFinishedFader() = 0;
    virtual void ResumeGameFinishedFader() = 0;
    virtual void RestartGameFinishedFader() = 0;
    virtual void PauseMenuFinishedFader() = 0;
    virtual void FinishGameMenuFinishedFader() = 0;
    virtual void StartDemoMode() = 0;

    // The quit fade has reached black.
    virtual void ExitAppFaderFinished() = 0;
};

}  // namespace Varnholt
