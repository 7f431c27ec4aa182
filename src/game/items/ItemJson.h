#pragma once
// Reading one item entry of a content file into a template of its class. The
// references it holds (other items, liquids, recipes) are kept as IDs here and
// resolved by the catalogue once every file has been read.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/items/Item.h"
#include "game/items/JsonReader.h"

namespace dw::content {

/// The IDs an item entry refers to, by key.
struct ItemRefs {
    std::vector<std::string> ItemToAddAfterDismantle;
    std::vector<std::string> ItemVariantsToDismantle;
    std::vector<std::string> Recipes;
    std::vector<std::string> WeaponAmmo;
    std::string PickUpAsOtherItem;
    std::string Liquid;
    std::string PowerItem;
};

struct ParsedItem {
    std::unique_ptr<Item> item;
    ItemRefs refs;
    std::string entry;  // how errors name this entry
};

/// Reads one entry: the key "class" picks the class and every other key must
/// be a field of that class. `defaults` (the file's shared values, may be null)
/// apply first. Returns nothing when the entry cannot be used at all.
std::optional<ParsedItem> ParseItem(const Json& entry, const Json* defaults,
                                    const std::string& file, std::size_t position,
                                    ContentErrors& errors);

}  // namespace dw::content
