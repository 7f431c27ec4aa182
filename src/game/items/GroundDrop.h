#pragma once
// Dropping into the world: what leaves the inventory (thrown away, or with no
// room left) comes to lie on the ground beside whoever dropped it.
#include <memory>

#include "engine/core/Vec2.h"

namespace dw {

class GameObject;
class Item;
class ItemOnGroundSODefinder;

/// Lays `item` on the ground at `ObjRelativeTo`'s position plus `Displacement`
/// (world units), under the scene's "WhereToSpawnItems" container (a root
/// object when the scene has none). A null item is logged as "Dropped item is
/// null" and nothing is placed.
ItemOnGroundSODefinder* DropOnGround(std::unique_ptr<Item> item, GameObject& ObjRelativeTo,
                                     Vec2 Displacement = {});

}  // namespace dw
