// Moves are heard of, not looked for: each change reaches the physics world
// through the watches on the objects, however far above the collider or body
// it was made.
#include "PhysicsFixture.h"

namespace dw::testing {
namespace {

struct GrandparentChange {
    const char* name;
    std::function<void(GameObject& grandparent, GameObject& elsewhere)> apply;
};

class GrandparentChangeTest : public PhysicsFixture,
                              public ::testing::WithParamInterface<GrandparentChange> {};

// A wall two levels below a location: a change to the location must rebuild it
// where its Transform now puts it, and only there.
TEST_P(GrandparentChangeTest, RebuildsTheStaticColliderTwoLevelsDown) {
    GameObject* location = Make("Location", {0, 0});
    GameObject* building = Make("Building", {10, 0}, location);
    GameObject* wall = Make("Wall", {14, 3}, building);
    auto* box = wall->AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject* elsewhere = Make("Elsewhere", {-60, 40});
    Step();
    const Vec2 before = wall->transform.position();
    ASSERT_EQ(physics().OverlapPoint(before), box);

    GetParam().apply(*location, *elsewhere);
    Step();
    const Vec2 after = wall->transform.position();
    ASSERT_GT(Vec2::Distance(before, after), 2.0f) << "the case must move the wall";
    EXPECT_EQ(physics().OverlapPoint(after), box);
    EXPECT_EQ(physics().OverlapPoint(before), nullptr);

    // The watches went along: a later move of the new chain is heard too.
    GameObject* top = location->parent() ? location->parent() : location;
    top->transform.SetPosition(top->transform.position() + Vec2{0, 25});
    Step();
    EXPECT_EQ(physics().OverlapPoint(wall->transform.position()), box);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GrandparentChangeTest,
    ::testing::Values(
        GrandparentChange{"Moved",
                          [](GameObject& g, GameObject&) {
                              g.transform.SetPosition({0, -30});
                          }},
        GrandparentChange{"Turned",
                          [](GameObject& g, GameObject&) { g.transform.localRotation = 90; }},
        GrandparentChange{"Scaled",
                          [](GameObject& g, GameObject&) {
                              g.transform.localScale = {2, 2};
                          }},
        GrandparentChange{"ReparentedKeepingItsLocalPose",
                          [](GameObject& g, GameObject& e) { g.SetParent(&e, false); }},
        GrandparentChange{"MovedByAnAssignmentOfItsLocalPosition",
                          [](GameObject& g, GameObject&) {
                              g.transform.localPosition += {7, 7};
                          }}),
    [](const ::testing::TestParamInfo<GrandparentChange>& info) { return info.param.name; });

using MoveBookkeepingTest = PhysicsFixture;

TEST_F(MoveBookkeepingTest, AMoveUndoneBeforeTheStepKeepsTheSceneryAsBuilt) {
    // Building again would end and begin Box2D's contacts: an overlap that
    // never moved must read as unbroken.
    CircleCollider2D* zone = StaticCircle("Zone", {0, 0}, 1.0f, true);
    auto* log = zone->gameObject().AddComponent<ReportRecorder>();
    DynamicCircle("Walker", {0.2f, 0}, 0.25f);
    Step();
    log->Take();
    zone->transform().SetPosition({50, 0});
    zone->transform().SetPosition({0, 0});
    Step();
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"TriggerStay Walker"}));
}

TEST_F(MoveBookkeepingTest, AStaticBodyUnderAMovingBodyIsCarriedAlong) {
    // The carrier's simulated pose is written back without telling its own
    // watches; the body below it must still hear that it was carried along.
    Rigidbody2D* carrier = DynamicCircle("Carrier", {0, 0}, 0.5f);
    GameObject* rider = Make("Rider", {0, 3}, &carrier->gameObject());
    auto* riderBody = rider->AddComponent<Rigidbody2D>(BodyType::Static);
    auto* riderShape = rider->AddComponent<CircleCollider2D>(0.25f);
    for (int i = 0; i < 10; ++i) {
        carrier->SetVelocity({5, 0});
        Step();
    }
    physics().SyncTransforms();
    const Vec2 at = rider->transform.position();
    EXPECT_GT(at.x, 0.5f);
    EXPECT_NEAR(riderBody->position().x, at.x, 1e-4f);
    EXPECT_NEAR(riderBody->position().y, at.y, 1e-4f);
    EXPECT_EQ(physics().OverlapPoint(at), riderShape);
}

TEST_F(MoveBookkeepingTest, ABodyMovedWhileNotSimulatedIsPlacedWhenItIsAgain) {
    Rigidbody2D* crate = DynamicCircle("Crate", {0, 0}, 0.5f);
    Step();
    crate->SetSimulated(false);
    crate->transform().SetPosition({20, 5});
    Step();
    crate->SetSimulated(true);
    Step();
    EXPECT_EQ(crate->position(), (Vec2{20, 5}));
    EXPECT_EQ(physics().OverlapPoint({20, 5}), crate->gameObject().GetComponent<Collider2D>());
}

TEST_F(MoveBookkeepingTest, AnObjectDestroyedWhileItsMoveIsQueuedIsForgotten) {
    GameObject* parent = Make("Parent", {0, 0});
    GameObject* child = Make("Rock", {3, 0}, parent);
    child->AddComponent<CircleCollider2D>(0.5f);
    CircleCollider2D* other = StaticCircle("Other", {-5, 0});
    Step();
    parent->transform.SetPosition({0, 10});  // queued for the next step
    scene->Destroy(parent);
    EndFrame();
    Step();
    EXPECT_EQ(physics().staticColliderCount(), 1);
    EXPECT_EQ(physics().OverlapPoint({-5, 0}), other);
}

TEST_F(MoveBookkeepingTest, SceneryAloneStepsIdleAndABodyArrivingLaterFindsIt) {
    // Without a moving body Box2D is not stepped; what was placed meanwhile
    // must still pair up with the first body that comes.
    CircleCollider2D* zone = StaticCircle("Zone", {0, 0}, 1.0f, true);
    auto* log = zone->gameObject().AddComponent<ReportRecorder>();
    Step(5);
    zone->transform().SetPosition({30, 0});
    CircleCollider2D* rock = StaticCircle("Rock", {40, 0}, 0.5f);
    Step(5);
    Rigidbody2D* walker = DynamicCircle("Walker", {30.2f, 0}, 0.25f);
    Step();
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"TriggerEnter Walker", "TriggerStay Walker"}));
    walker->transform().SetPosition({40.6f, 0});  // onto the rock, which pushes it off
    walker->SetVelocity({});
    Step();
    EXPECT_GT(walker->position().x, 40.6f);
    EXPECT_EQ(physics().OverlapPoint({40, 0}), rock);
}

}  // namespace
}  // namespace dw::testing
