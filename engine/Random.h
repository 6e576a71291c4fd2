#pragma once
// The one shared random generator. The game seeds it from entropy; tests and benchmarks
// pass a seed. A test that needs particular draws scripts them: scripted values are handed
// out, in order, before the generator is asked again.
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace Engine {

class Random {
public:
    // Integer uniform over [min, max); an empty range (max <= min) gives min.
    static int Range(int min, int max);
    // Float uniform over the closed range [min, max].
    static float Range(float min, float max);

    static void Seed(std::uint64_t seed);
    static void SeedFromEntropy();
    static std::uint64_t CurrentSeed() { return seed_; }

    // Scripted draws for tests; integer and float draws have separate queues.
    static void ScriptInts(std::initializer_list<int> values);
    static void ScriptFloats(std::initializer_list<float> values);
    static std::size_t ScriptedLeft() { return ints_.size() + floats_.size(); }

    // Back to the initial state: seed 0 and no script.
    static void Reset();

private:
    static std::uint64_t Next();
    static std::uint64_t seed_;
    static std::uint64_t state_[4];
    static std::deque<int> ints_;
    static std::deque<float> floats_;
};

}  // namespace Engine
