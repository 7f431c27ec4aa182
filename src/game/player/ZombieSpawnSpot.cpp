/*
 * Finds standing room by testing circles against the physics world, first at the wanted point and
 * then on widening rings. FreeSpotBesidePlayer feeds this search with the player's position plus
 * an offset and the hand-placement layer mask.
 */
#include "game/player/ZombieSpawnSpot.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "game/player/Player.h"

namespace dw {

Vec2 NearestFreeSpot(PhysicsWorld& physics, Vec2 wanted, float radius, LayerMask blocking,
                     float step, float reach) {
    physics.SyncTransforms();
    auto free = [&](Vec2 p) { return physics.OverlapCircle(p, radius, blocking) == nullptr; };
    if (free(wanted)) return wanted;
    constexpr float kTau = 6.2831853f;
    // `step` must be above zero, as it both advances the loop and divides the ring length. The
    // small tolerance keeps rounding in the repeated sums from losing the last ring. With step
    // 0.1, the first ring tests 7 points.
    for (float ring = step; ring <= reach + 1e-4f; ring += step) {
        // Points about a step apart along the ring, starting towards +x.
        const int count = std::max(6, static_cast<int>(std::ceil(kTau * ring / step)));
        for (int i = 0; i < count; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(count);
            const Vec2 p{wanted.x + ring * std::cos(a), wanted.y + ring * std::sin(a)};
            if (free(p)) return p;
        }
    }
    return wanted;
}

LayerMask PlacedByHandBlocking(const PhysicsWorld& physics) {
    return physics.layers().GetMask({"Player", "AI", "Vehicle", "Walls", "WorldObjects", "Trees"});
}

Vec2 FreeSpotBesidePlayer(PhysicsWorld& physics, const Player& player, Vec2 offset, float radius) {
    return NearestFreeSpot(physics, player.transform().position() + offset, radius,
                           PlacedByHandBlocking(physics));
}

}  // namespace dw
