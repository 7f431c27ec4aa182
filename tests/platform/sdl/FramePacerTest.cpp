/*
 * Checks the pacer's waits with hand-fed clock values in seconds, so no test sleeps or depends on
 * the machine's speed.
 */
#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(FramePacerTest, TargetRates) {
    const std::pair<int, double> cases[] = {
        {30, 1.0 / 30}, {60, 1.0 / 60}, {120, 1.0 / 120}, {0, 0.0}, {-5, 0.0}, {999999, 0.0},
    };
    for (const auto& [fps, period] : cases)
        EXPECT_DOUBLE_EQ(FramePacer(fps).period(), period) << fps;
}

TEST(FramePacerTest, KeepsASteadyCadenceWhenFramesAreLate) {
    FramePacer pacer(50);  // 20 ms
    pacer.FrameStarted(1.000);
    EXPECT_NEAR(pacer.SecondsToWait(1.005), 0.015, 1e-9);
    // Starting 3 ms late does not push every later frame back by 3 ms.
    pacer.FrameStarted(1.023);
    // The second frame was due at 1.020, so the next is due at 1.040; counting from the late start
    // would give 0.013.
    EXPECT_NEAR(pacer.SecondsToWait(1.030), 0.010, 1e-9);
}

TEST(FramePacerTest, AStallRestartsTheCadenceInsteadOfRushing) {
    FramePacer pacer(50);
    pacer.FrameStarted(1.0);
    pacer.FrameStarted(2.0);  // a second-long hitch
    // Held to the old cadence, the next frame would already be overdue and the wait zero.
    EXPECT_NEAR(pacer.SecondsToWait(2.0), 0.020, 1e-9);
}

TEST(FramePacerTest, UnlimitedAndResetNeverWait) {
    FramePacer unlimited(0);
    unlimited.FrameStarted(1.0);
    EXPECT_EQ(unlimited.SecondsToWait(1.0), 0.0);
    FramePacer pacer(30);
    pacer.FrameStarted(1.0);
    pacer.Reset();
    EXPECT_EQ(pacer.SecondsToWait(1.0), 0.0);
}

}  // namespace
}  // namespace dw
