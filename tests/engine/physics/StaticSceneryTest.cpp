// Colliders without a body: grouped per chunk, rebuilt when their objects move.
#include "PhysicsFixture.h"

namespace dw::testing {
namespace {

using StaticSceneryTest = PhysicsFixture;

TEST_F(StaticSceneryTest, ScenerySharesOneBodyPerChunk) {
    // Two in the chunk at the origin, one in the next chunk over, one far off.
    for (Vec2 at : {Vec2{1, 1}, Vec2{30, 5}, Vec2{33, 5}, Vec2{-200, 150}})
        StaticCircle("Tree", at);
    Step();
    EXPECT_EQ(physics().staticColliderCount(), 4);
    EXPECT_EQ(physics().staticChunkCount(), 3);
    EXPECT_EQ(physics().nativeBodyCount(), 3);
    for (GameObject* go : scene->FindAllWithTag("Untagged"))
        scene->Destroy(go);
    EndFrame();
    EXPECT_EQ(physics().staticChunkCount(), 0);
    EXPECT_EQ(physics().nativeBodyCount(), 0);
}

TEST_F(StaticSceneryTest, SceneryFarBeyondAnyChunkIndexKeepsToItsOwnSide) {
    // Chunk indices are bounded before they become ints: far out on either side
    // are two chunks, and the scenery near the origin is untouched by them.
    StaticCircle("East", {1e12f, 0});
    StaticCircle("West", {-1e12f, 0});
    CircleCollider2D* home = StaticCircle("Home", {0, 0});
    Step();
    EXPECT_EQ(physics().staticChunkCount(), 3);
    EXPECT_EQ(physics().OverlapPoint({0, 0}), home);
}

TEST_F(StaticSceneryTest, MovedSceneryIsRebuiltWhereItWent) {
    CircleCollider2D* rock = StaticCircle("Rock", {0, 0});
    Step();
    struct Move {
        const char* what;
        std::function<void(Transform&)> apply;
        Vec2 inside, outside;
    };
    const Move moves[] = {
        {"moved within its chunk",
         [](Transform& t) {
             t.SetPosition({5, 0});
         },
         {5, 0},
         {0, 0}},
        {"moved to another chunk",
         [](Transform& t) {
             t.SetPosition({100, 0});
         },
         {100, 0},
         {5, 0}},
        {"scaled up",
         [](Transform& t) {
             t.localScale = {4, 4};
         },
         {101.8f, 0},
         {103, 0}},
    };
    for (const Move& m : moves) {
        m.apply(rock->transform());
        Step();
        EXPECT_EQ(physics().OverlapPoint(m.inside), rock) << m.what;
        EXPECT_EQ(physics().OverlapPoint(m.outside), nullptr) << m.what;
    }
    EXPECT_EQ(physics().staticChunkCount(), 1);
}

TEST_F(StaticSceneryTest, MovingOrSwappingAParentMovesTheSceneryBelowIt) {
    GameObject* location = Make("Location", {0, 0});
    GameObject* building = Make("Building", {10, 0}, location);
    GameObject* wall = Make("Wall", {12, 0}, building);
    auto* box = wall->AddComponent<BoxCollider2D>(Vec2{1, 1});
    Step();
    ASSERT_EQ(physics().OverlapPoint({12, 0}), box);

    location->transform.SetPosition({0, 50});  // two levels up
    Step();
    EXPECT_EQ(physics().OverlapPoint({12, 50}), box);
    EXPECT_EQ(physics().OverlapPoint({12, 0}), nullptr);

    building->transform.localRotation = 90;  // one level up: the wall swings round the building
    Step();
    EXPECT_EQ(physics().OverlapPoint({10, 52}), box);

    // The building goes under another parent that keeps its local pose.
    GameObject* other = Make("Other", {-40, 0});
    building->SetParent(other, false);
    Step();
    EXPECT_EQ(physics().OverlapPoint({-30, 2}), box);

    // Its old parent is destroyed; the watch on it must not be read any more.
    scene->Destroy(location);
    EndFrame();
    Step(2);
    other->transform.SetPosition({-40, 10});
    Step();
    EXPECT_EQ(physics().OverlapPoint({-30, 12}), box);
}

TEST_F(StaticSceneryTest, LargeWorldsNoticeMovesWithinAFewStepsOrAtOnceOnRequest) {
    const int count = 6144;
    std::vector<CircleCollider2D*> rocks;
    for (int i = 0; i < count; ++i)
        rocks.push_back(StaticCircle("Rock", {float(i % 100) * 2, float(i / 100) * 2}, 0.5f));
    Step();
    // However many rocks there are, a moved one is rebuilt by the steps that follow.
    for (CircleCollider2D* rock : {rocks.front(), rocks[count / 2], rocks.back()}) {
        Vec2 to = rock->transform().position() + Vec2{0, -500};
        rock->transform().SetPosition(to);
        Step(3);
        EXPECT_EQ(physics().OverlapPoint(to), rock);
    }
    // A query that must see a move right away asks for it.
    CircleCollider2D* rock = rocks[count / 3];
    rock->transform().SetPosition({-300, 0});
    physics().SyncTransforms();
    EXPECT_EQ(physics().OverlapPoint({-300, 0}), rock);
}

TEST_F(StaticSceneryTest, LayerChangeTakesEffectAtTheNextStep) {
    CircleCollider2D* bush = StaticCircle("Bush", {0, 0});
    LayerMask trees = physics().layers().GetMask({"Trees"});
    Step();
    EXPECT_EQ(physics().OverlapPoint({0, 0}, trees), nullptr);
    bush->gameObject().layer = physics().layers().NameToLayer("Trees");
    Step();
    EXPECT_EQ(physics().OverlapPoint({0, 0}, trees), bush);

    bush->gameObject().layer = 40;
    Step();
    EXPECT_TRUE(engine.log().Contains("CircleCollider2D on 'Bush': layer 40 is outside 0..31"));
    EXPECT_EQ(physics().OverlapPoint({0, 0}, LayerMask::FromLayer(0)), bush);
}

TEST_F(StaticSceneryTest, ShapeChangesApplyBeforeTheNextQuery) {
    CircleCollider2D* zone = StaticCircle("Zone", {0, 0}, 0.5f);
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0}), nullptr);
    zone->SetRadius(1.0f);
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0}), zone);
    zone->SetOffset({5, 0});
    EXPECT_EQ(physics().OverlapPoint({5.9f, 0}), zone);
    zone->SetRadius(0.0f);  // too small: logged, out of physics
    EXPECT_EQ(physics().OverlapPoint({5, 0}), nullptr);
    EXPECT_TRUE(engine.log().Contains("CircleCollider2D on 'Zone' is too small"));
    EXPECT_FALSE(zone->isInWorld());
}

TEST_F(StaticSceneryTest, InactiveOrDisabledSceneryIsOutOfTheWorld) {
    CircleCollider2D* rock = StaticCircle("Rock", {0, 0});
    EXPECT_EQ(physics().OverlapPoint({0, 0}), rock);
    rock->gameObject().SetActive(false);
    EXPECT_EQ(physics().OverlapPoint({0, 0}), nullptr);
    rock->gameObject().SetActive(true);
    rock->SetEnabled(false);
    EXPECT_EQ(physics().OverlapPoint({0, 0}), nullptr);
    rock->SetEnabled(true);
    EXPECT_EQ(physics().OverlapPoint({0, 0}), rock);
    EXPECT_EQ(physics().staticColliderCount(), 1);
}

}  // namespace
}  // namespace dw::testing
