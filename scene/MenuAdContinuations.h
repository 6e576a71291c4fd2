#pragma once
// Where the adverts hand the screen flow back once an interstitial is over: the menus'
// rematch, return to the main menu and leaving, and the fader's held fade-in.
#include "core/IAdContinuations.h"

namespace Varnholt {

class GUIManager;
class ScreenFader;

class MenuAdContinuations final : public IAdContinuations {
public:
    void RestartGamePrepare() override;
    void QuitToMainPrepare() override;
    void ExitAppAfterAd() override;
    void AllowFadeInNextMenu() override;

    GUIManager* gui = nullptr;
    ScreenFader* fader = nullptr;
};

}  // namespace Varnholt
