#include "game/items/PlayerInventory.h"

#include "engine/core/Log.h"
#include "game/items/ItemCatalogue.h"

namespace dw {

PlayerInventory::PlayerInventory(const ItemCatalogue& catalogue, const SlotLayout& layout,
                                 PlayerStats& stats, Log& log, Random& random)
    : slots_(layout),
      stats_(stats),
      inventory_(catalogue, slots_, *this, *this, skills_, log, random),
      log_(log) {}

int PlayerInventory::CarriedUnits() const {
    int units = 0;
    for (const auto& slot : slots_.itemSlots)
        if (const Item* item = slot->item()) units += item->Amount;
    for (const auto& slot : slots_.equipmentSlots)
        if (const Item* item = slot->item()) units += item->Amount;
    return units;
}

void PlayerInventory::UpdateInventorySystem() {
    slots_.UpdateInventoryWeight(skills_, *this);
    slots_.UpdateStats(stats_, CalculateHeavyClothesSpeedPenalty);
    inventory_.AmountOfItemsUpdate();
    if (updateClothAnimations) updateClothAnimations();
}

void PlayerInventory::DroppingItem(std::unique_ptr<Item> item) {
    if (!item) return;
    log_.Infof("{} x{} left the inventory", item->Name, item->Amount);
    dropped_.push_back(std::move(item));
}

}  // namespace dw
