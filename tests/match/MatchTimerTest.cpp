// The game-speed table and the frame on which each timer of a row expires at 1/30 s.
#include "match/MatchTimer.h"

#include <gtest/gtest.h>

#include "core/GameConstants.h"

namespace Varnholt {
namespace {

int FramesToExpiry(float duration) {
    MatchTimer t(duration);
    t.Start();
    for (int frame = 1; frame < 10000; ++frame)
        if (t.Step(GameConstants::frameStep)) return frame;
    return -1;
}

struct SpeedRow {
    int speed;
    GameSpeedDurations d;
    // Turn start, AI think, match, miss, fight. Single-precision rounding leaves most
    // durations a hair above 0 at their nominal frame, so they expire one frame later.
    int frames[5];
};

TEST(MatchTimerTest, SpeedTableRowsAndTheirExpiryFrames) {
    const SpeedRow rows[] = {
        {0, {0.3f, 1.0f, 2.0f, 2.0f, 2.0f}, {10, 30, 61, 61, 61}},
        {1, {0.4f, 1.5f, 2.6f, 2.0f, 2.4f}, {13, 46, 79, 61, 73}},
        {2, {0.3f, 0.8f, 1.8f, 1.5f, 1.6f}, {10, 24, 55, 46, 49}},
        {3, {0.2f, 0.2f, 1.0f, 1.0f, 0.8f}, {7, 7, 30, 30, 24}},
        {7, {0.3f, 1.0f, 2.0f, 2.0f, 2.0f}, {10, 30, 61, 61, 61}},
        {-1, {0.3f, 1.0f, 2.0f, 2.0f, 2.0f}, {10, 30, 61, 61, 61}},
    };
    for (const auto& r : rows) {
        const GameSpeedDurations d = GameSpeedRow(r.speed);
        const float got[5] = {d.turnStart, d.aiThink, d.match, d.miss, d.fight};
        const float want[5] = {r.d.turnStart, r.d.aiThink, r.d.match, r.d.miss, r.d.fight};
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(got[i], want[i]) << "speed " << r.speed << " column " << i;
            EXPECT_EQ(FramesToExpiry(got[i]), r.frames[i]) << "speed " << r.speed << " column " << i;
        }
    }
}

TEST(MatchTimerTest, ExpiryStopsAndRefillsSoTheActionMayRestartIt) {
    MatchTimer t(0.1f);
    t.Start();
    EXPECT_FALSE(t.Step(0.05f));
    EXPECT_TRUE(t.Step(0.05f));
    EXPECT_FALSE(t.active);
    EXPECT_FLOAT_EQ(t.remaining, 0.1f);
    EXPECT_FALSE(t.Step(1.0f));  // stopped: nothing counts
    t.Start();
    EXPECT_TRUE(t.Step(0.2f));
}

}  // namespace
}  // namespace Varnholt
