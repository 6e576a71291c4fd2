#pragma once
// Stand-in for the analytics events while none are built: it sends nothing and only
// records what it was asked.
#include "core/CallLog.h"
#include "core/IAnalyticsManager.h"

namespace Varnholt {

class RecordingAnalyticsManager final : public IAnalyticsManager {
public:
    void ReportSinglePlayerWinEvent(int seconds) override;
    void ReportSinglePlayerLoseEvent(int seconds) override;
    void ReportMultiPlayerGameEvent(int seconds) override;
    void ReportEventOnAppQuit() override;
    void SendUserSignInSocial() override;
    void FillAnalWithGameplayData() override;

    CallLog log;
};

}  // namespace Varnholt
