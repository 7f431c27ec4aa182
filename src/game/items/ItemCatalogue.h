#pragma once
// Every authored item template, liquid and recipe, the category lists used as
// loot pools, the dismantle tool lists, the starting kits and the base values of
// the player's stats. Loaded once from data/ and owned by the game controller;
// it hands out stable const pointers that live as long as it does. A look-up
// never creates anything.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"
#include "game/items/CharacterStat.h"
#include "game/items/Item.h"
#include "game/items/Liquid.h"
#include "game/items/Recipes.h"

namespace dw {

class Log;

enum class ItemCategory : std::uint8_t {
    Ammo,
    Books,
    Clothes,
    Food,
    KeyCards,
    Materials,
    Medicine,
    Melee,
    RangeWeapons,
};

template <>
struct EnumNames<ItemCategory> {
    static constexpr std::array<std::string_view, 9> names = {
        "Ammo",      "Books",    "Clothes", "Food",        "KeyCards",
        "Materials", "Medicine", "Melee",   "RangeWeapons"};
};

/// One starting kit: the items a profession begins the game with.
struct PlayerClothesVariants {
    std::string Name;  // authoring label
    std::vector<const Item*> ItemsInPack;
};

/// The tools of each kind that can take an item apart.
struct DismantleToolLists {
    std::vector<const Item*> AxesDism;
    std::vector<const Item*> KnivesDism;
    std::vector<const Item*> ScrewdriversDism;
    std::vector<const Item*> HammersDism;
    std::vector<const Item*> RagsToDism;
};

struct StatBaseValues {
    float DefenceBonus = 0.0f;
    float TemperatureBonus = 0.0f;
    float SpeedBonus = 0.0f;
};

/// The text of every file the catalogue reads. A missing optional file is
/// simply empty content (small test catalogues leave most of them out).
struct CatalogueSources {
    std::vector<ContentFile> itemFiles;
    std::optional<ContentFile> liquids;
    std::optional<ContentFile> recipes;
    std::optional<ContentFile> startingKits;
    std::optional<ContentFile> dismantleTools;
    std::optional<ContentFile> characterStats;

    /// Reads items/*.json (in name order), liquids.json, recipes.json,
    /// starting_kits.json, dismantle_tools.json and character_stats.json from
    /// the content root. A file that cannot be read is an error.
    static CatalogueSources Read(const ContentSource& source, ContentErrors& errors);
};

class ItemCatalogue {
public:
    ItemCatalogue();
    ~ItemCatalogue();
    ItemCatalogue(ItemCatalogue&&) noexcept;
    ItemCatalogue& operator=(ItemCatalogue&&) noexcept;
    ItemCatalogue(const ItemCatalogue&) = delete;
    ItemCatalogue& operator=(const ItemCatalogue&) = delete;

    /// Loads in phases: parse every file, resolve references by ID, report what
    /// is referred to but never defined, then check the catalogue rules. Every
    /// problem is appended to `errors`; a bad entry is left out or a bad
    /// reference left empty, and everything else still loads.
    static ItemCatalogue Load(const CatalogueSources& sources, ContentErrors& errors);
    /// Reads the catalogue's files from `source` and loads them; every problem
    /// is appended to `errors` (each one refuses the start).
    static ItemCatalogue Load(const ContentSource& source, ContentErrors& errors);

    // Look-ups by ID; nullptr when absent. No copy is made (see Inventory).
    const Item* FindItem(std::string_view id) const;
    const PlaceableItem* FindPlaceable(std::string_view id) const;
    const Liquid* FindLiquid(std::string_view id) const;
    const Recipes* FindRecipe(std::string_view id) const;

    /// Every item template in load order (files by name, entries in file order).
    const std::vector<const Item*>& AllItems() const { return allItems_; }
    /// The placeable templates among them, in the same order.
    const std::vector<const PlaceableItem*>& AllMovableObjects() const { return movable_; }
    const std::vector<const Liquid*>& AllLiquids() const { return allLiquids_; }
    const std::vector<const Recipes*>& AllRecipes() const { return allRecipes_; }
    /// The fuel liquid (fixed ID), or nullptr when the content lacks it.
    const Liquid* Gasoline() const { return FindLiquid(kFuelLiquidId); }
    const std::vector<const Item*>& Category(ItemCategory category) const {
        return categories_[static_cast<std::size_t>(category)];
    }
    const DismantleToolLists& dismantleTools() const { return tools_; }
    const std::vector<PlayerClothesVariants>& StartingItems() const { return kits_; }
    /// Recipes known from the start of a game, and those a crafting perk unlocks.
    const std::vector<const Recipes*>& StartRecipes() const { return startRecipes_; }
    const std::vector<const Recipes*>& CraftingRecipes() const { return craftingRecipes_; }
    const StatBaseValues& statBaseValues() const { return statBases_; }
    /// Fresh player stats with the authored base values and no modifiers.
    PlayerStats MakePlayerStats() const;

private:
    struct Loader;
    friend struct Loader;

    std::vector<std::unique_ptr<Item>> items_;
    std::vector<const Item*> allItems_;
    std::vector<const PlaceableItem*> movable_;
    std::map<std::string, const Item*, std::less<>> itemById_;
    std::vector<std::unique_ptr<Liquid>> liquids_;
    std::vector<const Liquid*> allLiquids_;
    std::map<std::string, const Liquid*, std::less<>> liquidById_;
    std::vector<std::unique_ptr<Recipes>> recipes_;
    std::vector<const Recipes*> allRecipes_;
    std::map<std::string, const Recipes*, std::less<>> recipeById_;
    std::array<std::vector<const Item*>, EnumNames<ItemCategory>::names.size()> categories_;
    DismantleToolLists tools_;
    std::vector<PlayerClothesVariants> kits_;
    std::vector<const Recipes*> startRecipes_;
    std::vector<const Recipes*> craftingRecipes_;
    StatBaseValues statBases_;
};

}  // namespace dw
