#pragma once
// Where a zombie, vehicle or object placed by hand (a script, the debug menu)
// may stand: the wanted point if nothing is there, else the nearest free point
// around it.
#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"

namespace dw {

class PhysicsWorld;
class Player;

/// The nearest point to `wanted`, on rings `step` apart up to `reach` away,
/// where a circle of `radius` touches nothing solid of `blocking`; `wanted`
/// itself when no free point is found.
Vec2 NearestFreeSpot(PhysicsWorld& physics, Vec2 wanted, float radius, LayerMask blocking,
                     float step = 0.1f, float reach = 3.0f);
/// What a body placed by hand must not overlap: the player, zombies,
/// vehicles, walls, world objects and trees.
LayerMask PlacedByHandBlocking(const PhysicsWorld& physics);
/// Where a body of `radius` placed by hand `offset` from the player stands:
/// the nearest spot there clear of PlacedByHandBlocking.
Vec2 FreeSpotBesidePlayer(PhysicsWorld& physics, const Player& player, Vec2 offset, float radius);

}  // namespace dw
