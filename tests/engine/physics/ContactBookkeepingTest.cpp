// The contact tracker's flat pair list and the per-type report masks: pairs
// let go of in a callback, slots taken again, components added late.
#include <algorithm>

#include "PhysicsFixture.h"

namespace dw::testing {
namespace {

using Events = std::vector<std::string>;
using ContactBookkeepingTest = PhysicsFixture;

// "W0" .. "W9".
std::string Walker(int i) {
    std::string name = "W";
    name.push_back(static_cast<char>('0' + i));
    return name;
}

int Count(const Events& e, const std::string& what) {
    return static_cast<int>(std::count(e.begin(), e.end(), what));
}

TEST_F(ContactBookkeepingTest, ColliderSwitchedOffInACallbackLeavesEveryOtherPairReportedOnce) {
    CircleCollider2D* zone = StaticCircle("Zone", {0, 0}, 2.0f, true);
    auto* log = zone->gameObject().AddComponent<ReportRecorder>();
    std::vector<Rigidbody2D*> walkers;
    for (int i = 0; i < 6; ++i)
        walkers.push_back(DynamicCircle(Walker(i), {-1.0f + 0.4f * i, 0}, 0.1f));
    // Told late in the dispatch, after the victim's own enter and stay.
    Collider2D* victim = walkers[0]->gameObject().GetComponent<Collider2D>();
    log->onReport = [&](const std::string& kind, GameObject& other) {
        if (kind == "TriggerStay" && other.name == "W5") victim->SetEnabled(false);
    };
    Step();
    Events first = log->Take();
    EXPECT_EQ(Count(first, "TriggerStay W0"), 1);
    EXPECT_EQ(Count(first, "TriggerExit W0"), 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Count(first, "TriggerEnter " + Walker(i)), 1) << i;

    // A newcomer begins while the let-go pair's slot waits to be reused.
    log->onReport = nullptr;
    DynamicCircle("Late", {0, 1}, 0.1f);
    Step();
    Events second = log->Take();
    EXPECT_EQ(Count(second, "TriggerEnter Late"), 1);
    EXPECT_EQ(Count(second, "TriggerStay Late"), 1);
    EXPECT_EQ(Count(second, "TriggerStay W0"), 0);
    for (int i : {1, 2, 3, 4, 5})
        EXPECT_EQ(Count(second, "TriggerStay " + Walker(i)), 1) << i;
    EXPECT_EQ(second.size(), 7u);

    // Back in the world: one fresh enter, then stays, for the pair and nothing doubled.
    victim->SetEnabled(true);
    Step(2);
    Events third = log->Take();
    EXPECT_EQ(Count(third, "TriggerEnter W0"), 1);
    EXPECT_EQ(Count(third, "TriggerStay W0"), 2);
    EXPECT_EQ(third.size(), 15u);  // 7 pairs twice and one enter
}

TEST_F(ContactBookkeepingTest, ColliderDestroyedInACollisionCallbackStopsItsReportsAtTheEnd) {
    GameObject* wall = Make("Wall", {0, 0});
    wall->AddComponent<BoxCollider2D>(Vec2{1, 4});
    auto* wallLog = wall->AddComponent<ReportRecorder>();
    Rigidbody2D* car = DynamicCircle("Car", {0.6f, 0}, 0.25f);
    Rigidbody2D* bike = DynamicCircle("Bike", {-0.6f, 0}, 0.25f);
    auto* carLog = car->gameObject().AddComponent<ReportRecorder>();
    bike->gameObject().AddComponent<ReportRecorder>();
    wallLog->onReport = [&](const std::string& kind, GameObject& other) {
        if (kind == "CollisionEnter" && other.name == "Car")
            scene->Destroy(other.GetComponent<Collider2D>());
    };
    Step();
    Events e = wallLog->Take();
    EXPECT_EQ(Count(e, "CollisionEnter Car"), 1);
    EXPECT_EQ(Count(e, "CollisionEnter Bike"), 1);
    EXPECT_EQ(carLog->Take(), (Events{"CollisionEnter Wall", "CollisionStay Wall"}));
    EndFrame();  // the collider goes: its pair ends with an exit to both sides
    EXPECT_EQ(wallLog->Take(), (Events{"CollisionExit Car"}));
    EXPECT_EQ(carLog->Take(), (Events{"CollisionExit Wall"}));
    Step();
    EXPECT_EQ(wallLog->Take(), (Events{"CollisionStay Bike"}));
    EXPECT_TRUE(carLog->Take().empty());
}

// Overrides one report only, through a class in between.
struct StayCounter : Component {
    int stays = 0;
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};
struct NamedStayCounter : StayCounter {
    const char* TypeName() const override { return "NamedStayCounter"; }
};

TEST_F(ContactBookkeepingTest, ComponentsAddedAfterTheirColliderGetTheReportsTheyOverride) {
    CircleCollider2D* zone = StaticCircle("Zone", {0, 0}, 1.0f, true);
    Rigidbody2D* walker = DynamicCircle("Walker", {0, 0}, 0.25f);
    Step();
    // Added once the pair is going on, on both sides, one through a base class.
    auto* onZone = zone->gameObject().AddComponent<NamedStayCounter>();
    auto* onWalker = walker->gameObject().AddComponent<StayCounter>();
    auto* recorder = walker->gameObject().AddComponent<ReportRecorder>();
    Step(3);
    EXPECT_EQ(onZone->stays, 3);
    EXPECT_EQ(onWalker->stays, 3);
    EXPECT_EQ(recorder->Take(), (Events(3, "TriggerStay Zone")));
    onZone->SetEnabled(false);
    Step();
    EXPECT_EQ(onZone->stays, 3);
    EXPECT_EQ(onWalker->stays, 4);
}

}  // namespace
}  // namespace dw::testing
