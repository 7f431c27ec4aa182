// Bodies and their Transforms; settings that reach the simulation.
#include <cmath>

#include "PhysicsFixture.h"

namespace dw::testing {
namespace {

using Rigidbody2DTest = PhysicsFixture;

TEST_F(Rigidbody2DTest, StepWritesPositionAndRotationBack) {
    Rigidbody2D* rb = DynamicCircle("Ball", {1, 2});
    rb->SetVelocity({5, 0});
    rb->SetAngularVelocity(90);
    Step(10);  // 0.2 s
    // A step is 0.02 s, so ten of them at 5 units a second carry the ball from x 1 to 2.
    EXPECT_NEAR(rb->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rb->transform().position().y, 2.0f, 1e-3f);
    // Without any slowdown the turn would be 90 * 0.2 = 18 degrees. The factor 0.999 per step,
    // raised to 5 as a rough average over ten steps, brings that to about 17.9, and the tolerance
    // of half a degree covers the approximation.
    EXPECT_NEAR(rb->transform().rotation(), 90.0f * 0.2f * std::pow(1.0f - 0.02f * 0.05f, 5), 0.5f);
    EXPECT_EQ(rb->position(), rb->transform().position());
    EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, MovingTheTransformTeleportsTheBody) {
    Rigidbody2D* rb = DynamicCircle("Ball", {0, 0});
    rb->SetVelocity({1, 0});
    Step();
    rb->transform().SetPosition({50, 50});
    rb->transform().SetRotation(30);
    EXPECT_EQ(physics().OverlapPoint({50, 50}), nullptr);  // queries see the last step...
    physics().SyncTransforms();
    EXPECT_NE(physics().OverlapPoint({50, 50}), nullptr);  // ...unless asked to catch up
    Step();
    // The start of 50 plus 1 * 0.02; the turn by 30 degrees leaves the direction of travel alone.
    EXPECT_NEAR(rb->position().x, 50.02f, 1e-3f);  // and its velocity carries on
    EXPECT_NEAR(rb->position().y, 50.0f, 1e-3f);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(rb->transform().position().x, 50.02f, 1e-3f);
    // Queries see the body where it went.
    EXPECT_NE(physics().OverlapPoint({50.02f, 50}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({0.02f, 0}), nullptr);
}

TEST_F(Rigidbody2DTest, BodyUnderAMovedParentKeepsItsWorldPose) {
    GameObject* holder = Make("Holder", {10, 0});
    holder->transform.localRotation = 90;
    // Make takes a world position, so the ball starts one unit along the holder's turned x axis.
    // Its velocity is in world space as well: 5 * 0.2 = 1 unit up, to world y 2 and local x 2.
    GameObject* ball = Make("Ball", {10, 1}, holder);
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>(0.5f);
    rb->SetVelocity({0, 5});
    Step(10);
    EXPECT_NEAR(ball->transform.position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(ball->transform.position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(ball->transform.localPosition.x, 2.0f, 1e-3f);  // the holder's x axis points up
}

TEST_F(Rigidbody2DTest, MovePositionArrivesInOneStepAndPushesOnTheWay) {
    GameObject* door = Make("Door", {0, 0});
    auto* rb = door->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    door->AddComponent<BoxCollider2D>(Vec2{1, 1});
    auto* log = door->AddComponent<ReportRecorder>();
    // The door's face moves from 0.5 to 1.0 while this circle's near edge is at 0.95, so the
    // circle has to give way. Clear of an unturned door its centre would be at 1.25, and the steps
    // after the move leave time for the push to finish.
    Rigidbody2D* box = DynamicCircle("Box", {1.2f, 0}, 0.25f);
    rb->MovePosition({0.5f, 0});
    rb->MoveRotation(10);
    Step();
    EXPECT_NEAR(rb->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 10.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-6f);  // its own velocity is back
    Step(3);
    EXPECT_GT(box->position().x, 1.24f);
    EXPECT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "CollisionEnter Box");
}

TEST_F(Rigidbody2DTest, TurningToARotationLeavesTheMotionToDragAndContacts) {
    // Turned every step, as a steered car is: its drag still slows it, and a
    // wall still stops it.
    Rigidbody2D* car = DynamicCircle("Car", {0, 0});
    car->SetLinearDrag(10);
    car->SetVelocity({10, 0});
    for (int i = 0; i < 20; ++i) {
        car->MoveRotation(static_cast<float>(i));
        Step();
    }
    // 0.4 s at a drag of 10 leaves roughly e^-4 of the speed, about 0.2 of the original 10. If
    // each turn restored the velocity, the car would still be at full speed.
    EXPECT_LT(car->velocity().x, 0.5f);
    EXPECT_NEAR(car->rotation(), 19.0f, 0.01f);

    // The wall's near face is at 2.9, so a circle of radius 0.25 should stop near 2.65.
    // Unhindered, it would reach 2 + 5 * 0.4 = 4.
    Make("Wall", {3, 0})->AddComponent<BoxCollider2D>(Vec2{0.2f, 4});
    Rigidbody2D* rammer = DynamicCircle("Rammer", {2, 0}, 0.25f);
    rammer->SetVelocity({5, 0});
    for (int i = 0; i < 20; ++i) {
        rammer->MoveRotation(0);
        Step();
    }
    EXPECT_LT(rammer->position().x, 2.9f);
    EXPECT_LT(rammer->velocity().x, 1.0f);
}

TEST_F(Rigidbody2DTest, MassFreezeRotationAndDragReachTheBody) {
    Rigidbody2D* heavy = DynamicCircle("Heavy", {0, 0});
    heavy->SetMass(4);
    heavy->AddForce({2, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity at once, without a step, by impulse over mass: 2 / 4 = 0.5.
    EXPECT_NEAR(heavy->velocity().x, 0.5f, 1e-5f);

    heavy->SetMass(-1);
    EXPECT_TRUE(engine.log().Contains("mass must be above 0"));
    // A refused mass is logged and the old one stays in force, which the second impulse below
    // relies on.
    EXPECT_EQ(heavy->mass(), 4.0f);

    heavy->SetFreezeRotation(true);
    heavy->SetAngularVelocity(180);
    Step(5);
    EXPECT_EQ(heavy->transform().rotation(), 0.0f);
    heavy->AddForce({2, 0}, ForceMode2D::Impulse);  // mass survives the frozen-rotation reset
    EXPECT_NEAR(heavy->velocity().x, 1.0f, 1e-5f);

    Rigidbody2D* draggy = DynamicCircle("Draggy", {5, 0});
    draggy->SetLinearDrag(5);
    draggy->SetVelocity({10, 0});
    Step(50);
    // One second at a drag of 5 leaves about e^-5 of the speed, so 10 falls below 0.1.
    EXPECT_LT(draggy->velocity().x, 0.1f);

    Rigidbody2D* falling = DynamicCircle("Falling", {10, 0});
    Step(10);
    EXPECT_EQ(falling->velocity().y, 0.0f);  // no gravity by default: seen from above
    falling->SetGravityScale(1);
    Step(10);
    EXPECT_NEAR(falling->velocity().y, -9.81f * 0.2f, 0.01f);
}

TEST_F(Rigidbody2DTest, UnsimulatedBodyLeavesTheWorldWithItsColliders) {
    Rigidbody2D* rb = DynamicCircle("Player", {0, 0});
    CircleCollider2D* zone = StaticCircle("Zone", {0, 0}, 1.0f, true);
    auto* log = zone->gameObject().AddComponent<ReportRecorder>();
    Step();
    log->Take();
    rb->SetSimulated(false);
    rb->SetVelocity({100, 0});
    Step();
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"TriggerExit Player"}));
    // Point queries ignore triggers by default, so the zone at the same spot does not show up
    // here.
    EXPECT_EQ(physics().OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(rb->transform().position(), (Vec2{0, 0}));
    // Cleared so that the body is still over the zone when it returns: 100 units a second is 2
    // units a step, past the zone's radius of 1.
    rb->SetVelocity({});
    rb->SetSimulated(true);
    Step();
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"TriggerEnter Player", "TriggerStay Player"}));
}

TEST_F(Rigidbody2DTest, SwitchingBodyTypeKeepsOverlapsAndChangesWhoPushes) {
    // A parked car is kinematic: a walking zombie cannot push it.
    GameObject* car = Make("Car", {0, 0});
    auto* carBody = car->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    car->AddComponent<BoxCollider2D>(Vec2{2, 1});
    car->AddComponent<CircleCollider2D>(2.0f)->SetTrigger(true);
    auto* carLog = car->AddComponent<ReportRecorder>();
    Rigidbody2D* zombie = DynamicCircle("Zombie", {-2, 0}, 0.25f);
    for (int i = 0; i < 30; ++i) {
        zombie->SetVelocity({3, 0});
        Step();
    }
    // The zombie needs 0.75 units to touch the car's side at -1 and has 1.8 to spend, so it pushes
    // for much of the loop. A kinematic body must not shift at all, hence the exact comparison.
    EXPECT_EQ(carBody->position(), (Vec2{0, 0}));
    carLog->Take();

    carBody->SetBodyType(BodyType::Dynamic);  // entered: now it moves and can be pushed
    carBody->SetMass(1000);
    zombie->SetVelocity({});
    Step();
    std::vector<std::string> after = carLog->Take();
    // If the switch rebuilt the overlap from nothing, an exit would be reported although the
    // zombie never left the trigger. One step gives one stay.
    EXPECT_EQ(std::count(after.begin(), after.end(), "TriggerExit Zombie"), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), "TriggerStay Zombie"), 1);
    carBody->SetVelocity({5, 0});
    Step(10);
    // 5 * 0.2 = 1 unit; at a mass of 1000 the zombie beside the car hardly matters.
    EXPECT_NEAR(carBody->position().x, 1.0f, 0.05f);
}

TEST_F(Rigidbody2DTest, AddingAndRemovingABodyMovesCollidersInAndOutOfTheScenery) {
    CircleCollider2D* crate = StaticCircle("Crate", {0, 0});
    Step();
    EXPECT_EQ(physics().staticColliderCount(), 1);
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);

    auto* rb = crate->gameObject().AddComponent<Rigidbody2D>();
    rb->SetVelocity({5, 0});
    Step(10);
    EXPECT_EQ(physics().staticColliderCount(), 0);
    EXPECT_EQ(crate->attachedRigidbody(), rb);
    // The body has carried the collider 5 * 0.2 = 1 unit. The comparison becomes 1 or 0 and the
    // tolerance is 0, so nothing but this very collider passes.
    EXPECT_NEAR(physics().OverlapPoint({1, 0}) == crate ? 1.0f : 0.0f, 1.0f, 0.0f);

    scene->Destroy(rb);
    EndFrame();
    Step();
    EXPECT_EQ(physics().staticColliderCount(), 1);
    EXPECT_EQ(physics().OverlapPoint({1, 0}), crate);  // left where the body took it
    // The count of bodies leaves out the shared one that holds the scenery, so it is 0 while one
    // static collider remains.
    EXPECT_EQ(physics().bodyCount(), 0);
}

TEST_F(Rigidbody2DTest, DisabledBodyParksItsCollidersUntilEnabledAgain) {
    Rigidbody2D* rb = DynamicCircle("Ball", {0, 0});
    auto* collider = rb->gameObject().GetComponent<CircleCollider2D>();
    rb->SetEnabled(false);
    Step();
    EXPECT_FALSE(collider->isInWorld());
    EXPECT_EQ(physics().staticColliderCount(), 0);  // not scenery either
    rb->SetEnabled(true);
    Step();
    EXPECT_TRUE(collider->isInWorld());
    EXPECT_EQ(physics().OverlapPoint({0, 0}), collider);
    // Destroyed while parked: the collider becomes scenery, nothing dangles.
    rb->SetEnabled(false);
    scene->Destroy(rb);
    EndFrame();
    Step();
    EXPECT_EQ(physics().staticColliderCount(), 1);
}

TEST_F(Rigidbody2DTest, TurningAChildOfTheBodyTurnsItsCollider) {
    // A vehicle rotates the object holding its colliders with its heading.
    GameObject* car = Make("Car", {0, 0});
    car->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    GameObject* handler = Make("Colliders", {0, 0}, car);
    handler->AddComponent<BoxCollider2D>(Vec2{4, 1});
    Step();
    // The box is 4 long and 1 wide, so 1.8 is inside along its length and outside across it.
    // Below, the child turns while the body stays put, so the step has to notice a pose change
    // beneath the body.
    EXPECT_NE(physics().OverlapPoint({1.8f, 0}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({0, 1.8f}), nullptr);
    handler->transform.localRotation = 90;
    Step();
    EXPECT_EQ(physics().OverlapPoint({1.8f, 0}), nullptr);
    EXPECT_NE(physics().OverlapPoint({0, 1.8f}), nullptr);
}

}  // namespace
}  // namespace dw::testing
