/*
 * Keeps a slot's item and its display state in step, and works out what a worn garment lets the
 * player carry. Items enter and leave through SetItem and TakeItem, so the icon follows the item.
 * UpdateClothes sets the labels, then UpdateSlots opens or closes storage slots and drops what the
 * closed ones held, and then UpdateStorgeData totals what remains. HasRoomFor reads those totals,
 * so its answer is only as fresh as the last UpdateStorgeData.
 */
#include "game/items/ItemSlot.h"

#include <fmt/format.h>

#include "game/items/Liquid.h"
#include "game/items/Rounding.h"

namespace dw {

namespace {

constexpr Color kWornOutFrame{190.0f / 255.0f, 120.0f / 255.0f, 120.0f / 255.0f, 1.0f};
constexpr Color kEmptyFrame{1.0f, 1.0f, 1.0f, 100.0f / 255.0f};

/// Drops the slot's item at the player (if any), empties and hides the slot.
void CloseStorageSlot(BaseItemSlot& slot, ItemDropper& dropper) {
    if (slot.HasItem()) dropper.DroppingItem(slot.TakeItem());
    // Set explicitly because SetItem leaves the visibility of an interactable slot alone.
    slot.parentActive = false;
}

}  // namespace

// Any item already held is destroyed by the assignment; a caller that wants to keep it must call
// TakeItem first.
void BaseItemSlot::SetItem(std::unique_ptr<Item> item) {
    _item = std::move(item);
    if (_item) {
        display.icon = _item->ItemIcon;
        display.iconColor = Color::White();
    } else {
        display.icon.clear();
        display.iconColor = Color::Clear();
    }
    // Interactable slots keep their state here, since an empty storage slot must stay open to
    // receive items.
    if (!Interactable) parentActive = _item != nullptr;
}

std::unique_ptr<Item> BaseItemSlot::TakeItem() {
    std::unique_ptr<Item> taken = std::move(_item);
    // The item has already been moved out, so this only resets the display and destroys nothing.
    SetItem(nullptr);
    return taken;
}

void BaseItemSlot::UpdateSpriteIcon() {
    if (_item) display.icon = _item->ItemIcon;
}

bool EquipmentSlots::CanReceiveItem(const Item* candidate) const {
    // Null stands for emptying the slot, which is allowed for every equipment type.
    if (candidate == nullptr) return true;
    const auto* equippable = As<EquippableItem>(candidate);
    return equippable != nullptr && equippable->EquipmentType == EquipmentType;
}

float EquipmentSlots::StorageCapacity() const {
    const ClothesItem* garment = clothesItem();
    return garment ? garment->MaxSize : 0.0f;
}

bool EquipmentSlots::HasRoomFor(float size, float bonus) const {
    // An exact fit is accepted: with capacity 10, bonus 2 and load 9, an item of size 3 fits and
    // one of size 4 does not.
    return isStable || StorageCapacity() + bonus >= size + AllSizeInCl;
}

void EquipmentSlots::UpdateClothes(const CarrySkills& skills, ItemDropper& dropper) {
    EquipmentSlotDisplay& shown = equipmentDisplay;
    if (const Item* held = item()) {
        const ClothesItem* garment = clothesItem();
        if (hasSizeText && garment && garment->MaxSize > 0.0f) shown.sizeTextVisible = true;
        const RangeWeapon* gun = As<RangeWeapon>(held);
        shown.weaponJamIconVisible = gun != nullptr && gun->IsJammed;
        shown.durabilityTextVisible = true;
        shown.durabilityText = held->Durability <= 0.0f ? std::string("Item destroyed")
                                                        : FormatRounded(held->Durability, 0) + "%";
        // Exactly 25 already counts as worn out.
        shown.frameColor = held->Durability > 25.0f ? Color::White() : kWornOutFrame;
    } else {
        shown.sizeTextVisible = false;
        shown.durabilityTextVisible = false;
        shown.weaponJamIconVisible = false;
        // A fixed container keeps its frame colour while empty.
        if (!isStable) shown.frameColor = kEmptyFrame;
    }

    // The order matters: slots that close drop their items first, so the totals computed next no
    // longer count them.
    UpdateSlots(skills, dropper);
    UpdateStorgeData(skills);

    if (hasAmmoText) {
        const RangeWeapon* gun = As<RangeWeapon>(item());
        shown.ammoTextVisible = gun != nullptr;
        if (gun)
            shown.ammoText = fmt::format("{}/{}", gun->WeaponAmmo.size(), gun->MaxAmmoInWeapon);
    }
    shown.placeholderVisible = !HasItem();
}

void EquipmentSlots::UpdateSlots(const CarrySkills& skills, ItemDropper& dropper) {
    if (isStable) return;
    const Item* held = item();
    // A garment worn down to 0 loses its storage just as if it had been taken off, even though it
    // stays in the slot.
    if (held == nullptr || held->Durability <= 0.0f) {
        for (BaseItemSlot* slot : slotsList)
            CloseStorageSlot(*slot, dropper);
        return;
    }
    // Stays 0 for a held item that is not a garment, which closes all the storage slots.
    std::size_t open = 0;
    if (const ClothesItem* garment = clothesItem()) {
        open = garment->SlotsAmount;
        // With SlotsAmount 4, a hood and the skill, slots 0 to 4 are open. The loop below is
        // bounded by the list, so an extra slot beyond its end is simply not opened.
        if (garment->HasHood && skills.AdditionalHoodSlotSkillActive) ++open;
    }
    for (std::size_t i = 0; i < slotsList.size(); ++i) {
        if (i < open) {
            slotsList[i]->parentActive = true;
        } else {
            CloseStorageSlot(*slotsList[i], dropper);
        }
    }
}

void EquipmentSlots::UpdateStorgeData(const CarrySkills& skills) {
    if (const Item* held = item()) {
        if (const ClothesItem* garment = clothesItem()) {
            // The skill replaces the wetness factor as well as halving: a 2 kg garment at Wetness
            // 50 weighs 3 kg without the skill and 1 kg with it.
            ClWeight = skills.ClothesWeightsHalfSkillActive
                           ? garment->ItemWeight * 0.5f
                           : garment->ItemWeight * (1.0f + garment->Wetness / 100.0f);
        } else if (const RangeWeapon* gun = As<RangeWeapon>(held)) {
            ClWeight = gun->ItemWeight;
            for (const auto& round : gun->WeaponAmmo) {
                // Rounds are counted up to the first null entry.
                if (!round) break;
                ClWeight += round->ItemWeight;
            }
        } else {
            ClWeight = held->ItemWeight;
        }
    } else {
        // Fixed slots count even while empty, so an emptied one must weigh nothing.
        ClWeight = 0.0f;
    }

    float size = 0.0f;
    float weight = 0.0f;
    for (const BaseItemSlot* slot : slotsList) {
        const Item* stored = slot->item();
        if (stored == nullptr) continue;
        if (const ClothesItem* garment = As<ClothesItem>(stored)) {
            // A garment in storage is counted once, whatever its amount.
            size += garment->ItemSize;
            // Wetness counts in storage too, but the half-weight skill does not: it applies to
            // worn garments only.
            weight += garment->ItemWeight * (1.0f + garment->Wetness / 100.0f);
        } else {
            size += stored->ItemSize * stored->Amount;
            weight += stored->ItemWeight * stored->Amount;
        }
        if (const auto* container = As<LiquidContainerItem>(stored);
            container && container->Liquid) {
            // Comes on top of the container's own weight and is not multiplied by Amount; the item
            // rules hold liquid containers to a stack of 1.
            weight += container->LiquidAmount * container->Liquid->Density;
        }
    }
    AllSizeInCl = size;
    AllWeightInCl = weight;

    const ClothesItem* garment = clothesItem();
    if (hasSizeText && garment) {
        if (garment->SlotsAmount == 0) {
            // Overrides the visibility UpdateClothes may have just switched on from MaxSize alone.
            equipmentDisplay.sizeTextVisible = false;
        } else {
            // The label includes the bonus while StorageCapacity does not: MaxSize 20 with a bonus
            // of 5 is shown as 25, and HasRoomFor agrees only if its caller passes the same bonus.
            equipmentDisplay.sizeText =
                fmt::format("Size:{}L/{}L", FormatRounded(AllSizeInCl, 2),
                            FormatShortest(garment->MaxSize + skills.BonusCarrySize));
        }
    }
}

void EquipmentSlots::PlayNoFreeSpaceAnim() {
    const ClothesItem* garment = clothesItem();
    // Requested only for a garment with storage slots, the case in which the size label is shown.
    if (garment && garment->SlotsAmount > 0) equipmentDisplay.startErrorTrigger = true;
}

void EquipmentSlots::NormalizeSizeText() {
    equipmentDisplay.sizeTextColor = Color::Black();
    equipmentDisplay.startErrorTrigger = false;
}

}  // namespace dw
