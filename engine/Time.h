#pragma once
// The three clocks: the fixed step every game timer uses, the measured duration of the last
// frame, and the real time since start. The backend writes them once per frame; the
// headless backend lets tests inject them.
#include <cstdint>

namespace Engine {

struct Time {
    static constexpr float kDefaultFixedStep = 1.0f / 30.0f;

    static inline float fixedStep = kDefaultFixedStep;  // seconds per frame for game timers
    static inline float deltaTime = kDefaultFixedStep;  // measured duration of the last frame
    static inline double realtimeSinceStartup = 0.0;    // seconds since the loop started
    static inline std::uint64_t frameCount = 0;         // frames completed

    static void Reset() {
        fixedStep = kDefaultFixedStep;
        deltaTime = kDefaultFixedStep;
        realtimeSinceStartup = 0.0;
        frameCount = 0;
    }
};

}  // namespace Engine
