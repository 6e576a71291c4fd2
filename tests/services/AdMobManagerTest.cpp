/*
 * Drives AdMobManager with a local advert client and a clock that moves only when a test steps it,
 * so loading, showing and closing fall in known frames without real waiting. Requests go from the
 * manager to the client; the client's Update brings events back, and the manager then calls the
 * continuation the game was waiting for. AdRun wires these together for most tests. The manager
 * also works through the globals GameState and Engine::Time, so a test sets the flags it depends
 * on before the calls that read them.
 */
#include "services/AdMobManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CallLog.h"
#include "core/GameState.h"
#include "core/IAdContinuations.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "services/LocalAdClient.h"

namespace {
using namespace Varnholt;
using Action = GameConstants::ConfirmAction;
using Outcome = LocalAdClient::ShowOutcome;

// Stands in for the game's side of an advert: each continuation is only logged by name, so a test
// can compare which ones ran, how often and in what order. ExitAppAfterAd therefore does not end
// the test process.
struct RecordingContinuations final : IAdContinuations {
    RecordingContinuations() { log.keepLog = true; }
    void RestartGamePrepare() override { log.Record("RestartGamePrepare"); }
    void QuitToMainPrepare() override { log.Record("QuitToMainPrepare"); }
    void ExitAppAfterAd() override { log.Record("ExitAppAfterAd"); }
    void AllowFadeInNextMenu() override { log.Record("AllowFadeInNextMenu"); }
    CallLog log;
};

struct AdRun {
    // The order matters: logging is on before the first client call, and the manager is connected
    // before Awake and Start use the client. The second of frames at the end lets the client
    // finish starting, so tests begin with one that can load adverts.
    AdRun() {
        client.log.keepLog = true;
        ads.Connect(client, gui);
        ads.Awake();
        ads.Start();
        RunFor(1);  // the client is ready
    }
    // The clock moves before Update so the client sees the new time. The frame number moves last,
    // so everything raised inside Update belongs to the frame being run.
    void Frame() {
        Engine::Time::deltaTime = 1.0f / 30.0f;
        Engine::Time::realtimeSinceStartup += 1.0 / 30.0;
        client.Update();
        ++Engine::Time::frameCount;
    }
    void RunFor(double seconds) {
        // Repeated additions of 1/30 leave rounding errors. The small tolerance in the loop keeps
        // a time a hair below the end from costing an extra frame, so one second is 30 frames.
        const double end = Engine::Time::realtimeSinceStartup + seconds;
        while (Engine::Time::realtimeSinceStartup < end - 1e-9) Frame();
    }
    int Count(const char* call) const { return client.log.Count(call); }

    // The client and the recorder are declared before the manager, so they are still alive while
    // the manager is destroyed.
    LocalAdClient client;
    RecordingContinuations gui;
    AdMobManager ads;
};

TEST(AdMobManagerTest, TheBannerSizeFollowsTheScreenHeightInDensityIndependentUnits) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Row {
        float pixels, dpi;
        BannerSize size;
    };
    // The height is pixels / (dpi / 160). Both limits belong to the smaller size: 400 still gives
    // the small banner and 401 the full one, 720 the full one and 721 the leaderboard. A dpi that
    // is zero, negative, NaN or infinite gives the smallest banner, as does a height that is NaN.
    const Row rows[] = {
        {1080, 480, BannerSize::Banner320x50},       // scale 3, 360 high
        {1600, 320, BannerSize::Leaderboard728x90},  // scale 2, 800 high
        {400, 160, BannerSize::Banner320x50},       {401, 160, BannerSize::FullBanner468x60},
        {720, 160, BannerSize::FullBanner468x60},   {721, 160, BannerSize::Leaderboard728x90},
        {1080, 96, BannerSize::Leaderboard728x90},  // a desktop screen: 1800 high
        {2000, 0, BannerSize::Banner320x50},        // dpi unknown
        {2000, -96, BannerSize::Banner320x50},      {2000, nan, BannerSize::Banner320x50},
        {2000, inf, BannerSize::Banner320x50},      {nan, 160, BannerSize::Banner320x50},
        {0, 0, BannerSize::Banner320x50},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AdMobManager::ChooseBannerSize(r.pixels, r.dpi), r.size) << r.pixels << " px at " << r.dpi;
    // At creation it reads the backend's screen record.
    Engine::Screen::pixelHeight = 1600;
    // 320 / 160 is a scale of 2, so 1600 pixels are 800 units high, above the 720 limit. Both
    // screen values must be in place before the manager is made and woken.
    Engine::Screen::dpi = 320;
    AdMobManager ads;
    ads.Awake();
    EXPECT_EQ(ads.bannerSize, BannerSize::Leaderboard728x90);
    EXPECT_FLOAT_EQ(ads.screenScale, 2);
}

TEST(AdMobManagerTest, TheBannerIsMadeWithItsUnitShownHiddenAndDestroyed) {
    AdRun run;
    // Set after Awake has made its own choice, so the size used does not depend on the screen
    // record.
    run.ads.bannerSize = BannerSize::FullBanner468x60;
    run.ads.ShowBanner();  // none yet: nothing
    EXPECT_EQ(run.Count("ShowBanner"), 0);
    run.ads.RequestBanner();
    EXPECT_EQ(run.client.log.EntriesOf("CreateBanner"),
              std::vector<std::string>{"CreateBanner ca-app-pub-7714250918463025/8021447156 1"});
    run.ads.ShowBanner();
    EXPECT_TRUE(run.client.BannerShown());
    run.ads.HideBanner();
    EXPECT_FALSE(run.client.BannerShown());
    run.ads.RequestBanner();  // replaces the first
    EXPECT_EQ(run.Count("DestroyBanner"), 1);
    // The second destroy belongs to the replacement; the first was the old banner's, made by the
    // repeated request.
    run.ads.DestroyBanner();
    EXPECT_EQ(run.Count("DestroyBanner"), 2);
    EXPECT_EQ(run.ads.BannerView(), nullptr);
    // Long enough for load events still pending at the destroy to come due.
    run.RunFor(2);  // the banners' events change nothing, even late
    EXPECT_EQ(run.client.LiveAdverts(), 0u);
}

TEST(AdMobManagerTest, AnInterstitialLoadsOnceAtATimeAndIsSpentByItsShow) {
    AdRun run;
    run.ads.RequestInterstitial();
    // The flag goes down with the request itself, not when an answer comes.
    EXPECT_FALSE(GameState.interstitialRequestAllowed);
    run.ads.RequestInterstitial();  // one in flight: nothing
    EXPECT_EQ(run.Count("CreateInterstitial"), 1);
    EXPECT_EQ(run.client.log.EntriesOf("CreateInterstitial"),
              std::vector<std::string>{"CreateInterstitial ca-app-pub-7714250918463025/1370264158"});
    // Just short of the load time, so the advert must still be missing; the loop below then steps
    // to the very frame in which it is ready.
    run.RunFor(0.9);
    EXPECT_FALSE(run.ads.IsInterstitialAdLoaded());
    while (!run.ads.IsInterstitialAdLoaded()) run.Frame();
    EXPECT_FALSE(GameState.interstitialRequestAllowed);  // the loaded event reaches the game a frame later
    run.Frame();
    EXPECT_TRUE(GameState.interstitialRequestAllowed);
    // Loaded and not shown: kept, and the flag stays down.
    run.ads.RequestInterstitial();
    EXPECT_EQ(run.Count("CreateInterstitial"), 1);
    EXPECT_FALSE(GameState.interstitialRequestAllowed);
    run.ads.ShowInterstitial(Action::QuitGame);
    // The advert is spent as soon as it is shown, before any closed event, so it cannot be shown
    // twice.
    EXPECT_FALSE(run.ads.IsInterstitialAdLoaded());
    // Covers the short default show and the frame after it, in which the closed event raises the
    // flag again.
    run.RunFor(0.5);
    EXPECT_TRUE(GameState.interstitialRequestAllowed);
    // After the close the next request replaces the spent advert.
    run.ads.RequestInterstitial();
    // Two created and one destroyed leaves a single live advert: the request clears away the spent
    // one.
    EXPECT_EQ(run.Count("CreateInterstitial"), 2);
    EXPECT_EQ(run.Count("DestroyInterstitial"), 1);
}

TEST(AdMobManagerTest, ADestroyedInterstitialsEventsNeverArrive) {
    AdRun run;
    run.ads.RequestInterstitial();
    // Half of the load time, so the advert is destroyed while its load is in flight.
    run.RunFor(0.5);
    run.ads.DestroyInterstitial();
    run.RunFor(2);
    // Only an event from the advert would raise the flag again, and that event must not come, so
    // it stays down after the load time has passed.
    EXPECT_FALSE(GameState.interstitialRequestAllowed);
    EXPECT_FALSE(run.ads.IsInterstitialAdLoaded());
    EXPECT_EQ(run.client.LiveAdverts(), 0u);
}

// The ways a waiting step can be released: one normal close, and five in which the advert is
// missing, fails or is not wanted.
enum class Setup { LoadedThenClosed, NothingLoaded, LoadFailed, FailedToShow, FailedThenClosed, Disabled };

// A step continues at once when there is nothing to wait for, and otherwise by a later event. The
// shown field is also true for adverts that fail to show: the time is noted when a loaded advert
// is sent to the screen, whatever comes of it.
struct ContinuationCase {
    const char* what;
    Setup setup;
    bool atOnce;  // in the show call itself
    bool shown;   // lastInterstitialTime set
};

const ContinuationCase kContinuations[] = {
    {"loaded then closed", Setup::LoadedThenClosed, false, true},
    {"nothing loaded", Setup::NothingLoaded, true, false},
    {"the load failed", Setup::LoadFailed, true, false},
    {"failed to show", Setup::FailedToShow, false, true},
    {"failed to show, then closed", Setup::FailedThenClosed, false, true},
    {"adverts disabled", Setup::Disabled, true, false},
};

struct ActionCase {
    Action action;
    std::vector<std::string> calls;
};

// Compared as whole lists, so the fade-in must come after its prepare call, and the exit must come
// without one.
const ActionCase kActions[] = {
    {Action::RestartGame, {"RestartGamePrepare", "AllowFadeInNextMenu"}},
    {Action::QuitGame, {"QuitToMainPrepare", "AllowFadeInNextMenu"}},
    {Action::ExitGame, {"ExitAppAfterAd"}},
};

// Six setups with three actions make 18 runs, each with a fresh manager and reset game state.
TEST(AdMobManagerTest, EveryWayAnInterstitialEndsContinuesTheWaitingStepExactlyOnce) {
    for (const ContinuationCase& c : kContinuations)
        for (const ActionCase& a : kActions) {
            SCOPED_TRACE(std::string(c.what) + ", action " + std::to_string(static_cast<int>(a.action)));
            GameState.Reset();
            // Far from zero, so a noted time cannot be mistaken for none. With 1 s of startup and
            // 1.5 s of loading the show falls at 202.9, where truncation gives 202 and rounding
            // would give 203.
            Engine::Time::realtimeSinceStartup = 200.4;
            AdRun run;
            if (c.setup == Setup::LoadFailed) run.client.script.loadOutcomes = {false};
            if (c.setup == Setup::FailedToShow) run.client.script.showOutcomes = {Outcome::FailToShow};
            if (c.setup == Setup::FailedThenClosed) run.client.script.showOutcomes = {Outcome::FailThenClose};
            run.client.script.showSeconds = 5;
            // Set after AdRun has started, so the client is running and it is the manager that
            // must hold back.
            GameState.adsDisabled = c.setup == Setup::Disabled;
            if (c.setup != Setup::NothingLoaded) run.ads.RequestInterstitial();
            run.RunFor(1.5);
            const double shownAt = Engine::Time::realtimeSinceStartup;
            // Taken just before the show, so the disabled case can prove that the show added no
            // client call.
            const long clientCalls = run.client.log.Total();
            run.ads.ShowInterstitial(a.action);
            if (c.atOnce) {
                EXPECT_EQ(run.gui.log.Entries(), a.calls);
            } else {
                EXPECT_TRUE(run.gui.log.Entries().empty());
            }
            // With adverts that last 5 s, 4.5 s is still too early for the close. The other setups
            // need only a few frames.
            run.RunFor(c.setup == Setup::LoadedThenClosed ? 4.5 : 0.5);
            if (c.setup == Setup::LoadedThenClosed) {
                EXPECT_TRUE(run.gui.log.Entries().empty()) << "closes after 5 s";
            }
            // Well past the close. A second continuation, such as one for the failure and another
            // for the close that follows it, would show up as extra entries.
            run.RunFor(6);
            EXPECT_EQ(run.gui.log.Entries(), a.calls);
            EXPECT_EQ(GameState.lastInterstitialTime, c.shown ? static_cast<int>(std::trunc(shownAt)) : 0);
            if (c.setup == Setup::Disabled) {
                EXPECT_EQ(run.client.log.Total(), clientCalls);
            }
            if (c.setup != Setup::Disabled && c.setup != Setup::NothingLoaded) {
                // A failed load or show must raise the flag too, or no further interstitial could
                // be requested. Setups that never create an advert are left out.
                EXPECT_TRUE(GameState.interstitialRequestAllowed);
            }
        }
}

// The local client with its interstitials' closed events watched: which frame each came in,
// and whether the game's continuation ran inside one.
struct WatchedClient final : IAdClient, IAdContinuations {
    void SetPauseOnBackground(bool pause) override { inner.SetPauseOnBackground(pause); }
    void SetRequestConfiguration(const AdRequestConfiguration& c) override {
        inner.SetRequestConfiguration(c);
    }
    void Initialize(std::function<void()> done) override { inner.Initialize(std::move(done)); }
    std::unique_ptr<IBannerView> CreateBanner(std::string_view unit, BannerSize size, BannerPosition at,
                                              AdEvents events) override {
        return inner.CreateBanner(unit, size, at, std::move(events));
    }
    std::unique_ptr<IInterstitialAd> CreateInterstitial(std::string_view unit, AdEvents events) override {
        // The manager's own handler is moved into the wrapper before the wrapper takes its place.
        // It runs between the two changes of the flag, so a continuation called directly from it
        // would find inClosedEvent true.
        events.closed = [this, closed = std::move(events.closed)] {
            closedFrame = Engine::Time::frameCount;
            inClosedEvent = true;
            // Calling an empty std::function would throw, and an event may have no handler.
            if (closed) closed();
            inClosedEvent = false;
        };
        return inner.CreateInterstitial(unit, std::move(events));
    }
    void RunOnMainThread(std::function<void()> action) override { inner.RunOnMainThread(std::move(action)); }

    void RestartGamePrepare() override { Continued(); }
    void QuitToMainPrepare() override { Continued(); }
    void ExitAppAfterAd() override { Continued(); }
    // Not counted: it follows a prepare call within the same step and would make one continuation
    // look like two.
    void AllowFadeInNextMenu() override {}
    void Continued() {
        ++continuations;
        continuedFrame = Engine::Time::frameCount;
        continuedInEvent = inClosedEvent;
    }

    LocalAdClient inner;
    bool inClosedEvent = false, continuedInEvent = false;
    std::uint64_t closedFrame = 0, continuedFrame = 0;
    int continuations = 0;
};

TEST(AdMobManagerTest, AClosedAdvertsContinuationArrivesInALaterFrameNotInsideTheEvent) {
    WatchedClient client;
    AdMobManager ads;
    // The one object plays both parts, client and game, so it sees the closed event and the
    // continuation on the same frame count.
    ads.Connect(client, client);
    ads.Awake();
    ads.Start();
    const auto frame = [&] {
        Engine::Time::deltaTime = 1.0f / 30.0f;
        Engine::Time::realtimeSinceStartup += 1.0 / 30.0;
        client.inner.Update();
        ++Engine::Time::frameCount;
    };
    for (int i = 0; i < 30; ++i) frame();
    ads.RequestInterstitial();
    for (int i = 0; i < 45; ++i) frame();
    ASSERT_TRUE(ads.IsInterstitialAdLoaded());
    ads.ShowInterstitial(Action::RestartGame);
    // Ten frames at most, and it stops at the first continuation, so a step that never comes fails
    // the assertion below and does not hang the test.
    for (int i = 0; i < 10 && client.continuations == 0; ++i) frame();
    ASSERT_EQ(client.continuations, 1);
    EXPECT_FALSE(client.continuedInEvent);
    // Stricter than the check above: a continuation run after the event but in the same frame
    // would pass that one and fail here.
    EXPECT_GT(client.continuedFrame, client.closedFrame);
}

TEST(AdMobManagerTest, WithAdvertsDisabledNothingIsCreatedShownHiddenOrDestroyed) {
    // Set before AdRun, so Awake and Start already run with adverts off. The client calls of the
    // startup are cleared from the log below, and only what follows counts.
    GameState.adsDisabled = true;
    AdRun run;
    run.client.log.Clear();
    run.ads.RequestBanner();
    run.ads.ShowBanner();
    run.ads.HideBanner();
    run.ads.RequestInterstitial();
    run.RunFor(2);
    run.ads.ShowInterstitial(Action::RestartGame);
    run.ads.DestroyInterstitial();
    run.ads.DestroyBanner();
    run.RunFor(1);
    EXPECT_EQ(run.client.log.Total(), 0);
    // A request refused because adverts are off must not lower the flag, since no event would come
    // to raise it.
    EXPECT_TRUE(GameState.interstitialRequestAllowed);
}

}  // namespace
