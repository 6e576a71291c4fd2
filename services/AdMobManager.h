#pragma once
// The game's adverts: a banner under the menus and an interstitial between a match and the
// next screen. The screen fader decides when an interstitial is due; once it has closed,
// or could not be shown, or none was loaded, the screen flow goes on with the step that
// waited for it (a rematch, the return to the main menu, or leaving), exactly once. Every
// call but the loaded query does nothing while adverts are disabled, except that a
// continuation asked for still runs at once: nothing waits for an advert that never comes.
// Event handlers only hand their work to the client's main-thread hand-off; work handed
// over is dropped once this component is gone.
#include <memory>
#include <string_view>

#include "core/GameConstants.h"
#include "core/IAdMobManager.h"
#include "engine/Node.h"
#include "services/IAdClient.h"

namespace Varnholt {

class IAdContinuations;

class AdMobManager final : public Engine::Component, public IAdMobManager {
public:
    static constexpr std::string_view kBannerUnit = "ca-app-pub-7714250918463025/8021447156";
    static constexpr std::string_view kInterstitialUnit = "ca-app-pub-7714250918463025/1370264158";

    AdMobManager() = default;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AdMobManager>(); }

    void Connect(IAdClient& client, IAdContinuations& continuations);
    // At creation: the banner size from the screen record.
    void Awake() override;
    // At scene start: the client's set-up.
    void Start() override;

    // The banner for a screen heightPixels high at dpi dots per inch: only the height in
    // density-independent units decides. An unknown dpi (0, negative, not a number) gives
    // the smallest banner.
    static BannerSize ChooseBannerSize(float heightPixels, float dpi);

    void RequestBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(GameConstants::ConfirmAction action) override;
    void DestroyInterstitial() override;
    bool IsInterstitialAdLoaded() const override;

    BannerSize bannerSize = BannerSize::Banner320x50;
    float screenScale = 0;
    GameConstants::ConfirmAction pendingAction = GameConstants::ConfirmAction::RestartGame;
    const IBannerView* BannerView() const { return bannerView_.get(); }

private:
    void OnAdsInitialized();
    void AfterInterstitialClosed();
    void AfterInterstitialFailedToShow();
    // Runs the waiting step once; later closes or failures of the same show find none.
    void RunContinuation();
    // Hands f to the client's main-thread hand-off; it does nothing once this is gone.
    std::function<void()> OnMainThread(std::function<void()> f);

    IAdClient* client_ = nullptr;
    IAdContinuations* guiManager_ = nullptr;
    std::unique_ptr<IBannerView> bannerView_;
    std::unique_ptr<IInterstitialAd> interstitial_;
    bool continuationPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Varnholt
