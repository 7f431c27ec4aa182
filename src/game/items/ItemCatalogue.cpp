/*
 * Gathers the text the catalogue is built from and answers look-ups by ID on the finished result.
 * Loading from a content source takes two steps: the files are read into a `CatalogueSources`,
 * which then goes to the `Load` overload that does the parsing. The look-ups share one helper over
 * the ID maps, so an unknown ID gives nullptr for items, liquids and recipes alike.
 */
#include "game/items/ItemCatalogue.h"

namespace dw {

namespace {

template <class T>
const T* FindIn(const std::map<std::string, const T*, std::less<>>& index, std::string_view id) {
    // The maps compare with `std::less<>`, which lets `find` take a string_view without building a
    // std::string.
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace

CatalogueSources CatalogueSources::Read(const ContentSource& source, ContentErrors& errors) {
    CatalogueSources sources;
    sources.itemFiles = source.ReadFolder("items", errors);
    sources.liquids = source.ReadFile("liquids.json", errors);
    sources.recipes = source.ReadFile("recipes.json", errors);
    sources.startingKits = source.ReadFile("starting_kits.json", errors);
    sources.dismantleTools = source.ReadFile("dismantle_tools.json", errors);
    sources.characterStats = source.ReadFile("character_stats.json", errors);
    return sources;
}

ItemCatalogue::ItemCatalogue() = default;
ItemCatalogue::~ItemCatalogue() = default;
// The templates sit on the heap behind unique_ptr, so pointers to them stay valid when the
// catalogue is moved.
ItemCatalogue::ItemCatalogue(ItemCatalogue&&) noexcept = default;
ItemCatalogue& ItemCatalogue::operator=(ItemCatalogue&&) noexcept = default;

ItemCatalogue ItemCatalogue::Load(const ContentSource& source, ContentErrors& errors) {
    CatalogueSources sources = CatalogueSources::Read(source, errors);
    return Load(sources, errors);
}

const Item* ItemCatalogue::FindItem(std::string_view id) const {
    return FindIn(itemById_, id);
}

const PlaceableItem* ItemCatalogue::FindPlaceable(std::string_view id) const {
    // An ID that exists but names another class gives nullptr, just like an unknown one.
    return As<PlaceableItem>(FindItem(id));
}

const Liquid* ItemCatalogue::FindLiquid(std::string_view id) const {
    return FindIn(liquidById_, id);
}

const Recipes* ItemCatalogue::FindRecipe(std::string_view id) const {
    return FindIn(recipeById_, id);
}

PlayerStats ItemCatalogue::MakePlayerStats() const {
    PlayerStats stats;
    stats.DefenceBonus.BaseValue = statBases_.DefenceBonus;
    stats.TemperatureBonus.BaseValue = statBases_.TemperatureBonus;
    stats.SpeedBonus.BaseValue = statBases_.SpeedBonus;
    return stats;
}

}  // namespace dw
