/*
 * Reads the player's slot arrangement from a content file and checks that it is consistent. Load
 * fetches the file and hands it to Parse, which reads each equipment slot through ReadSlot, drops
 * broken or duplicate ones, checks the total and then turns the weapon slot names into indices.
 * Problems go to the error list while reading continues, so a returned layout may be partial and
 * is complete only if no errors were added.
 */
#include "game/items/SlotLayout.h"

#include <algorithm>

#include "engine/content/ContentReader.h"
#include "game/items/ItemJson.h"

namespace dw {

namespace {

/// One equipment slot entry; nullopt when it is broken.
std::optional<EquipmentSlotLayout> ReadSlot(const content::Json& value, const std::string& file,
                                            std::size_t index, ContentErrors& errors) {
    EquipmentSlotLayout slot;
    ContentReader reader(value, errors, file, "equipment slot #" + std::to_string(index));
    // An absent name is reported here and an empty one further down, so the two mistakes get
    // different messages.
    if (reader.IsObject() && !reader.Has("name")) reader.Fail("name", "missing");
    reader.Read("name", slot.name);
    content::ReadItemEnum(reader, "EquipmentType", slot.EquipmentType);
    reader.Read("isStable", slot.isStable);
    reader.Read("isWeapon", slot.isWeapon);
    reader.Read("hasSizeText", slot.hasSizeText);
    reader.Read("hasAmmoText", slot.hasAmmoText);
    reader.Read("storageSlots", slot.storageSlots, 0, SlotLayout::kMaxStorageSlots);
    reader.Read("hiddenStorageSlots", slot.hiddenStorageSlots, 0, SlotLayout::kMaxStorageSlots);
    reader.Read("label", slot.label);
    reader.Finish();
    if (reader.Has("name") && slot.name.empty()) reader.Fail("name", "must not be empty");
    // Hidden slots are part of storageSlots, not added to it: 10 with 2 hidden means 8 are visible
    // at first.
    if (slot.hiddenStorageSlots > slot.storageSlots)
        reader.Fail("hiddenStorageSlots", "must be within 0..storageSlots");
    // The entry is given up only after all its checks, so one load can report several mistakes in
    // it.
    if (reader.failed()) return std::nullopt;
    if (slot.label.empty()) slot.label = slot.name;
    return slot;
}

}  // namespace

SlotLayout SlotLayout::Parse(const ContentFile& file, ContentErrors& errors) {
    SlotLayout layout;
    std::optional<content::Json> json = content::Parse(file, errors);
    if (!json) return layout;
    ContentReader top(*json, errors, file.name);
    const content::Json* slots = top.Array("equipmentSlots");
    // Only an absent key is reported as missing; slots is also null when the key is there but gave
    // no array.
    if (!slots && !top.Has("equipmentSlots")) top.Fail("equipmentSlots", "missing");
    for (std::size_t i = 0; slots && i < slots->size(); ++i) {
        std::optional<EquipmentSlotLayout> slot = ReadSlot((*slots)[i], file.name, i, errors);
        if (!slot) continue;
        // Errors use the position in the file, which differs from the index in the layout once an
        // earlier entry has been dropped.
        const std::string entry = "equipment slot #" + std::to_string(i);
        auto sameName = [&](const EquipmentSlotLayout& s) { return s.name == slot->name; };
        auto sameType = [&](const EquipmentSlotLayout& s) {
            return s.EquipmentType == slot->EquipmentType;
        };
        // A second slot of a name or type would never be found by it.
        if (std::any_of(layout.equipmentSlots.begin(), layout.equipmentSlots.end(), sameName)) {
            errors.push_back(
                {file.name, entry, "name", "duplicate equipment slot \"" + slot->name + "\""});
            continue;
        }
        // The first slot of a type wins. None counts as a type here, so two slots left at None
        // clash as well.
        if (std::any_of(layout.equipmentSlots.begin(), layout.equipmentSlots.end(), sameType)) {
            errors.push_back(
                {file.name, entry, "EquipmentType",
                 "a second slot of type " + std::string(EnumName(slot->EquipmentType))});
            continue;
        }
        layout.equipmentSlots.push_back(std::move(*slot));
    }
    // Four containers of 64 slots make 256 item slots, and with their own 4 equipment slots 260,
    // which is refused; 255 is the highest total that passes. The list is then emptied, so the
    // weapon names below find no slot either.
    if (int count = layout.ItemSlotCount() + static_cast<int>(layout.equipmentSlots.size());
        count >= kMaxSlots) {
        top.Fail("equipmentSlots", "holds " + std::to_string(count) +
                                       " slots in all; slot numbers allow at most " +
                                       std::to_string(kMaxSlots - 1));
        layout.equipmentSlots.clear();
    }
    std::vector<std::string> weaponNames;
    top.Read("weaponSlots", weaponNames);
    // The indices refer to the list as it stands now, so this must follow the last change to it.
    // With the slots belt, knife and rifle, the names knife and rifle become 1 and 2. A rejected
    // name leaves no gap, so those after it move up a place.
    for (std::size_t i = 0; i < weaponNames.size(); ++i) {
        int found = -1;
        for (std::size_t j = 0; j < layout.equipmentSlots.size(); ++j) {
            if (layout.equipmentSlots[j].name == weaponNames[i]) found = static_cast<int>(j);
        }
        if (found < 0) {
            top.Fail("weaponSlots", i, "no equipment slot named \"" + weaponNames[i] + "\"");
        } else if (std::find(layout.weaponSlots.begin(), layout.weaponSlots.end(), found) !=
                   layout.weaponSlots.end()) {
            top.Fail("weaponSlots", i, "\"" + weaponNames[i] + "\" is named twice");
        } else {
            layout.weaponSlots.push_back(found);
        }
    }
    // Has to follow the read of weaponSlots, or that key would count as one nobody asked for.
    top.Finish();
    return layout;
}

SlotLayout SlotLayout::Load(const ContentSource& source, ContentErrors& errors) {
    std::optional<ContentFile> file = source.ReadFile(kFile, errors);
    // An empty layout does not by itself tell a failed read from an empty file; the caller has to
    // look at the errors.
    if (!file) return {};
    return Parse(*file, errors);
}

int SlotLayout::ItemSlotCount() const {
    int count = 0;
    for (const EquipmentSlotLayout& slot : equipmentSlots)
        count += slot.storageSlots;
    return count;
}

}  // namespace dw
