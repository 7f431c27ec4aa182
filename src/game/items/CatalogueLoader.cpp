// Loading the item catalogue in phases: parse every file, resolve references by
// ID, report what is referred to but never defined, then check the catalogue
// rules (ItemRules.h for single items).
#include <algorithm>
#include <charconv>
#include <set>

#include <fmt/format.h>

#include "engine/content/ContentReader.h"
#include "game/crafting/CraftLimits.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemJson.h"
#include "game/items/ItemRules.h"

namespace dw {

using content::Json;
using content::ReadItemEnum;
using content::RefuseNonLatinKeys;

namespace {

/// How errors name an entry: by its `key` value when it has one, else by position.
std::string EntryName(const Json& entry, const char* kind, const char* key, std::size_t i) {
    // The value is tested for being a string before it is read as one, since reading another type
    // as a string would throw. A recipe whose ID is "ab" is named recipe "ab"; the third entry
    // without a usable ID is named recipe #2, because positions count from 0.
    if (entry.is_object()) {
        auto it = entry.find(key);
        if (it != entry.end() && it->is_string() && !it->get<std::string>().empty()) {
            return std::string(kind) + " \"" + it->get<std::string>() + "\"";
        }
    }
    return std::string(kind) + " #" + std::to_string(i);
}

// Builds the key path of one list element, so index 2 of "Recipes" becomes "Recipes[2]". Phase 2
// needs it because no ContentReader is at hand there to give the path.
std::string Indexed(const std::string& key, std::size_t i) {
    return key + "[" + std::to_string(i) + "]";
}

/// The parsed file and which entries of its `listKey` array the parse found
/// faults in (duplicate keys): those entries are broken like any other.
struct ParsedFile {
    // Empty when the parse gave no JSON. ParseTop moves the value out, while the entry loops go on
    // reading the marks below.
    std::optional<Json> json;
    // Zero-based positions in the list, compared with the loop index of the entry parsers.
    std::set<std::size_t> brokenEntries;
    bool brokenTop = false;  // a fault outside the entries
};

// Sorts the errors the parse itself added, which are those past the size the list had before. With
// listKey "items", the path "items[3].Name" marks entry 3 as broken, while "category" sets
// brokenTop. An empty listKey stands for a file without an entry list, so there a single parse
// error breaks the whole file.
ParsedFile ParseContent(const ContentFile& file, std::string_view listKey, ContentErrors& errors) {
    const std::size_t before = errors.size();
    ParsedFile parsed{content::Parse(file, errors), {}, false};
    const std::string prefix = std::string(listKey) + "[";
    for (std::size_t e = before; e < errors.size(); ++e) {
        const std::string& path = errors[e].keyPath;
        std::size_t index = 0;
        // Limited to the path's length, so the pointer stays inside the string when the path is
        // shorter than the prefix. The starts_with test below then fails before the digits are
        // read.
        const char* digits = path.data() + std::min(prefix.size(), path.size());
        if (!listKey.empty() && path.starts_with(prefix) &&
            std::from_chars(digits, path.data() + path.size(), index).ec == std::errc{})
            parsed.brokenEntries.insert(index);
        else
            parsed.brokenTop = true;
    }
    return parsed;
}

}  // namespace

// Holds the working state of one load. Phase 1 stores good entries in the catalogue and queues
// their references as text; the later phases walk those queues, so an entry may refer to one
// defined further down or in another file. The raw pointers in the queues stay valid because the
// catalogue owns items and recipes through unique_ptr: a growing vector moves the owner, not the
// entry.
struct ItemCatalogue::Loader {
    // The place where an ID was first claimed, quoted in the message about a duplicate.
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
    // An item already stored in the catalogue, with the IDs it refers to still unresolved. The
    // pointer does not own the item.
    struct PendingItem {
        Item* item;
        content::ItemRefs refs;
        std::string file;
        std::string entry;
        // Joins an ID and its key path with this item's file and entry, so that a failed lookup
        // can be reported where it was written.
        Ref At(const std::string& id, const std::string& keyPath) const {
            return {id, file, entry, keyPath};
        }
    };
    // Position i in `materials` or `results` belongs to row i of the recipe's own Materials or
    // Results. ResolveAll relies on that pairing.
    struct PendingRecipe {
        Recipes* recipe;
        std::string file;
        std::string entry;
        std::vector<Ref> materials;
        std::vector<Ref> results;
    };
    // Paired with the catalogue's kits_ by position and not by pointer, because kits are stored by
    // value and move when their vector grows.
    struct PendingKit {
        std::vector<Ref> items;
    };
    /// A count that must be at least 1, checked with the rules.
    struct PendingCount {
        // Read in phase 1 but judged in phase 4, which is why the place of the "Amount" key
        // travels with it.
        int value;
        Ref at;
    };

    Loader(ItemCatalogue& catalogue, ContentErrors& errorList)
        : cat(catalogue), errors(errorList) {}

    ItemCatalogue& cat;
    ContentErrors& errors;
    // One table serves items, liquids and recipes, so an item cannot reuse the ID of a liquid.
    // Broken entries with a well-formed ID are in it too.
    std::map<std::string, Origin, std::less<>> idOrigins;
    // IDs of entries that had errors: they are left out, and references to
    // them are not reported again as never defined.
    std::set<std::string, std::less<>> brokenIds;
    std::vector<PendingItem> pendingItems;
    std::vector<PendingRecipe> pendingRecipes;
    std::vector<PendingKit> pendingKits;
    std::vector<PendingCount> pendingCounts;
    // Indexed in the order of kToolListNames.
    std::array<std::vector<Ref>, 5> pendingTools;
    std::vector<Ref> pendingStartRecipes;
    std::vector<Ref> pendingCraftingRecipes;
    // Filled by the lookups of phase 2 and turned into errors in phase 3.
    std::vector<Ref> missing;
    std::string kitsFile;     // set when a kits file was given
    std::string liquidsFile;  // set when a liquids file was given

    // This order is shared by pendingTools and by the arrays in ResolveTools and
    // ExpandDismantleFlags. They are matched by index, so a change here must be made there as
    // well.
    static constexpr std::array<const char*, 5> kToolListNames = {
        "AxesDism", "KnivesDism", "ScrewdriversDism", "HammersDism", "RagsToDism"};

    void Fail(const std::string& file, const std::string& entry, const std::string& keyPath,
              const std::string& message) {
        errors.push_back({file, entry, keyPath, message});
    }

    /// Takes an ID for a new entry: it must be well formed and not yet used by
    /// any item, liquid or recipe. False means the entry is left out.
    bool ClaimId(const std::string& id, const std::string& file, const std::string& entry) {
        if (!IsValidId(id)) {
            Fail(file, entry, "ID", "\"" + id + "\" is not 32 lowercase hexadecimal digits");
            return false;
        }
        // The first claim wins: the later entry is left out, and the message names the earlier
        // one.
        if (auto it = idOrigins.find(id); it != idOrigins.end()) {
            Fail(file, entry, "ID",
                 "duplicate ID, first defined at " + it->second.file + ": " + it->second.entry);
            return false;
        }
        idOrigins.emplace(id, Origin{file, entry});
        return true;
    }

    /// Claims the ID of an entry that had errors, so that it still counts for
    /// duplicates and its referrers are not reported twice.
    void ClaimBroken(const std::string& id, const std::string& file, const std::string& entry) {
        // An ID that already has an owner is left alone, so a faulty duplicate does not turn the
        // ID of a good first entry into a broken one. A malformed ID is not recorded, and
        // references to it are reported as undefined.
        if (IsValidId(id) && !idOrigins.count(id)) {
            idOrigins.emplace(id, Origin{file, entry});
            brokenIds.insert(id);
        }
    }

    /// The top object of a file, or nullopt when the file cannot be used.
    std::optional<Json> ParseTop(ParsedFile& parsed) {
        // A fault outside the entries makes the whole file unusable, while a fault inside an entry
        // costs just that entry.
        if (!parsed.json || parsed.brokenTop) return std::nullopt;
        return std::move(parsed.json);
    }

    // ---- phase 1: parse every file ----

    void ParseLiquids(const ContentFile& file) {
        // Noted before the parse, so the fuel liquid rule in CheckRules also applies when the file
        // yields no liquids.
        liquidsFile = file.name;
        ParsedFile parsed = ParseContent(file, "liquids", errors);
        auto json = ParseTop(parsed);
        if (!json) return;
        ContentReader top(*json, errors, file.name);
        const Json* list = top.Array("liquids");
        top.Finish();
        if (!list) {
            // The message is for a missing key; when "liquids" is present but is no array, nothing
            // is added here.
            if (!top.Has("liquids")) top.Fail("liquids", "expected an array of liquids");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto liquid = std::make_unique<Liquid>();
            std::string entry = EntryName((*list)[i], "liquid", "ID", i);
            ContentReader named((*list)[i], errors, file.name, entry);
            RefuseNonLatinKeys(named, (*list)[i]);
            named.Read("ID", liquid->ID);
            named.Read("Name", liquid->Name);
            named.Read("Density", liquid->Density, 0.0f, 100.0f);
            named.Read("CanDrink", liquid->CanDrink);
            named.Read("RestoreHealth", liquid->RestoreHealth, -10000.0f, 10000.0f);
            named.Read("KCAL", liquid->KCAL, 0.0f, 10000.0f);
            named.Read("Water", liquid->Water, -10000.0f, 10000.0f);
            named.Read("Color", liquid->Color);
            named.Finish();
            // Something that is not an object has no ID to claim, so it is skipped without a
            // record.
            if (!named.IsObject()) continue;
            // Faults met while reading and faults met while parsing count alike. The liquid is
            // dropped, but its ID is claimed so that a container naming it does not cause a second
            // error.
            if (named.failed() || parsed.brokenEntries.count(i)) {
                ClaimBroken(liquid->ID, file.name, entry);
                continue;
            }
            if (!ClaimId(liquid->ID, file.name, entry)) continue;
            // The raw pointers are taken before ownership moves two lines below, since `liquid` is
            // null after that move.
            cat.liquidById_.emplace(liquid->ID, liquid.get());
            cat.allLiquids_.push_back(liquid.get());
            cat.liquids_.push_back(std::move(liquid));
        }
    }

    // Adds to `out` and to the returned references in the same step, so index i means the same row
    // in both. ResolveAll later uses that index to fill in the row's Item.
    std::vector<Ref> ParseAmounts(ContentReader& r, const char* key, std::vector<ItemAmount>& out) {
        std::vector<Ref> refs;
        r.ForEach(key, [&](ContentReader& er, std::size_t) {
            ItemAmount amount;
            std::string id;
            if (!er.Has("Item")) er.Fail("Item", "missing");
            er.Read("Item", id);
            er.Read("Amount", amount.Amount);
            er.Read("ChangeDurability", amount.ChangeDurability, -100.0f, 100.0f);
            er.Finish();
            pendingCounts.push_back(
                {amount.Amount, {id, r.place().file, r.place().entry, er.PathOf("Amount")}});
            out.push_back(amount);
            refs.push_back({id, r.place().file, r.place().entry, er.PathOf("Item")});
        });
        return refs;
    }

    std::vector<Ref> ReadIdList(ContentReader& r, const std::string& key) {
        std::vector<std::string> ids;
        std::vector<Ref> refs;
        // A list that cannot be read gives no references, so the later phases see it as empty.
        if (!r.Read(key, ids)) return refs;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            refs.push_back({ids[i], r.place().file, r.place().entry, r.PathOf(key, i)});
        }
        return refs;
    }

    void ParseRecipes(const ContentFile& file) {
        ParsedFile parsed = ParseContent(file, "recipes", errors);
        auto json = ParseTop(parsed);
        if (!json) return;
        ContentReader top(*json, errors, file.name);
        const Json* list = top.Array("recipes");
        // These lists name recipes that are not parsed yet. That works because they stay
        // references until ResolveAll has the full set.
        pendingStartRecipes = ReadIdList(top, "StartRecipes");
        pendingCraftingRecipes = ReadIdList(top, "CraftingRecipes");
        top.Finish();
        if (!list) {
            if (!top.Has("recipes")) top.Fail("recipes", "expected an array of recipes");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto recipe = std::make_unique<Recipes>();
            std::string entry = EntryName((*list)[i], "recipe", "ID", i);
            ContentReader r((*list)[i], errors, file.name, entry);
            r.Read("ID", recipe->ID);
            r.Read("Name", recipe->Name);
            // Must be taken before the two ParseAmounts calls below, which append to
            // pendingCounts.
            const std::size_t countsBefore = pendingCounts.size();
            PendingRecipe pending{recipe.get(), file.name, entry,
                                  ParseAmounts(r, "Materials", recipe->Materials),
                                  ParseAmounts(r, "Results", recipe->Results)};
            r.Finish();
            if (!r.IsObject()) continue;
            if (r.failed() || parsed.brokenEntries.count(i)) {
                // Takes back the counts this recipe queued, so a recipe already reported as broken
                // is not reported again for its amounts in phase 4. With 4 counts before and 3
                // added, the queue goes from 7 back to 4.
                pendingCounts.resize(countsBefore);
                ClaimBroken(recipe->ID, file.name, entry);
                continue;
            }
            if (!ClaimId(recipe->ID, file.name, entry)) continue;
            cat.recipeById_.emplace(recipe->ID, recipe.get());
            cat.allRecipes_.push_back(recipe.get());
            cat.recipes_.push_back(std::move(recipe));
            // The pointer inside `pending` was taken before the recipe moved into the catalogue
            // and still holds, because the recipe itself stays where it was allocated.
            pendingRecipes.push_back(std::move(pending));
        }
    }

    void ParseItemFile(const ContentFile& file) {
        ParsedFile parsed = ParseContent(file, "items", errors);
        auto json = ParseTop(parsed);
        if (!json) return;
        ContentReader top(*json, errors, file.name);
        std::optional<ItemCategory> category;
        ItemCategory named{};
        // Stays empty when the key is absent or its value cannot be read; the file's items then
        // join no category list.
        if (top.Has("category") && ReadItemEnum(top, "category", named)) category = named;
        const Json* defaults = top.Take("defaults");
        // A value of the wrong type is replaced by null before ParseItem gets it. The error
        // recorded here still keeps the entries out, through defaultsBroken.
        if (defaults && !defaults->is_object()) {
            top.Fail("defaults", "expected an object");
            defaults = nullptr;
        }
        const Json* list = top.Array("items");
        top.Finish();
        if (!list) {
            if (!top.Has("items")) top.Fail("items", "expected an array of items");
            return;
        }
        // Faults in the shared values break every entry that starts from them.
        const bool defaultsBroken = top.failed();
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Entries are parsed even when the shared values are broken, so their own faults are
            // reported in the same run. The test below then leaves them out.
            content::ParsedItem item =
                content::ParseItem((*list)[i], defaults, file.name, i, errors);
            if (!(*list)[i].is_object()) continue;
            if (!item.item || defaultsBroken || parsed.brokenEntries.count(i)) {
                // The ID is taken from the parse result and not from the item, because `item.item`
                // may be null here.
                ClaimBroken(item.id, file.name, item.entry);
                continue;
            }
            if (!ClaimId(item.item->ID, file.name, item.entry)) continue;
            // Taken before the last line of the loop moves the owner away; the maps, lists and
            // queue all share this pointer.
            Item* raw = item.item.get();
            cat.itemById_.emplace(raw->ID, raw);
            cat.allItems_.push_back(raw);
            if (auto* placeable = As<PlaceableItem>(raw)) cat.movable_.push_back(placeable);
            // The category is set once for the file, so each item accepted from it goes into the
            // same list.
            if (category) cat.categories_[static_cast<std::size_t>(*category)].push_back(raw);
            pendingItems.push_back({raw, std::move(item.refs), file.name, item.entry});
            cat.items_.push_back(std::move(item.item));
        }
    }

    /// A kit entry is an item ID, or {"Item": ID, "Amount": n} for n units of it.
    std::vector<Ref> ReadKitItems(ContentReader& kit) {
        std::vector<Ref> refs;
        const Json* list = kit.Array("ItemsInPack");
        if (!list) return refs;
        const std::string& file = kit.place().file;
        const std::string& entry = kit.place().entry;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& element = (*list)[i];
            if (element.is_string()) {
                // A plain string stands for one unit, and its path points at the element itself,
                // not at an "Item" key inside it.
                refs.push_back(
                    {element.get<std::string>(), file, entry, kit.PathOf("ItemsInPack", i)});
                continue;
            }
            ContentReader r(kit, "ItemsInPack", i, element);
            std::string id;
            std::uint8_t amount = 1;
            if (r.IsObject() && !r.Has("Item")) r.Fail("Item", "missing");
            r.Read("Item", id);
            r.Read("Amount", amount);
            r.Finish();
            // Zero has to be refused here, because the loop below would add nothing for it and the
            // entry would vanish without a message.
            if (amount < 1) r.Fail("Amount", "must be at least 1");
            // Units are written out as repeated references: an Amount of 3 gives three equal
            // references, and later three equal pointers in ItemsInPack.
            for (int n = 0; n < amount; ++n)
                refs.push_back({id, file, entry, r.PathOf("Item")});
        }
        return refs;
    }

    void ParseStartingKits(const ContentFile& file) {
        // Noted first, so the rule that at least one kit must exist also holds for a kits file
        // that cannot be used.
        kitsFile = file.name;
        ParsedFile parsed = ParseContent(file, "StartingItems", errors);
        auto json = ParseTop(parsed);
        if (!json) return;
        ContentReader top(*json, errors, file.name);
        const Json* list = top.Array("StartingItems");
        top.Finish();
        if (!list) {
            if (!top.Has("StartingItems")) top.Fail("StartingItems", "expected an array of kits");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            PlayerClothesVariants kit;
            ContentReader named((*list)[i], errors, file.name,
                                EntryName((*list)[i], "kit", "Name", i));
            named.Read("Name", kit.Name);
            PendingKit pending{ReadKitItems(named)};
            named.Finish();
            // The message about an empty kit is kept for kits without another fault, since an
            // unreadable list would leave it empty as well.
            if (!named.failed() && pending.items.empty())
                named.Fail("ItemsInPack", "a kit must hold items");
            if (named.failed() || parsed.brokenEntries.count(i)) continue;
            // Both vectors grow in step, which keeps kits_[k] paired with pendingKits[k] for
            // ResolveAll. A kit left out must be left out of both.
            cat.kits_.push_back(std::move(kit));
            pendingKits.push_back(std::move(pending));
        }
    }

    void ParseDismantleTools(const ContentFile& file) {
        ParsedFile parsed = ParseContent(file, "", errors);
        auto json = ParseTop(parsed);
        if (!json) return;
        ContentReader top(*json, errors, file.name);
        // Read into a local array first: a fault in one list discards all five, and pendingTools
        // stays empty.
        std::array<std::vector<Ref>, 5> lists;
        for (std::size_t k = 0; k < kToolListNames.size(); ++k) {
            lists[k] = ReadIdList(top, kToolListNames[k]);
        }
        top.Finish();
        if (!top.failed()) pendingTools = std::move(lists);
    }

    void ParseCharacterStats(const ContentFile& file) {
        ParsedFile parsed = ParseContent(file, "", errors);
        auto json = ParseTop(parsed);
        if (!json) return;
        ContentReader top(*json, errors, file.name);
        // Handed over as a whole, so one bad value leaves the catalogue with the bases it already
        // had.
        StatBaseValues bases;
        top.Read("DefenceBonus", bases.DefenceBonus, 0.0f, 100.0f);
        top.Read("TemperatureBonus", bases.TemperatureBonus, -100.0f, 100.0f);
        top.Read("SpeedBonus", bases.SpeedBonus, -1.0f, 1.0f);
        top.Finish();
        if (!top.failed()) cat.statBases_ = bases;
    }

    // ---- phase 2: resolve references by ID ----

    const Item* ResolveItem(const Ref& ref) {
        // An unknown ID is queued for phase 3. The ID of an entry dropped for its own errors gives
        // null without a new message, so callers must expect null in both cases.
        if (const Item* found = cat.FindItem(ref.id)) return found;
        if (!brokenIds.count(ref.id)) missing.push_back(ref);
        return nullptr;
    }

    /// Resolves a reference that must name an item of class T (or a subclass).
    template <class T>
    const T* ResolveItemOf(const Ref& ref) {
        // A target of the wrong class is reported at once, ahead of the undefined IDs that wait
        // for phase 3. The result is null whichever way the lookup fails.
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
        if (!brokenIds.count(ref.id)) missing.push_back(ref);
        return nullptr;
    }

    // Keeps the order but skips what does not resolve, so the result can be shorter than the input
    // and positions can shift. Recipe rows need fixed positions, which is why ResolveAll looks
    // them up one at a time.
    std::vector<const Item*> ResolveItems(const std::vector<Ref>& refs) {
        std::vector<const Item*> found;
        for (const Ref& ref : refs) {
            if (const Item* item = ResolveItem(ref)) found.push_back(item);
        }
        return found;
    }

    // Turns the ID strings collected by ParseItem into full references, giving the ID at index i
    // the path key[i].
    std::vector<Ref> RefsOf(const PendingItem& p, const std::vector<std::string>& ids,
                            const std::string& key) {
        std::vector<Ref> refs;
        for (std::size_t i = 0; i < ids.size(); ++i)
            refs.push_back(p.At(ids[i], Indexed(key, i)));
        return refs;
    }

    void ResolveTools() {
        // Same order as kToolListNames, because pendingTools is matched to these lists by index.
        std::vector<const Item*>* lists[] = {&cat.tools_.AxesDism, &cat.tools_.KnivesDism,
                                             &cat.tools_.ScrewdriversDism, &cat.tools_.HammersDism,
                                             &cat.tools_.RagsToDism};
        for (std::size_t k = 0; k < pendingTools.size(); ++k)
            *lists[k] = ResolveItems(pendingTools[k]);
    }

    /// The tool lists named by the item's DismantleBy* flags, after any tools
    /// listed by hand.
    void ExpandDismantleFlags(const PendingItem& p) {
        // The three arrays below describe the same five kinds of tool in the same order, so one
        // index picks the flag, its list and its name.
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
            // A set flag needs at least one resolved tool. The list is empty both when no tools
            // file was given and when none of its IDs resolved.
            if (lists[k]->empty()) {
                Fail(p.file, p.entry, flagNames[k],
                     std::string("no tools of this kind are listed in ") + kToolListNames[k]);
            }
            // A tool already present is not added twice: with A listed by hand and A and B in the
            // axe list, the item ends up with A, B.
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
        // Must come after the assignment above, which would otherwise overwrite the tools added by
        // the flags.
        ExpandDismantleFlags(p);
        // An empty ID means the item has no such reference, so it is skipped here and not reported
        // as undefined.
        if (auto* placeable = As<PlaceableItem>(&item);
            placeable && !refs.PickUpAsOtherItem.empty()) {
            placeable->PickUpAsOtherItem =
                ResolveItem(p.At(refs.PickUpAsOtherItem, "PickUpAsOtherItem"));
        }
        if (auto* container = As<LiquidContainerItem>(&item); container && !refs.Liquid.empty()) {
            // Follows the same rule as ResolveItem, for liquids: an ID that belongs to a broken
            // entry is not queued as missing.
            container->Liquid = cat.FindLiquid(refs.Liquid);
            if (!container->Liquid && !brokenIds.count(refs.Liquid))
                missing.push_back(p.At(refs.Liquid, "Liquid"));
        }
        if (auto* book = As<RecipeBook>(&item)) {
            for (std::size_t i = 0; i < refs.Recipes.size(); ++i) {
                // A recipe that does not resolve is left out, so the book's list holds no null
                // pointers.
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
                // The device gets its own copy, which counts as one unit whatever Amount the
                // definition of the power source carries.
                device->PowerItem = CloneAs(*source);
                device->PowerItem->Amount = 1;
            }
        }
        // Rounds are copied in the order the weapon lists them, each set to an Amount of 1. One of
        // the wrong class or without a definition is skipped.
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
        // Tools come first because the dismantle flags expand from them. Copies need a second pass
        // over the items, since the item to be copied may stand later in the list than the one
        // that receives the copy.
        ResolveTools();
        for (PendingItem& p : pendingItems)
            ResolveItemRefs(p);
        for (PendingItem& p : pendingItems)
            ResolveOwnedCopies(p);
        for (PendingRecipe& p : pendingRecipes) {
            for (std::size_t i = 0; i < p.materials.size(); ++i) {
                // Index i was fixed by ParseAmounts. A reference that fails stores null but keeps
                // its row, so the Amount beside it still matches.
                p.recipe->Materials[i].Item = ResolveItem(p.materials[i]);
            }
            for (std::size_t i = 0; i < p.results.size(); ++i) {
                p.recipe->Results[i].Item = ResolveItem(p.results[i]);
            }
        }
        for (std::size_t k = 0; k < pendingKits.size(); ++k) {
            // The kit takes just the items that resolved, so a failed reference shortens it.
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
        // Runs after the references are filled in, on items that were accepted in phase 1. The
        // lambda adds the file and entry, because CheckItemRules reports just a key and a message.
        for (const PendingItem& p : pendingItems) {
            CheckItemRules(*p.item, [&](const char* key, const std::string& message) {
                Fail(p.file, p.entry, key, message);
            });
        }
        // An Amount of 0 or below was read without complaint in phase 1 and is refused here, at
        // the path saved with it.
        for (const PendingCount& count : pendingCounts) {
            if (count.value < 1)
                Fail(count.at.file, count.at.entry, count.at.keyPath, "must be at least 1");
        }
        for (const PendingRecipe& p : pendingRecipes) {
            if (p.recipe->Results.empty())
                Fail(p.file, p.entry, "Results", "a recipe must make something");
            CheckRecipeFitsBlock(p);
        }
        CheckBooksFitShelf();
        // An empty file name means that source was not given, and then its rule does not apply.
        // The liquids test below works the same way.
        if (!kitsFile.empty() && cat.kits_.empty()) {
            Fail(kitsFile, "", "StartingItems", "there must be at least one starting kit");
        }
        if (!liquidsFile.empty() && !cat.Gasoline()) {
            Fail(liquidsFile, "", "liquids",
                 std::string("the fuel liquid \"") + kFuelLiquidId + "\" must be defined");
        }
    }

    // A recipe block shows a fixed number of slots.
    void CheckRecipeFitsBlock(const PendingRecipe& p) {
        // Counts rows, including those whose item did not resolve.
        if (p.recipe->Materials.size() > kRecipeInputSlots)
            Fail(p.file, p.entry, "Materials",
                 fmt::format("a recipe block shows at most {} materials", kRecipeInputSlots));
        if (p.recipe->Results.size() > kRecipeOutputSlots)
            Fail(p.file, p.entry, "Results",
                 fmt::format("a recipe block shows at most {} results", kRecipeOutputSlots));
    }

    // Every kind of book read is kept on the shelf (and in the save); a book
    // beyond its slots would teach its recipes without being remembered.
    void CheckBooksFitShelf() {
        std::size_t books = 0;
        for (const PendingItem& p : pendingItems) {
            // The order of the test matters: an item that is no book leaves before the counter
            // rises. If the shelf had 2 slots, the first two books in load order would pass and
            // the third would be reported as book 3.
            if (!As<RecipeBook>(p.item) || ++books <= kLearnedBooksSlots) continue;
            Fail(p.file, p.entry, "class",
                 fmt::format("recipe book {} of at most {}: the shelf of read books is full", books,
                             kLearnedBooksSlots));
        }
    }

    // The parse order decides who keeps a shared ID: liquids claim first, then recipes, then
    // items, so an item that repeats a liquid's ID is the one left out. References resolve only
    // after all the parsing is done.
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

// The catalogue is returned even when errors were added, so the caller has to look at `errors`
// before using it. Pointers between entries survive the return, because items, liquids and recipes
// live on the heap and a move just passes on their owners.
ItemCatalogue ItemCatalogue::Load(const CatalogueSources& sources, ContentErrors& errors) {
    ItemCatalogue catalogue;
    Loader loader(catalogue, errors);
    loader.Run(sources);
    return catalogue;
}

}  // namespace dw
