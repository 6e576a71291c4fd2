#pragma once
// The calls the menus make into the adverts part: the banner under the menus and the
// interstitial between a match and the next screen. Implemented in services/.
#include "core/GameConstants.h"

namespace Varnholt {

class IAdMobManager {
public:
    virtual ~IAdMobManager() = default;

    virtual void RequestBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void RequestInterstitial() = 0;
    // Shows a loaded interstitial and continues with action when it closes; with none
    // loaded the continuation runs at once.
    virtual void ShowInterstitial(GameConstants::ConfirmAction action) = 0;
    virtual void DestroyInterstitial() = 0;
    virtual bool IsInterstitialAdLoaded() const = 0;
};

}  // namespace Varnholt
