/*
 * Takes one call log through counting alone, counting with kept entries, and clearing; the steps
 * share that log, so later totals include earlier records.
 */
#include "core/CallLog.h"

#include <gtest/gtest.h>

namespace {
using Varnholt::CallLog;

TEST(CallLogTest, CountsAlwaysAndKeepsOrderedEntriesOnlyWhenAsked) {
    CallLog log;
    log.Record("InsertLeftLives", 3);
    log.Record("UpdateMe");
    EXPECT_EQ(log.Count("InsertLeftLives"), 1);
    EXPECT_EQ(log.Count("Unknown"), 0);
    EXPECT_TRUE(log.Entries().empty());

    // Entries start from here: the two calls already recorded stay counts only.
    log.keepLog = true;
    log.Record("FlashLivesNumber", true, -2);
    log.Record("UpdateGameTimer", 0, 5, 7.5f);
    log.Record("UnlockAchievement", std::string_view("Rv7KpT2wNq9hXcLeAQ"));
    log.Record("UpdateMe");
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"FlashLivesNumber true -2", "UpdateGameTimer 0 5 7.5",
                                                       "UnlockAchievement Rv7KpT2wNq9hXcLeAQ", "UpdateMe"}));
    // One UpdateMe came before keepLog and one after, so one entry but a count of 2; the total is
    // 2 + 4 = 6.
    EXPECT_EQ(log.EntriesOf("UpdateMe"), std::vector<std::string>{"UpdateMe"});
    EXPECT_EQ(log.Count("UpdateMe"), 2);
    EXPECT_EQ(log.Total(), 6);

    // keepLog is still on, so the empty entries below come from clearing.
    log.Clear();
    EXPECT_EQ(log.Total(), 0);
    EXPECT_EQ(log.Count("UpdateMe"), 0);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
