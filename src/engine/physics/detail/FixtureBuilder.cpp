/*
 * Builds Box2D fixtures from collider shapes and ties each one to its layer and its collider.
 * CreateFixtures stores the layer number in the filter data and the owner's address in the user
 * data; LayerFilter reads the layer back when Box2D asks whether two fixtures may touch. Shapes
 * too small to use are dropped before they reach Box2D. WakeBodiesTouching works on a fixture that
 * already exists.
 */
#include "engine/physics/detail/FixtureBuilder.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"

namespace dw::detail {

namespace {

// Lets CreateFixtures copy a polygon of up to kMaxVertices points into an array of
// b2_maxPolygonVertices.
static_assert(ColliderShape::kMaxVertices <= b2_maxPolygonVertices);

constexpr float kMinRadius = 0.001f;
constexpr float kMinPolygonArea = 1e-5f;
// Box2D welds polygon points closer than this; fewer than 3 left is unusable.
constexpr float kWeldDistanceSqr = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);

// Top-down play: shapes slide along each other rather than grip.
constexpr float kFriction = 0.0f;
// Bodies get their mass from Rigidbody2D::mass, so density only sets the distribution.
constexpr float kDensity = 1.0f;

// Counts a point when it is farther than the weld distance from the points before it, so four
// points with two the same give 3 and may still pass. The area is taken without sign, so either
// winding is accepted.
bool UsablePolygon(const ColliderShape& s) {
    int distinct = 0;
    for (int i = 0; i < s.count; ++i) {
        bool unique = true;
        for (int j = 0; j < i && unique; ++j)
            unique = (s.points[i] - s.points[j]).LengthSqr() > kWeldDistanceSqr;
        distinct += unique ? 1 : 0;
    }
    float twiceArea = 0.0f;
    for (int i = 0; i < s.count; ++i) {
        Vec2 a = s.points[i], b = s.points[(i + 1) % s.count];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return distinct >= 3 && std::fabs(twiceArea) * 0.5f > kMinPolygonArea;
}

}  // namespace

bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    int la = LayerOf(*a), lb = LayerOf(*b);
    return layers_.CollisionMask(la).Contains(lb) && layers_.CollisionMask(lb).Contains(la);
}

void CreateFixtures(b2Body& body, const std::vector<ColliderShape>& shapes, Collider2D& owner,
                    Log& log, std::vector<b2Fixture*>& out) {
    int layer = owner.layer();
    if (layer < 0 || layer >= Layers::kCount) {
        log.Errorf("{} on '{}': layer {} is outside 0..31; it collides as layer 0",
                   owner.TypeName(), owner.gameObject().name, layer);
        layer = 0;
    }
    b2FixtureDef def;
    def.filter.categoryBits = static_cast<uint16>(layer);
    def.filter.maskBits = 0xFFFF;
    def.filter.groupIndex = 0;
    def.friction = kFriction;
    def.density = kDensity;
    def.isSensor = owner.isTrigger();
    // ColliderOf reads this back, so the collider must outlive its fixtures.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    bool skipped = false;
    for (const ColliderShape& s : shapes) {
        if (s.kind == ColliderShape::Kind::Circle) {
            // Written as a negated test so that a NaN radius is skipped as well.
            if (!(s.radius >= kMinRadius)) {
                skipped = true;
                continue;
            }
            b2CircleShape circle;
            circle.m_p = ToB2(s.center);
            circle.m_radius = s.radius;
            def.shape = &circle;
            // CreateFixture copies the shape, so the local one may go out of scope.
            out.push_back(body.CreateFixture(&def));
        } else {
            if (!UsablePolygon(s)) {
                skipped = true;
                continue;
            }
            b2Vec2 pts[b2_maxPolygonVertices];
            for (int i = 0; i < s.count; ++i)
                pts[i] = ToB2(s.points[i]);
            b2PolygonShape polygon;
            polygon.Set(pts, s.count);
            def.shape = &polygon;
            out.push_back(body.CreateFixture(&def));
        }
    }
    if (skipped)
        log.Errorf("{} on '{}' is too small to simulate; it is left out of physics",
                   owner.TypeName(), owner.gameObject().name);
}

void WakeBodiesTouching(b2World& world, const b2Fixture& fixture) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            if (b->GetType() != b2_staticBody && !b->IsAwake()) b->SetAwake(true);
            return true;
        }
    } waker;
    // Compares bounding boxes rather than exact shapes, so a body that is merely near may be woken
    // too. The fixture's body must be enabled, since its boxes exist just while it is in the broad
    // phase.
    for (int32 i = 0; i < fixture.GetShape()->GetChildCount(); ++i)
        world.QueryAABB(&waker, fixture.GetAABB(i));
}

}  // namespace dw::detail
