/*
 * Covers the small helpers: stepping an index, the angle between points, number texts, the frame
 * rate meter and the shared wait objects. Most tests run tables through pure functions. The last
 * two touch state that outlives a call: the meter adds up Engine::Time::deltaTime between calls,
 * and WaitCache keeps its objects.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include "engine/Time.h"

namespace {
using Varnholt::Utils;
using Varnholt::WaitCache;

TEST(UtilsTest, CyclicAndClampedSteps) {
    // The function is a column of the table, so both directions share one loop. A count of 1
    // always leads back to index 0.
    const struct {
        int (*fn)(int, int);
        int index, count, expected;
    } cyclic[] = {
        {Utils::NextCyclic, 4, 5, 0}, {Utils::NextCyclic, 1, 5, 2}, {Utils::NextCyclic, 0, 1, 0},
        {Utils::NextCyclic, 0, 5, 1}, {Utils::NextCyclic, 3, 5, 4}, {Utils::PrevCyclic, 0, 3, 2},
        {Utils::PrevCyclic, 2, 3, 1}, {Utils::PrevCyclic, 1, 5, 0}, {Utils::PrevCyclic, 4, 5, 3},
        {Utils::PrevCyclic, 0, 5, 4}, {Utils::PrevCyclic, 0, 1, 0},
    };
    for (auto& c : cyclic) EXPECT_EQ(c.fn(c.index, c.count), c.expected) << c.index << "/" << c.count;

    // The step comes first and the clamp to 0..10 after it: -2 becomes -1 and then 0, and 12
    // becomes 11 and then 10.
    const struct {
        int (*fn)(int, int, int);
        int value, expected;
    } clamped[] = {
        {Utils::IncrementClamped, -2, 0},  {Utils::IncrementClamped, 10, 10}, {Utils::IncrementClamped, 4, 5},
        {Utils::DecrementClamped, 12, 10}, {Utils::DecrementClamped, 0, 0},   {Utils::DecrementClamped, 4, 3},
    };
    for (auto& c : clamped) EXPECT_EQ(c.fn(c.value, 0, 10), c.expected) << c.value;
}

TEST(UtilsTest, AngleToQuadrants) {
    // Angles run counter-clockwise from +x within 0 to 360, so straight down is 270 and not -90.
    // The last row has a z of 5 to show that depth is ignored.
    const struct {
        Engine::Vec3 to;
        float degrees;
    } cases[] = {
        {{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{-1, 0, 0}, 180}, {{0, -1, 0}, 270}, {{1, -1, 5}, 315},
    };
    for (auto& c : cases) EXPECT_NEAR(Utils::AngleTo({0, 0, 0}, c.to), c.degrees, 1e-3) << c.degrees;
    EXPECT_NEAR(Utils::AngleTo({2, 2, 0}, {1, 1, 0}), 225, 1e-3);
}

TEST(UtilsTest, RomanNumeralsAndSignedNumbers) {
    const char* const numerals[] = {"I.",    "II.",    "III.", "IV.",  "V.",    "VI.",   "VII.",   "VIII.",
                                    "IX.",   "X.",     "XI.",  "XII.", "XIII.", "XIV.",  "XV.",    "XVI.",
                                    "XVII.", "XVIII.", "XIX.", "XX.",  "XXI.",  "XXII.", "XXIII.", "XXIV."};
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(Utils::RomanNumeral(n), numerals[n - 1]) << n;
    EXPECT_EQ(Utils::RomanNumeral(0), "");
    EXPECT_EQ(Utils::RomanNumeral(25), "");
    EXPECT_EQ(Utils::RomanNumeral(-3), "");
    EXPECT_EQ(Utils::SignedNumberText(3), "+3");
    EXPECT_EQ(Utils::SignedNumberText(0), "0");
    EXPECT_EQ(Utils::SignedNumberText(-3), "-3");
}

TEST(UtilsTest, FpsMeterRefreshesOnceASecondAndCarriesTheSurplus) {
    // 0.25 is exact in binary, so four frames add up to exactly 1 s. The meter's sums are shared,
    // so the numbers hold only if nothing has called UpdateFps before.
    Engine::Time::deltaTime = 0.25f;
    EXPECT_EQ(Utils::UpdateFps(), 0.0);  // 0.25 s
    Utils::UpdateFps();
    Utils::UpdateFps();
    EXPECT_EQ(Utils::UpdateFps(), 0.0);         // exactly 1 s is not past the period yet
    EXPECT_DOUBLE_EQ(Utils::UpdateFps(), 4.0);  // 5 frames in 1.25 s
    // Only the full second is taken off: 1.25 - 1 = 0.25 s counts towards the next refresh.
    EXPECT_DOUBLE_EQ(Utils::fpsElapsed, 0.25);
}

TEST(UtilsTest, WaitCacheSharesOneObjectPerDuration) {
    const auto& a = WaitCache::ForSeconds(0.2f);
    const auto& b = WaitCache::ForSeconds(0.2f);
    // Compares addresses, since equal durations must give the same object and not merely an equal
    // one.
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &WaitCache::ForSeconds(0.5f));
    EXPECT_FLOAT_EQ(a.seconds, 0.2f);
}

}  // namespace
