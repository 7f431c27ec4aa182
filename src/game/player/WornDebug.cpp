/*
 * Puts a copy of an item directly into its equipment slot, dropping what was there, and ends with
 * the inventory refresh that makes the change show.
 */
#include "game/player/WornDebug.h"

#include "game/items/PlayerInventory.h"

namespace dw {

bool PutOn(PlayerInventory& inventory, const Item& item) {
    const auto* wearable = As<EquippableItem>(&item);
    if (!wearable) return false;
    InventorySlots& slots = inventory.slots();
    EquipmentSlots* slot = slots.FirstEquipmentSlotOfType(wearable->EquipmentType);
    if (!slot) return false;
    // The slot is emptied first, so the old item is handed over and not overwritten.
    if (std::unique_ptr<Item> old = slot->TakeItem()) inventory.DroppingItem(std::move(old));
    std::unique_ptr<Item> copy = item.Clone();
    if (auto* device = As<PowerConsumableItem>(copy.get()))
        device->SetPowerConsumableActiveState(true);
    slot->SetItem(std::move(copy));
    // One pass turns the chosen slot on and the other weapon slots off.
    if (slot->isWeapon)
        for (EquipmentSlots* weapon : slots.WeaponSlots)
            weapon->isActiveAsWeapon = weapon == slot;
    inventory.UpdateInventorySystem();
    return true;
}

}  // namespace dw
