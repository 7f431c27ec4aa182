#pragma once
// Reading one item entry of a content file into a template of its class. The
// references it holds (other items, liquids, recipes) are kept as IDs here and
// resolved by the catalogue once every file has been read.
// Include only from .cpp files: it brings in the content reader (nlohmann/json.hpp).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentReader.h"
#include "game/items/Item.h"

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
    std::unique_ptr<Item> item;  // null when the entry is broken (its errors are recorded)
    ItemRefs refs;
    std::string id;     // as written, when it is a string: a broken entry still claims it
    std::string entry;  // how errors name this entry
};

/// Reads one entry: the key "class" picks the class and every other key must
/// be a field of that class, within its range (data/items/README.md).
/// `defaults` (the file's shared values, may be null) apply first; they are
/// one object, never a chain, and content::Parse bounds their nesting, so the
/// merge copy stays shallow. Any error leaves `item` null: a broken entry is
/// never used.
ParsedItem ParseItem(const Json& entry, const Json* defaults, const std::string& file,
                     std::size_t position, ContentErrors& errors);

/// An item enumeration by its name (ItemEnums.h).
template <class E>
bool ReadItemEnum(ContentReader& reader, std::string_view key, E& out) {
    return reader.ReadEnum(key, out, [](const std::string& name) { return ParseEnum<E>(name); });
}

/// Reports (and marks as read) every key of `object` with letters outside
/// ASCII: a look-alike letter (a Cyrillic C in KCAL) would otherwise read as a
/// plain unknown key that looks right.
void RefuseNonLatinKeys(ContentReader& reader, const Json& object);

}  // namespace dw::content
