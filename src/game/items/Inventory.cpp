/*
 * Applies the rules for putting items into the player's slots, taking them out and ageing them.
 * For each add, FindSlotFor picks the slot, then AddItem raises the stack there or stores a clone,
 * so the caller's object never enters a slot. Splitting, dismantling, unloading and the starting
 * kit all place their items through AddItem. Adds and removals end in UpdateInventorySystem, which
 * refreshes the container loads that the next FindSlotFor tests; without it, the next add would be
 * judged on old loads.
 */
#include "game/items/Inventory.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/ItemCatalogue.h"

namespace dw {

Inventory::Inventory(const ItemCatalogue& catalogue, InventorySlots& slots, InventoryHooks& hooks,
                     ItemDropper& dropper, const CarrySkills& skills, Log& log, Random& random)
    : catalogue_(catalogue),
      slots_(slots),
      hooks_(hooks),
      dropper_(dropper),
      skills_(skills),
      log_(log),
      random_(random) {}

std::unique_ptr<Item> Inventory::GetItemById(std::string_view id) const {
    if (const Item* found = catalogue_.FindItem(id)) return found->Clone();
    log_.Error("Requested item not found, returning null");
    return nullptr;
}

std::unique_ptr<PlaceableItem> Inventory::GetPlaceableItemById(std::string_view id) const {
    if (const PlaceableItem* found = catalogue_.FindPlaceable(id)) return CloneAs(*found);
    log_.Error("Requested placeableItem not found, returning null");
    return nullptr;
}

const Liquid* Inventory::GetLiquidById(std::string_view id) const {
    if (const Liquid* found = catalogue_.FindLiquid(id)) return found;
    log_.Error("Requested liquid not found, returning null");
    return nullptr;
}

BaseItemSlot* Inventory::GetSlotWithItemFromInventory(const Item& itemToSearch) {
    for (auto& slot : slots_.itemSlots) {
        if (slot->IsActive() && slot->HasItem() && slot->item()->SameKind(itemToSearch)) {
            return slot.get();
        }
    }
    for (auto& slot : slots_.equipmentSlots) {
        if (slot->IsActive() && slot->HasItem() && slot->item()->SameKind(itemToSearch)) {
            return slot.get();
        }
    }
    log_.Error("Requested slot with item not found, returning null");
    return nullptr;
}

EquipmentSlots* Inventory::GetPlayerActiveWeaponSlot(int playerEquipedWeaponSlotIndex) {
    // The range is tested while the index is still signed, because -1 cast to size_t would become
    // a huge position.
    if (playerEquipedWeaponSlotIndex < 0 ||
        playerEquipedWeaponSlotIndex >= static_cast<int>(slots_.WeaponSlots.size())) {
        return nullptr;
    }
    return slots_.WeaponSlots[static_cast<std::size_t>(playerEquipedWeaponSlotIndex)];
}

// Picks a slot without changing any item: first an empty equipment slot of the item's type if
// CanEquip is set, then the item slots in order. The first slot that accepts wins, so an empty
// slot ahead of a matching stack is taken before that stack. joinsStack is true only when the
// result holds a stack to raise; AddItem relies on it to choose between adding units and setting a
// clone.
BaseItemSlot* Inventory::FindSlotFor(const Item& item, const AddItemOptions& options,
                                     bool& joinsStack) {
    joinsStack = false;
    if (const auto* equippable = As<EquippableItem>(&item); options.CanEquip && equippable) {
        for (auto& slot : slots_.equipmentSlots) {
            if (!slot->HasItem() && slot->EquipmentType == equippable->EquipmentType) {
                return slot.get();
            }
        }
    }
    // The whole amount must fit in one place, as an add is never spread over slots: 4 units of
    // size 0.5 need room for 2.
    const float size = item.ItemSize * item.Amount;
    for (auto& slotPtr : slots_.itemSlots) {
        BaseItemSlot& slot = *slotPtr;
        const int i = slot.index;
        if (i == options.indexToExclude ||
            (options.indexToInclude != -1 && options.indexToInclude != i) || !slot.IsActive()) {
            continue;
        }
        EquipmentSlots* container = slot.myEquipmentSlots;
        const bool fits = container == nullptr || container->HasRoomFor(size);
        if (const Item* held = slot.item()) {
            // With MaxAmount 10 and 7 units held, adding 3 gives 10 and can join, while adding 4
            // would give 11, so the search moves on to the next slot.
            if (held->SameKind(item) && held->MaxAmount > 1 && fits &&
                item.MaxAmount >= item.Amount + held->Amount) {
                joinsStack = true;
                return &slot;
            }
            continue;
        }
        if (fits) return &slot;
        if (container) container->PlayNoFreeSpaceAnim();
    }
    return nullptr;
}

bool Inventory::AddItem(const Item& item, const AddItemOptions& options) {
    // Nothing to add: an empty stack would sit in a slot as a ghost.
    if (item.Amount < 1) return false;
    bool joinsStack = false;
    BaseItemSlot* target = FindSlotFor(item, options, joinsStack);
    // False means that no slot took the item, even when endDrop has handed a clone to the dropper,
    // so a caller that set endDrop must not drop it again.
    if (target == nullptr) {
        if (options.endDrop) dropper_.DroppingItem(item.Clone());
        hooks_.UpdateInventorySystem();
        return false;
    }
    if (joinsStack) {
        Item& stack = *target->item();
        stack.Amount = static_cast<std::int16_t>(stack.Amount + item.Amount);
    } else {
        target->SetItem(item.Clone());
    }
    hooks_.UpdateInventorySystem();
    hooks_.UpdateAchievementSystem();
    return true;
}

bool Inventory::AddItem(std::span<const Item* const> items, const AddItemOptions& options) {
    bool all = true;
    for (const Item* item : items) {
        // The add runs before the result is combined, so one failure doesn't stop the later items;
        // a null entry counts as a failure and an empty list gives true.
        bool added = item != nullptr && AddItem(*item, options);
        all = all && added;
    }
    return all;
}

bool Inventory::RemoveItem(const Item& item, int AmountToDel) {
    // The caller may pass a slot's own item, which emptying that slot destroys.
    const std::string id = item.ID;
    int remaining = std::max(AmountToDel, 0);
    bool found = false;
    for (auto& slot : slots_.itemSlots) {
        Item* held = slot->item();
        if (held == nullptr || held->ID != id) continue;
        found = true;
        const int had = held->Amount;
        // Asking for 5 from stacks of 3 and 4 empties the first, leaves 2 to take and cuts the
        // second to 2. When the stacks run out early, the result is still true, so a caller that
        // needs the full amount has to count first.
        if (had - remaining <= 0) {
            slot->SetItem(nullptr);
            remaining -= std::max(had, 0);
        } else {
            held->Amount = static_cast<std::int16_t>(had - remaining);
            remaining = 0;
        }
        if (remaining <= 0) break;
    }
    if (!found) return false;
    hooks_.UpdateInventorySystem();
    return true;
}

bool Inventory::RemoveItemByIndex(int index) {
    BaseItemSlot* slot = slots_.ItemSlotByIndex(index);
    if (slot == nullptr || !slot->HasItem()) return false;
    slot->SetItem(nullptr);
    hooks_.UpdateInventorySystem();
    return true;
}

bool Inventory::RemoveItemBySlot(const BaseItemSlot& itemSlot, bool UseAmount, int AmountToDel) {
    // Equipment slots are refused here, since the look-up below searches the item slots alone.
    if (itemSlot.IsEquipmentSlot()) return false;
    BaseItemSlot* slot = slots_.ItemSlotByIndex(itemSlot.index);
    if (slot == nullptr || !slot->HasItem()) return false;
    Item& held = *slot->item();
    const int take = std::max(AmountToDel, 0);
    // Taking 2 of 3 leaves 1; taking 3 of 3 fails this test and empties the slot, so no stack of 0
    // stays behind.
    if (UseAmount && take < held.Amount) {
        held.Amount = static_cast<std::int16_t>(held.Amount - take);
    } else {
        slot->SetItem(nullptr);
    }
    hooks_.UpdateInventorySystem();
    return true;
}

int Inventory::ItemCount(const Item& item, bool IncludeEquipmentSlots) const {
    int count = 0;
    auto countSlot = [&](const BaseItemSlot& slot) {
        const Item* held = slot.item();
        // Worn-out units are left out here, though RemoveItem takes them as well.
        if (held && held->SameKind(item) && held->Durability > 0.0f) count += held->Amount;
    };
    for (const auto& slot : slots_.itemSlots)
        countSlot(*slot);
    if (IncludeEquipmentSlots) {
        for (const auto& slot : slots_.equipmentSlots)
            countSlot(*slot);
    }
    return count;
}

void Inventory::SplitItem(BaseItemSlot& slot) {
    Item* held = slot.item();
    if (held == nullptr || held->Amount < 2) return;
    const int amount = held->Amount;
    std::unique_ptr<Item> half = held->Clone();
    // The integer division leaves the odd unit in the slot: 5 splits into a half of 2 and a
    // remaining 3.
    half->Amount = static_cast<std::int16_t>(amount / 2);
    held->Amount = static_cast<std::int16_t>(amount - amount / 2);
    // Without the exclusion, the half could join the very stack it was split from.
    AddItem(*half, {.endDrop = true, .indexToExclude = slot.index});
    hooks_.UpdateInventorySystem();
}

void Inventory::Dismantle(BaseItemSlot& baseItemSlot) {
    // Only a unit of an item slot can be taken (and so its contents released).
    if (!baseItemSlot.HasItem() || baseItemSlot.IsEquipmentSlot()) return;
    // A stack shares one round list and one source: they leave the stack, once.
    if (auto* weapon = As<RangeWeapon>(baseItemSlot.item())) UnloadWeapon(*weapon);
    if (auto* device = AsExactly<PowerConsumableItem>(baseItemSlot.item())) {
        if (device->PowerItem) RemoveEnergySource(*device);
    }
    // The clone is made after the unloading, so it carries none of what was just returned, and
    // before the removal, which may destroy the slot's item and with it the durability and part
    // list read below.
    std::unique_ptr<Item> source = baseItemSlot.item()->Clone();
    if (!RemoveItemBySlot(baseItemSlot, true, 1)) return;
    const float durability = source->Durability;
    for (const Item* part : source->ItemToAddAfterDismantle) {
        if (part == nullptr) continue;
        std::unique_ptr<Item> copy = part->Clone();
        // A source at 98 draws from 94 to 102 and is capped at 100; one at 2 can't give less than
        // 1, so a part never arrives broken.
        copy->Durability =
            std::clamp(random_.Range(durability - 4.0f, durability + 4.0f), 1.0f, 100.0f);
        AddItem(*copy, {.endDrop = true, .CanEquip = true});
    }
}

void Inventory::UnloadWeapon(RangeWeapon& weapon) {
    // The list leaves the weapon before the adds, which refresh the screens.
    std::vector<std::shared_ptr<const AmmoItem>> rounds = std::move(weapon.WeaponAmmo);
    weapon.WeaponAmmo.clear();
    for (const auto& round : rounds)
        if (round) AddItem(*round, {.endDrop = true, .CanEquip = true});
    hooks_.UpdateInventorySystem();
}

void Inventory::RemoveEnergySource(PowerConsumableItem& device) {
    // Moving the pointer out empties the device before AddItem runs the inventory update, so the
    // source is never seen in two places.
    std::unique_ptr<PowerSourceItem> source = std::move(device.PowerItem);
    if (source) AddItem(*source, {.endDrop = true, .CanEquip = true});
    hooks_.UpdateInventorySystem();
}

void Inventory::SetStartingItems() {
    const auto& kits = catalogue_.StartingItems();
    if (kits.empty()) {
        log_.Warning("No starting kit to give");
        return;
    }
    // The draw is used directly as an index, so it relies on Range leaving out its upper int
    // bound: 3 kits give 0 to 2.
    const PlayerClothesVariants& kit =
        kits[static_cast<std::size_t>(random_.Range(0, static_cast<int>(kits.size())))];
    for (const Item* item : kit.ItemsInPack) {
        if (item) AddItem(*item, {.endDrop = true, .CanEquip = true});
    }
}

void Inventory::AmountOfItemsUpdate() {
    for (auto& slot : slots_.itemSlots) {
        if (!slot->IsActive()) continue;
        const Item* held = slot->item();
        if (held == nullptr || held->Amount == 1) {
            slot->display.amountTextVisible = false;
        } else {
            slot->display.amountTextVisible = true;
            slot->display.amountText = std::to_string(held->Amount);
        }
    }
}

float Inventory::Worn(float val) const {
    return val < 0.0f ? val * breakageSpeed : val;
}

void Inventory::ChangeDurability(BaseItemSlot& itemSlot, float val) {
    Item* item = itemSlot.item();
    if (item == nullptr) return;
    // ApplyDurabilityChange reports true at durability 0. With UseAmount false the whole stack
    // goes and the 1 is ignored, while RemoveItemBySlot refuses an equipment slot, so a broken
    // garment stays worn. The item pointer may dangle after the removal and must not be read
    // below.
    if (item->ApplyDurabilityChange(Worn(val)) && item->DestroyItemAfterBroken) {
        RemoveItemBySlot(itemSlot, false, 1);
    }
    UpdateInventoryWeight();
}

void Inventory::ChangeDurabilityWithoutDeleting(Item& item, float val) {
    item.ApplyDurabilityChange(Worn(val));
    UpdateInventoryWeight();
}

Inventory::InsertResult Inventory::InsertNewEnergyBlock(PowerConsumableItem& InsertTo,
                                                        BaseItemSlot& EnergyBlockSlot) {
    InsertResult result;
    const auto* source = AsExactly<PowerSourceItem>(EnergyBlockSlot.item());
    if (source == nullptr || source->powerItemType != InsertTo.PowerItemCompability) return result;
    // The copy is needed because the removal below destroys the slot's item when it was the last
    // unit.
    std::unique_ptr<PowerSourceItem> unit = CloneAs(*source);
    unit->Amount = 1;
    // The device is complete before the removal runs the inventory update.
    std::unique_ptr<PowerSourceItem> previous = std::move(InsertTo.PowerItem);
    InsertTo.PowerItem = std::move(unit);
    // A refused removal, as for a source lying in an equipment slot, puts the old source back;
    // otherwise the unit would exist twice.
    if (!RemoveItemBySlot(EnergyBlockSlot, true, 1)) {
        InsertTo.PowerItem = std::move(previous);
        return result;
    }
    result.inserted = true;
    result.previous = std::move(previous);
    return result;
}

void Inventory::SetPowerConsumableActiveState(PowerConsumableItem& device, bool newIsTurnedOn) {
    device.SetPowerConsumableActiveState(newIsTurnedOn);
    slots_.UpdateItemIcons();
    hooks_.NextWeapon();
}

void Inventory::FoodTick() {
    for (auto& slot : slots_.itemSlots) {
        if (!slot->IsActive()) continue;
        auto* food = AsExactly<FoodItem>(slot->item());
        if (food == nullptr || food->HoursToSpoil < 0) continue;
        food->HoursToSpoil = static_cast<std::int16_t>(food->HoursToSpoil - 1);
        // The whole stack goes at once. The emptied slot stays in the vector, so the loop can go
        // on, but food must not be read after this.
        if (food->HoursToSpoil == 0) RemoveItemByIndex(slot->index);
    }
}

void Inventory::PowerItemsTick() {
    auto tick = [](BaseItemSlot& slot) {
        auto* device = AsExactly<PowerConsumableItem>(slot.item());
        if (device && device->PowerItem && device->IsTurnedOn) {
            device->Discharge(POWER_ITEMS_DISCHARGING_SPEED);
        }
    };
    for (auto& slot : slots_.equipmentSlots)
        tick(*slot);
    for (auto& slot : slots_.itemSlots)
        tick(*slot);
}

float Inventory::UpdateInventoryWeight() {
    return slots_.UpdateInventoryWeight(skills_, dropper_);
}

}  // namespace dw
