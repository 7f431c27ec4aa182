// The one affine map of physics, rendering and the UI: composition order,
// inversion, the two rotation senses and the scale measures.
#include "engine/core/Affine2.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Affine2Test, AProductAppliesItsRightSideFirst) {
    const Affine2 scale = Affine2::Scaling({2, 3});
    const Affine2 move = Affine2::Translation({10, 0});
    ExpectNear((move * scale).Apply({1, 1}), {12, 3});
    ExpectNear((scale * move).Apply({1, 1}), {22, 3});
    // Then() reads in the order the maps apply.
    ExpectNear(scale.Then(move).Apply({1, 1}), {12, 3});
}

TEST(Affine2Test, PoseScalesThenRotatesCounterClockwiseThenMoves) {
    const Affine2 pose = Affine2::FromPose({5, 5}, 90, {2, 1});
    ExpectNear(pose.Apply({1, 0}), {5, 7});
    ExpectNear(pose.Apply({0, 1}), {4, 5});
    ExpectNear(pose.ApplyVector({1, 0}), {0, 2});
}

TEST(Affine2Test, ScreenRotationTurnsTheOtherWayBecauseYPointsDown) {
    // Counter-clockwise on a y-down screen is clockwise in y-up coordinates.
    ExpectNear(Affine2::ScreenRotation(90).Apply({1, 0}), {0, -1});
    ExpectNear(Affine2::FromPose({}, -90, {1, 1}).Apply({1, 0}), {0, -1});
}

TEST(Affine2Test, TheInverseUndoesTheMapAndACollapsedMapInvertsToIdentity) {
    const Affine2 m =
        Affine2::FromPose({3, -2}, 30, {2, -0.5f}) * Affine2::FromPose({1, 4}, -75, {1, 1});
    EXPECT_TRUE(m.IsInvertible());
    EXPECT_LT(m.Determinant(), 0.0f);  // mirrored by the negative scale
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 2}, Vec2{-7.5f, 3}})
        ExpectNear(m.Inverse().Apply(m.Apply(p)), p);

    const Affine2 flat = Affine2::Scaling({0, 4});
    EXPECT_FALSE(flat.IsInvertible());
    ExpectNear(flat.Inverse().Apply({7, 8}), {7, 8});
}

TEST(Affine2Test, InverseRigidMapsThePoseBackToTheOrigin) {
    const Affine2 toFrame = Affine2::InverseRigid({4, 1}, 45);
    ExpectNear(toFrame.Apply({4, 1}), {0, 0});
    ExpectNear(Affine2::FromPose({4, 1}, 45, {1, 1}).Then(toFrame).Apply({2, -3}), {2, -3});
}

TEST(Affine2Test, ScaleMeasuresForCirclesAndFonts) {
    const Affine2 m = Affine2::FromPose({9, 9}, 33, {3, 0.5f});
    EXPECT_NEAR(m.MaxScale(), 3.0f, 1e-5f);
    EXPECT_NEAR(m.UniformScale(), std::sqrt(1.5f), 1e-5f);
}

}  // namespace
}  // namespace dw
