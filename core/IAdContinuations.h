#pragma once
// Where the screen flow goes on after an interstitial advert has closed or could not be
// shown: the rematch, the return to the main menu, or leaving the application, and the
// fader's release of the held fade-in. The menus implement it; the adverts hold a
// reference, so they run and are tested without them.
namespace Varnholt {

class IAdContinuations {
public:
    virtual ~IAdContinuations() = default;

    virtual void RestartGamePrepare() = 0;
    virtual void QuitToMainPrepare() = 0;
    // Destroys the interstitial and quits the application.
    virtual void ExitAppAfterAd() = 0;
    virtual void AllowFadeInNextMenu() = 0;
};

}  // namespace Varnholt
