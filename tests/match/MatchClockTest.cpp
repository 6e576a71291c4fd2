// The match clock's carries and refreshes, and its texts.
#include "match/MatchClock.h"

#include <gtest/gtest.h>

#include "core/GameConstants.h"

namespace Varnholt {
namespace {

// Steps of 1/30 s, so about 30 of them make one second on the clock.
constexpr float kStep = GameConstants::frameStep;

struct ClockText {
    int hours, minutes;
    float seconds;
    const char* text;
    int total;
};

TEST(MatchClockTest, GameTimeTexts) {
    // Seconds are cut, not rounded: 15.9 shows as 15 and the total is 1 * 60 + 15 = 75. Hours
    // appear only when above 0 and without a leading zero. Minutes are not folded into hours here,
    // so 125 minutes stay "125:07" and give 125 * 60 + 7 = 7507.
    const ClockText cases[] = {
        {0, 1, 15.9f, "01:15", 75},     {1, 2, 5.0f, "1:02:05", 3725},    {0, 0, 0.0f, "00:00", 0},
        {0, 59, 59.99f, "59:59", 3599}, {12, 0, 0.5f, "12:00:00", 43200}, {0, 125, 7.0f, "125:07", 7507},
    };
    for (const auto& c : cases) {
        MatchClock clock;
        clock.clockHours = c.hours;
        clock.clockMinutes = c.minutes;
        clock.clockSeconds = c.seconds;
        EXPECT_EQ(clock.GetGameTimeGUI(), c.text);
        EXPECT_EQ(clock.GetGameTimeInSeconds(), c.total);
    }
}

TEST(MatchClockTest, ThinkTimeTexts) {
    // Think time is one number of seconds, so its hours and minutes are worked out from it: 3723 =
    // 1 * 3600 + 2 * 60 + 3.
    const struct {
        float t;
        const char* text;
    } cases[] = {{0, "00:00"}, {299.9f, "04:59"}, {3599.5f, "59:59"}, {3723, "1:02:03"}, {36000, "10:00:00"}};
    for (const auto& c : cases) {
        MatchClock clock;
        clock.rightThinkTime = c.t;
        EXPECT_EQ(clock.GetPlayersThinkTime(true), c.text);
        EXPECT_EQ(clock.GetPlayersThinkTime(false), "00:00");
    }
}

TEST(MatchClockTest, SecondsCarryIntoMinutesAndMinutesIntoHoursOnePerFrame) {
    MatchClock clock;
    clock.clockRunning = true;
    clock.clockMinutes = 59;
    // One step brings this to about 60.02; the 0.02 over the minute is lost in the carry, not
    // passed on.
    clock.clockSeconds = 59.99f;
    clock.StepClock(kStep, false);  // seconds pass 60: dropped to 0, minutes 60
    EXPECT_EQ(clock.clockMinutes, 60);
    EXPECT_FLOAT_EQ(clock.clockSeconds, 0);
    clock.StepClock(kStep, false);  // the minutes carry waits for the next frame
    EXPECT_EQ(clock.clockHours, 1);
    EXPECT_EQ(clock.clockMinutes, 0);
    EXPECT_EQ(clock.GetGameTimeGUI(), "1:00:00");
}

TEST(MatchClockTest, ARefreshInTheFrameOfACarryReportsTheCarriedTime) {
    MatchClock clock;
    clock.clockRunning = true;
    clock.clockMinutes = 4;
    clock.clockSeconds = 59.99f;
    clock.clockRefreshTimer.remaining = kStep / 2;  // the refresh falls due in this frame
    // Stop here if no refresh is reported, since the checks below are about the time at a refresh.
    ASSERT_TRUE(clock.StepClock(kStep, false));
    // What the HUD is sent after the step: 5:00, never "04:60".
    EXPECT_EQ(clock.clockMinutes, 5);
    EXPECT_EQ(clock.GetGameTimeGUI(), "05:00");
}

TEST(MatchClockTest, ADecidedMatchStopsTheCarries) {
    MatchClock clock;
    clock.clockRunning = true;
    clock.clockSeconds = 59.99f;
    // With true for a decided match the seconds still grow, to about 60.02, but are not dropped to
    // 0.
    clock.StepClock(kStep, true);
    EXPECT_EQ(clock.clockMinutes, 0);
    EXPECT_GT(clock.clockSeconds, 60.0f);
}

TEST(MatchClockTest, RefreshesEveryQuarterSecondAndOnlyWhileRunning) {
    MatchClock clock;
    EXPECT_FALSE(clock.StepClock(kStep, false));
    EXPECT_FLOAT_EQ(clock.clockSeconds, 0);
    clock.clockRunning = true;
    int refreshes = 0, firstRefresh = 0;
    for (int frame = 1; frame <= 90; ++frame)
        if (clock.StepClock(kStep, false) && ++refreshes == 1) firstRefresh = frame;
    EXPECT_EQ(firstRefresh, 8);  // 0.25 s is 7.5 frames
    // The timer refills to its full 0.25 s, so each round takes 8 whole frames: 90 frames give 11
    // rounds with 2 frames over, not the 12 of 3 s / 0.25 s.
    EXPECT_EQ(refreshes, 11);
    EXPECT_NEAR(clock.clockSeconds, 3.0f, 1e-4f);
}

TEST(MatchClockTest, ThinkTimeGoesToTheLeftFirst) {
    MatchClock clock;
    // While both flags are set the left side takes the whole second; the right side counts only
    // once the left flag is cleared.
    clock.leftThinking = clock.rightThinking = true;
    clock.StepThinkTime(1);
    clock.leftThinking = false;
    clock.StepThinkTime(2);
    EXPECT_FLOAT_EQ(clock.leftThinkTime, 1);
    EXPECT_FLOAT_EQ(clock.rightThinkTime, 2);
}

}  // namespace
}  // namespace Varnholt
