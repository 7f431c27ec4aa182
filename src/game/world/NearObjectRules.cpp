/*
 * Turns a placeable item into panel texts and carries out pick-up, dismantling and removal of its
 * world object. PickUpWorldObject and DismantleWorldObject follow one pattern: test the
 * preconditions, change the inventory, then call RemoveWorldObject, so a refused action leaves the
 * world as it was. HeldDismantleTool serves both the panel's button state and the dismantling
 * itself.
 */
#include "game/world/NearObjectRules.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/RunStatistics.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/Rounding.h"
#include "game/world/WorldObject.h"

namespace dw {

NearObjectTexts DescribeNearObject(const PlaceableItem& item) {
    NearObjectTexts texts;
    // kHandsOnlySize is a marker value rather than a volume, so it is compared exactly and never
    // printed as litres.
    texts.size = item.ItemSize == kHandsOnlySize
                     ? "Only in hands"
                     : fmt::format("Size:{}L", FormatRounded(item.ItemSize, 3));
    texts.weight = fmt::format("Weight:{}Kg", FormatRounded(item.ItemWeight, 3));
    texts.durability = fmt::format("Durability:{}%", FormatRounded(item.Durability, 1));
    return texts;
}

bool IsDismantlable(const PlaceableItem& item) {
    // The emptiness test must come first, since front() on an empty vector is undefined.
    return item.CanDismantle && !item.ItemVariantsToDismantle.empty() &&
           item.ItemVariantsToDismantle.front() != nullptr;
}

const Item* HeldDismantleTool(const PlaceableItem& item, const Inventory& inventory) {
    for (const Item* tool : item.ItemVariantsToDismantle)
        if (tool && inventory.ItemCount(*tool, true) > 0) return tool;
    return nullptr;
}

int NextToolIndex(int index, int toolCount) {
    if (toolCount <= 0) return 0;
    // With 3 tools the index runs 0, 1, 2 and back to 0; a single tool stays at 0.
    return index + 1 >= toolCount ? 0 : index + 1;
}

void RemoveWorldObject(WorldObject& object, const WorldObjectRemoval& removal) {
    // Runs first, while the object still has the position its record is looked up by.
    if (removal.forgetMoved && object.placeableItem)
        removal.forgetMoved(*object.placeableItem, object.transform().position());
    Scene& scene = object.scene();
    for (const ObjectRef<GameObject>& dependent : object.DependentObjectsToDelete)
        if (dependent) scene.Destroy(dependent.Get());
    // Gone from the world at once: the panel and the physics stop seeing it now.
    object.gameObject().SetActive(false);
    scene.Destroy(&object.gameObject());
}

bool PickUpWorldObject(WorldObject& object, Inventory& inventory,
                       const WorldObjectRemoval& removal) {
    const PlaceableItem* item = object.placeableItem;
    if (!item || !item->CanPickUp) return false;
    const Item& taken = item->PickUpAsOtherItem ? *item->PickUpAsOtherItem : *item;
    // endDrop is off here, so a full inventory refuses the item and the object stays standing.
    if (!inventory.AddItem(taken, {.endDrop = false, .CanEquip = false})) return false;
    RemoveWorldObject(object, removal);
    return true;
}

bool DismantleWorldObject(WorldObject& object, Inventory& inventory, RunStatistics* statistics,
                          const WorldObjectRemoval& removal) {
    const PlaceableItem* item = object.placeableItem;
    if (!item || !IsDismantlable(*item) || !HeldDismantleTool(*item, inventory)) return false;
    // The tool is only checked for, not taken from the inventory.
    inventory.AddItem(std::span<const Item* const>(item->ItemToAddAfterDismantle),
                      {.endDrop = true, .CanEquip = true});
    if (statistics) ++statistics->DisassambledObjects;
    RemoveWorldObject(object, removal);
    return true;
}

}  // namespace dw
