/*
 * Maps a class name from the content files to a factory through one constant table, whose rows
 * take their tag and name from the classes themselves. Static assertions tie the table to
 * `ItemClass`, so a missing or misplaced row stops the build.
 */
#include "game/items/ItemClasses.h"

#include <algorithm>
#include <iterator>

namespace dw {

namespace {

template <class T>
constexpr ItemClassEntry EntryFor() {
    // A lambda without captures converts to the plain function pointer `make`, which lets the
    // table be constexpr.
    return {T::kClassName, T::kClass,
            []() -> std::unique_ptr<Item> { return std::make_unique<T>(); }};
}

constexpr ItemClassEntry kItemClasses[] = {
    EntryFor<Item>(),
    EntryFor<EquippableItem>(),
    EntryFor<ClothesItem>(),
    EntryFor<Melee>(),
    EntryFor<RangeWeapon>(),
    EntryFor<PowerConsumableItem>(),
    EntryFor<AmmoItem>(),
    EntryFor<UsableItems>(),
    EntryFor<FoodItem>(),
    EntryFor<MedicalItem>(),
    EntryFor<LiquidContainerItem>(),
    EntryFor<PlaceableItem>(),
    EntryFor<PowerSourceItem>(),
    EntryFor<RecipeBook>(),
    EntryFor<VehiclePartItem>(),
};

// Row i must describe the class with value i; swapping Melee (3) and RangeWeapon (4) makes this
// false.
constexpr bool InClassOrder() {
    for (std::size_t i = 0; i < std::size(kItemClasses); ++i)
        if (static_cast<std::size_t>(kItemClasses[i].itemClass) != i) return false;
    return true;
}
static_assert(std::size(kItemClasses) == EnumNames<ItemClass>::names.size(),
              "every item class has a factory");
static_assert(InClassOrder(), "the table follows ItemClass");

}  // namespace

std::span<const ItemClassEntry> ItemClasses() {
    return kItemClasses;
}

const ItemClassEntry* FindItemClass(std::string_view name) {
    const auto* found = std::find_if(std::begin(kItemClasses), std::end(kItemClasses),
                                     [name](const ItemClassEntry& e) { return e.name == name; });
    return found == std::end(kItemClasses) ? nullptr : found;
}

}  // namespace dw
