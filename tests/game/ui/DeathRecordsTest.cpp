#include <gtest/gtest.h>

#include "game/ui/DeathScreen.h"

namespace dw {
namespace {

TEST(DeathRecordsTest, EachLineIsMeasuredAgainstItsLifetimeRecord) {
    RunStatistics run;
    run.DaysSurvived = 3;
    run.ZombiesKilled = 2;
    run.KmRun = 1.5f;
    SaveAchievementData best;
    best.MaxDaysSurvivedTotal = 3;  // this run holds it
    best.MaxZombiesKilled = 9;
    best.TotalContainersSearched = 4;
    best.KmRun = 1.5f;
    best.KCALConsumed = 1200.5f;
    const auto lines = DeathRecordLines(run, best);
    const char* expected[] = {"New record!", "Best: 9",     "Best: 4",     "Best: 0",
                              "Best: 0",     "New record!", "Best: 1200.5"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].text, expected[i]) << i;
    EXPECT_TRUE(lines[0].heldByThisRun);
    // Nothing done is no record, even against an empty one.
    EXPECT_FALSE(lines[3].heldByThisRun);
}

}  // namespace
}  // namespace dw
