#pragma once
// The countdown timers that pace a match, and the game-speed table that sets their
// durations. A timer steps by the fixed frame time, in single precision on purpose: the
// frame on which a timer expires (a 0.3 s timer at 1/30 s runs out on the 10th step, not the 9th)
// depends on the float rounding, and the match's pacing is tuned to it.
namespace Varnholt {

struct MatchTimer {
    bool active = false;
    float remaining = 0;
    float duration = 0;

    MatchTimer() = default;
    explicit MatchTimer(float seconds) : remaining(seconds), duration(seconds) {}

    void Start() {
        active = true;
        remaining = duration;
    }
    // Stopped with the remaining time back at the duration.
    void Stop() {
        active = false;
        remaining = duration;
    }
    // One frame: true when the timer expired in this step (it is then stopped and reset,
    // so the caller's expiry action may start it again).
    bool Step(float dt) {
        if (!active) return false;
        remaining -= dt;
        if (remaining > 0) return false;
        Stop();
        return true;
    }
};

// The five durations that follow the game-speed setting.
struct GameSpeedDurations {
    float turnStart;
    float aiThink;
    float match;
    float miss;
    float fight;
};

// Durations before the settings first set a speed.
inline constexpr GameSpeedDurations kConstructorDurations{1.0f, 0.5f, 2.0f, 2.0f, 1.0f};

// Speeds 0..3; any other value acts as 0.
constexpr GameSpeedDurations GameSpeedRow(int speed) {
    constexpr GameSpeedDurations rows[4] = {
        {0.3f, 1.0f, 2.0f, 2.0f, 2.0f},
        {0.4f, 1.5f, 2.6f, 2.0f, 2.4f},
        {0.3f, 0.8f, 1.8f, 1.5f, 1.6f},
        {0.2f, 0.2f, 1.0f, 1.0f, 0.8f},
    };
    return rows[(speed >= 0 && speed < 4) ? speed : 0];
}

}  // namespace Varnholt
