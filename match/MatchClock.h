#pragma once
// The match clock and each side's think time, with their texts for the finish screen. Steps
// by the fixed frame time like every game timer, so it runs slow when frames are slow.
#include <string>

#include "match/MatchTimer.h"

namespace Varnholt {

struct MatchClock {
    bool clockRunning = false;
    float clockSeconds = 0;
    int clockMinutes = 0;
    int clockHours = 0;
    MatchTimer clockRefreshTimer{0.25f};  // how often the HUD clock is redrawn

    bool leftThinking = false;
    bool rightThinking = false;
    float leftThinkTime = 0;
    float rightThinkTime = 0;

    // Clock and think times to 0, nothing running.
    void Reset();
    // One frame of the clock while it runs: true when the HUD clock is due a refresh. The
    // carries stop once the match is decided (one carry per frame, the fraction beyond 60 s
    // dropped).
    bool StepClock(float dt, bool matchOver);
    // The clock as the HUD is sent it: the minutes' carry into the hours waits for the frame
    // after the seconds' carry, so minutes of 60 are shown as the next hour.
    struct Reading {
        int hours;
        int minutes;
        float seconds;
    };
    Reading HudReading() const;
    // One frame of think time: the left side's when it thinks, else the right side's.
    void StepThinkTime(float dt);

    int GetGameTimeInSeconds() const;
    // "mm:ss" below an hour, else "h:mm:ss".
    std::string GetGameTimeGUI() const;
    std::string GetPlayersThinkTime(bool rightSide) const;
};

}  // namespace Varnholt
