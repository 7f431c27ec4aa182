#pragma once
// A small player inventory for the item tests: hands (a fixed container of two
// open slots and one kept hidden for a perk), a coat with two pockets, a backpack of three slots, a
// helmet slot and a melee and a ranged weapon slot; with recording stand-ins for the screen's
// update (which refreshes the slots as the real one does) and the player's drop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCatalogue.h"

namespace dw::test {

struct RecordingDropper : ItemDropper {
    void DroppingItem(std::unique_ptr<Item> item) override { dropped.push_back(std::move(item)); }
    std::vector<std::unique_ptr<Item>> dropped;
};

struct RecordingHooks : InventoryHooks {
    void UpdateInventorySystem() override {
        ++updates;
        if (inventory) inventory->UpdateInventoryWeight();
    }
    void UpdateAchievementSystem() override { ++achievementUpdates; }
    void NextWeapon() override { ++weaponChoices; }

    Inventory* inventory = nullptr;
    int updates = 0;
    int achievementUpdates = 0;
    int weaponChoices = 0;
};

inline SlotLayout SmallLayout() {
    SlotLayout layout;
    layout.equipmentSlots = {
        {"Hands", EquipmentType::None, true, false, false, false, 3, 1},
        {"Helmet", EquipmentType::Helmet},
        {"Coat", EquipmentType::Coat, false, false, true, false, 2, 0},
        {"BackPack", EquipmentType::BackPack, false, false, true, false, 3, 0},
        {"Melee", EquipmentType::Melee, true, true},
        {"MainRangedWeapon", EquipmentType::MainRangedWeapon, false, true, false, true},
    };
    layout.weaponSlots = {4, 5};
    return layout;
}

// Item slot numbers of SmallLayout.
inline constexpr int kHand0 = 0, kHand1 = 1, kHiddenHand = 2, kPocket0 = 3, kPocket1 = 4,
                     kPack0 = 5, kPack1 = 6, kPack2 = 7;

/// A plain item of `size` litres and 0.25 kg per unit.
inline std::unique_ptr<Item> MakeItem(const std::string& id, float size = 0.5f,
                                      std::uint8_t maxAmount = 1, std::int16_t amount = 1) {
    auto item = std::make_unique<Item>();
    item->ID = id;
    item->Name = id;
    item->ItemIcon = "icon_test_" + id;
    item->ItemSize = size;
    item->ItemWeight = 0.25f;
    item->MaxAmount = maxAmount;
    item->Amount = amount;
    return item;
}

inline std::unique_ptr<ClothesItem> MakeGarment(const std::string& id, EquipmentType type,
                                                std::uint8_t slots, float maxSize) {
    auto garment = std::make_unique<ClothesItem>();
    garment->ID = id;
    garment->ItemIcon = "icon_clothes_" + id;
    garment->EquipmentType = type;
    garment->SlotsAmount = slots;
    garment->MaxSize = maxSize;
    garment->ItemSize = 2.0f;
    garment->ItemWeight = 1.0f;
    return garment;
}

/// An inventory service of its own over `layout`'s slots, with its refreshes
/// and drops recorded.
struct InventoryParts {
    explicit InventoryParts(const SlotLayout& layout = SmallLayout()) : slots(layout) {
        hooks.inventory = &inventory;
    }
    ItemCatalogue catalogue;
    InventorySlots slots;
    RecordingHooks hooks;
    RecordingDropper dropper;
    CarrySkills skills;
    Log log;
    Random random{7};
    Inventory inventory{catalogue, slots, hooks, dropper, skills, log, random};
};

class InventoryTest : public ::testing::Test, protected InventoryParts {
protected:
    /// Puts a garment in the first equipment slot of its type and refreshes,
    /// which opens its storage slots.
    EquipmentSlots& Wear(std::unique_ptr<ClothesItem> garment) {
        EquipmentSlots* slot = slots.FirstEquipmentSlotOfType(garment->EquipmentType);
        slot->SetItem(std::move(garment));
        inventory.UpdateInventoryWeight();
        return *slot;
    }
    EquipmentSlots& WearBackpack(float maxSize = 10.0f) {
        return Wear(MakeGarment("pack", EquipmentType::BackPack, 3, maxSize));
    }
    EquipmentSlots& WearCoat(float maxSize = 2.0f) {
        return Wear(MakeGarment("coat", EquipmentType::Coat, 2, maxSize));
    }
    BaseItemSlot& Slot(int index) { return *slots.ItemSlotByIndex(index); }
    int AmountIn(int index) {
        const Item* item = Slot(index).item();
        return item ? item->Amount : 0;
    }
};

}  // namespace dw::test
