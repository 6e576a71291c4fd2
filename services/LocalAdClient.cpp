/*
 * Imitates an advert network with a call log and two queues. Creating an advert registers it under
 * a number; its load and show calls queue events stamped with that number, a due time and the
 * current frame, and Step later runs the callbacks the game supplied. Main-thread hand-offs wait
 * in a second queue, which goes first in each step. Queued events refer into the advert that asked
 * for them, so destroying an advert also removes its entries.
 */
#include "services/LocalAdClient.h"

#include "engine/Time.h"

namespace Varnholt {

// What both kinds of advert hold; going, it takes its undelivered events with it.
struct LocalAdClient::Advert {
    Advert(LocalAdClient& owner, AdEvents adEvents, const char* kind, const char* destroyName)
        : client(owner),
          clientAlive(owner.alive_),
          events(std::move(adEvents)),
          destroyCall(destroyName),
          id(owner.Register(kind)) {}
    ~Advert() {
        if (clientAlive.expired()) return;  // the client went first
        client.log.Record(destroyCall);
        client.Forget(id);
    }
    bool ClientAlive() const { return !clientAlive.expired(); }

    LocalAdClient& client;
    // Expires together with the client's alive_. The bare reference above cannot tell that the
    // client has gone, so destructors must check this before they touch it.
    std::weak_ptr<bool> clientAlive;
    AdEvents events;
    const char* destroyCall;
    int id;
    bool loaded = false;
};

class LocalAdClient::Banner final : public IBannerView {
public:
    Banner(LocalAdClient& client, AdEvents events)
        : ad_(client, std::move(events), "banner", "DestroyBanner") {}
    ~Banner() override {
        if (ad_.ClientAlive()) ad_.client.bannerShown_ = false;
    }
    void Load() override { ad_.client.Load(ad_.id, ad_.loaded, ad_.events); }
    void Show() override {
        ad_.client.log.Record("ShowBanner");
        ad_.client.bannerShown_ = true;
    }
    void Hide() override {
        ad_.client.log.Record("HideBanner");
        ad_.client.bannerShown_ = false;
    }

private:
    Advert ad_;
};

class LocalAdClient::Interstitial final : public IInterstitialAd {
public:
    Interstitial(LocalAdClient& client, AdEvents events)
        : ad_(client, std::move(events), "interstitial", "DestroyInterstitial") {}
    void Load() override { ad_.client.Load(ad_.id, ad_.loaded, ad_.events); }
    void Show() override { ad_.client.ShowInterstitial(ad_.id, ad_.loaded, ad_.events); }
    bool IsLoaded() const override { return ad_.loaded; }

private:
    Advert ad_;
};

LocalAdClient::~LocalAdClient() = default;

void LocalAdClient::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    log.Record("SetRequestConfiguration", static_cast<int>(configuration.childDirected),
               configuration.testDevices.size());
}

void LocalAdClient::Initialize(std::function<void()> done) {
    log.Record("Initialize");
    // Advert 0 stands for no advert, as ids start at 1, so destroying an advert never drops this
    // event.
    Raise(0, script.initSeconds, std::move(done));
}

std::unique_ptr<IBannerView> LocalAdClient::CreateBanner(std::string_view unitId, BannerSize size,
                                                         BannerPosition, AdEvents events) {
    log.Record("CreateBanner", unitId, static_cast<int>(size));
    return std::make_unique<Banner>(*this, std::move(events));
}

std::unique_ptr<IInterstitialAd> LocalAdClient::CreateInterstitial(std::string_view unitId, AdEvents events) {
    log.Record("CreateInterstitial", unitId);
    return std::make_unique<Interstitial>(*this, std::move(events));
}

void LocalAdClient::RunOnMainThread(std::function<void()> action) {
    handoffs_.push_back({0, Engine::Time::frameCount, 0, std::move(action)});
}

int LocalAdClient::Register(const char* kind) {
    live_.emplace(nextId_, kind);
    return nextId_++;
}

void LocalAdClient::Forget(int advert) {
    live_.erase(advert);
    std::erase_if(events_, [advert](const Timed& t) { return t.advert == advert; });
}

// Notes the frame as well as the time, so even a delay of 0 waits: raised in frame 10, an event
// runs in frame 11 at the earliest.
void LocalAdClient::Raise(int advert, double delay, std::function<void()> run) {
    events_.push_back(
        {Engine::Time::realtimeSinceStartup + delay, Engine::Time::frameCount, advert, std::move(run)});
}

void LocalAdClient::Load(int advert, bool& loaded, const AdEvents& events) {
    log.Record("Load", live_.count(advert) ? live_.at(advert) : "?");
    // Banners and interstitials draw on the same list in the order of their calls: with {false},
    // the first load of either kind fails and the second succeeds.
    const bool succeeds = loads_ < script.loadOutcomes.size() ? script.loadOutcomes[loads_] : true;
    ++loads_;
    loaded = false;
    // loaded and events are references into the advert and must outlive this entry; Forget and the
    // live_ check in Step see to that.
    Raise(advert, script.loadSeconds, [&loaded, &events, succeeds] {
        loaded = succeeds;
        const auto& event = succeeds ? events.loaded : events.failedToLoad;
        if (event) event();
    });
}

void LocalAdClient::ShowInterstitial(int advert, bool& loaded, const AdEvents& events) {
    log.Record("ShowInterstitial");
    // A show without a loaded advert uses up no scripted outcome, as shows_ is not advanced.
    if (!loaded) {
        Raise(advert, 0, [&events] {
            if (events.failedToShow) events.failedToShow();
        });
        return;
    }
    loaded = false;  // shown once, then spent
    const ShowOutcome outcome =
        shows_ < script.showOutcomes.size() ? script.showOutcomes[shows_] : ShowOutcome::Close;
    ++shows_;
    // FailThenClose runs on to the closed event below, so it raises both endings.
    if (outcome != ShowOutcome::Close) {
        Raise(advert, 0, [&events] {
            if (events.failedToShow) events.failedToShow();
        });
        if (outcome == ShowOutcome::FailToShow) return;
    } else {
        Raise(advert, 0, [&events] {
            if (events.opening) events.opening();
        });
    }
    // With showSeconds at 0 this falls due together with the opening event, and comes after it
    // because the queue keeps its order.
    Raise(advert, script.showSeconds, [&events] {
        if (events.closed) events.closed();
    });
}

void LocalAdClient::Step() {
    if (events_.empty() && handoffs_.empty()) return;
    const std::uint64_t frame = Engine::Time::frameCount;
    const double now = Engine::Time::realtimeSinceStartup;
    // Takes the due entries of list into ready_ in their order; what runs may add more.
    const auto take = [this](std::vector<Timed>& list, auto due) {
        ready_.clear();
        std::size_t kept = 0;
        // Closes the gaps in place: of A, B, C with only B due, A stays, C moves to slot 1 and B
        // goes to ready_.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (due(list[i]))
                ready_.push_back(std::move(list[i]));
            else if (kept++ != i)
                list[kept - 1] = std::move(list[i]);
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    };
    take(handoffs_, [frame](const Timed& t) { return t.frame < frame; });
    // The batch moves into a local first, so a callback that queues more adds to the member lists
    // and not to the one being walked.
    std::vector<Timed> actions = std::move(ready_);
    for (Timed& t : actions)
        if (t.run) t.run();
    actions.clear();
    ready_ = std::move(actions);  // keeps the capacity
    take(events_, [frame, now](const Timed& t) { return t.frame < frame && now >= t.due; });
    std::vector<Timed> due = std::move(ready_);
    for (Timed& t : due)
        // An advert destroyed by an earlier event of this step takes its events with it.
        if (t.run && (t.advert == 0 || live_.count(t.advert))) t.run();
    due.clear();
    ready_ = std::move(due);
}

}  // namespace Varnholt
