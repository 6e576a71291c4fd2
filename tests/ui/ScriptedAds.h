#pragma once
// A stand-in for the adverts whose interstitial a test loads, shows and closes by hand: while
// one shows the screen flow waits, and closing it goes on through the continuations as the
// real adverts do (the step of the action, then the fader's held fade-in).
#include "core/CallLog.h"
#include "core/IAdContinuations.h"
#include "core/IAdMobManager.h"

namespace Varnholt::Testing {

class ScriptedAds final : public IAdMobManager {
public:
    explicit ScriptedAds(IAdContinuations& next) : next_(next) { log.keepLog = true; }

    void RequestBanner() override { log.Record("RequestBanner"); }
    void ShowBanner() override { log.Record("ShowBanner"); }
    void HideBanner() override { log.Record("HideBanner"); }
    void DestroyBanner() override { log.Record("DestroyBanner"); }
    void RequestInterstitial() override { log.Record("RequestInterstitial"); }
    void ShowInterstitial(GameConstants::ConfirmAction action) override {
        log.Record("ShowInterstitial", static_cast<int>(action));
        showing = true;
        pending_ = action;
    }
    void DestroyInterstitial() override { log.Record("DestroyInterstitial"); }
    bool IsInterstitialAdLoaded() const override { return loaded; }

    // The player closes the advert.
    void Close() {
        if (!showing) return;
        showing = false;
        loaded = false;
        switch (pending_) {
            case GameConstants::ConfirmAction::RestartGame: next_.RestartGamePrepare(); break;
            case GameConstants::ConfirmAction::QuitGame: next_.QuitToMainPrepare(); break;
            case GameConstants::ConfirmAction::ExitGame: next_.ExitAppAfterAd(); return;
        }
        next_.AllowFadeInNextMenu();
    }

    bool loaded = false;
    bool showing = false;
    CallLog log;

private:
    IAdContinuations& next_;
    GameConstants::ConfirmAction pending_ = GameConstants::ConfirmAction::QuitGame;
};

}  // namespace Varnholt::Testing
