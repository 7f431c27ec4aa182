#pragma once
// The item classes by their names in the content files, each with a factory of
// a default object: the one place where a class name picks a class.
#include <memory>
#include <span>
#include <string_view>

#include "game/items/Item.h"

namespace dw {

struct ItemClassEntry {
    std::string_view name;
    ItemClass itemClass;
    /// A default object of the class, its fields at their initial values.
    std::unique_ptr<Item> (*make)();
};

/// Every item class, in the order of ItemClass.
std::span<const ItemClassEntry> ItemClasses();

/// The class with exactly this name; nullptr when there is none.
const ItemClassEntry* FindItemClass(std::string_view name);

}  // namespace dw
