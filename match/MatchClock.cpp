/*
 * Adds up frame times into a match clock and a think time for each side, and turns both into text.
 * The caller steps them once per frame, sends HudReading on when StepClock asks for it, and sets
 * the running and thinking flags itself; only Reset clears them here.
 */
#include "match/MatchClock.h"

#include <cstdio>

namespace Varnholt {

void MatchClock::Reset() {
    clockRunning = false;
    clockSeconds = 0;
    clockMinutes = 0;
    clockHours = 0;
    clockRefreshTimer.Stop();
    leftThinking = false;
    rightThinking = false;
    leftThinkTime = 0;
    rightThinkTime = 0;
}

bool MatchClock::StepClock(float dt, bool matchOver) {
    if (!clockRunning) return false;
    clockSeconds += dt;
    bool refresh = false;
    clockRefreshTimer.remaining -= dt;
    // The refresh timer is counted by hand and never started, so it runs only along with the
    // clock.
    if (clockRefreshTimer.remaining <= 0) {
        clockRefreshTimer.remaining = clockRefreshTimer.duration;
        refresh = true;
    }
    // The seconds carry before the caller sends the refresh of this frame, so it never sends
    // 60 seconds; the minutes carry only in the next frame, which HudReading covers.
    if (!matchOver) {
        if (clockSeconds >= 60) {
            clockSeconds = 0;
            clockMinutes += 1;
        } else if (clockMinutes >= 60) {
            clockMinutes = 0;
            clockHours += 1;
        }
    }
    return refresh;
}

MatchClock::Reading MatchClock::HudReading() const {
    // For example, 0 hours and 60 minutes read as 1 hour and 0 minutes.
    return {clockHours + clockMinutes / 60, clockMinutes % 60, clockSeconds};
}

void MatchClock::StepThinkTime(float dt) {
    if (leftThinking)
        leftThinkTime += dt;
    else if (rightThinking)
        rightThinkTime += dt;
}

int MatchClock::GetGameTimeInSeconds() const {
    // Fractions are cut off: 1 h, 2 min and 3.9 s give 3723.
    return clockHours * 3600 + clockMinutes * 60 + static_cast<int>(clockSeconds);
}

std::string MatchClock::GetGameTimeGUI() const {
    char buf[48];
    const int seconds = static_cast<int>(clockSeconds);
    if (clockHours <= 0)
        std::snprintf(buf, sizeof buf, "%02d:%02d", clockMinutes, seconds);
    else
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", clockHours, clockMinutes, seconds);
    return buf;
}

std::string MatchClock::GetPlayersThinkTime(bool rightSide) const {
    // For example, 3725.8 s become 3725 and read "1:02:05".
    const int t = static_cast<int>(rightSide ? rightThinkTime : leftThinkTime);
    char buf[48];
    if (t < 3600)
        std::snprintf(buf, sizeof buf, "%02d:%02d", t / 60, t % 60);
    else
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t / 3600, (t / 60) % 60, t % 60);
    return buf;
}

}  // namespace Varnholt
