/*
 * Checks the form of IDs and the consistency of one item template. CheckItemRules tests the fields
 * common to all items first, then those of particular classes through As casts that give null for
 * other classes. It does not stop at the first broken rule: every failure goes to the callback,
 * and the template itself is never changed.
 */
#include "game/items/ItemRules.h"

#include <algorithm>

namespace dw {

// Uppercase digits and dashes are refused, so an ID has a single spelling and can be compared as
// plain text.
bool IsValidId(std::string_view id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void CheckItemRules(const Item& item,
                    const std::function<void(const char* key, const std::string& message)>& fail) {
    // A stack keeps one set of play state, so merging these would lose or
    // duplicate their liquid, rounds, inserted source or charge.
    bool mustNotStack = As<LiquidContainerItem>(&item) || As<RangeWeapon>(&item) ||
                        As<PowerConsumableItem>(&item) || As<PowerSourceItem>(&item);
    if (mustNotStack && item.MaxAmount != 1) {
        fail("MaxAmount",
             "must be 1 for liquid containers, ranged weapons, powered devices and power "
             "sources: a stack would merge their contents");
    }
    // Separate from the stacking rule above: a ranged weapon with MaxAmount 0 breaks both and is
    // reported twice.
    if (item.MaxAmount < 1) fail("MaxAmount", "must be at least 1");
    // The upper bound is at least 1, so MaxAmount 0 with Amount 1 reports only MaxAmount and not a
    // misleading second error on Amount.
    if (item.Amount < 1 || item.Amount > std::max<int>(item.MaxAmount, 1)) {
        fail("Amount", "must be within 1..MaxAmount");
    }
    if (item.Durability < 0.0f || item.Durability > 100.0f) fail("Durability", "must be 0..100");
    if (item.ItemSize < 0.0f) fail("ItemSize", "must not be negative");
    if (item.ItemWeight < 0.0f) fail("ItemWeight", "must not be negative");
    // An equippable item of type None would be equipped into the hands container.
    if (auto* equippable = As<EquippableItem>(&item);
        equippable && equippable->EquipmentType == EquipmentType::None) {
        fail("EquipmentType", "an equippable item needs a slot type other than None");
    }
    if (auto* melee = As<Melee>(&item); melee && melee->MinDamage > melee->MaxDamage) {
        fail("MinDamage", "must not exceed MaxDamage");
    }
    // Damage holds a range, x the minimum and y the maximum; equal values pass.
    if (auto* ammo = As<AmmoItem>(&item); ammo && ammo->Damage.x > ammo->Damage.y) {
        fail("Damage", "minimum must not exceed maximum");
    }
    // The hourly tick turns 0 into -1, so 0 would silently mean "never spoils".
    if (auto* food = As<FoodItem>(&item);
        food && food->HoursToSpoil < 1 && food->HoursToSpoil != -1) {
        // So 0 and -5 are refused, while -1 and 1 pass.
        fail("HoursToSpoil", "must be -1 (never spoils) or at least 1");
    }
    if (auto* container = As<LiquidContainerItem>(&item);
        container &&
        (container->LiquidAmount < 0.0f || container->LiquidAmount > container->MaxContainerSize)) {
        fail("LiquidAmount", "must be within 0..MaxContainerSize");
    }
    if (auto* source = As<PowerSourceItem>(&item);
        source && (source->PowerAmount < 0.0f || source->PowerAmount > 100.0f)) {
        fail("PowerAmount", "must be 0..100");
    }
    // A device without an inserted source passes; the types are compared only when there is one.
    if (auto* device = As<PowerConsumableItem>(&item);
        device && device->PowerItem &&
        device->PowerItem->powerItemType != device->PowerItemCompability) {
        fail("PowerItem", "its powerItemType does not match PowerItemCompability");
    }
}

}  // namespace dw
