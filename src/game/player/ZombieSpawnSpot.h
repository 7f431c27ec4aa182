#pragma once
// Where a zombie placed by hand (a script, the debug menu) may stand: the
// wanted point if nothing is there, else the nearest free point around it.
#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"

namespace dw {

class PhysicsWorld;

/// The nearest point to `wanted`, on rings `step` apart up to `reach` away,
/// where a circle of `radius` touches nothing solid of `blocking`; `wanted`
/// itself when no free point is found.
Vec2 NearestFreeSpot(PhysicsWorld& physics, Vec2 wanted, float radius, LayerMask blocking,
                     float step = 0.1f, float reach = 3.0f);
/// What a body placed by hand must not overlap: the player, zombies,
/// vehicles, walls, world objects and trees.
LayerMask PlacedByHandBlocking(const PhysicsWorld& physics);

}  // namespace dw
