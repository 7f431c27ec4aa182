/*
 * Builds the player's slots from the layout and keeps their weights, stats, icons and tooltip
 * marks. The constructor numbers the storage slots first and the equipment slots after them, and
 * links each storage slot to its container; ItemSlotByIndex depends on that numbering.
 * UpdateInventoryWeight and UpdateStats then work from the equipment slots, while Click and
 * ResetTooltipInteraction share the isPressed marks.
 */
#include "game/items/InventorySlots.h"

namespace dw {

InventorySlots::InventorySlots(const SlotLayout& layout) {
    const int itemSlotCount = layout.ItemSlotCount();
    for (std::size_t j = 0; j < layout.equipmentSlots.size(); ++j) {
        const EquipmentSlotLayout& def = layout.equipmentSlots[j];
        auto slot = std::make_unique<EquipmentSlots>();
        slot->name = def.name;
        slot->EquipmentType = def.EquipmentType;
        slot->isStable = def.isStable;
        slot->isWeapon = def.isWeapon;
        slot->hasSizeText = def.hasSizeText;
        slot->hasAmmoText = def.hasAmmoText;
        // With an ItemSlotCount of 5, the first equipment slot gets 5 and the next 6, clear of the
        // item slots' 0 to 4.
        slot->index = static_cast<std::uint8_t>(itemSlotCount + static_cast<int>(j));
        for (int k = 0; k < def.storageSlots; ++k) {
            auto storage = std::make_unique<BaseItemSlot>();
            storage->index = static_cast<std::uint8_t>(itemSlots.size());
            storage->indexInEquippableSlot = static_cast<std::uint8_t>(k + 1);
            // The plain pointers stay valid because the vectors own the slots through unique_ptr:
            // growth moves the pointers, not the slots.
            storage->myEquipmentSlots = slot.get();
            // A fixed container is always open; any other opens with its garment.
            bool hidden = !def.isStable || k >= def.storageSlots - def.hiddenStorageSlots;
            storage->parentActive = !hidden;
            if (def.isStable && hidden) additionalHandSlots.push_back(storage.get());
            slot->slotsList.push_back(storage.get());
            itemSlots.push_back(std::move(storage));
        }
        equipmentSlots.push_back(std::move(slot));
    }
    // These numbers are positions in equipmentSlots, not slot indexes, and those out of range are
    // skipped, so WeaponSlots may be shorter than the layout's list.
    for (int weaponIndex : layout.weaponSlots) {
        if (weaponIndex >= 0 && weaponIndex < static_cast<int>(equipmentSlots.size())) {
            WeaponSlots.push_back(equipmentSlots[static_cast<std::size_t>(weaponIndex)].get());
        }
    }
}

BaseItemSlot* InventorySlots::ItemSlotByIndex(int slotIndex) {
    for (auto& slot : itemSlots) {
        if (slot->index == slotIndex) return slot.get();
    }
    return nullptr;
}

EquipmentSlots* InventorySlots::FirstEquipmentSlotOfType(EquipmentType type) {
    for (auto& slot : equipmentSlots) {
        if (slot->EquipmentType == type) return slot.get();
    }
    return nullptr;
}

float InventorySlots::UpdateInventoryWeight(const CarrySkills& skills, ItemDropper& dropper) {
    float weight = 0.0f;
    for (auto& slot : equipmentSlots) {
        // The refresh must precede the sum, which reads the weights it updates.
        slot->UpdateClothes(skills, dropper);
        if (slot->HasItem() || slot->isStable) weight += slot->AllWeightInCl + slot->ClWeight;
    }
    return weight;
}

void InventorySlots::UpdateStats(PlayerStats& stats, bool calculateHeavyClothesSpeedPenalty) const {
    // Starting from cleared stats keeps a repeated call from adding the same bonuses twice.
    stats.DefenceBonus.Reset();
    stats.TemperatureBonus.Reset();
    stats.SpeedBonus.Reset();
    for (const auto& slot : equipmentSlots) {
        const auto* worn = As<EquippableItem>(slot->item());
        if (worn && worn->Durability > 0.0f) {
            worn->AddModifiers(stats, calculateHeavyClothesSpeedPenalty);
        }
    }
    stats.DefenceBonus.UpdateCharacterStat();
    stats.TemperatureBonus.UpdateCharacterStat();
    stats.SpeedBonus.UpdateCharacterStat();
}

void InventorySlots::UpdateItemIcons() {
    for (auto& slot : equipmentSlots)
        slot->UpdateSpriteIcon();
    for (auto& slot : itemSlots)
        slot->UpdateSpriteIcon();
}

void InventorySlots::NormalizeAllInventorySizeText() {
    for (auto& slot : equipmentSlots) {
        if (slot->hasSizeText) slot->NormalizeSizeText();
    }
}

void InventorySlots::ResetTooltipInteraction() {
    for (auto& slot : itemSlots)
        slot->isPressed = false;
    for (auto& slot : equipmentSlots)
        slot->isPressed = false;
}

SlotClickResult InventorySlots::Click(BaseItemSlot& slot) {
    if (!slot.Interactable) return SlotClickResult::Nothing;
    if (!slot.HasItem()) {
        ResetTooltipInteraction();
        return SlotClickResult::HideTooltip;
    }
    if (!slot.isPressed) {
        // Clearing every mark first keeps at most one slot pressed: clicking A, B, B shows, shows
        // and then hides.
        ResetTooltipInteraction();
        slot.isPressed = true;
        return SlotClickResult::ShowTooltip;
    }
    slot.isPressed = false;
    return SlotClickResult::HideTooltip;
}

}  // namespace dw
