#pragma once
// Stand-in for the adverts part while none is built: it loads and shows nothing, so it
// never reports an interstitial loaded, and only records what it was asked.
#include "core/CallLog.h"
#include "core/IAdMobManager.h"

namespace Varnholt {

class RecordingAdMobManager final : public IAdMobManager {
public:
    void RequestBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void RequestInterstitial() override;
    void ShowInterstitial(GameConstants::ConfirmAction action) override;
    void DestroyInterstitial() override;
    bool IsInterstitialAdLoaded() const override { return false; }

    CallLog log;
};

}  // namespace Varnholt
