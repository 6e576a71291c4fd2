#pragma once
// The calls the menus and the online part make into the analytics events. Implemented in
// services/. seconds is the match time in whole seconds.
namespace Varnholt {

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    virtual void ReportSinglePlayerWinEvent(int seconds) = 0;
    virtual void ReportSinglePlayerLoseEvent(int seconds) = 0;
    virtual void ReportMultiPlayerGameEvent(int seconds) = 0;
    virtual void ReportEventOnAppQuit() = 0;
    virtual void SendUserSignInSocial() = 0;
    virtual void FillAnalWithGameplayData() = 0;
};

}  // namespace Varnholt
