// The matrices of a Transform agree with its own point transforms, through parents.
#include "engine/scene/TransformMatrix.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"

namespace dw::test {
namespace {

using TransformMatrixTest = SceneTest;

// The root's uneven scale of (2, 0.5) sits above a child turned by -75 degrees, which skews the
// result. Adding up angles and multiplying scales would miss that, so the matrices of the parents
// have to be combined in order.
TEST_F(TransformMatrixTest, TheWorldMatrixPlacesPointsAsTheTransformDoes) {
    GameObject* root = scene->CreateGameObject("root");
    root->transform.localPosition = {3, -2};
    root->transform.localRotation = 30;
    root->transform.localScale = {2, 0.5f};
    GameObject* mid = scene->CreateGameObject("mid", root);
    mid->transform.localRotation = -75;
    mid->transform.localPosition = {1, 4};
    GameObject* leaf = scene->CreateGameObject("leaf", mid);
    leaf->transform.localPosition = {-2, 0.5f};
    leaf->transform.localScale = {-1, 3};
    const Affine2 world = WorldMatrix(leaf->transform);
    // The origin tests translation alone. The other two points lie in different directions from
    // it, so together the three pin down the whole affine map.
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 2}, Vec2{-7.5f, 3}}) {
        const Vec2 expected = leaf->transform.TransformPoint(p);
        EXPECT_NEAR(world.Apply(p).x, expected.x, 1e-4f);
        EXPECT_NEAR(world.Apply(p).y, expected.y, 1e-4f);
    }
}

}  // namespace
}  // namespace dw::test
