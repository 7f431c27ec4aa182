#pragma once
// The authored arrangement of the player's slots: the equipment slots in their
// fixed order, how many storage slots each container has, and which equipment
// slots are the weapon slots. The slot numbers that saves refer to follow from it.
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"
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
    std::string label;           // the caption the character screen shows; the name when empty
};

struct SlotLayout {
    /// The file in the content root.
    static constexpr const char* kFile = "inventory_slots.json";
    /// Storage slots one container may hold.
    static constexpr int kMaxStorageSlots = 64;
    /// Slot numbers are bytes: every item and equipment slot together stays below this.
    static constexpr int kMaxSlots = 256;

    std::vector<EquipmentSlotLayout> equipmentSlots;
    std::vector<int> weaponSlots;  // indices into equipmentSlots; 0 melee, 1 and 2 ranged

    /// Reads the layout from one file; problems go to `errors`. A broken slot
    /// entry is left out (and the game refuses to start).
    static SlotLayout Parse(const ContentFile& file, ContentErrors& errors);
    /// Reads kFile from `source`.
    static SlotLayout Load(const ContentSource& source, ContentErrors& errors);
    /// Number of item slots all containers hold together.
    int ItemSlotCount() const;
};

}  // namespace dw
