// Damaged catalogue and slot files: each fault is refused with its file, entry
// and key, loading never stops the program, and the broken entry is never used.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/content/ContentSource.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/SlotLayout.h"

namespace dw {
namespace {

// Pads to 32 lower-case hex digits, so Id(8) is 31 zeros followed by an 8. Equal numbers give
// equal IDs, which lets one file refer to an entry in another.
std::string Id(int n) {
    return fmt::format("{:032x}", n);
}

// Braces are doubled because this text goes through fmt::format. kSlots below does not, so its
// braces are single.
const std::string kLiquids =
    fmt::format(R"({{"liquids": [{{"ID": "{}", "Name": "Petrol"}}]}})", kFuelLiquidId);
// A valid layout with two equipment slots of different types. The weapon list refers to the second
// by its name.
const std::string kSlots = R"({"equipmentSlots": [
    {"name": "Hands", "EquipmentType": "None", "isStable": true, "storageSlots": 2},
    {"name": "Melee", "EquipmentType": "Melee", "isWeapon": true}],
    "weaponSlots": ["Melee"]})";

/// An item file holding `entries` (a JSON list body).
std::string Items(const std::string& entries) {
    // Joined rather than formatted, so braces in `entries` need no doubling. Nothing is checked or
    // escaped, which is what lets a damaged entry through unchanged. An empty string gives an
    // empty list.
    return "{\"items\": [" + entries + "]}";
}

/// The entry of item 1 of `cls` with `fields` added.
std::string Entry(const char* cls, const std::string& fields) {
    // `fields` must not be empty, since a comma stands before it. It is a format argument, so its
    // own braces and quotes are copied as they are.
    return fmt::format(R"({{"class": "{}", "ID": "{}", {}}})", cls, Id(1), fields);
}

// One damaged file and the error it must cause. The cases fill the members by position, so their
// order here matters. `name` also becomes the test's name, so it must be unique within its suite
// and made of letters, digits or underscores.
struct DamagedFile {
    const char* name;
    const char* path;  // in the content root
    std::string text;
    std::string expected;  // a fragment of one error, file and key included
};

// GoogleTest finds this by its name and parameter types and uses it to print a case. Without it a
// failure would show the struct's raw bytes.
void PrintTo(const DamagedFile& c, std::ostream* out) {
    *out << c.name;
}

// Everything one load produced. `text` is all the errors joined, one per line, so a test can
// search for a fragment and print the whole when it fails.
struct Loaded {
    ItemCatalogue catalogue;
    SlotLayout layout;
    ContentErrors errors;
    std::string text;
};

/// A small valid content root with `path` replaced by `text`.
Loaded LoadWith(const std::string& path, const std::string& text) {
    MemoryContentSource source;
    source.Add("items/test.json", Items(Entry("Item", R"("Name": "Plank")")));
    source.Add("liquids.json", kLiquids);
    source.Add("recipes.json", R"({"recipes": []})");
    // The kit refers to item 1, so refusing that item also puts the kit's reference to the test.
    source.Add(
        "starting_kits.json",
        fmt::format(R"({{"StartingItems": [{{"Name": "Any", "ItemsInPack": ["{}"]}}]}})", Id(1)));
    source.Add("dismantle_tools.json", "{}");
    source.Add("character_stats.json", "{}");
    source.Add(SlotLayout::kFile, kSlots);
    // Added last so that it takes the place of the valid file at the same path. A path not used
    // above adds one more file instead.
    source.Add(path, text);
    Loaded loaded;
    // Both loaders append to the same error list, so a test sees the faults of either without
    // choosing which one to run.
    loaded.catalogue = ItemCatalogue::Load(source, loaded.errors);
    loaded.layout = SlotLayout::Load(source, loaded.errors);
    for (const ContentError& e : loaded.errors)
        loaded.text += e.ToString() + "\n";
    return loaded;
}

TEST(DamagedContentTest, TheUndamagedRootLoadsCleanly) {
    // No file above has this path, so the root stays whole and gains an empty item list. This is
    // the control for the damaged cases: it shows that the surrounding files add no errors of
    // their own.
    Loaded loaded = LoadWith("items/extra.json", Items(""));
    EXPECT_TRUE(loaded.errors.empty()) << loaded.text;
    EXPECT_NE(loaded.catalogue.FindItem(Id(1)), nullptr);
    EXPECT_EQ(loaded.layout.equipmentSlots.size(), 2u);
}

// For faults in item files. Besides the error, these cases check that the item can't be found
// afterwards.
class DamagedItemTest : public ::testing::TestWithParam<DamagedFile> {};

// Each case damages the file that defines item 1, so a successful lookup of Id(1) would mean that
// the broken entry got into use.
TEST_P(DamagedItemTest, IsRefusedWhereItIsAndTheItemIsNotUsed) {
    Loaded loaded = LoadWith(GetParam().path, GetParam().text);
    EXPECT_NE(loaded.text.find(GetParam().expected), std::string::npos) << loaded.text;
    EXPECT_EQ(loaded.catalogue.FindItem(Id(1)), nullptr) << loaded.text;
}

// How an error in a readable entry begins: it names the item by its ID. Faults in the JSON text
// itself are located by position instead, as in items[0].Cost.
const std::string kAt = "data/items/test.json: item \"" + Id(1) + "\": ";

// The large numbers test different limits: 1e400 is beyond a double, while 1e300 fits a double but
// not a float. 18446744073709551615 is 2^64 - 1, which would become -1 as a signed 64-bit number
// and so pass the range -1..8760. The 40 nested lists exceed the limit of 32. In BrokenDefaults
// the entry has no Cost of its own, so the error shows that defaults are checked as part of the
// item that takes them.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedItemTest,
    ::testing::Values(
        DamagedFile{"NumberBeyondADouble", "items/test.json",
                    Items(Entry("Item", R"("Cost": 1e400)")),
                    "data/items/test.json: items[0].Cost: not valid JSON"},
        DamagedFile{
            "NestingBeyondTheLimit", "items/test.json",
            Items(Entry("Item", "\"Name\": " + std::string(40, '[') + std::string(40, ']'))),
            "nested deeper than 32 levels"},
        DamagedFile{"DuplicateKey", "items/test.json",
                    Items(Entry("Item", R"("Cost": 1, "Cost": 2)")),
                    "data/items/test.json: items[0].Cost: duplicate key"},
        DamagedFile{"UnsignedThatWouldWrap", "items/test.json",
                    Items(Entry("FoodItem", R"("HoursToSpoil": 18446744073709551615)")),
                    kAt + "HoursToSpoil: number out of range -1..8760"},
        DamagedFile{"DamageBeyondAFloat", "items/test.json",
                    Items(Entry("AmmoItem", R"("Damage": [10, 1e300])")),
                    kAt + "Damage: expected [x, y]"},
        DamagedFile{"NegativeDamage", "items/test.json",
                    Items(Entry("AmmoItem", R"("Damage": [-5, 10])")),
                    kAt + "Damage: expected [minimum, maximum] within 0..10000"},
        DamagedFile{"NegativeReloadTime", "items/test.json",
                    Items(Entry("RangeWeapon", R"("EquipmentType": "MainRangedWeapon",
                                                  "ReloadTime": -1)")),
                    kAt + "ReloadTime: number out of range 0..60"},
        DamagedFile{"EmptyMagazine", "items/test.json",
                    Items(Entry("RangeWeapon", R"("EquipmentType": "MainRangedWeapon",
                                                  "MaxAmmoInWeapon": 0)")),
                    kAt + "MaxAmmoInWeapon: number out of range 1..500"},
        DamagedFile{"NegativeWeight", "items/test.json",
                    Items(Entry("Item", R"("ItemWeight": -2)")),
                    kAt + "ItemWeight: number out of range"},
        DamagedFile{"SpawnChanceAboveCertain", "items/test.json",
                    Items(Entry("Item", R"("SpawnChance": 10001)")),
                    kAt + "SpawnChance: number out of range 0..10000"},
        DamagedFile{"WetnessAboveFull", "items/test.json",
                    Items(Entry("ClothesItem", R"("EquipmentType": "Coat", "Wetness": 150)")),
                    kAt + "Wetness: number out of range 0..100"},
        DamagedFile{"PelletsOfNothing", "items/test.json",
                    Items(Entry("AmmoItem", R"("BulletsAmount": 0)")),
                    kAt + "BulletsAmount: number out of range 1..64"},
        DamagedFile{"InfiniteCalories", "items/test.json",
                    Items(Entry("FoodItem", R"("KCAL": 1e300)")),
                    kAt + "KCAL: number out of range"},
        DamagedFile{
            "BrokenDefaults", "items/test.json",
            R"({"defaults": {"Cost": -1}, "items": [)" + Entry("Item", R"("Name": "P")") + "]}",
            "data/items/test.json: item \"" + Id(1) + "\": Cost: number out of range"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

// For faults in the other catalogue files and the slot layout. Most of these leave item 1 intact,
// so only the error is checked.
class DamagedCatalogueTest : public ::testing::TestWithParam<DamagedFile> {};

// Searches the joined text for a fragment, so further errors caused by the same fault do not fail
// the case.
TEST_P(DamagedCatalogueTest, IsRefusedWhereItIs) {
    Loaded loaded = LoadWith(GetParam().path, GetParam().text);
    EXPECT_NE(loaded.text.find(GetParam().expected), std::string::npos) << loaded.text;
}

// The expected paths show how deep a fault is located, down to recipes[0].Materials[0].Amount. In
// the slot file, names, types and weapon entries must each be unique. A slot without an
// EquipmentType counts as None, which is why Hands and Pockets collide in DuplicateSlotType. 1e39
// fits a double but exceeds a float's limit of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedCatalogueTest,
    ::testing::Values(
        DamagedFile{
            "NumberBeyondADoubleInLiquids", "liquids.json",
            fmt::format(R"({{"liquids": [{{"ID": "{}", "Density": -1e400}}]}})", kFuelLiquidId),
            "data/liquids.json: liquids[0].Density: not valid JSON"},
        DamagedFile{"NumberBeyondADoubleInRecipes", "recipes.json",
                    R"({"recipes": [{"ID": "x", "Materials": [{"Amount": 1e999}]}]})",
                    "data/recipes.json: recipes[0].Materials[0].Amount: not valid JSON"},
        DamagedFile{"NegativeToolWear", "recipes.json",
                    fmt::format(R"({{"recipes": [{{"ID": "{}", "Results": [{{"Item": "{}"}}],
                        "Materials": [{{"Item": "{}", "ChangeDurability": -500}}]}}]}})",
                                Id(8), Id(1), Id(1)),
                    "recipe \"" + Id(8) + "\": Materials[0].ChangeDurability: number out of range"},
        DamagedFile{"DuplicateKeyInAKit", "starting_kits.json",
                    R"({"StartingItems": [{"Name": "A", "Name": "B", "ItemsInPack": []}]})",
                    "data/starting_kits.json: StartingItems[0].Name: duplicate key"},
        DamagedFile{"StatBaseBeyondAFloat", "character_stats.json", R"({"SpeedBonus": 1e39})",
                    "data/character_stats.json: SpeedBonus: number out of range"},
        DamagedFile{"NumberBeyondADoubleInSlots", SlotLayout::kFile,
                    R"({"equipmentSlots": [{"name": "Hands", "storageSlots": 1e400}]})",
                    "data/inventory_slots.json: equipmentSlots[0].storageSlots: not valid JSON"},
        DamagedFile{"DuplicateSlotName", SlotLayout::kFile,
                    R"({"equipmentSlots": [{"name": "Hands"}, {"name": "Hands",
                        "EquipmentType": "Melee"}]})",
                    "equipment slot #1: name: duplicate equipment slot \"Hands\""},
        DamagedFile{"DuplicateSlotType", SlotLayout::kFile,
                    R"({"equipmentSlots": [{"name": "Hands"}, {"name": "Pockets"}]})",
                    "equipment slot #1: EquipmentType: a second slot of type None"},
        DamagedFile{"WeaponSlotNamedTwice", SlotLayout::kFile,
                    R"({"equipmentSlots": [{"name": "Melee", "EquipmentType": "Melee"}],
                        "weaponSlots": ["Melee", "Melee"]})",
                    "weaponSlots[1]: \"Melee\" is named twice"},
        DamagedFile{"NegativeStorage", SlotLayout::kFile,
                    R"({"equipmentSlots": [{"name": "Hands", "storageSlots": -1}]})",
                    "equipment slot #0: storageSlots: number out of range 0..64"},
        DamagedFile{"HiddenBeyondStorage", SlotLayout::kFile,
                    R"({"equipmentSlots": [{"name": "Hands", "storageSlots": 1,
                        "hiddenStorageSlots": 2}]})",
                    "hiddenStorageSlots: must be within 0..storageSlots"},
        DamagedFile{"MoreSlotsThanANumberHolds", SlotLayout::kFile,
                    [] {
                        // Each of the five slots is valid alone, with 64 as the highest storage
                        // allowed and a type of its own. Only the total is too high: 5 * 64
                        // storage slots plus the 5 equipment slots make 325, above 255.
                        std::string slots;
                        // Type names come from the enum's own table, so its first five entries
                        // must exist and differ, or another error would come first.
                        for (int i = 0; i < 5; ++i)
                            slots +=
                                fmt::format(R"({}{{"name": "S{}", "EquipmentType": "{}",
                                "storageSlots": 64}})",
                                            i ? "," : "", i, EnumNames<EquipmentType>::names[i]);
                        // Joined with + because the braces in `slots` are already final and must
                        // not be formatted again.
                        return R"({"equipmentSlots": [)" + slots + "]}";
                    }(),
                    "equipmentSlots: holds 325 slots in all; slot numbers allow at most 255"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

TEST(DamagedContentTest, ABrokenSlotIsLeftOutAndABrokenEntryIsNotReportedAsMissing) {
    Loaded slots = LoadWith(SlotLayout::kFile, R"({"equipmentSlots": [{"name": "Hands"},
        {"name": "Eyes", "EquipmentType": "Eyes", "storageSlots": "two"}]})");
    // storageSlots holds a word where a number belongs, so the second slot is dropped and the
    // first is kept. The size is asserted before the element is read, which would otherwise be out
    // of bounds.
    ASSERT_EQ(slots.layout.equipmentSlots.size(), 1u) << slots.text;
    EXPECT_EQ(slots.layout.equipmentSlots[0].name, "Hands");

    // The kit refers to the broken item: one error, not a second "never defined".
    Loaded items = LoadWith("items/test.json", Items(Entry("Item", R"("Cost": "free")")));
    EXPECT_EQ(items.errors.size(), 1u) << items.text;
    // The replaced file held the root's one item, so refusing it leaves the catalogue empty.
    EXPECT_EQ(items.catalogue.AllItems().size(), 0u);
}

}  // namespace
}  // namespace dw
