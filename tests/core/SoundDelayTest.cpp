/*
 * Exercises a count stored as a pair: a key in Delay() and the count plus that key in Value(), so
 * the count comes back as value minus key. Pairs enter either ready-made through FromStored or by
 * construction and Increment, which draw the key from Engine::Random. The tests script those draws
 * where they need exact pairs, and otherwise check only what holds for every key.
 */
#include "core/SoundDelay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Random.h"

namespace Varnholt {
namespace {

TEST(SoundDelayTest, StoredPairsReadAsValueMinusKey) {
    struct Case {
        std::int32_t delay, value, count;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "0"},
        {12, 15, 3, "3"},
        {-5, 10, 15, "15"},
        {7, 2, -5, "-5"},  // nothing clamps a negative count
        // The sums wrap in 32 bits, and the count still comes back exact.
        {-400, std::numeric_limits<std::int32_t>::max() - 400, std::numeric_limits<std::int32_t>::max(),
         "2147483647"},
        {300, std::numeric_limits<std::int32_t>::min() + 299, std::numeric_limits<std::int32_t>::max(),
         "2147483647"},
    };
    for (const Case& c : cases) {
        const SoundDelay d = SoundDelay::FromStored(c.delay, c.value);
        EXPECT_EQ(d.GetValue(), c.count) << c.delay << "/" << c.value;
        EXPECT_EQ(d.ToString(), c.text);
    }
}

TEST(SoundDelayTest, IncrementCountsUpUnderAFreshKey) {
    Engine::Random::ScriptInts({-123, 321});
    // The default pair takes no draw, so the first scripted key goes to this step: count 1 is
    // stored as 1 + -123 = -122.
    const SoundDelay one = SoundDelay::Increment(SoundDelay{});
    EXPECT_EQ(one.Delay(), -123);
    EXPECT_EQ(one.Value(), -122);
    const SoundDelay two = SoundDelay::Increment(one);
    EXPECT_EQ(two.Delay(), 321);
    EXPECT_EQ(two.GetValue(), 2);

    // Unscripted keys stay in range, take both signs and change on every step.
    SoundDelay c;
    bool negative = false, positive = false;
    int sameKeyInARow = 0;
    for (int i = 1; i <= 500; ++i) {
        const SoundDelay next = SoundDelay::Increment(c);
        ASSERT_EQ(next.GetValue(), i);
        ASSERT_GE(next.Delay(), -SoundDelay::keyRange);
        ASSERT_LT(next.Delay(), SoundDelay::keyRange);
        negative |= next.Delay() < 0;
        positive |= next.Delay() > 0;
        // Random draws may repeat now and then, so the test allows a few equal neighbours rather
        // than none.
        sameKeyInARow += next.Delay() == c.Delay();
        c = next;
    }
    EXPECT_TRUE(negative && positive);
    EXPECT_LT(sameKeyInARow, 10);
    // The maximum count wraps on one more, like the stored sums.
    EXPECT_EQ(SoundDelay::Increment(SoundDelay(std::numeric_limits<std::int32_t>::max())).GetValue(),
              std::numeric_limits<std::int32_t>::min());
}

TEST(SoundDelayTest, ConstructionMasksTheCount) {
    Engine::Random::ScriptInts({-40});
    // The constructor takes one draw as well: 7 + -40 = -33.
    const SoundDelay d(7);
    EXPECT_EQ(d.Delay(), -40);
    EXPECT_EQ(d.Value(), -33);
    EXPECT_EQ(d.GetValue(), 7);
}

}  // namespace
}  // namespace Varnholt
