#pragma once
// The player's slot arrays: every storage slot of every container in a fixed
// order (`itemSlots`, slot i has index i), the worn slots (`equipmentSlots`,
// numbered on after the item slots) and the weapon slots among them. Built once
// from the authored layout; the character screen owns it and lays it out.
#include <memory>
#include <vector>

#include "game/items/CharacterStat.h"
#include "game/items/ItemSlot.h"
#include "game/items/SlotLayout.h"

namespace dw {

/// What a click on a slot asks of the tooltip.
enum class SlotClickResult { Nothing, ShowTooltip, HideTooltip };

class InventorySlots {
public:
    InventorySlots() = default;
    explicit InventorySlots(const SlotLayout& layout);

    /// The item slot with that index, or nullptr.
    BaseItemSlot* ItemSlotByIndex(int slotIndex);
    /// The first equipment slot of that type, or nullptr.
    EquipmentSlots* FirstEquipmentSlotOfType(EquipmentType type);

    /// Refreshes every equipment slot (labels, storage slots, load and weight)
    /// and returns the kg carried: the slots holding an item or fixed count
    /// their storage and their own weight.
    float UpdateInventoryWeight(const CarrySkills& skills, ItemDropper& dropper);
    /// Rebuilds the three stats from what is worn: every equipment slot's item
    /// with durability above 0 adds its bonuses; then each stat is read once.
    void UpdateStats(PlayerStats& stats, bool calculateHeavyClothesSpeedPenalty) const;
    /// Every slot holding an item shows that item's current icon again.
    void UpdateItemIcons();
    /// Every container's size label back to black, its error animation reset.
    void NormalizeAllInventorySizeText();
    /// Clears the tooltip mark on every item and equipment slot.
    void ResetTooltipInteraction();
    /// A primary click on one of these slots: an empty slot closes any tooltip,
    /// another slot opens its own, the same slot again closes it.
    SlotClickResult Click(BaseItemSlot& slot);

    std::vector<std::unique_ptr<BaseItemSlot>> itemSlots;
    std::vector<std::unique_ptr<EquipmentSlots>> equipmentSlots;
    std::vector<EquipmentSlots*> WeaponSlots;
    /// Storage slots hidden until a perk shows them (the extra hand slot).
    std::vector<BaseItemSlot*> additionalHandSlots;
};

}  // namespace dw
