// Where collider shapes land under offsets, scales, rotations and mirroring.
#include "PhysicsFixture.h"

namespace dw::testing {
namespace {

using ColliderShapesTest = PhysicsFixture;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-4f);
    EXPECT_NEAR(r.y, y, 1e-4f);
    EXPECT_NEAR(r.w, w, 1e-4f);
    EXPECT_NEAR(r.h, h, 1e-4f);
}

TEST_F(ColliderShapesTest, BoundsFollowTheTransformChain) {
    GameObject* parent = Make("Parent", {10, 0});
    parent->transform.localScale = {2, 2};
    GameObject* child = Make("Child", {10, 0}, parent);
    child->transform.localRotation = 90;
    auto* box = child->AddComponent<BoxCollider2D>(Vec2{2, 1});
    box->SetOffset({1, 0});
    // Offset 1 along the child's x (turned to world +y), doubled by the parent.
    ExpectRect(box->bounds(), 9, 0, 2, 4);

    auto* circle = Make("Oval", {0, 0})->AddComponent<CircleCollider2D>(1.0f);
    circle->transform().localScale = {1, 3};  // a circle takes the larger scale
    ExpectRect(circle->bounds(), -3, -3, 6, 6);
}

TEST_F(ColliderShapesTest, MirroredShapesStillCollide) {
    GameObject* go = Make("Mirror", {0, 0});
    go->transform.localScale = {-1, 1};
    auto* box = go->AddComponent<BoxCollider2D>(Vec2{2, 1});
    box->SetOffset({1, 0});
    auto* poly = Make("MirrorPoly", {10, 0})
                     ->AddComponent<PolygonCollider2D>(
                         std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}});
    poly->transform().localScale = {1, -1};
    Step();
    EXPECT_EQ(physics().OverlapPoint({-1.5f, 0}), box);
    EXPECT_EQ(physics().OverlapPoint({1.5f, 0}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({10.2f, -1.8f}), poly);
    EXPECT_EQ(physics().OverlapPoint({11, -1.8f}), nullptr);  // the notch, mirrored
}

TEST_F(ColliderShapesTest, ConcaveOutlinesAreSplitAndBadOnesRefused) {
    // A U shape: two arms and a base; the gap between the arms is empty.
    auto* u = Make("U", {0, 0})
                  ->AddComponent<PolygonCollider2D>(std::vector<Vec2>{
                      {0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_GE(u->pieceCount(), 2);
    EXPECT_EQ(physics().OverlapPoint({0.5f, 2.5f}), u);
    EXPECT_EQ(physics().OverlapPoint({2.5f, 2.5f}), u);
    EXPECT_EQ(physics().OverlapPoint({1.5f, 0.5f}), u);
    EXPECT_EQ(physics().OverlapPoint({1.5f, 2.0f}), nullptr);
    EXPECT_EQ(physics().RaycastAll({-1, 2}, {1, 0}, 10).size(),
              1u);  // several pieces, one collider

    auto* bowtie =
        Make("Bowtie", {20, 0})
            ->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    Step();
    EXPECT_EQ(bowtie->pieceCount(), 0);
    EXPECT_FALSE(bowtie->isInWorld());
    EXPECT_TRUE(
        engine.log().Contains("PolygonCollider2D on 'Bowtie' refused: its edges cross each other"));

    bowtie->SetPoints({{0, 0}, {2, 0}, {2, 2}, {0, 2}});  // fixed
    Step();
    EXPECT_EQ(physics().OverlapPoint({21, 1}), bowtie);
}

}  // namespace
}  // namespace dw::testing
