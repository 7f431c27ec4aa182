// Trigger and collision reports as components see them.
#include <algorithm>

#include "PhysicsFixture.h"

namespace dw::testing {
namespace {

using Events = std::vector<std::string>;

// Both helpers add the collider before the recorder and hand back the recorder; a test reaches the
// object, its body or its collider from there through gameObject(). A walker overlaps the zone
// while their centres are less than 1 + 0.25 = 1.25 m apart.
class ContactReportsTest : public PhysicsFixture {
protected:
    // A static trigger zone of radius 1 at the origin, listening.
    ReportRecorder* Zone() {
        CircleCollider2D* zone = StaticCircle("Zone", {0, 0}, 1.0f, true);
        return zone->gameObject().AddComponent<ReportRecorder>();
    }
    // A dynamic body of radius 0.25 at `at`, listening.
    ReportRecorder* Walker(const std::string& name, Vec2 at, Vec2 velocity = {}) {
        Rigidbody2D* rb = DynamicCircle(name, at, 0.25f);
        rb->SetVelocity(velocity);
        return rb->gameObject().AddComponent<ReportRecorder>();
    }
};

TEST_F(ContactReportsTest, TriggerEnterStaysEveryStepThenExit) {
    ReportRecorder* zone = Zone();
    ReportRecorder* walker = Walker("Walker", {-3, 0}, {5, 0});  // 0.1 m per step
    std::vector<Events> steps;
    // The walker touches after (3 - 1.25) / 0.1 = 17.5 steps and is clear after (3 + 1.25) / 0.1 =
    // 42.5, so 60 steps cover the whole crossing and leave quiet ones at the end.
    for (int i = 0; i < 60; ++i) {
        // Set again before each step, so the pace stays at 5 * 0.02 = 0.1 m whatever the
        // simulation does to the velocity.
        walker->gameObject().GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
        Step();
        steps.push_back(zone->Take());
    }
    // Skips the silent approach. The first step with any report must hold both the enter and a
    // stay, which is why the count of stays below starts at 1.
    auto first =
        std::find_if(steps.begin(), steps.end(), [](const Events& e) { return !e.empty(); });
    ASSERT_NE(first, steps.end());
    EXPECT_EQ(*first, (Events{"TriggerEnter Walker", "TriggerStay Walker"}));
    auto it = first + 1;
    int stays = 1;
    for (; it != steps.end() && *it == Events{"TriggerStay Walker"}; ++it)
        ++stays;
    // Through a zone 2.5 m across (radii added) at 0.1 m per step.
    EXPECT_NEAR(stays, 25, 1);
    // The loop stopped at the first step that was not exactly one stay. That step must be the exit
    // alone: the step that ends an overlap gives no stay.
    ASSERT_NE(it, steps.end());
    EXPECT_EQ(*it, (Events{"TriggerExit Walker"}));
    for (++it; it != steps.end(); ++it)
        EXPECT_TRUE(it->empty());

    // The body's side heard the same story.
    Events w = walker->Take();
    // The walker's log was not emptied during the run, so it holds the whole crossing in one list,
    // from enter to exit.
    EXPECT_EQ(w.front(), "TriggerEnter Zone");
    EXPECT_EQ(w.back(), "TriggerExit Zone");
    EXPECT_EQ(std::count(w.begin(), w.end(), "TriggerStay Zone"), stays);
}

TEST_F(ContactReportsTest, EveryOverlappingPairGetsItsOwnStay) {
    ReportRecorder* zone = Zone();
    Walker("A", {0.5f, 0});
    Walker("B", {-0.5f, 0});
    Walker("Outside", {5, 0});
    Step();
    // Throws away the enters of the first step, so that the next one shows only what a continuing
    // overlap reports.
    zone->Take();
    Step();
    Events e = zone->Take();
    // Sorted because the test does not rely on the order in which the two pairs are told.
    std::sort(e.begin(), e.end());
    EXPECT_EQ(e, (Events{"TriggerStay A", "TriggerStay B"}));
}

TEST_F(ContactReportsTest, ExitIsReportedAtOnceWhenOneSideLeavesTheWorld) {
    ReportRecorder* zone = Zone();
    ReportRecorder* walker = Walker("Walker", {0, 0});
    Step();
    zone->Take();
    walker->Take();

    // Deactivated: the zone hears the exit now, not at the next step.
    walker->gameObject().SetActive(false);
    EXPECT_EQ(zone->Take(), (Events{"TriggerExit Walker"}));
    Step(3);
    EXPECT_TRUE(zone->Take().empty());
    walker->gameObject().SetActive(true);
    Step();
    // Coming back counts as a new overlap, so it starts with an enter again although the walker
    // never moved.
    EXPECT_EQ(zone->Take(), (Events{"TriggerEnter Walker", "TriggerStay Walker"}));
    walker->Take();

    // Only the zone's collider switched off: its object is still active, so
    // its other components hear the exit too, as does the walker.
    zone->gameObject().GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(zone->Take(), (Events{"TriggerExit Walker"}));
    EXPECT_EQ(walker->Take(), (Events{"TriggerExit Zone"}));
    Step();
    EXPECT_TRUE(zone->Take().empty());
}

TEST_F(ContactReportsTest, DestroyedObjectExitsWhileItStillExists) {
    ReportRecorder* zone = Zone();
    ReportRecorder* walker = Walker("Walker", {0, 0});
    // The other side must still be readable inside the exit callback.
    Vec2 seenAt{-1, -1};
    zone->onReport = [&](const std::string& kind, GameObject& other) {
        if (kind == "TriggerExit") seenAt = other.transform.position();
    };
    Step();
    zone->Take();
    scene->Destroy(&walker->gameObject());
    EXPECT_TRUE(zone->Take().empty());  // destruction waits for the end of the frame
    EndFrame();
    EXPECT_EQ(zone->Take(), (Events{"TriggerExit Walker"}));
    // seenAt starts at (-1, -1), so (0, 0) can only come from the exit callback having read the
    // walker's Transform.
    EXPECT_EQ(seenAt, (Vec2{0, 0}));
    Step(2);
    EXPECT_TRUE(zone->Take().empty());
}

// The callback acts in the middle of the dispatch, while reports for the other pairs are still to
// come. The three walkers stand at least 0.7 m apart and need 0.5 m to touch, so each has only the
// zone to report.
TEST_F(ContactReportsTest, CallbacksMayDeactivateAndDestroyWhatTheyTouch) {
    ReportRecorder* zone = Zone();
    ReportRecorder* a = Walker("A", {0.5f, 0});
    ReportRecorder* b = Walker("B", {-0.5f, 0});
    ReportRecorder* c = Walker("C", {0, 0.5f});
    zone->onReport = [&](const std::string& kind, GameObject& other) {
        if (kind != "TriggerEnter") return;
        if (other.name == "A") other.SetActive(false);
        if (other.name == "B") scene->Destroy(&other);
    };
    Step();
    Events e = zone->Take();
    // A left at once (exit, no stay); B stays until the frame ends; C is untouched.
    EXPECT_EQ(std::count(e.begin(), e.end(), "TriggerExit A"), 1);
    EXPECT_EQ(std::count(e.begin(), e.end(), "TriggerStay A"), 0);
    EXPECT_EQ(std::count(e.begin(), e.end(), "TriggerStay B"), 1);
    EXPECT_EQ(std::count(e.begin(), e.end(), "TriggerStay C"), 1);
    EXPECT_TRUE(a->Take().empty());  // inactive before its side was told
    EXPECT_EQ(c->Take(), (Events{"TriggerEnter Zone", "TriggerStay Zone"}));
    b->Take();
    // Ends the frame so that the queued destruction of B takes place. Its exit comes now, which
    // leaves C as the only pair for the step after.
    EndFrame();
    EXPECT_EQ(zone->Take(), (Events{"TriggerExit B"}));
    Step();
    EXPECT_EQ(zone->Take(), (Events{"TriggerStay C"}));
}

TEST_F(ContactReportsTest, ChildColliderReportsAlsoReachTheBodysObject) {
    Zone();
    // The body's object has no collider of its own; the circle sits on the child. At 5 m the child
    // is beyond the 1 + 0.3 = 1.3 m at which it would meet the zone.
    GameObject* player = Make("Player", {5, 0});
    player->AddComponent<Rigidbody2D>();
    auto* onBody = player->AddComponent<ReportRecorder>();
    GameObject* locator = Make("Locator", {5, 0}, player);
    locator->AddComponent<CircleCollider2D>(0.3f)->SetTrigger(true);
    auto* onChild = locator->AddComponent<ReportRecorder>();
    Step();
    EXPECT_TRUE(onBody->Take().empty());

    player->transform.SetPosition({0.5f, 0});  // teleport: the Transform is the truth
    Step();
    EXPECT_EQ(onChild->Take(), (Events{"TriggerEnter Zone", "TriggerStay Zone"}));
    EXPECT_EQ(onBody->Take(), (Events{"TriggerEnter Zone", "TriggerStay Zone"}));
}

TEST_F(ContactReportsTest, CollisionReportsCarryTheOtherPartyAndContactData) {
    GameObject* wall = Make("Wall", {0, 0});
    auto* wallBox = wall->AddComponent<BoxCollider2D>(Vec2{1, 4});
    auto* wallLog = wall->AddComponent<ReportRecorder>();
    GameObject* car = Make("Car", {-3, 0});
    auto* carBody = car->AddComponent<Rigidbody2D>();
    auto* carBox = car->AddComponent<BoxCollider2D>(Vec2{1, 1});
    auto* carLog = car->AddComponent<ReportRecorder>();

    int enterStep = -1;
    // The half widths add up to 1 m, so the car touches with its centre at x = -1. From -3 at 10 *
    // 0.02 = 0.2 m per step that takes about 10 steps; 30 is only a limit.
    for (int i = 0; i < 30 && enterStep < 0; ++i) {
        carBody->SetVelocity({10, 0});
        Step();
        // Looks at the events without taking them, because the checks after the loop need the
        // whole list of the enter step.
        if (!carLog->events.empty()) enterStep = i;
    }
    ASSERT_GE(enterStep, 0);
    EXPECT_EQ(carLog->Take(), (Events{"CollisionEnter Wall", "CollisionStay Wall"}));
    EXPECT_EQ(wallLog->Take(), (Events{"CollisionEnter Car", "CollisionStay Car"}));

    // Seen from the car: the wall is static scenery; the normal pushes the car back.
    carBody->SetVelocity({10, 0});
    Step();
    // A reference into the recorder, not a copy. The next report overwrites it, so these checks
    // must come before the car is stepped again.
    const Collision2D& fromCar = carLog->lastCollision;
    EXPECT_EQ(fromCar.collider, wallBox);
    EXPECT_EQ(fromCar.thisCollider, carBox);
    EXPECT_EQ(fromCar.rigidbody, nullptr);
    EXPECT_EQ(fromCar.gameObject, wall);
    ASSERT_GE(fromCar.contactCount, 1);
    EXPECT_NEAR(fromCar.contacts[0].normal.x, -1.0f, 1e-4f);
    // The wall is 1 m wide around x = 0, so its left face, where the boxes meet, is at -0.5.
    EXPECT_NEAR(fromCar.contacts[0].point.x, -0.5f, 0.05f);
    const Collision2D& fromWall = wallLog->lastCollision;
    EXPECT_EQ(fromWall.rigidbody, carBody);
    // Each side gets the normal pointing towards itself: -1 for the car on the left, +1 for the
    // wall.
    EXPECT_NEAR(fromWall.contacts[0].normal.x, 1.0f, 1e-4f);
    EXPECT_EQ(carLog->Take(), (Events{"CollisionStay Wall"}));
    wallLog->Take();

    // Backing off ends it; an exit carries no contact points.
    Events last;
    // Taking the events on each step drops earlier stays, so `last` ends up with the exit step
    // alone. The wall's log is not emptied here, hence the look at only its last entry below.
    for (int i = 0; i < 10 && (last.empty() || last.back() != "CollisionExit Wall"); ++i) {
        carBody->SetVelocity({-10, 0});
        Step();
        last = carLog->Take();
    }
    EXPECT_EQ(last, (Events{"CollisionExit Wall"}));
    EXPECT_EQ(carLog->lastCollision.contactCount, 0);
    EXPECT_EQ(wallLog->Take().back(), "CollisionExit Car");
}

TEST_F(ContactReportsTest, EnterCarriesTheSpeedOfTheImpactNotOfTheRebound) {
    GameObject* wall = Make("Wall", {0, 0});
    wall->AddComponent<BoxCollider2D>(Vec2{1, 4});
    GameObject* car = Make("Car", {-3, 0});
    auto* carBody = car->AddComponent<Rigidbody2D>();
    car->AddComponent<BoxCollider2D>(Vec2{1, 1});
    auto* carLog = car->AddComponent<ReportRecorder>();
    Collision2D atEnter;
    // The enter has to be copied inside the callback: the recorder stores the collision before it
    // calls onReport, and the stay of the same step then overwrites it.
    carLog->onReport = [&](const std::string& kind, GameObject&) {
        if (kind == "CollisionEnter") atEnter = carLog->lastCollision;
    };
    // Set once and not renewed, so the speed after the impact is the solver's own result.
    carBody->SetVelocity({12, 0});
    for (int i = 0; i < 30 && atEnter.collider == nullptr; ++i)
        Step();
    ASSERT_NE(atEnter.collider, nullptr);
    EXPECT_NEAR(atEnter.relativeVelocity.x, 12.0f, 0.01f);
    // By the time of the stay in the same step, the wall has stopped the car.
    EXPECT_LT(carBody->velocity().x, 1.0f);
    EXPECT_LT(carLog->lastCollision.relativeVelocity.x, 1.0f);
}

TEST_F(ContactReportsTest, StaticTriggerAppearingOnASleepingBodyIsNoticed) {
    Rigidbody2D* sleeper = DynamicCircle("Sleeper", {10, 10}, 0.25f);
    Step(60);
    ASSERT_TRUE(sleeper->IsSleeping());

    CircleCollider2D* zone = StaticCircle("Zone", {10, 10}, 1.0f, true);
    auto* zoneLog = zone->gameObject().AddComponent<ReportRecorder>();
    Step();
    EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Sleeper", "TriggerStay Sleeper"}));

    // A static trigger moved onto a sleeping body, as well.
    Step(60);
    zoneLog->Take();
    zone->transform().SetPosition({30, 30});
    Step();
    EXPECT_EQ(zoneLog->Take(), (Events{"TriggerExit Sleeper"}));
    // Lets the body fall asleep again before the zone returns. An awake body would not test the
    // case.
    Step(60);
    ASSERT_TRUE(sleeper->IsSleeping());
    zone->transform().SetPosition({10, 10});
    Step();
    EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Sleeper", "TriggerStay Sleeper"}));
}

TEST_F(ContactReportsTest, NudgingAStaticTriggerKeepsItsOverlapsUnbroken) {
    ReportRecorder* zone = Zone();
    Walker("Walker", {0, 0});
    Step();
    zone->Take();
    // The game nudges objects so overlaps are looked at afresh: the fixture is
    // rebuilt, but the overlap goes on.
    zone->transform().Translate({0, 0.00001f});
    Step();
    // A pair ended and begun again by the rebuild would show up here as an exit and an enter.
    EXPECT_EQ(zone->Take(), (Events{"TriggerStay Walker"}));
}

TEST_F(ContactReportsTest, BecomingSolidWhileOverlappingSwitchesTheKindOfReport) {
    ReportRecorder* zone = Zone();
    Walker("Walker", {0.9f, 0});
    Step();
    zone->Take();
    zone->gameObject().GetComponent<CircleCollider2D>()->SetTrigger(false);
    Step();
    // The order matters: the trigger overlap is closed before the collision begins, all within one
    // step. At 0.9 m the two circles are well inside their 1.25 m reach.
    EXPECT_EQ(zone->Take(),
              (Events{"TriggerExit Walker", "CollisionEnter Walker", "CollisionStay Walker"}));
}

TEST_F(ContactReportsTest, IgnoredLayersNeitherTouchNorReport) {
    int bullets = Layer("Bullets", physics());
    ReportRecorder* zone = Zone();
    ReportRecorder* bullet = Walker("Bullet", {0, 0});
    bullet->gameObject().layer = bullets;
    Step();
    EXPECT_EQ(zone->Take(), (Events{"TriggerEnter Bullet", "TriggerStay Bullet"}));

    // Changing the matrix at run time ends overlaps it now forbids.
    physics().layers().IgnoreLayerCollision(bullets, 0);
    Step();
    EXPECT_EQ(zone->Take(), (Events{"TriggerExit Bullet"}));
    // A second bullet placed inside the zone while the layers ignore each other, to show that new
    // pairs are held back as well as old ones ended.
    Walker("Other bullet", {0.2f, 0})->gameObject().layer = bullets;
    Step(2);
    EXPECT_TRUE(zone->Take().empty());
    // Passing false lifts the ban again. Both bullets then enter without having been moved by the
    // test.
    physics().layers().IgnoreLayerCollision(bullets, 0, false);
    Step();
    Events again = zone->Take();
    EXPECT_EQ(std::count(again.begin(), again.end(), "TriggerEnter Bullet"), 1);
    EXPECT_EQ(std::count(again.begin(), again.end(), "TriggerEnter Other bullet"), 1);
}

TEST_F(ContactReportsTest, TheEngineLoopStepsAndReports) {
    ReportRecorder* zone = Zone();
    Walker("Walker", {0, 0});
    engine.Frame(0.05f);  // two fixed steps
    // The first fixed step gives the enter and a stay, the second one more stay.
    EXPECT_EQ(zone->Take(),
              (Events{"TriggerEnter Walker", "TriggerStay Walker", "TriggerStay Walker"}));
}

TEST_F(ContactReportsTest, UnloadingASceneWithOverlapsIsSafe) {
    Zone();
    Walker("A", {0, 0});
    Walker("B", {0.3f, 0});
    Step();
    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    // The new scene is in place only after the frame. From here the old pointer is compared but
    // not followed.
    ASSERT_NE(engine.activeScene(), scene);
    engine.activeScene()->physics().Step(0.02f);
}

}  // namespace
}  // namespace dw::testing
