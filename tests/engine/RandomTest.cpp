/*
 * Exercises the random source and the scheduler through their public calls. Random is used without
 * an object, so seeds and scripted values are shared state that outlasts one call; tests that need
 * known numbers seed or script first and draw afterwards. Scheduler tests own their instance and
 * move time by hand with Step.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Scheduler.h"

namespace {
using Engine::Random;

TEST(RandomTest, IntegerRangeExcludesMaxAndEmptyRangeGivesMin) {
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawLast |= v == 6;
    }
    EXPECT_TRUE(sawMin && sawLast);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range counts as empty too and gives its first argument, not the smaller one.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeIsClosed) {
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(0.0f, 0.1666f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 0.1666f);
    }
}

TEST(RandomTest, FloatRangeAwayFromZero) {
    const struct {
        float min, max;
    } cases[] = {{2.0f, 3.0f}, {-1.5f, -0.5f}, {-4.0f, 4.0f}};
    for (const auto& c : cases) {
        float lo = c.max, hi = c.min;
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LE(v, c.max) << c.min << ".." << c.max;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Spread over the whole range, not squeezed towards one end.
        const float tenth = (c.max - c.min) / 10;
        // For -4..4 a tenth is 0.8, so 2000 draws must reach below -3.2 and above 3.2.
        EXPECT_LT(lo, c.min + tenth) << c.min << ".." << c.max;
        EXPECT_GT(hi, c.max - tenth) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, OneSeedOneSequence) {
    Random::Seed(42);
    int a[8];
    for (int& v : a) v = Random::Range(0, 1000);
    Random::Seed(42);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000), v);
}

TEST(RandomTest, ScriptedDrawsComeFirstAndMustFitTheRange) {
    Random::ScriptInts({2, 0});
    Random::ScriptFloats({0.5f});
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.5f);
    EXPECT_EQ(Random::Range(0, 3), 0);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    // The upper end is excluded, so a scripted 3 does not fit 0..3 and throws instead of being
    // clamped.
    Random::ScriptInts({3});
    EXPECT_THROW(Random::Range(0, 3), std::logic_error);
}

TEST(SchedulerTest, WaitsRunOnceInOrderWhenDue) {
    Engine::Scheduler s;
    std::vector<int> ran;
    s.After(0.2f, [&] { ran.push_back(2); });
    s.After(0.1f, [&] { ran.push_back(1); });
    const auto cancelled = s.After(0.1f, [&] { ran.push_back(99); });
    s.Cancel(cancelled);
    s.After(0.1f, [&] { s.After(0.05f, [&] { ran.push_back(3); }); });  // rescheduling from a callback
    // Three steps reach 0.1 s. The callback run there asks for 0.05 s more, due near 0.15 s, hence
    // 3 lands before 2.
    for (int i = 0; i < 3; ++i) s.Step(1.0f / 30);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    for (int i = 0; i < 4; ++i) s.Step(1.0f / 30);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(s.Pending(), 0u);
}

}  // namespace
