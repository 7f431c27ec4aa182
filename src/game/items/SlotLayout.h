#pragma once
// The authored arrangement of the player's slots: the equipment slots in their
// fixed order, how many storage slots each container has, and which equipment
// slots are the weapon slots. The slot numbers that saves refer to follow from it.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "game/items/ItemEnums.h"

namespace dw {

struct EquipmentSlotLayout {
    std::string name;
    dw::EquipmentType EquipmentType = dw::EquipmentType::None;
    bool isStable = false;
    bool isWeapon = false;
    bool hasSizeText = false;
    bool hasAmmoText = false;
    int storageSlots = 0;        // item slots this container holds
    int hiddenStorageSlots = 0;  // of those, the last ones start hidden (unlocked by a perk)
};

struct SlotLayout {
    std::vector<EquipmentSlotLayout> equipmentSlots;
    std::vector<int> weaponSlots;  // indices into equipmentSlots; 0 melee, 1 and 2 ranged

    /// Reads the layout from JSON text; problems go to `errors` against `file`.
    static SlotLayout Parse(const std::string& text, const std::string& file,
                            ContentErrors& errors);
    /// Reads a layout file; errors name it as `shownName` (e.g. "data/inventory_slots.json").
    static SlotLayout LoadFromFile(const std::filesystem::path& path, const std::string& shownName,
                                   ContentErrors& errors);
    /// Number of item slots all containers hold together.
    int ItemSlotCount() const;
};

}  // namespace dw
