#pragma once
// What the adverts part needs of an advertising service, one operation per call the game
// makes. Events may come on any thread; the game passes each to the client's main-thread
// hand-off, which runs it on the main thread in a later frame. Destroying an advert drops
// the events it has not delivered yet.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt {

enum class BannerSize { Banner320x50, FullBanner468x60, Leaderboard728x90 };
enum class BannerPosition { Bottom };

struct AdRequestConfiguration {
    enum class ChildDirected { Unspecified, Yes, No };
    ChildDirected childDirected = ChildDirected::Unspecified;
    std::vector<std::string> testDevices;
};

// The events an advert raises; any may be left empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> opening;
    std::function<void()> failedToShow;  // interstitials only
    std::function<void()> closed;
};

class IBannerView {
public:
    virtual ~IBannerView() = default;  // destroys the banner
    virtual void Load() = 0;           // a default request
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;  // destroys the advert
    virtual void Load() = 0;               // a default request
    virtual void Show() = 0;
    virtual bool IsLoaded() const = 0;
};

class IAdClient {
public:
    virtual ~IAdClient() = default;
    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<IBannerView> CreateBanner(std::string_view unitId, BannerSize size,
                                                      BannerPosition position, AdEvents events) = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(std::string_view unitId, AdEvents events) = 0;
    // Runs the action on the main thread in a later frame.
    virtual void RunOnMainThread(std::function<void()> action) = 0;
};

}  // namespace Varnholt
