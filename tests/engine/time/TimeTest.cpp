// Frame clocks and the fixed-step accumulator, alone and inside the engine loop.
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneTestSupport.h"

namespace dw {
namespace {

TEST(FixedStepAccumulatorTest, StepsOverManyFramesMatchElapsedTime) {
    // Table: frame length, frames, expected total steps of 0.02 s (within one step of
    // rounding, carried over between frames rather than lost).
    struct Case {
        float dt;
        int frames;
        int steps;
    };
    // The expected count is total time over step length: 600 frames of 1/60 s are 10 s, and 10 /
    // 0.02 = 500.
    for (Case c :
         {Case{0.02f, 100, 100}, Case{1.0f / 60.0f, 600, 500}, Case{1.0f / 30.0f, 300, 500},
          Case{0.01f, 1000, 500}, Case{0.005f, 400, 100}, Case{0.1f, 100, 500}}) {
        FixedStepAccumulator acc;
        int total = 0, most = 0;
        for (int i = 0; i < c.frames; ++i) {
            int n = acc.Advance(c.dt, 0.02f);
            total += n;
            most = std::max(most, n);
        }
        EXPECT_NEAR(total, c.steps, 1) << "dt " << c.dt;
        // A single frame may give at most its own length in steps, rounded up: 1/30 s is 1.67
        // steps, so 2. More would mean that time had piled up in earlier frames.
        EXPECT_LE(most, static_cast<int>(std::ceil(c.dt / 0.02f))) << "dt " << c.dt;
        EXPECT_LT(acc.Pending(), 0.02f) << "dt " << c.dt;
    }
}

TEST(FixedStepAccumulatorTest, SixtyHertzFramesGiveOneStepOrNone) {
    FixedStepAccumulator acc;
    std::vector<int> pattern;
    for (int i = 0; i < 6; ++i)
        pattern.push_back(acc.Advance(1.0f / 60.0f, 0.02f));
    // 0.0167 0.0333 0.0500 0.0667 0.0833 0.1000 seconds: steps at 0.02 0.04 0.06 0.08 (0.10)
    int sum = 0;
    for (int n : pattern) {
        EXPECT_LE(n, 1);
        sum += n;
    }
    // The sixth frame ends right on the fifth step at 0.1 s, so rounding decides between 4 and 5
    // steps.
    EXPECT_GE(sum, 4);
    EXPECT_EQ(pattern.front(), 0);
}

TEST(FixedStepAccumulatorTest, CapDropsTheRemainder) {
    // The constructor argument is the cap on steps per call. 0.5 s holds 25 steps of 0.02 s, of
    // which 3 are run.
    FixedStepAccumulator acc(3);
    EXPECT_EQ(acc.Advance(0.5f, 0.02f), 3);
    EXPECT_EQ(acc.Pending(), 0.0f);  // the other 22 steps are not owed later
    EXPECT_EQ(acc.Advance(0.01f, 0.02f), 0);

    // Exactly at the cap nothing is dropped: the fraction stays.
    FixedStepAccumulator exact(3);
    // 0.07 s is three steps plus 0.01 s, so the cap is reached but not exceeded.
    EXPECT_EQ(exact.Advance(0.07f, 0.02f), 3);
    EXPECT_NEAR(exact.Pending(), 0.01f, 1e-5f);
}

TEST(FixedStepAccumulatorTest, BadInputGivesNoSteps) {
    FixedStepAccumulator acc;
    EXPECT_EQ(acc.Advance(-1.0f, 0.02f), 0);
    EXPECT_EQ(acc.Pending(), 0.0f);
    EXPECT_EQ(acc.Advance(1.0f, 0.0f), 0);
    EXPECT_EQ(acc.Advance(1.0f, -0.02f), 0);
    EXPECT_EQ(acc.Advance(std::numeric_limits<float>::quiet_NaN(), 0.02f), 0);
    // Exactly one step also shows that the 1 s passed with the zero and negative step lengths was
    // not stored.
    EXPECT_EQ(acc.Advance(0.02f, 0.02f), 1);  // NaN did not poison the accumulator
    // Infinite time gives the capped number of steps, and the zero-length call after it shows that
    // none of it is kept.
    EXPECT_EQ(acc.Advance(std::numeric_limits<float>::infinity(), 0.02f), acc.MaxStepsPerFrame());
    EXPECT_EQ(acc.Advance(0.0f, 0.02f), 0);
}

// The clamp comes before the scale: 3 s is cut to 0.25 s and then halved to 0.125 s. The unscaled
// clock takes the full 3 s and reaches 0.1 + 0.1 + 3 = 3.2, while the scaled one reaches 0.15 +
// 0.125 = 0.275. Negative and NaN frames add nothing to either delta, though the negative one
// still counts as a frame.
TEST(TimeTest, BeginFrameScalesAndClampsTime) {
    Time t;
    t.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.1f);
    t.timeScale = 0.5f;
    t.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(t.time, 0.15f);
    t.BeginFrame(3.0f);  // a stall counts as at most maximumDeltaTime
    EXPECT_FLOAT_EQ(t.deltaTime, 0.125f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 3.0f);
    EXPECT_FLOAT_EQ(t.unscaledTime, 3.2f);
    t.timeScale = -2.0f;  // negative scales count as 0
    t.BeginFrame(-1.0f);
    EXPECT_EQ(t.deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(t.unscaledTime, 3.2f);
    EXPECT_EQ(t.frameCount, 4);
    t.timeScale = 1.0f;
    t.BeginFrame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(t.deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(t.time, 0.275f);
}

TEST(EngineFixedStepTest, StepsPerFrameFollowScaledTime) {
    // Table: time scale, real frame length, fixed steps expected in that one frame.
    struct Case {
        float scale;
        float dt;
        int steps;
    };
    // The steps come from scaled time: 0.04 s at scale 2 is 0.08 s, so 4 steps. The last two rows
    // meet the per-frame cap: 0.2 s would be 10 steps, yet 8 are run.
    for (Case c : {Case{1, 0.04f, 2}, Case{2, 0.04f, 4}, Case{0.5f, 0.08f, 2}, Case{0, 0.1f, 0},
                   Case{1, 0.2f, 8}, Case{1, 5.0f, 8}}) {
        // A new engine for each case keeps left-over time from one row out of the next.
        Engine engine;
        engine.time().timeScale = c.scale;
        engine.Frame(c.dt);
        EXPECT_EQ(engine.fixedStepsLastFrame(), c.steps) << "scale " << c.scale << " dt " << c.dt;
    }
}

class EngineStepTest : public test::SceneTest {};

TEST_F(EngineStepTest, TimeScaleZeroFreezesFixedStepsAndScaledClock) {
    test::Tracer* t = Spawn("t");
    engine.Frame(0.001f);
    // Drops what the first frame traced, so the counts below cover the frozen frames alone.
    Take();
    engine.time().timeScale = 0.0f;
    float frozen = engine.time().time;
    // At normal scale this second of real time would hold 50 fixed steps.
    for (int i = 0; i < 20; ++i)
        engine.Frame(0.05f);
    EXPECT_EQ(engine.time().time, frozen);
    test::Trace got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "t.FixedUpdate"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "t.Update"), 20);  // frames still run
    (void)t;
}

TEST_F(EngineStepTest, DeltaTimeInsideFixedStepIsTheStep) {
    test::Tracer* t = Spawn("t");
    std::vector<float> seen;
    bool inStep = false;
    // The hooks sample the clock from inside the callbacks, because deltaTime changes meaning
    // during a fixed step and is back to the frame's value by Update.
    t->hooks["FixedUpdate"] = [&] {
        seen.push_back(engine.time().deltaTime);
        inStep = engine.time().inFixedStep;
    };
    t->hooks["Update"] = [&] { seen.push_back(engine.time().deltaTime); };
    engine.time().timeScale = 0.5f;
    engine.Frame(0.001f);
    // The warm-up frame leaves 0.0005 s of scaled time in hand. With the 0.05 s of the next frame
    // that is still two steps, followed by one Update.
    seen.clear();
    engine.Frame(0.1f);  // 0.05 scaled: two steps
    // Stops the test here on a wrong count, since the lines below index into seen.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 0.02f);
    EXPECT_FLOAT_EQ(seen[1], 0.02f);
    EXPECT_FLOAT_EQ(seen[2], 0.05f);
    EXPECT_TRUE(inStep);
    EXPECT_FALSE(engine.time().inFixedStep);
}

}  // namespace
}  // namespace dw
