/*
 * Runs the adverts from client set-up to the step that waits behind an interstitial. Start
 * initialises the client, and its completion opens GameState.interstitialRequestAllowed.
 * RequestInterstitial closes that flag again, and the events of the advert it creates reopen it.
 * ShowInterstitial notes the waiting action, which RunContinuation performs either at once or when
 * the advert closes or fails to show. Connect must come before Start, which does nothing without a
 * client.
 */
#include "services/AdMobManager.h"

#include <cmath>

#include "core/GameState.h"
#include "core/IAdContinuations.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace Varnholt {

// Only the addresses are kept, so both objects must outlive their use here.
void AdMobManager::Connect(IAdClient& client, IAdContinuations& continuations) {
    client_ = &client;
    guiManager_ = &continuations;
}

BannerSize AdMobManager::ChooseBannerSize(float heightPixels, float dpi) {
    // A dpi of 0 would make the height infinite and pick the largest banner for a screen
    // of unknown size.
    if (!(dpi > 0) || !std::isfinite(dpi)) return BannerSize::Banner320x50;
    // At 160 dpi one pixel is one unit, so 1920 pixels at 480 dpi give 1920 / 3 = 640 and the
    // middle size. The limits are exclusive: exactly 720 is still the middle size, exactly 400 the
    // smallest.
    const float h = heightPixels / (dpi / 160.0f);
    if (h > 720) return BannerSize::Leaderboard728x90;
    if (h > 400) return BannerSize::FullBanner468x60;
    return BannerSize::Banner320x50;  // also when h is not a number
}

void AdMobManager::Awake() {
    screenScale = Engine::Screen::dpi / 160.0f;
    bannerSize = ChooseBannerSize(static_cast<float>(Engine::Screen::pixelHeight), Engine::Screen::dpi);
}

void AdMobManager::Start() {
    if (!client_) return;
    client_->SetPauseOnBackground(true);
    client_->SetRequestConfiguration({AdRequestConfiguration::ChildDirected::Unspecified, {}});
    // The completion may arrive after this component is destroyed, so it tests the weak pointer
    // before it uses this.
    client_->Initialize([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) OnAdsInitialized();
    });
}

// The life check is made twice: once before client_ is read through this, and again when the
// queued work runs, since the component can go between the two.
std::function<void()> AdMobManager::OnMainThread(std::function<void()> f) {
    return [this, alive = std::weak_ptr<bool>(alive_), f = std::move(f)] {
        if (alive.expired()) return;
        client_->RunOnMainThread([alive, f] {
            if (!alive.expired()) f();
        });
    };
}

void AdMobManager::OnAdsInitialized() {
    client_->RunOnMainThread([alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) GameState.interstitialRequestAllowed = true;
    });
}

void AdMobManager::RequestBanner() {
    if (GameState.adsDisabled || !client_) return;
    bannerView_.reset();
    // Its events change nothing; they still go through the hand-off like every other.
    const auto ignored = OnMainThread([] {});
    bannerView_ = client_->CreateBanner(kBannerUnit, bannerSize, BannerPosition::Bottom,
                                        {ignored, ignored, ignored, nullptr, ignored});
    bannerView_->Load();
}

void AdMobManager::ShowBanner() {
    if (GameState.adsDisabled || !bannerView_) return;
    bannerView_->Show();
}

void AdMobManager::HideBanner() {
    if (GameState.adsDisabled || !bannerView_) return;
    bannerView_->Hide();
}

void AdMobManager::DestroyBanner() {
    if (GameState.adsDisabled) return;
    bannerView_.reset();
}

void AdMobManager::RequestInterstitial() {
    if (GameState.adsDisabled || !GameState.interstitialRequestAllowed || !client_) return;
    // Closed before the load starts, so further calls return early while a request is under way.
    GameState.interstitialRequestAllowed = false;
    if (interstitial_) {
        if (interstitial_->IsLoaded()) return;  // the flag stays false until one of its events
        interstitial_.reset();
    }
    // The first three events only reopen the flag. The last two reopen it in their handlers and
    // also let the waiting step go on.
    const auto allow = OnMainThread([] { GameState.interstitialRequestAllowed = true; });
    interstitial_ = client_->CreateInterstitial(
        kInterstitialUnit, {allow, allow, allow, OnMainThread([this] { AfterInterstitialFailedToShow(); }),
                            OnMainThread([this] { AfterInterstitialClosed(); })});
    interstitial_->Load();
}

void AdMobManager::ShowInterstitial(GameConstants::ConfirmAction action) {
    // Recorded before Show, because the handlers that run later read the action from here.
    pendingAction = action;
    continuationPending_ = true;
    if (!GameState.adsDisabled && IsInterstitialAdLoaded()) {
        GameState.lastInterstitialTime = static_cast<int>(std::trunc(Engine::Time::realtimeSinceStartup));
        interstitial_->Show();
        return;
    }
    RunContinuation();
}

void AdMobManager::DestroyInterstitial() {
    if (GameState.adsDisabled) return;
    interstitial_.reset();
}

bool AdMobManager::IsInterstitialAdLoaded() const {
    return interstitial_ && interstitial_->IsLoaded();
}

void AdMobManager::AfterInterstitialClosed() {
    // Reopened before the step runs, so that a request made from within the step is not refused on
    // account of this flag.
    GameState.interstitialRequestAllowed = true;
    RunContinuation();
}

void AdMobManager::AfterInterstitialFailedToShow() {
    GameState.interstitialRequestAllowed = true;
    // The screen behind stays dark until the step goes on: a failed show must not hold it.
    RunContinuation();
}

void AdMobManager::RunContinuation() {
    if (!continuationPending_ || !guiManager_) return;
    // Cleared before the step runs: a ShowInterstitial called from within the step then keeps its
    // own mark instead of having it wiped afterwards.
    continuationPending_ = false;
    switch (pendingAction) {
        case GameConstants::ConfirmAction::RestartGame:
            guiManager_->RestartGamePrepare();
            guiManager_->AllowFadeInNextMenu();
            break;
        case GameConstants::ConfirmAction::QuitGame:
            guiManager_->QuitToMainPrepare();
            guiManager_->AllowFadeInNextMenu();
            break;
        case GameConstants::ConfirmAction::ExitGame:
            // Leaving brings up no next menu, so no fade-in is allowed here.
            guiManager_->ExitAppAfterAd();
            break;
    }
}

}  // namespace Varnholt
