#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace dw {
namespace {

// Zero tangents make each segment the smooth step a + (b - a)(3s^2 - 2s^3).
Curve DayCurve() {
    return Curve({{0, 10}, {14, 20}, {24, 10}});
}

TEST(CurveTest, ZeroTangentsGiveTheSmoothStep) {
    Curve c = DayCurve();
    struct Case {
        float t, value;
    };
    for (Case k : {Case{0, 10}, Case{7, 15}, Case{14, 20}, Case{19, 15}, Case{24, 10},
                   Case{3.5f, 10 + 10 * (3 * 0.0625f - 2 * 0.015625f)},
                   Case{21.5f, 20 - 10 * (3 * 0.5625f - 2 * 0.421875f)}}) {
        EXPECT_NEAR(c.Evaluate(k.t), k.value, 1e-4f) << "t " << k.t;
    }
}

TEST(CurveTest, ClampsOutsideTheKeys) {
    Curve c = DayCurve();
    EXPECT_EQ(c.Evaluate(-5), 10);
    EXPECT_EQ(c.Evaluate(100), 10);
    EXPECT_EQ(c.Evaluate(-std::numeric_limits<float>::infinity()), 10);
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::infinity()), 10);
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 10);  // first key, never a crash
}

TEST(CurveTest, TangentsShapeTheSegment) {
    // A straight line from (0,0) to (2,4) has slope 2 at both ends.
    Curve line({{0, 0, 0, 2}, {2, 4, 2, 0}});
    for (float t : {0.25f, 0.5f, 1.0f, 1.5f})
        EXPECT_NEAR(line.Evaluate(t), 2 * t, 1e-5f) << t;
    // An out tangent overshoots the smooth step near the first key.
    Curve steep({{0, 0, 0, 10}, {1, 1}});
    EXPECT_GT(steep.Evaluate(0.1f), Curve({{0, 0}, {1, 1}}).Evaluate(0.1f));
}

TEST(CurveTest, KeysStaySortedWhateverTheOrderGiven) {
    Curve c({{24, 10}, {0, 10}, {14, 20}});
    EXPECT_NEAR(c.Evaluate(7), 15, 1e-4f);
    EXPECT_EQ(c.AddKey({10, 0}), 1);
    EXPECT_EQ(c.Evaluate(10), 0);
    EXPECT_EQ(c.MoveKey(1, {30, 5}), 3);  // moved past the end
    EXPECT_EQ(c.Evaluate(40), 5);
    EXPECT_EQ(c.MoveKey(7, {0, 0}), -1);
    EXPECT_EQ(c.MoveKey(-1, {0, 0}), -1);
    EXPECT_EQ(c.KeyCount(), 4);
}

TEST(CurveTest, DegenerateCurves) {
    EXPECT_EQ(Curve().Evaluate(3), 0);
    EXPECT_EQ(Curve({{5, 7}}).Evaluate(-1), 7);
    EXPECT_EQ(Curve({{5, 7}}).Evaluate(9), 7);
    // Two keys at the same time: a step, taken at the later key.
    Curve step({{0, 0}, {1, 1}, {1, 3}, {2, 3}});
    EXPECT_NEAR(step.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_EQ(step.Evaluate(1.5f), 3);
}

}  // namespace
}  // namespace dw
