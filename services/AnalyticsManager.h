#pragma once
// The game's analytics events: a single-player win or defeat, every two-player match, and
// leaving the application, each with a fixed set of parameters read from the game state
// when it is sent. The four parameter lists are built once with their keys in the order
// they go out; every send overwrites all of its list's values first, so the placeholders
// never leave. Without a client the events go nowhere.
#include <memory>

#include "core/IAnalyticsManager.h"
#include "engine/Node.h"
#include "services/IAnalyticsClient.h"

namespace Varnholt {

class AnalyticsManager final : public Engine::Component, public IAnalyticsManager {
public:
    // The latest created becomes the instance; it is cleared when that one goes.
    AnalyticsManager();
    ~AnalyticsManager() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AnalyticsManager>(); }

    void Connect(IAnalyticsClient* client) { client_ = client; }
    static AnalyticsManager* Instance() { return instance_; }
    static void Reset() { instance_ = nullptr; }

    // seconds: the match time in whole seconds.
    void ReportSinglePlayerWinEvent(int seconds) override;
    void ReportSinglePlayerLoseEvent(int seconds) override;
    void ReportMultiPlayerGameEvent(int seconds) override;
    void ReportEventOnAppQuit() override;
    // Entry points kept for their callers; they send nothing.
    void SendUserSignInSocial() override {}
    void FillAnalWithGameplayData() override {}

    // The preview index as seconds: 0, 1, 3, 5, and 10 for any other index.
    static int PreviewSeconds(int previewIndex);

    AnalyticsParams singleplayerWinParams;
    AnalyticsParams singleplayerLoseParams;
    AnalyticsParams multiplayerGameParams;
    AnalyticsParams appQuitParams;

private:
    void FillGameParams(AnalyticsParams& params, int seconds) const;
    void Send(const char* event, const AnalyticsParams& params);

    IAnalyticsClient* client_ = nullptr;
    static inline AnalyticsManager* instance_ = nullptr;
};

}  // namespace Varnholt
