// Ray casts and overlap queries of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Angles.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/FixtureBuilder.h"

namespace dw {

using detail::ColliderOf;
using detail::FromB2;
using detail::ToB2;

namespace {

// Caps ray length so that an infinite distance still gives a finite end point.
constexpr float kMaxRayDistance = 100000.0f;

// The one filter for both rays and overlaps: the fixture's layer must be in the mask, and sensors
// pass only when the caller asks for triggers.
bool Accepts(const b2Fixture& f, LayerMask mask, QueryTriggers triggers) {
    return mask.Contains(detail::LayerOf(f)) &&
           (triggers == QueryTriggers::Collide || !f.IsSensor());
}

// Keeps the nearest accepted hit, or every one when given a list.
class RayCollector : public b2RayCastCallback {
public:
    RayCollector(LayerMask mask, QueryTriggers triggers, std::vector<RaycastHit2D>* all)
        : mask_(mask), triggers_(triggers), all_(all) {}

    // The return value steers Box2D: -1 skips the fixture as if it were not there, 1 keeps the ray
    // at full length, and a fraction cuts the ray at that point. After a hit at 0.4, Box2D
    // therefore need not look at anything beyond 0.4, while list mode has to keep the whole ray.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Accepts(*fixture, mask_, triggers_)) return -1.0f;  // ignore it, go on
        RaycastHit2D hit;
        hit.collider = ColliderOf(fixture);
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        if (all_) {
            all_->push_back(hit);
            return 1.0f;  // go on to the end
        }
        if (!nearest || fraction < nearest.fraction) nearest = hit;
        return fraction;  // only nearer ones from here
    }

    RaycastHit2D nearest;

private:
    LayerMask mask_;
    QueryTriggers triggers_;
    std::vector<RaycastHit2D>* all_;
};

// The ray's end, or false when it cannot hit anything.
bool RayEnd(Vec2 origin, Vec2 direction, float& distance, Vec2& end) {
    Vec2 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!(distance > 0.0f) || dir.LengthSqr() == 0.0f) return false;
    // The shortened length goes back to the caller, because hit fractions are relative to it: with
    // an infinite distance, a hit at fraction 0.5 lies 50000 away.
    distance = std::fmin(distance, kMaxRayDistance);
    end = origin + dir * distance;
    // Far from the origin a short ray rounds to no ray at all (or to no
    // number), which the physics library refuses outright.
    const Vec2 span = end - origin;
    // At x = 100000000 neighbouring floats are 8 apart, so a ray of length 1 ends where it began;
    // its zero span is rejected here.
    return std::isfinite(end.x) && std::isfinite(end.y) && span.LengthSqr() > 0.0f;
}

// Fills in what the callback leaves out. The distance must be the one RayEnd returned: fraction
// 0.25 of a ray 40 long gives 10. Needs a hit whose collider is set.
void Finish(RaycastHit2D& hit, float distance) {
    hit.distance = hit.fraction * distance;
    hit.rigidbody = hit.collider->attachedRigidbody();
}

}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                   QueryTriggers triggers) {
    Vec2 end;
    if (!RayEnd(origin, direction, distance, end)) return {};
    // Builds the colliders still waiting in the pending list, so one added just before the query
    // can be hit. Transform moves not yet drained from the pose list are not applied here; Step
    // and SyncTransforms do that.
    Flush();
    RayCollector collector(mask, triggers, nullptr);
    world_->RayCast(&collector, ToB2(origin), ToB2(end));
    if (collector.nearest) Finish(collector.nearest, distance);
    return collector.nearest;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   LayerMask mask, QueryTriggers triggers) {
    Vec2 end;
    if (!RayEnd(origin, direction, distance, end)) return {};
    Flush();
    std::vector<RaycastHit2D> hits;
    RayCollector collector(mask, triggers, &hits);
    world_->RayCast(&collector, ToB2(origin), ToB2(end));
    // Box2D reports in no particular order; a collider of several pieces may come more than once.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction < b.fraction;
    });
    std::vector<RaycastHit2D> out;
    for (RaycastHit2D& h : hits) {
        // The hits are sorted by now, so the first one met for a collider is its nearest. Collider
        // A at 0.2 and 0.6 with B at 0.4 gives A at 0.2, then B at 0.4.
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const RaycastHit2D& o) { return o.collider == h.collider; });
        if (seen) continue;
        Finish(h, distance);
        out.push_back(h);
    }
    return out;
}

// Runs in two stages: Box2D's tree offers the fixtures whose boxes meet the shape's bounding box,
// then the callback tests the real shapes. onHit is called per fixture, so a collider made of
// several pieces can be reported repeatedly; Collect removes the repeats.
template <typename Fn>
void PhysicsWorld::QueryArea(const b2Shape& shape, Vec2 centre, float angle, LayerMask mask,
                             QueryTriggers triggers, Fn&& onHit) {
    Flush();
    // Angles arrive in degrees, while Box2D works in radians.
    b2Transform xf(ToB2(centre), b2Rot(angle * kDegToRad));
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    struct Callback : b2QueryCallback {
        const b2Shape* shape;
        b2Transform xf;
        LayerMask mask;
        QueryTriggers triggers;
        Fn* onHit;
        bool ReportFixture(b2Fixture* f) override {
            if (!Accepts(*f, mask, triggers)) return true;
            // The type is checked before the cast, since the shape may be a box. A radius of
            // exactly zero comes only from OverlapPointAll, as OverlapCircleAll turns it away, and
            // the point to test is then the transform's position.
            if (shape->m_type == b2Shape::e_circle &&
                static_cast<const b2CircleShape*>(shape)->m_radius == 0.0f) {
                if (f->TestPoint(xf.p)) (*onHit)(ColliderOf(f));
            } else if (b2TestOverlap(shape, 0, f->GetShape(), 0, xf,
                                     f->GetBody()->GetTransform())) {
                (*onHit)(ColliderOf(f));
            }
            // True keeps the query going; false would end it at this fixture.
            return true;
        }
    } callback;
    callback.shape = &shape;
    callback.xf = xf;
    callback.mask = mask;
    callback.triggers = triggers;
    // Only a pointer to the callable is stored, which is enough because QueryAABB makes its calls
    // before this function returns.
    callback.onHit = &onHit;
    world_->QueryAABB(&callback, box);
}

std::vector<Collider2D*> PhysicsWorld::Collect(const b2Shape& shape, Vec2 centre, float angle,
                                               LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider2D*> found;
    QueryArea(shape, centre, angle, mask, triggers, [&](Collider2D* c) { found.push_back(c); });
    // Creation order, each collider once, so results do not depend on the tree's layout.
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->link_.id < b->link_.id; });
    // std::unique drops only neighbouring repeats, so it depends on the sort above: a collider
    // keeps one id, which puts its entries side by side.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask,
                                                        QueryTriggers triggers) {
    if (!(radius > 0.0f)) return {};
    b2CircleShape circle;
    circle.m_radius = radius;
    return Collect(circle, centre, 0.0f, mask, triggers);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask mask,
                                        QueryTriggers triggers) {
    std::vector<Collider2D*> all = OverlapCircleAll(centre, radius, mask, triggers);
    // The front entry has the lowest id, so this is the collider first added to the world among
    // those found, not the one closest to the centre. OverlapBox and OverlapPoint choose the same
    // way.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(Vec2 centre, Vec2 size, float angle,
                                                     LayerMask mask, QueryTriggers triggers) {
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) return {};
    b2PolygonShape box;
    // SetAsBox takes half extents: a size of 4 by 2 is passed as 2 and 1.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    return Collect(box, centre, angle, mask, triggers);
}

Collider2D* PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size, float angle, LayerMask mask,
                                     QueryTriggers triggers) {
    std::vector<Collider2D*> all = OverlapBoxAll(centre, size, angle, mask, triggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, LayerMask mask,
                                                       QueryTriggers triggers) {
    // A zero circle stands for the point: tested exactly, without the polygon skin.
    b2CircleShape dot;
    dot.m_radius = 0.0f;
    return Collect(dot, point, 0.0f, mask, triggers);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider2D*> all = OverlapPointAll(point, mask, triggers);
    return all.empty() ? nullptr : all.front();
}

}  // namespace dw
