#pragma once
// The places that show one item: `BaseItemSlot` (inventory storage, crafting and
// healing displays, book slots) and `EquipmentSlots`, the worn slot that is also
// a container opening storage slots while it holds a garment with storage. Their
// display state is plain data here; the screens lay it out.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/items/Item.h"

namespace dw {

class EquipmentSlots;

/// The player's hand in the slot rules: where items fall when they leave the
/// inventory (`Player.DroppingItem`, built with the player).
class ItemDropper {
public:
    virtual ~ItemDropper() = default;
    /// Places `item` on the ground at the player; ownership moves to the ground.
    virtual void DroppingItem(std::unique_ptr<Item> item) = 0;
};

/// The player's skills that change carrying (set by the skills screen).
struct CarrySkills {
    bool AdditionalHoodSlotSkillActive = false;  // a hooded garment opens one more slot
    bool ClothesWeightsHalfSkillActive = false;  // worn garments weigh half
    float BonusCarrySize = 0.0f;                 // litres added when dragging and in labels
};

/// What a slot shows: the icon (a sprite name, empty for none) with its tint and
/// the stack count.
struct SlotDisplay {
    std::string icon;
    Color iconColor = Color::Clear();
    bool amountTextVisible = false;
    std::string amountText;
};

class BaseItemSlot {
public:
    BaseItemSlot() = default;
    virtual ~BaseItemSlot() = default;
    BaseItemSlot(const BaseItemSlot&) = delete;
    BaseItemSlot& operator=(const BaseItemSlot&) = delete;

    Item* item() { return _item.get(); }
    const Item* item() const { return _item.get(); }
    bool HasItem() const { return _item != nullptr; }
    /// Stores the item (or none) and shows it: its icon opaque white, or a clear
    /// icon when empty. A non-interactable display slot is shown only while full.
    void SetItem(std::unique_ptr<Item> item);
    /// Empties the slot as SetItem(nullptr) does and hands the item over.
    std::unique_ptr<Item> TakeItem();
    /// Shows the held item's current icon again (after a device switched).
    void UpdateSpriteIcon();

    /// An item slot takes anything while interactable.
    virtual bool CanReceiveItem(const Item* item) const { return Interactable; }
    virtual bool IsEquipmentSlot() const { return false; }
    /// Whether the slot takes part in the inventory rules (its `parentObj` is active).
    bool IsActive() const { return parentActive; }

    bool isPressed = false;    // its tooltip is open
    bool Interactable = true;  // false for display slots
    std::uint8_t index = 0;
    std::uint8_t indexInEquippableSlot = 0;  // 1-based within its container
    bool parentActive = true;
    EquipmentSlots* myEquipmentSlots = nullptr;  // the container it belongs to
    SlotDisplay display;

private:
    std::unique_ptr<Item> _item;
};

/// What an equipment slot shows besides its icon.
struct EquipmentSlotDisplay {
    bool sizeTextVisible = false;
    std::string sizeText;  // "Size:{0}L/{1}L"
    Color sizeTextColor = Color::Black();
    bool durabilityTextVisible = false;
    std::string durabilityText;  // "{0}%" or "Item destroyed"
    Color frameColor = Color::White();
    bool placeholderVisible = true;
    bool weaponJamIconVisible = false;
    bool ammoTextVisible = false;
    std::string ammoText;  // "{0}/{1}"
    /// The no-free-space animation was requested ("StartError"); the screen
    /// plays it and clears the flag, and so does NormalizeSizeText.
    bool startErrorTrigger = false;
};

class EquipmentSlots : public BaseItemSlot {
public:
    /// Accepts none (emptying it) or an equippable item of its own type.
    bool CanReceiveItem(const Item* item) const override;
    bool IsEquipmentSlot() const override { return true; }

    /// The per-update refresh: labels, frame, storage slots, load and weight.
    void UpdateClothes(const CarrySkills& skills, ItemDropper& dropper);
    /// Opens as many storage slots as the garment has; the rest drop their items
    /// at the player and hide. A fixed container is left alone.
    void UpdateSlots(const CarrySkills& skills, ItemDropper& dropper);
    /// Recomputes `ClWeight`, `AllSizeInCl`, `AllWeightInCl` and the size label.
    void UpdateStorgeData(const CarrySkills& skills);
    void PlayNoFreeSpaceAnim();
    void NormalizeSizeText();

    /// Litres its storage takes (the garment's `MaxSize`, 0 without a garment).
    /// Meaningless for a fixed container, which has no limit.
    float StorageCapacity() const;
    /// Fixed, or capacity + `bonus` is at least the load plus `size` more litres.
    bool HasRoomFor(float size, float bonus = 0.0f) const;

    // Typed views of the held item; nullptr when it is not of that kind.
    EquippableItem* equippableItem() { return As<EquippableItem>(item()); }
    ClothesItem* clothesItem() { return As<ClothesItem>(item()); }
    const ClothesItem* clothesItem() const { return As<ClothesItem>(item()); }
    PowerConsumableItem* powerConsumableItem() { return As<PowerConsumableItem>(item()); }
    Melee* meleeWeaponItem() { return As<Melee>(item()); }
    RangeWeapon* rangeWeaponItem() { return As<RangeWeapon>(item()); }

    std::string name;  // layout name, for the screens and logs
    dw::EquipmentType EquipmentType = dw::EquipmentType::None;
    std::vector<BaseItemSlot*> slotsList;  // its storage slots, in order
    float AllSizeInCl = 0.0f;              // litres held in its storage
    float AllWeightInCl = 0.0f;            // kg held in its storage
    float ClWeight = 0.0f;                 // kg of the worn item itself
    bool isStable = false;                 // fixed container: always open, no limit
    bool isWeapon = false;
    bool isActiveAsWeapon = false;
    bool hasSizeText = false;
    bool hasAmmoText = false;
    EquipmentSlotDisplay equipmentDisplay;
};

}  // namespace dw
