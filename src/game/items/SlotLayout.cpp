#include "game/items/SlotLayout.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/items/JsonReader.h"

namespace dw {

SlotLayout SlotLayout::Parse(const std::string& text, const std::string& file,
                             ContentErrors& errors) {
    SlotLayout layout;
    auto json = content::ParseJson(text, file, errors);
    if (!json) return layout;
    content::ObjectReader top(*json, errors, file, "");
    if (const content::Json* slots = top.Child("equipmentSlots")) {
        if (!slots->is_array()) top.Error("equipmentSlots", "expected an array");
        for (std::size_t i = 0; slots->is_array() && i < slots->size(); ++i) {
            EquipmentSlotLayout slot;
            content::ObjectReader reader((*slots)[i], errors, file,
                                         "equipment slot #" + std::to_string(i));
            reader.Read("name", slot.name);
            reader.ReadEnum("EquipmentType", slot.EquipmentType);
            reader.Read("isStable", slot.isStable);
            reader.Read("isWeapon", slot.isWeapon);
            reader.Read("hasSizeText", slot.hasSizeText);
            reader.Read("hasAmmoText", slot.hasAmmoText);
            reader.Read("storageSlots", slot.storageSlots);
            reader.Read("hiddenStorageSlots", slot.hiddenStorageSlots);
            reader.Finish();
            if (slot.storageSlots < 0 || slot.hiddenStorageSlots < 0 ||
                slot.hiddenStorageSlots > slot.storageSlots) {
                reader.Error("hiddenStorageSlots", "must be within 0..storageSlots");
                slot.hiddenStorageSlots = 0;
                slot.storageSlots = std::max(slot.storageSlots, 0);
            }
            layout.equipmentSlots.push_back(std::move(slot));
        }
    } else {
        top.Error("equipmentSlots", "missing");
    }
    std::vector<std::string> weaponNames;
    top.Read("weaponSlots", weaponNames);
    for (std::size_t i = 0; i < weaponNames.size(); ++i) {
        int found = -1;
        for (std::size_t j = 0; j < layout.equipmentSlots.size(); ++j) {
            if (layout.equipmentSlots[j].name == weaponNames[i]) found = static_cast<int>(j);
        }
        if (found < 0) {
            top.Error("weaponSlots[" + std::to_string(i) + "]",
                      "no equipment slot named \"" + weaponNames[i] + "\"");
        } else {
            layout.weaponSlots.push_back(found);
        }
    }
    top.Finish();
    return layout;
}

SlotLayout SlotLayout::LoadFromFile(const std::filesystem::path& path, const std::string& shownName,
                                    ContentErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({shownName, "", "", "cannot be read"});
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), shownName, errors);
}

int SlotLayout::ItemSlotCount() const {
    int count = 0;
    for (const EquipmentSlotLayout& slot : equipmentSlots)
        count += slot.storageSlots;
    return count;
}

}  // namespace dw
