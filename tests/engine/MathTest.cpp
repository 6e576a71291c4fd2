/*
 * Checks that InverseLerp clamps to 0..1, takes a descending range (2.5 between 10 and 0 gives
 * 0.75) and returns 0 when both ends are equal.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

namespace {

TEST(MathTest, InverseLerpIsClampedAndZeroOnAnEmptyRange) {
    struct Case {
        float a, b, v, t;
    };
    const Case cases[] = {
        {0, 0.2f, 0.1f, 0.5f}, {0, 0.2f, -0.05f, 0}, {0, 0.2f, 0.3f, 1},
        {10, 0, 2.5f, 0.75f},  {1, 1, 1, 0},         {1, 1, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Engine::InverseLerp(c.a, c.b, c.v), c.t) << c.a << " " << c.b << " " << c.v;
}

}  // namespace
