// Ray casts and overlap queries through layer masks.
#include "PhysicsFixture.h"

#include "engine/core/Random.h"

namespace dw::testing {
namespace {

// The shapes are centred on the x axis with half a unit on either side, so their near faces stand
// at 1.5, 3.5, 5.5 and 7.5, which is where the expected hit distances come from. Apart from the
// chunk test, the tests query without taking a step first.
class PhysicsQueriesTest : public PhysicsFixture {
protected:
    // Along the +x axis from the origin: a trigger on Walls at 2, a zombie on
    // AI at 4, a wall at 6 and another at 8 (both on Walls).
    void SetUp() override {
        PhysicsFixture::SetUp();
        walls = Layer("Walls", physics());
        ai = Layer("AI", physics());
        Place("Sensor", {2, 0}, walls)->AddComponent<CircleCollider2D>(0.5f)->SetTrigger(true);
        Place("Zombie", {4, 0}, ai)->AddComponent<CircleCollider2D>(0.5f);
        Place("Wall", {6, 0}, walls)->AddComponent<BoxCollider2D>(Vec2{1, 2});
        Place("Far", {8, 0}, walls)->AddComponent<BoxCollider2D>(Vec2{1, 2});
    }
    // Sets the layer before the caller chains AddComponent onto the result, so the collider is
    // created on an object that already has its final layer.
    GameObject* Place(const std::string& name, Vec2 at, int layer) {
        GameObject* go = Make(name, at);
        go->layer = layer;
        return go;
    }
    LayerMask Mask(std::initializer_list<std::string_view> names) {
        return physics().layers().GetMask(names);
    }
    // A miss tests false and its collider is not read, so the tables can compare hits and misses
    // alike.
    static std::string NameOf(const RaycastHit2D& hit) {
        return hit ? hit.collider->gameObject().name : "nothing";
    }

    int walls = -1, ai = -1;
};

TEST_F(PhysicsQueriesTest, RaycastHitsTheFirstColliderInTheMask) {
    struct Case {
        const char* what;
        LayerMask mask;
        float distance;
        QueryTriggers triggers;
        const char* expected;
        float hitDistance;
    };
    LayerMask wallsOnly = Mask({"Walls"});
    const Case cases[] = {
        {"skips other layers and triggers", wallsOnly, 20, QueryTriggers::Ignore, "Wall", 5.5f},
        {"takes the nearest of several layers", Mask({"Walls", "AI"}), 20, QueryTriggers::Ignore,
         "Zombie", 3.5f},
        {"sees triggers when asked", LayerMask::Everything(), 20, QueryTriggers::Collide, "Sensor",
         1.5f},
        {"stops at its length", wallsOnly, 5.0f, QueryTriggers::Ignore, "nothing", 0},
        {"finds nothing outside the mask", Mask({"Player"}), 20, QueryTriggers::Ignore, "nothing",
         0},
        {"an empty mask finds nothing", LayerMask::Nothing(), 20, QueryTriggers::Collide, "nothing",
         0},
        {"an infinite ray reaches", wallsOnly, PhysicsWorld::kInfinity, QueryTriggers::Ignore,
         "Wall", 5.5f},
    };
    for (const Case& c : cases) {
        // The direction has length 3, yet the expected distances are in world units: the wall's
        // face is 5.5 away, not 5.5 / 3. The length limit uses the same units, so a ray of 5 stops
        // short of it.
        RaycastHit2D hit = physics().Raycast({0, 0}, {3, 0}, c.distance, c.mask, c.triggers);
        EXPECT_EQ(NameOf(hit), c.expected) << c.what;
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f) << c.what;
        // The ray leaves the origin along x, so the hit's x equals its distance, and the normal of
        // a near face points back at -1.
        EXPECT_NEAR(hit.point.x, c.hitDistance, 1e-3f) << c.what;
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f) << c.what;
        // The fraction is the distance over the ray's length, 5.5 / 20 = 0.275 in the first row.
        // The row with kInfinity is left out.
        if (c.distance < PhysicsWorld::kInfinity) {
            EXPECT_NEAR(hit.fraction, c.hitDistance / c.distance, 1e-4f) << c.what;
        }
    }
}

TEST_F(PhysicsQueriesTest, RaycastAllListsEachColliderOnceNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit2D& hit :
         physics().RaycastAll({-1, 0}, {1, 0}, 20, LayerMask::Everything(), QueryTriggers::Collide))
        names.push_back(NameOf(hit));
    // Comparing whole vectors checks the order too; the trigger is listed because Collide was
    // passed.
    EXPECT_EQ(names, (std::vector<std::string>{"Sensor", "Zombie", "Wall", "Far"}));
    EXPECT_TRUE(physics().RaycastAll({0, 5}, {1, 0}, 20).empty());
}

TEST_F(PhysicsQueriesTest, DegenerateRaysHitNothingAndRaysFromInsideSkipThatShape) {
    // A zero direction, a zero length and a negative length each count as a miss, not as an
    // endless or reversed ray.
    EXPECT_FALSE(physics().Raycast({0, 0}, {0, 0}, 20));
    EXPECT_FALSE(physics().Raycast({0, 0}, {1, 0}, 0));
    EXPECT_FALSE(physics().Raycast({0, 0}, {1, 0}, -5));
    // Far out a short ray rounds to no length (a position from a damaged save).
    EXPECT_FALSE(physics().Raycast({1e30f, 0}, {1, 0}, 1));
    // 3e38 is close to the largest float, where adding 5 changes nothing, so start and end
    // coincide here too.
    EXPECT_TRUE(physics().RaycastAll({-1e30f, 3e38f}, {0, 1}, 5).empty());
    // A zombie's sight ray starts inside its own collider.
    EXPECT_EQ(NameOf(physics().Raycast({4, 0}, {1, 0}, 20)), "Wall");
}

TEST_F(PhysicsQueriesTest, OverlapQueriesFilterByLayerAndTrigger) {
    struct Case {
        const char* what;
        std::vector<Collider2D*> found;
        std::vector<std::string> expected;
    };
    LayerMask everything = LayerMask::Everything();
    // The circle at 5 reaches from 4.2 to 5.8, over the zombie's edge at 4.5 and the wall's at
    // 5.5. The upright box covers x 6.8 to 7.2, inside the gap from 6.5 to 7.5; turned by 90
    // degrees, its length of 3 lies along x from 5.5 to 8.5 and meets both walls.
    const Case cases[] = {
        {"circle over the zombie and the wall",
         physics().OverlapCircleAll({5, 0}, 0.8f),
         {"Zombie", "Wall"}},
        {"circle, walls only", physics().OverlapCircleAll({5, 0}, 0.8f, Mask({"Walls"})), {"Wall"}},
        {"circle over a trigger, ignored", physics().OverlapCircleAll({2, 0}, 0.2f), {}},
        {"circle over a trigger, asked for",
         physics().OverlapCircleAll({2, 0}, 0.2f, everything, QueryTriggers::Collide),
         {"Sensor"}},
        {"box between them", physics().OverlapBoxAll({7, 0}, {0.4f, 3}, 0), {}},
        {"box turned across both walls",
         physics().OverlapBoxAll({7, 0}, {0.4f, 3}, 90),
         {"Wall", "Far"}},
        {"point inside a wall", physics().OverlapPointAll({6.4f, 0.9f}), {"Wall"}},
        {"point just outside", physics().OverlapPointAll({6.55f, 0}), {}},
        {"point in the trigger",
         physics().OverlapPointAll({2, 0}, everything, QueryTriggers::Collide),
         {"Sensor"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (Collider2D* col : c.found)
            names.push_back(col->gameObject().name);
        EXPECT_EQ(names, c.expected) << c.what;
    }
    // The single forms give one collider, here the one that the list form puts first, or null when
    // nothing overlaps.
    EXPECT_EQ(physics().OverlapCircle({5, 0}, 0.8f)->gameObject().name, "Zombie");
    EXPECT_EQ(physics().OverlapBox({7, 0}, {0.4f, 3}, 0), nullptr);
    EXPECT_EQ(physics().OverlapPoint({8, 0})->gameObject().name, "Far");
}

TEST_F(PhysicsQueriesTest, QueriesSeeCollidersAddedBeforeAnyStep) {
    Make("New", {0, 3})->AddComponent<CircleCollider2D>(0.5f);
    // No step lies between adding the collider and casting, so the query has to take in pending
    // colliders itself.
    EXPECT_EQ(NameOf(physics().Raycast({0, 0}, {0, 1}, 10)), "New");
}

// Scenery grouped on chunk bodies must answer exactly as one body per tree.
TEST_F(PhysicsQueriesTest, ChunkedSceneryAnswersLikeSeparateBodies) {
    int trees = Layer("Trees", physics());
    int loose = Layer("Default", physics());
    Random random(7);
    for (int i = 0; i < 400; ++i) {
        Vec2 at{random.Range(-100.0f, 100.0f), random.Range(-100.0f, 100.0f)};
        float r = random.Range(0.2f, 0.8f);
        GameObject* chunked = Make("tree" + std::to_string(i), at);
        chunked->layer = trees;
        chunked->AddComponent<CircleCollider2D>(r);
        // The twin has the same name, place and radius but its own static body and another layer,
        // so a mask can aim the same query at either set and the names can be compared.
        GameObject* own = Make("tree" + std::to_string(i), at);
        own->layer = loose;
        own->AddComponent<Rigidbody2D>(BodyType::Static);
        own->AddComponent<CircleCollider2D>(r);
    }
    Step();
    // Fewer than 100 chunks for 400 trees shows that bodies really are shared, without which the
    // comparison below would prove little.
    EXPECT_LT(physics().staticChunkCount(), 400 / 4);
    LayerMask a = LayerMask::FromLayer(trees), b = LayerMask::FromLayer(loose);
    for (int i = 0; i < 200; ++i) {
        Vec2 from{random.Range(-110.0f, 110.0f), random.Range(-110.0f, 110.0f)};
        Vec2 dir{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        RaycastHit2D ha = physics().Raycast(from, dir, 60, a),
                     hb = physics().Raycast(from, dir, 60, b);
        // Stopping at a mismatch also guards the lines below: once the names agree, a hit in one
        // set means a hit in the other, so both points can be read.
        ASSERT_EQ(NameOf(ha), NameOf(hb)) << "ray " << i;
        if (ha) {
            EXPECT_NEAR(ha.distance, hb.distance, 1e-3f);
            EXPECT_NEAR(ha.point.x, hb.point.x, 1e-3f);
            EXPECT_NEAR(ha.point.y, hb.point.y, 1e-3f);
        }
        float radius = random.Range(0.5f, 6.0f);
        std::vector<std::string> na, nb;
        for (Collider2D* c : physics().OverlapCircleAll(from, radius, a))
            na.push_back(c->gameObject().name);
        for (Collider2D* c : physics().OverlapCircleAll(from, radius, b))
            nb.push_back(c->gameObject().name);
        ASSERT_EQ(na, nb) << "circle " << i;
    }
}

}  // namespace
}  // namespace dw::testing
