// Loading the item catalogue in phases: parse every file, resolve references by
// ID, report what is referred to but never defined, then check the catalogue
// rules (ItemRules.h for single items).
#include <algorithm>

#include "game/items/ItemCatalogue.h"
#include "game/items/ItemJson.h"
#include "game/items/ItemRules.h"
#include "game/items/JsonReader.h"

namespace dw {

using content::Json;
using content::ObjectReader;

namespace {

/// "#rrggbb" or "#rrggbbaa" into bytes; nothing when malformed.
std::optional<Color32> ParseHexColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t b = 0; 1 + 2 * b < text.size(); ++b) {
        int hi = nibble(text[1 + 2 * b]);
        int lo = nibble(text[2 + 2 * b]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[b] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

/// How errors name an entry: by its `key` value when it has one, else by position.
std::string EntryName(const Json& entry, const char* kind, const char* key, std::size_t i) {
    if (entry.is_object()) {
        auto it = entry.find(key);
        if (it != entry.end() && it->is_string() && !it->get<std::string>().empty()) {
            return std::string(kind) + " \"" + it->get<std::string>() + "\"";
        }
    }
    return std::string(kind) + " #" + std::to_string(i);
}

std::string Indexed(const std::string& key, std::size_t i) {
    return key + "[" + std::to_string(i) + "]";
}

}  // namespace

struct ItemCatalogue::Loader {
    struct Origin {
        std::string file;
        std::string entry;
    };
    /// A reference waiting for its target, with where it was written.
    struct Ref {
        std::string id;
        std::string file;
        std::string entry;
        std::string keyPath;
    };
    struct PendingItem {
        Item* item;
        content::ItemRefs refs;
        std::string file;
        std::string entry;
        Ref At(const std::string& id, const std::string& keyPath) const {
            return {id, file, entry, keyPath};
        }
    };
    struct PendingRecipe {
        Recipes* recipe;
        std::string file;
        std::string entry;
        std::vector<Ref> materials;
        std::vector<Ref> results;
    };
    struct PendingKit {
        std::vector<Ref> items;
    };

    Loader(ItemCatalogue& catalogue, ContentErrors& errorList)
        : cat(catalogue), errors(errorList) {}

    ItemCatalogue& cat;
    ContentErrors& errors;
    std::map<std::string, Origin, std::less<>> idOrigins;
    std::vector<PendingItem> pendingItems;
    std::vector<PendingRecipe> pendingRecipes;
    std::vector<PendingKit> pendingKits;
    std::array<std::vector<Ref>, 5> pendingTools;
    std::vector<Ref> pendingStartRecipes;
    std::vector<Ref> pendingCraftingRecipes;
    std::vector<Ref> missing;
    std::string kitsFile;     // set when a kits file was given
    std::string liquidsFile;  // set when a liquids file was given

    static constexpr std::array<const char*, 5> kToolListNames = {
        "AxesDism", "KnivesDism", "ScrewdriversDism", "HammersDism", "RagsToDism"};

    void Fail(const std::string& file, const std::string& entry, const std::string& keyPath,
              const std::string& message) {
        errors.push_back({file, entry, keyPath, message});
    }

    /// Takes an ID for a new entry: it must be well formed and not yet used by
    /// any item, liquid or recipe. False means the entry is left out.
    bool ClaimId(const std::string& id, const std::string& file, const std::string& entry) {
        if (!content::IsValidId(id)) {
            Fail(file, entry, "ID", "\"" + id + "\" is not 32 lowercase hexadecimal digits");
            return false;
        }
        if (auto it = idOrigins.find(id); it != idOrigins.end()) {
            Fail(file, entry, "ID",
                 "duplicate ID, first defined at " + it->second.file + ": " + it->second.entry);
            return false;
        }
        idOrigins.emplace(id, Origin{file, entry});
        return true;
    }

    std::optional<Json> ParseFile(const ContentFile& file) {
        return content::ParseJson(file.text, file.name, errors);
    }

    // ---- phase 1: parse every file ----

    void ParseLiquids(const ContentFile& file) {
        liquidsFile = file.name;
        auto json = ParseFile(file);
        if (!json) return;
        ObjectReader top(*json, errors, file.name, "");
        const Json* list = top.Child("liquids");
        top.Finish();
        if (!list || !list->is_array()) {
            top.Error("liquids", "expected an array of liquids");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto liquid = std::make_unique<Liquid>();
            std::string entry = EntryName((*list)[i], "liquid", "ID", i);
            ObjectReader named((*list)[i], errors, file.name, entry);
            named.Read("ID", liquid->ID);
            named.Read("Name", liquid->Name);
            named.Read("Density", liquid->Density);
            named.Read("CanDrink", liquid->CanDrink);
            named.Read("RestoreHealth", liquid->RestoreHealth);
            named.Read("KCAL", liquid->KCAL);
            named.Read("Water", liquid->Water);
            std::string color;
            if (named.Read("Color", color)) {
                if (auto parsed = ParseHexColor(color)) {
                    liquid->Color = *parsed;
                } else {
                    named.Error("Color", "expected \"#rrggbb\" or \"#rrggbbaa\"");
                }
            }
            named.Finish();
            if (!(*list)[i].is_object() || !ClaimId(liquid->ID, file.name, entry)) continue;
            cat.liquidById_.emplace(liquid->ID, liquid.get());
            cat.allLiquids_.push_back(liquid.get());
            cat.liquids_.push_back(std::move(liquid));
        }
    }

    std::vector<Ref> ParseAmounts(ObjectReader& r, const char* key, std::vector<ItemAmount>& out) {
        std::vector<Ref> refs;
        const Json* list = r.Child(key);
        if (!list) return refs;
        if (!list->is_array()) {
            r.Error(key, "expected an array");
            return refs;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            ObjectReader er((*list)[i], errors, r.file(), r.entry(), r.PathOf(Indexed(key, i)));
            ItemAmount amount;
            std::string id;
            if (!er.Read("Item", id)) er.Error("Item", "missing");
            er.Read("Amount", amount.Amount);
            er.Read("ChangeDurability", amount.ChangeDurability);
            er.Finish();
            if (amount.Amount < 1) er.Error("Amount", "must be at least 1");
            out.push_back(amount);
            refs.push_back({id, r.file(), r.entry(), er.PathOf("Item")});
        }
        return refs;
    }

    std::vector<Ref> ReadIdList(ObjectReader& r, const std::string& key) {
        std::vector<std::string> ids;
        std::vector<Ref> refs;
        if (!r.Read(key, ids)) return refs;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            refs.push_back({ids[i], r.file(), r.entry(), r.PathOf(Indexed(key, i))});
        }
        return refs;
    }

    void ParseRecipes(const ContentFile& file) {
        auto json = ParseFile(file);
        if (!json) return;
        ObjectReader top(*json, errors, file.name, "");
        const Json* list = top.Child("recipes");
        pendingStartRecipes = ReadIdList(top, "StartRecipes");
        pendingCraftingRecipes = ReadIdList(top, "CraftingRecipes");
        top.Finish();
        if (!list || !list->is_array()) {
            top.Error("recipes", "expected an array of recipes");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto recipe = std::make_unique<Recipes>();
            std::string entry = EntryName((*list)[i], "recipe", "ID", i);
            ObjectReader r((*list)[i], errors, file.name, entry);
            r.Read("ID", recipe->ID);
            r.Read("Name", recipe->Name);
            PendingRecipe pending{recipe.get(), file.name, entry,
                                  ParseAmounts(r, "Materials", recipe->Materials),
                                  ParseAmounts(r, "Results", recipe->Results)};
            r.Finish();
            if (!(*list)[i].is_object() || !ClaimId(recipe->ID, file.name, entry)) continue;
            cat.recipeById_.emplace(recipe->ID, recipe.get());
            cat.allRecipes_.push_back(recipe.get());
            cat.recipes_.push_back(std::move(recipe));
            pendingRecipes.push_back(std::move(pending));
        }
    }

    void ParseItemFile(const ContentFile& file) {
        auto json = ParseFile(file);
        if (!json) return;
        ObjectReader top(*json, errors, file.name, "");
        std::optional<ItemCategory> category;
        std::string categoryName;
        if (top.Read("category", categoryName)) {
            category = ParseEnum<ItemCategory>(categoryName);
            if (!category) top.Error("category", "unknown category \"" + categoryName + "\"");
        }
        const Json* defaults = top.Child("defaults");
        if (defaults && !defaults->is_object()) {
            top.Error("defaults", "expected an object");
            defaults = nullptr;
        }
        const Json* list = top.Child("items");
        top.Finish();
        if (!list || !list->is_array()) {
            top.Error("items", "expected an array of items");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto parsed = content::ParseItem((*list)[i], defaults, file.name, i, errors);
            if (!parsed || !ClaimId(parsed->item->ID, file.name, parsed->entry)) continue;
            Item* item = parsed->item.get();
            cat.itemById_.emplace(item->ID, item);
            cat.allItems_.push_back(item);
            if (auto* placeable = As<PlaceableItem>(item)) cat.movable_.push_back(placeable);
            if (category) cat.categories_[static_cast<std::size_t>(*category)].push_back(item);
            pendingItems.push_back({item, std::move(parsed->refs), file.name, parsed->entry});
            cat.items_.push_back(std::move(parsed->item));
        }
    }

    /// A kit entry is an item ID, or {"Item": ID, "Amount": n} for n units of it.
    std::vector<Ref> ReadKitItems(ObjectReader& kit) {
        std::vector<Ref> refs;
        const Json* list = kit.Child("ItemsInPack");
        if (!list) return refs;
        if (!list->is_array()) {
            kit.Error("ItemsInPack", "expected an array");
            return refs;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& element = (*list)[i];
            std::string path = kit.PathOf(Indexed("ItemsInPack", i));
            if (element.is_string()) {
                refs.push_back({element.get<std::string>(), kit.file(), kit.entry(), path});
                continue;
            }
            ObjectReader r(element, errors, kit.file(), kit.entry(), path);
            std::string id;
            std::uint8_t amount = 1;
            if (!r.Read("Item", id)) r.Error("Item", "missing");
            r.Read("Amount", amount);
            r.Finish();
            if (amount < 1) r.Error("Amount", "must be at least 1");
            for (int n = 0; n < amount; ++n)
                refs.push_back({id, kit.file(), kit.entry(), r.PathOf("Item")});
        }
        return refs;
    }

    void ParseStartingKits(const ContentFile& file) {
        kitsFile = file.name;
        auto json = ParseFile(file);
        if (!json) return;
        ObjectReader top(*json, errors, file.name, "");
        const Json* list = top.Child("StartingItems");
        top.Finish();
        if (!list || !list->is_array()) {
            top.Error("StartingItems", "expected an array of kits");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            PlayerClothesVariants kit;
            ObjectReader named((*list)[i], errors, file.name,
                               EntryName((*list)[i], "kit", "Name", i));
            named.Read("Name", kit.Name);
            PendingKit pending{ReadKitItems(named)};
            named.Finish();
            if (pending.items.empty()) named.Error("ItemsInPack", "a kit must hold items");
            cat.kits_.push_back(std::move(kit));
            pendingKits.push_back(std::move(pending));
        }
    }

    void ParseDismantleTools(const ContentFile& file) {
        auto json = ParseFile(file);
        if (!json) return;
        ObjectReader top(*json, errors, file.name, "");
        for (std::size_t k = 0; k < kToolListNames.size(); ++k) {
            pendingTools[k] = ReadIdList(top, kToolListNames[k]);
        }
        top.Finish();
    }

    void ParseCharacterStats(const ContentFile& file) {
        auto json = ParseFile(file);
        if (!json) return;
        ObjectReader top(*json, errors, file.name, "");
        top.Read("DefenceBonus", cat.statBases_.DefenceBonus);
        top.Read("TemperatureBonus", cat.statBases_.TemperatureBonus);
        top.Read("SpeedBonus", cat.statBases_.SpeedBonus);
        top.Finish();
    }

    // ---- phase 2: resolve references by ID ----

    const Item* ResolveItem(const Ref& ref) {
        if (const Item* found = cat.FindItem(ref.id)) return found;
        missing.push_back(ref);
        return nullptr;
    }

    /// Resolves a reference that must name an item of class T (or a subclass).
    template <class T>
    const T* ResolveItemOf(const Ref& ref) {
        const Item* found = ResolveItem(ref);
        if (!found) return nullptr;
        if (const T* typed = As<T>(found)) return typed;
        Fail(ref.file, ref.entry, ref.keyPath,
             "\"" + ref.id + "\" is a " + std::string(EnumName(found->itemClass())) + ", not a " +
                 std::string(EnumName(T::kClass)));
        return nullptr;
    }

    const Recipes* ResolveRecipe(const Ref& ref) {
        if (const Recipes* found = cat.FindRecipe(ref.id)) return found;
        missing.push_back(ref);
        return nullptr;
    }

    std::vector<const Item*> ResolveItems(const std::vector<Ref>& refs) {
        std::vector<const Item*> found;
        for (const Ref& ref : refs) {
            if (const Item* item = ResolveItem(ref)) found.push_back(item);
        }
        return found;
    }

    std::vector<Ref> RefsOf(const PendingItem& p, const std::vector<std::string>& ids,
                            const std::string& key) {
        std::vector<Ref> refs;
        for (std::size_t i = 0; i < ids.size(); ++i)
            refs.push_back(p.At(ids[i], Indexed(key, i)));
        return refs;
    }

    void ResolveTools() {
        std::vector<const Item*>* lists[] = {&cat.tools_.AxesDism, &cat.tools_.KnivesDism,
                                             &cat.tools_.ScrewdriversDism, &cat.tools_.HammersDism,
                                             &cat.tools_.RagsToDism};
        for (std::size_t k = 0; k < pendingTools.size(); ++k)
            *lists[k] = ResolveItems(pendingTools[k]);
    }

    /// The tool lists named by the item's DismantleBy* flags, after any tools
    /// listed by hand.
    void ExpandDismantleFlags(const PendingItem& p) {
        Item& item = *p.item;
        const bool flags[] = {item.DismantleByAxe, item.DismantleByKnife,
                              item.DismantleByScrewdriver, item.DismantleByHammer,
                              item.DismantleByRags};
        const std::vector<const Item*>* lists[] = {&cat.tools_.AxesDism, &cat.tools_.KnivesDism,
                                                   &cat.tools_.ScrewdriversDism,
                                                   &cat.tools_.HammersDism, &cat.tools_.RagsToDism};
        const char* flagNames[] = {"DismantleByAxe", "DismantleByKnife", "DismantleByScrewdriver",
                                   "DismantleByHammer", "DismantleByRags"};
        for (std::size_t k = 0; k < 5; ++k) {
            if (!flags[k]) continue;
            if (lists[k]->empty()) {
                Fail(p.file, p.entry, flagNames[k],
                     std::string("no tools of this kind are listed in ") + kToolListNames[k]);
            }
            for (const Item* tool : *lists[k]) {
                auto& variants = item.ItemVariantsToDismantle;
                if (std::find(variants.begin(), variants.end(), tool) == variants.end()) {
                    variants.push_back(tool);
                }
            }
        }
    }

    void ResolveItemRefs(PendingItem& p) {
        Item& item = *p.item;
        const content::ItemRefs& refs = p.refs;
        item.ItemToAddAfterDismantle =
            ResolveItems(RefsOf(p, refs.ItemToAddAfterDismantle, "ItemToAddAfterDismantle"));
        item.ItemVariantsToDismantle =
            ResolveItems(RefsOf(p, refs.ItemVariantsToDismantle, "ItemVariantsToDismantle"));
        ExpandDismantleFlags(p);
        if (auto* placeable = As<PlaceableItem>(&item);
            placeable && !refs.PickUpAsOtherItem.empty()) {
            placeable->PickUpAsOtherItem =
                ResolveItem(p.At(refs.PickUpAsOtherItem, "PickUpAsOtherItem"));
        }
        if (auto* container = As<LiquidContainerItem>(&item); container && !refs.Liquid.empty()) {
            container->Liquid = cat.FindLiquid(refs.Liquid);
            if (!container->Liquid) missing.push_back(p.At(refs.Liquid, "Liquid"));
        }
        if (auto* book = As<RecipeBook>(&item)) {
            for (std::size_t i = 0; i < refs.Recipes.size(); ++i) {
                if (auto* recipe = ResolveRecipe(p.At(refs.Recipes[i], Indexed("Recipes", i)))) {
                    book->Recipes.push_back(recipe);
                }
            }
        }
    }

    /// References that become owned copies; their targets must be complete first.
    void ResolveOwnedCopies(PendingItem& p) {
        const content::ItemRefs& refs = p.refs;
        if (auto* device = As<PowerConsumableItem>(p.item); device && !refs.PowerItem.empty()) {
            if (auto* source = ResolveItemOf<PowerSourceItem>(p.At(refs.PowerItem, "PowerItem"))) {
                device->PowerItem = CloneAs(*source);
                device->PowerItem->Amount = 1;
            }
        }
        if (auto* gun = As<RangeWeapon>(p.item)) {
            for (std::size_t i = 0; i < refs.WeaponAmmo.size(); ++i) {
                auto ref = p.At(refs.WeaponAmmo[i], Indexed("WeaponAmmo", i));
                if (auto* round = ResolveItemOf<AmmoItem>(ref)) {
                    std::shared_ptr<AmmoItem> copy = CloneAs(*round);
                    copy->Amount = 1;
                    gun->WeaponAmmo.push_back(std::move(copy));
                }
            }
        }
    }

    void ResolveAll() {
        ResolveTools();
        for (PendingItem& p : pendingItems)
            ResolveItemRefs(p);
        for (PendingItem& p : pendingItems)
            ResolveOwnedCopies(p);
        for (PendingRecipe& p : pendingRecipes) {
            for (std::size_t i = 0; i < p.materials.size(); ++i) {
                p.recipe->Materials[i].Item = ResolveItem(p.materials[i]);
            }
            for (std::size_t i = 0; i < p.results.size(); ++i) {
                p.recipe->Results[i].Item = ResolveItem(p.results[i]);
            }
        }
        for (std::size_t k = 0; k < pendingKits.size(); ++k) {
            cat.kits_[k].ItemsInPack = ResolveItems(pendingKits[k].items);
        }
        for (const Ref& ref : pendingStartRecipes) {
            if (auto* recipe = ResolveRecipe(ref)) cat.startRecipes_.push_back(recipe);
        }
        for (const Ref& ref : pendingCraftingRecipes) {
            if (auto* recipe = ResolveRecipe(ref)) cat.craftingRecipes_.push_back(recipe);
        }
    }

    // ---- phase 3: report what is referred to but never defined ----

    void ReportMissing() {
        for (const Ref& ref : missing) {
            std::string what = ref.id.empty() ? "an empty ID" : "\"" + ref.id + "\"";
            Fail(ref.file, ref.entry, ref.keyPath,
                 "refers to " + what + ", which is never defined");
        }
    }

    // ---- phase 4: the catalogue rules ----

    void CheckRules() {
        for (const PendingItem& p : pendingItems) {
            CheckItemRules(*p.item, [&](const char* key, const std::string& message) {
                Fail(p.file, p.entry, key, message);
            });
        }
        for (const PendingRecipe& p : pendingRecipes) {
            if (p.recipe->Results.empty())
                Fail(p.file, p.entry, "Results", "a recipe must make something");
        }
        if (!kitsFile.empty() && cat.kits_.empty()) {
            Fail(kitsFile, "", "StartingItems", "there must be at least one starting kit");
        }
        if (!liquidsFile.empty() && !cat.Gasoline()) {
            Fail(liquidsFile, "", "liquids",
                 std::string("the fuel liquid \"") + kFuelLiquidId + "\" must be defined");
        }
    }

    void Run(const CatalogueSources& sources) {
        if (sources.liquids) ParseLiquids(*sources.liquids);
        if (sources.recipes) ParseRecipes(*sources.recipes);
        for (const ContentFile& file : sources.itemFiles)
            ParseItemFile(file);
        if (sources.startingKits) ParseStartingKits(*sources.startingKits);
        if (sources.dismantleTools) ParseDismantleTools(*sources.dismantleTools);
        if (sources.characterStats) ParseCharacterStats(*sources.characterStats);
        ResolveAll();
        ReportMissing();
        CheckRules();
    }
};

ItemCatalogue ItemCatalogue::Load(const CatalogueSources& sources, ContentErrors& errors) {
    ItemCatalogue catalogue;
    Loader loader(catalogue, errors);
    loader.Run(sources);
    return catalogue;
}

}  // namespace dw
