#pragma once
// The advertising service of a desktop game: no advert network is contacted and nothing
// is shown. Adverts load an empty advert and "show" it without drawing, so the whole
// advert flow (the banner's life, the interstitial spacing, the fader's hold and every
// continuation) runs in every game. The unit ids are recorded, never used.
//
// It steps on the engine's measured clock (its Update): events come after the delays of
// its script, in a later frame than what caused them, and main-thread hand-offs run in a
// later frame than they were handed over. A shown interstitial no longer counts as loaded;
// each show ends in one closed or one failed-to-show (unless a test scripts a faulty
// service); a destroyed advert's pending events are dropped. Draws nothing from the shared
// generator and allocates nothing in a frame with nothing pending.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CallLog.h"
#include "engine/Node.h"
#include "services/IAdClient.h"

namespace Varnholt {

class LocalAdClient final : public Engine::Component, public IAdClient {
public:
    enum class ShowOutcome { Close, FailToShow, FailThenClose };
    // What tests change; the defaults are what the game runs with.
    struct Script {
        double initSeconds = 0.5;
        double loadSeconds = 1.0;
        double showSeconds = 0;                 // an empty advert closes at once
        std::vector<bool> loadOutcomes;         // taken in order; when used up, loads succeed
        std::vector<ShowOutcome> showOutcomes;  // taken in order; when used up, shows close
    };

    LocalAdClient() { log.keepLog = false; }
    ~LocalAdClient() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LocalAdClient>(); }

    void SetPauseOnBackground(bool pause) override { log.Record("SetPauseOnBackground", pause); }
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Initialize(std::function<void()> done) override;
    std::unique_ptr<IBannerView> CreateBanner(std::string_view unitId, BannerSize size,
                                              BannerPosition position, AdEvents events) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(std::string_view unitId, AdEvents events) override;
    void RunOnMainThread(std::function<void()> action) override;

    void Update() override { Step(); }
    // Runs the hand-offs of earlier frames, then raises the events that are due.
    void Step();

    bool BannerShown() const { return bannerShown_; }
    std::size_t LiveAdverts() const { return live_.size(); }

    Script script;
    CallLog log;  // what the game asked, with arguments when log.keepLog is set

private:
    struct Advert;
    class Banner;
    class Interstitial;
    struct Timed {
        double due;
        std::uint64_t frame;
        int advert;  // 0: the client itself
        std::function<void()> run;
    };
    int Register(const char* kind);
    void Forget(int advert);
    void Raise(int advert, double delay, std::function<void()> run);
    void Load(int advert, bool& loaded, const AdEvents& events);
    void ShowInterstitial(int advert, bool& loaded, const AdEvents& events);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<int, const char*> live_;
    int nextId_ = 1;
    std::size_t loads_ = 0;
    std::size_t shows_ = 0;
    bool bannerShown_ = false;
    std::vector<Timed> events_;
    std::vector<Timed> handoffs_;
    std::vector<Timed> ready_;  // scratch of Step, kept for its capacity
};

}  // namespace Varnholt
