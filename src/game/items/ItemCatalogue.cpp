#include "game/items/ItemCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace dw {

namespace {

std::optional<ContentFile> ReadContentFile(const std::filesystem::path& path,
                                           const std::string& name, ContentErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({name, "", "", "cannot be read"});
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ContentFile{name, text.str()};
}

template <class T>
const T* FindIn(const std::map<std::string, const T*, std::less<>>& index, std::string_view id) {
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace

CatalogueSources CatalogueSources::FromDirectory(const std::filesystem::path& dataDir,
                                                 ContentErrors& errors) {
    CatalogueSources sources;
    // Errors name files as the author sees them, e.g. "data/items/food.json".
    const std::filesystem::path shown =
        dataDir.filename().empty() ? dataDir.parent_path().filename() : dataDir.filename();
    auto name = [&](const std::filesystem::path& relative) {
        return (shown / relative).generic_string();
    };

    std::vector<std::filesystem::path> itemFiles;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "items", ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            itemFiles.push_back(entry.path());
        }
    }
    if (ec) errors.push_back({name("items"), "", "", "cannot be listed: " + ec.message()});
    std::sort(itemFiles.begin(), itemFiles.end());
    for (const auto& path : itemFiles) {
        auto relative = std::filesystem::path("items") / path.filename();
        if (auto file = ReadContentFile(path, name(relative), errors)) {
            sources.itemFiles.push_back(std::move(*file));
        }
    }
    sources.liquids = ReadContentFile(dataDir / "liquids.json", name("liquids.json"), errors);
    sources.recipes = ReadContentFile(dataDir / "recipes.json", name("recipes.json"), errors);
    sources.startingKits =
        ReadContentFile(dataDir / "starting_kits.json", name("starting_kits.json"), errors);
    sources.dismantleTools =
        ReadContentFile(dataDir / "dismantle_tools.json", name("dismantle_tools.json"), errors);
    sources.characterStats =
        ReadContentFile(dataDir / "character_stats.json", name("character_stats.json"), errors);
    return sources;
}

ItemCatalogue::ItemCatalogue() = default;
ItemCatalogue::~ItemCatalogue() = default;
ItemCatalogue::ItemCatalogue(ItemCatalogue&&) noexcept = default;
ItemCatalogue& ItemCatalogue::operator=(ItemCatalogue&&) noexcept = default;

ItemCatalogue ItemCatalogue::LoadFromDirectory(const std::filesystem::path& dataDir, Log& log,
                                               ContentErrors* errorsOut) {
    ContentErrors errors;
    CatalogueSources sources = CatalogueSources::FromDirectory(dataDir, errors);
    ItemCatalogue catalogue = Load(sources, errors);
    for (const ContentError& error : errors)
        log.Error(error.ToString());
    if (errorsOut) *errorsOut = std::move(errors);
    return catalogue;
}

const Item* ItemCatalogue::FindItem(std::string_view id) const {
    return FindIn(itemById_, id);
}

const PlaceableItem* ItemCatalogue::FindPlaceable(std::string_view id) const {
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
