#pragma once
// Turns collider shapes into Box2D fixtures, and the small conversions between
// our types and Box2D's. Internal to the physics module.
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Vec2.h"
#include "engine/physics/ColliderShape.h"

namespace dw {
class Collider2D;
class Layers;
class Log;
}  // namespace dw

namespace dw::detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Box2D's filter bits are 16 wide and we have 32 layers, so a fixture's filter
// carries its layer index in categoryBits and LayerFilter decides from the
// layer matrix.
inline int LayerOf(const b2Fixture& fixture) {
    return fixture.GetFilterData().categoryBits;
}

/// Lets a pair of fixtures touch when the layer matrix allows it both ways.
class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const Layers& layers) : layers_(layers) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const Layers& layers_;
};

/// Creates a fixture on `body` for each usable piece of `shapes` (given in the
/// body's frame) on the owner's layer, and appends them to `out`. Pieces too
/// small to simulate are left out with one logged error naming the collider;
/// a layer outside 0..31 is logged and taken as 0.
void CreateFixtures(b2Body& body, const std::vector<ColliderShape>& shapes, Collider2D& owner,
                    Log& log, std::vector<b2Fixture*>& out);

/// Wakes sleeping bodies whose fixtures overlap `fixture`, so they notice a
/// shape that appeared under them.
void WakeBodiesTouching(b2World& world, const b2Fixture& fixture);

}  // namespace dw::detail
