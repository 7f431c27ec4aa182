#pragma once
// What the nearby-objects panel does with a world object, apart from drawing
// it: the figures it shows, whether a carried tool can take it apart, and the
// pick-up, dismantle and removal that follow a button.
#include <functional>
#include <string>

#include "engine/core/Vec2.h"

namespace dw {

class Inventory;
class Item;
class PlaceableItem;
class WorldObject;
struct RunStatistics;

/// "Size:{0}L" (3 decimals; "Only in hands" for a hands-only item),
/// "Weight:{0}Kg" (3 decimals) and "Durability:{0}%" (1 decimal), ties to even.
struct NearObjectTexts {
    std::string size, weight, durability;
};
NearObjectTexts DescribeNearObject(const PlaceableItem& item);

/// The object can be taken apart at all (it yields something and names a tool).
bool IsDismantlable(const PlaceableItem& item);
/// The first of the object's tools the inventory (equipment included) holds, or null.
const Item* HeldDismantleTool(const PlaceableItem& item, const Inventory& inventory);
/// The tool the entry's slot shows next: one per game minute, each in turn.
int NextToolIndex(int index, int toolCount);

/// The world's side of taking an object away: the object goes (and what goes
/// with it) and its moved-object record at its place is forgotten.
struct WorldObjectRemoval {
    std::function<void(const PlaceableItem&, Vec2)> forgetMoved;
};
void RemoveWorldObject(WorldObject& object, const WorldObjectRemoval& removal);

/// Takes the object into the inventory (as its pick-up item when it names one);
/// with no room nothing changes and false is returned.
bool PickUpWorldObject(WorldObject& object, Inventory& inventory,
                       const WorldObjectRemoval& removal);

/// Takes the object apart: its parts go to the inventory (equipped where they
/// fit, dropped when there is no room), the counter rises and the object goes.
/// Without a held tool nothing happens and false is returned.
bool DismantleWorldObject(WorldObject& object, Inventory& inventory, RunStatistics* statistics,
                          const WorldObjectRemoval& removal);

}  // namespace dw
