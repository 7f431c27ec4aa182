/*
 * Wears down one randomly drawn equipment slot's item, through the inventory when there is one and
 * directly on the item otherwise.
 */
#include "game/health/WearGarment.h"

#include "engine/core/Random.h"
#include "game/items/Inventory.h"
#include "game/items/ItemSlot.h"

namespace dw {

void DeacreaseClothesDurability(Inventory* inventory, const std::vector<EquipmentSlots*>& slots,
                                float damage, Random& random) {
    if (slots.empty()) return;
    // Empty slots take part in the draw, so a hit may wear nothing.
    EquipmentSlots* slot =
        slots[static_cast<std::size_t>(random.Range(0, static_cast<int>(slots.size())))];
    if (!slot || !slot->HasItem()) return;
    if (inventory)
        inventory->ChangeDurability(*slot, -damage);
    else
        slot->item()->ApplyDurabilityChange(-damage);
}

}  // namespace dw
