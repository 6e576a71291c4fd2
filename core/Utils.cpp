/*
 * Small helpers for stepping indices and settings, angles, number text, frame rate and reusable
 * waits. The stepping, angle and text helpers depend only on their arguments, while UpdateFps and
 * WaitCache carry state from call to call.
 */
#include "core/Utils.h"

#include <array>
#include <cmath>

#include "core/GameConstants.h"
#include "engine/Time.h"

namespace Varnholt {

// Wraps once only, so index must already lie in 0 to count - 1; with count 5, index 4 gives 0.
int Utils::NextCyclic(int index, int count) { return index + 1 >= count ? index + 1 - count : index + 1; }

int Utils::PrevCyclic(int index, int count) { return index - 1 < 0 ? index + count - 1 : index - 1; }

int Utils::IncrementClamped(int value, int min, int max) {
    // A value below the range lands on min itself, without a further step.
    if (value < min) return min;
    return value < max ? value + 1 : max;
}

int Utils::DecrementClamped(int value, int min, int max) {
    if (value > max) return max;
    return value > min ? value - 1 : min;
}

float Utils::AngleTo(Engine::Vec3 from, Engine::Vec3 to) {
    // Converts radians to degrees; a target straight below gives -90, which becomes 270.
    float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    return angle;
}

double Utils::UpdateFps() {
    // Counts one frame per call, so it belongs exactly once in each frame; between updates the
    // previous reading is returned.
    fpsFrames += 1;
    fpsElapsed += Engine::Time::deltaTime;
    const double period = 1.0 / fpsUpdateRate;
    if (fpsElapsed > period) {
        fpsValue = fpsFrames / fpsElapsed;
        fpsFrames = 0;
        fpsElapsed -= period;
    }
    return fpsValue;
}

std::string Utils::SignedNumberText(int n) {
    return n > 0 ? std::string(GameConstants::plusSign) + std::to_string(n) : std::to_string(n);
}

std::string Utils::RomanNumeral(int n) {
    static constexpr std::array<const char*, 24> numerals = {
        "I.",   "II.",   "III.",   "IV.",  "V.",   "VI.",   "VII.",   "VIII.", "IX.",  "X.",    "XI.",   "XII.",
        "XIII.", "XIV.", "XV.",    "XVI.", "XVII.", "XVIII.", "XIX.", "XX.",   "XXI.", "XXII.", "XXIII.", "XXIV."};
    return n >= 1 && n <= 24 ? numerals[static_cast<std::size_t>(n - 1)] : std::string();
}

const Engine::WaitForSeconds& WaitCache::ForSeconds(float seconds) {
    // An existing entry for the same duration is kept and returned.
    auto [it, inserted] = waits.try_emplace(seconds, Engine::WaitForSeconds{seconds});
    return it->second;
}

}  // namespace Varnholt
