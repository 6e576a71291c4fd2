/*
 * Serves draws from the scripted queues first and from a shared xoshiro256** state once the
 * matching queue is empty. Seed, SeedFromEntropy or Reset has to run before the first unscripted
 * draw, because the state starts as all zeros and Next can only turn zeros into zeros. A scripted
 * draw leaves the generator untouched, so it does not shift the sequence that follows.
 */
#include "engine/Random.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace Engine {

std::uint64_t Random::seed_ = 0;
std::uint64_t Random::state_[4] = {};
std::deque<int> Random::ints_;
std::deque<float> Random::floats_;

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must lie between 1 and 63, as shifting a 64-bit value by 64 is undefined; the callers here
// pass 7 and 45.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

// xoshiro256**: our own so one seed gives one game on every standard library.
std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // SplitMix advances x on each call, so the four words differ and cannot all be zero, even for
    // seed 0.
    for (auto& s : state_) s = SplitMix(x);
}

void Random::SeedFromEntropy() {
    std::random_device rd;
    Seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

int Random::Range(int min, int max) {
    if (!ints_.empty()) {
        const int v = ints_.front();
        ints_.pop_front();
        // A script that leaves the range is a broken test, not a draw to pass on.
        if (max > min ? (v < min || v >= max) : v != min)
            throw std::logic_error("scripted integer draw " + std::to_string(v) + " outside [" + std::to_string(min) +
                                   ", " + std::to_string(max) + ")");
        return v;
    }
    if (max <= min) return min;
    // Widened before subtracting: the full int range spans 4294967295, which would overflow an
    // int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // For a span of 10 the limit is 18446744073709551610, a multiple of 10. The six values from
    // there up are drawn again, so each remainder is equally likely.
    do r = Next();
    while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::Range(float min, float max) {
    if (!floats_.empty()) {
        const float v = floats_.front();
        floats_.pop_front();
        if (v < std::min(min, max) || v > std::max(min, max))
            throw std::logic_error("scripted float draw " + std::to_string(v) + " outside [" + std::to_string(min) +
                                   ", " + std::to_string(max) + "]");
        return v;
    }
    // 24 random bits over 2^24 - 1 steps: both ends reachable.
    const float u = static_cast<float>(Next() >> 40) / 16777215.0f;
    return min + (max - min) * u;
}

void Random::ScriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
void Random::ScriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }

void Random::Reset() {
    ints_.clear();
    floats_.clear();
    Seed(0);
}

}  // namespace Engine
