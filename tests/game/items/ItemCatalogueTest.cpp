/*
 * Feeds small JSON texts held in memory to ItemCatalogue::Load and checks both the catalogue it
 * builds and the errors it reports. WithItems wraps item entries in a complete set of sources that
 * already has the required fuel liquid, and a test then adds recipes, kits or tools before
 * loading. One large test follows references across all the sources, a parameterised table covers
 * one faulty entry at a time, and smaller tests cover the sources other than items. The last
 * fixture loads such a catalogue into the inventory test fixture, to check that lookups and
 * starting kits hand out copies and leave the catalogue unchanged.
 */
#include "game/items/ItemCatalogue.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "InventoryFixture.h"
#include "support/ContentErrorsText.h"

namespace dw {
namespace {

using test::Joined;

/// A valid ID that is easy to tell apart in a fixture: 31 zeros and then n.
std::string Id(int n) {
    // The number is printed in hexadecimal and padded to 32 digits, the form the loader demands.
    // Id(8) ends in 8, but Id(90) ends in 5a, so an ID typed by hand in a fixture must use the
    // hexadecimal digits.
    return fmt::format("{:032x}", n);
}

// The doubled braces are how fmt writes a single one. Petrol carries kFuelLiquidId because a
// catalogue without that liquid is reported as an error, which would spoil the tests that expect
// none. Its colour has a fourth byte for alpha, while the water colour leaves it out.
const std::string kLiquids = fmt::format(R"({{"liquids": [
    {{"ID": "{}", "Name": "Petrol", "Density": 0.74, "Color": "#e0c03080"}},
    {{"ID": "{}", "Name": "Water", "CanDrink": true, "Water": 400, "Color": "#3070ff"}}]}})",
                                         kFuelLiquidId, Id(90));

// For tests that look only at the messages; the catalogue itself is discarded.
ContentErrors Errors(const CatalogueSources& sources) {
    ContentErrors errors;
    ItemCatalogue::Load(sources, errors);
    return errors;
}

/// One item file, plus the liquids above.
CatalogueSources WithItems(const std::string& items) {
    // The argument is one or more JSON objects separated by commas, without the surrounding array.
    // Text that is not valid JSON is passed on as it stands, which the broken syntax case relies
    // on.
    CatalogueSources sources;
    sources.liquids = ContentFile{"data/liquids.json", kLiquids};
    sources.itemFiles.push_back({"data/items/test.json", "{\"items\": [" + items + "]}"});
    return sources;
}

// The seven items refer to each other, to a liquid and to a recipe in another source, so this
// passes only if references are resolved across sources and not just within one file.
TEST(ItemCatalogueTest, LoadsAndResolvesReferencesByIdIntoStablePointers) {
    // The numbered placeholders follow the argument list, not the IDs: {4} is Id(90), the water,
    // so from there on {5} is Id(5), {6} is Id(6) and so on.
    CatalogueSources sources = WithItems(fmt::format(
        R"({{"class": "Item", "ID": "{0}", "Name": "Plank", "MaxAmount": 10}},
           {{"class": "Melee", "ID": "{1}", "Name": "Hatchet", "EquipmentType": "Melee",
             "Type": "Axe", "MinDamage": 20, "MaxDamage": 30}},
           {{"class": "PlaceableItem", "ID": "{2}", "Name": "Chair", "CanDismantle": true,
             "DismantleByAxe": true, "ItemToAddAfterDismantle": ["{0}", "{0}"],
             "PickUpAsOtherItem": "{0}"}},
           {{"class": "LiquidContainerItem", "ID": "{3}", "MaxContainerSize": 1.5,
             "LiquidAmount": 1.5, "Liquid": "{4}"}},
           {{"class": "PowerSourceItem", "ID": "{5}", "powerItemType": "AA", "PowerAmount": 60}},
           {{"class": "PowerConsumableItem", "ID": "{6}", "EquipmentType": "Eyes",
             "PowerItemCompability": "AA", "PowerItem": "{5}"}},
           {{"class": "RecipeBook", "ID": "{7}", "Recipes": ["{8}"], "XpToAdd": 5}})",
        Id(1), Id(2), Id(3), Id(4), Id(90), Id(5), Id(6), Id(7), Id(8)));
    // WithItems starts its text with an opening brace. Cutting that one character off and putting
    // a new head in front adds a category and defaults for the whole file while keeping the items
    // array.
    sources.itemFiles[0].text =
        R"({"category": "Materials", "defaults": {"prefab": "ground_item"},)" +
        sources.itemFiles[0].text.substr(1);
    // The arguments fill the recipe ID, the plank and the hatchet as materials, the chair as
    // result, and the recipe again as a start recipe. The chair is thus both an item and something
    // made.
    sources.recipes =
        ContentFile{"data/recipes.json", fmt::format(R"({{"recipes": [{{"ID": "{}", "Name": "Chair",
            "Materials": [{{"Item": "{}", "Amount": 4}}, {{"Item": "{}", "ChangeDurability": -5}}],
            "Results": [{{"Item": "{}"}}]}}], "StartRecipes": ["{}"]}})",
                                                     Id(8), Id(1), Id(2), Id(3), Id(8))};
    // Lists the hatchet as an axe, which is what the chair's DismantleByAxe flag has to pick up.
    sources.dismantleTools =
        ContentFile{"data/dismantle_tools.json", fmt::format(R"({{"AxesDism": ["{}"]}})", Id(2))};
    // A kit entry can be a bare ID, meaning one of the item, or an object with an Amount. Both
    // forms are used here.
    sources.startingKits =
        ContentFile{"data/starting_kits.json", fmt::format(
                                                   R"({{"StartingItems": [{{"Name": "Carpenter",
                    "ItemsInPack": ["{}", {{"Item": "{}", "Amount": 2}}]}}]}})",
                                                   Id(2), Id(1))};
    sources.characterStats =
        ContentFile{"data/character_stats.json", R"({"DefenceBonus": 1.5, "SpeedBonus": 0.25})"};

    ContentErrors errors;
    ItemCatalogue catalogue = ItemCatalogue::Load(sources, errors);
    // Fatal, because the checks below follow pointers that a faulty load would leave unset.
    ASSERT_TRUE(errors.empty()) << Joined(errors);

    const Item* plank = catalogue.FindItem(Id(1));
    const Item* hatchet = catalogue.FindItem(Id(2));
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->prefab, "ground_item");  // the file's defaults
    // The chair is counted here as well as under the movable objects, so placeables are part of
    // the common item list.
    EXPECT_EQ(catalogue.AllItems().size(), 7u);
    // The category was given once for the file, and each of its seven items takes it, whatever its
    // class.
    EXPECT_EQ(catalogue.Category(ItemCategory::Materials).size(), 7u);
    EXPECT_TRUE(catalogue.Category(ItemCategory::Food).empty());

    const PlaceableItem* chair = catalogue.FindPlaceable(Id(3));
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(catalogue.FindPlaceable(Id(1)), nullptr);  // not a placeable
    ASSERT_EQ(catalogue.AllMovableObjects().size(), 1u);
    // Naming an ID twice gives the same pointer twice. The list stands for a quantity, so
    // duplicates must not be merged.
    EXPECT_EQ(chair->ItemToAddAfterDismantle, (std::vector<const Item*>{plank, plank}));
    EXPECT_EQ(chair->ItemVariantsToDismantle, std::vector<const Item*>{hatchet});  // from the flag
    EXPECT_EQ(chair->PickUpAsOtherItem, plank);

    auto* bottle = As<LiquidContainerItem>(catalogue.FindItem(Id(4)));
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->Liquid, catalogue.FindLiquid(Id(90)));
    // The eight hexadecimal digits are read as red, green, blue and alpha, so "80" becomes an
    // alpha of 0x80.
    EXPECT_EQ(catalogue.Gasoline()->Color, (Color32{0xe0, 0xc0, 0x30, 0x80}));

    auto* goggles = As<PowerConsumableItem>(catalogue.FindItem(Id(6)));
    ASSERT_NE(goggles->PowerItem, nullptr);
    EXPECT_NE(goggles->PowerItem.get(), catalogue.FindItem(Id(5)));  // a copy of its own
    // The 60 is set on the power source entry and not on the goggles, so it shows that the copy
    // took over the values of the item referred to.
    EXPECT_FLOAT_EQ(goggles->PowerItem->PowerAmount, 60.0f);

    const Recipes* recipe = catalogue.FindRecipe(Id(8));
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(As<RecipeBook>(catalogue.FindItem(Id(7)))->Recipes[0], recipe);
    EXPECT_EQ(recipe->Materials[1].Item, hatchet);
    // The second material names no Amount and carries a durability change instead, and its
    // negative sign must survive loading.
    EXPECT_EQ(recipe->Materials[1].ChangeDurability, -5.0f);
    EXPECT_EQ(catalogue.StartRecipes(), std::vector<const Recipes*>{recipe});
    ASSERT_EQ(catalogue.StartingItems().size(), 1u);
    // An Amount of 2 becomes two pointers to the same plank, so code that walks a kit adds one
    // item per entry and needs no counts.
    EXPECT_EQ(catalogue.StartingItems()[0].ItemsInPack,
              (std::vector<const Item*>{hatchet, plank, plank}));

    // The catalogue turns the loaded character stats into a new PlayerStats whose values start at
    // the configured bonuses.
    PlayerStats stats = catalogue.MakePlayerStats();
    EXPECT_FLOAT_EQ(stats.DefenceBonus.Value(), 1.5f);
    EXPECT_FLOAT_EQ(stats.SpeedBonus.Value(), 0.25f);

    // Pointers stay valid when the catalogue moves to its owner.
    ItemCatalogue owner = std::move(catalogue);
    // Compares with the pointer taken before the move. Other objects may therefore keep item
    // pointers while the catalogue changes hands.
    EXPECT_EQ(owner.FindItem(Id(1)), plank);
}

// The name also becomes part of the test's name, so it must be unique in the table and made of
// letters and digits only.
struct BadFixture {
    const char* name;
    std::string items;
    std::string expected;  // a fragment of the error text
};

// A failing case prints its parameter: the name, not the struct's bytes.
void PrintTo(const BadFixture& fixture, std::ostream* os) {
    *os << fixture.name;
}

class CatalogueCheckTest : public ::testing::TestWithParam<BadFixture> {};

TEST_P(CatalogueCheckTest, RejectsTheFaultWithItsFileEntryAndKey) {
    ContentErrors errors = Errors(WithItems(GetParam().items));
    // Searches for a fragment in all the messages together, so a case still passes if its entry
    // causes further errors. The full text is printed when the fragment is missing.
    EXPECT_NE(Joined(errors).find(GetParam().expected), std::string::npos) << Joined(errors);
}

// A valid entry that the cases use as a neighbour, a reference target or, given twice, a
// duplicate. Its ID is Id(1), so other entries beside it must start at Id(2).
const std::string kApple =
    fmt::format(R"({{"class": "FoodItem", "ID": "{}", "MaxAmount": 5}})", Id(1));

// Each row aims at one rule and expects enough of the message to tell that rule from the others.
// MissingReference lists a known ID and then an unknown one, so the message must name index [1],
// not [0]. OutOfRange uses 300 against an upper limit of 255. The stacking rows use an amount
// above 1 on classes whose objects hold a state of their own, such as a charge or a liquid. The
// closing lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    BadContent, CatalogueCheckTest,
    ::testing::Values(
        BadFixture{"UnknownKey",
                   fmt::format(R"({{"class": "FoodItem", "ID": "{}", "Durabilty": 50}})", Id(1)),
                   fmt::format("data/items/test.json: item \"{}\": Durabilty: unknown key", Id(1))},
        BadFixture{"FieldOfAnotherClass",
                   fmt::format(R"({{"class": "Item", "ID": "{}", "HoursToSpoil": 5}})", Id(1)),
                   "HoursToSpoil: unknown key"},
        BadFixture{"CyrillicCalorieKey",
                   fmt::format(R"({{"class": "FoodItem", "ID": "{}", "K\u0421AL": 5}})", Id(1)),
                   "KCAL is spelled in Latin"},
        BadFixture{"UppercaseId", R"({"class": "Item", "ID": "0000000000000000000000000000000A"})",
                   "ID: \"0000000000000000000000000000000A\" is not 32 lowercase hexadecimal"},
        BadFixture{"ShortId", R"({"class": "Item", "ID": "abc"})", "is not 32 lowercase"},
        BadFixture{"DuplicateId", kApple + "," + kApple,
                   "ID: duplicate ID, first defined at data/items/test.json: item \""},
        BadFixture{
            "MissingReference",
            fmt::format(R"({}, {{"class": "Item", "ID": "{}",
                       "ItemToAddAfterDismantle": ["{}", "{}"]}})",
                        kApple, Id(2), Id(1), Id(3)),
            fmt::format("ItemToAddAfterDismantle[1]: refers to \"{}\", which is never defined",
                        Id(3))},
        BadFixture{"ReferenceOfTheWrongKind",
                   fmt::format(R"({}, {{"class": "PowerConsumableItem", "ID": "{}",
                       "EquipmentType": "Eyes", "PowerItem": "{}"}})",
                               kApple, Id(2), Id(1)),
                   "PowerItem: \"" + Id(1) + "\" is a FoodItem, not a PowerSourceItem"},
        BadFixture{
            "StackingLiquidContainer",
            fmt::format(R"({{"class": "LiquidContainerItem", "ID": "{}", "MaxAmount": 3}})", Id(1)),
            "MaxAmount: must be 1 for liquid containers"},
        BadFixture{"StackingRangedWeapon",
                   fmt::format(R"({{"class": "RangeWeapon", "ID": "{}", "MaxAmount": 2,
                       "EquipmentType": "MainRangedWeapon"}})",
                               Id(1)),
                   "MaxAmount: must be 1"},
        BadFixture{
            "StackingPowerSource",
            fmt::format(R"({{"class": "PowerSourceItem", "ID": "{}", "MaxAmount": 4}})", Id(1)),
            "power sources: a stack would merge"},
        BadFixture{"StackingDevice",
                   fmt::format(R"({{"class": "PowerConsumableItem", "ID": "{}", "MaxAmount": 5,
                       "EquipmentType": "Eyes"}})",
                               Id(1)),
                   "MaxAmount: must be 1"},
        BadFixture{"MismatchedPowerSource",
                   fmt::format(R"({{"class": "PowerSourceItem", "ID": "{}", "powerItemType": "V9"}},
                       {{"class": "PowerConsumableItem", "ID": "{}", "EquipmentType": "Eyes",
                         "PowerItemCompability": "AA", "PowerItem": "{}"}})",
                               Id(1), Id(2), Id(1)),
                   "does not match PowerItemCompability"},
        BadFixture{"FoodThatWouldNeverSpoilByMistake",
                   fmt::format(R"({{"class": "FoodItem", "ID": "{}", "HoursToSpoil": 0}})", Id(1)),
                   "HoursToSpoil: must be -1"},
        BadFixture{"EquippableWithoutSlot",
                   fmt::format(R"({{"class": "ClothesItem", "ID": "{}", "EquipmentType": "None"}})",
                               Id(1)),
                   "EquipmentType: an equippable item needs a slot type"},
        BadFixture{"UnknownEnumValue",
                   fmt::format(R"({{"class": "Melee", "ID": "{}", "Type": "Sword"}})", Id(1)),
                   "Type: unknown value \"Sword\""},
        BadFixture{"UnknownClass", fmt::format(R"({{"class": "Weapon", "ID": "{}"}})", Id(1)),
                   "class: unknown item class \"Weapon\""},
        BadFixture{"WrongType",
                   fmt::format(R"({{"class": "Item", "ID": "{}", "MaxAmount": "ten"}})", Id(1)),
                   "MaxAmount: expected a whole number"},
        BadFixture{"OutOfRange",
                   fmt::format(R"({{"class": "Item", "ID": "{}", "MaxAmount": 300}})", Id(1)),
                   "MaxAmount: number out of range 0..255"},
        BadFixture{"BrokenSyntax", R"({"class": "Item",)", "data/items/test.json: not valid JSON"}),
    [](const ::testing::TestParamInfo<BadFixture>& info) { return info.param.name; });

TEST(ItemCatalogueTest, ABadEntryIsLeftOutAndTheRestStillLoads) {
    ContentErrors errors;
    // Three entries: the apple, an item with a malformed ID and a bare number that is not an
    // object. The last two give one error each and are skipped, which leaves one item.
    ItemCatalogue catalogue =
        ItemCatalogue::Load(WithItems(kApple + R"(, {"class": "Item", "ID": "nope"}, 17)"), errors);
    EXPECT_EQ(errors.size(), 2u) << Joined(errors);
    EXPECT_EQ(catalogue.AllItems().size(), 1u);
    EXPECT_NE(catalogue.FindItem(Id(1)), nullptr);
    // The rejected entry must not be reachable under its bad ID either.
    EXPECT_EQ(catalogue.FindItem("nope"), nullptr);
}

TEST(ItemCatalogueTest, StartingKitsMustExistAndHoldItems) {
    CatalogueSources sources = WithItems(kApple);
    // A kit file that is present but lists no kits is an error, since there would be nothing to
    // choose from at the start of a game.
    sources.startingKits = ContentFile{"data/starting_kits.json", R"({"StartingItems": []})"};
    EXPECT_NE(
        Joined(Errors(sources)).find("StartingItems: there must be at least one starting kit"),
        std::string::npos);

    // Only the text changes and the path stays, so each step below loads the same sources with a
    // different kit file.
    sources.startingKits->text = R"({"StartingItems": [{"Name": "Idler", "ItemsInPack": []}]})";
    EXPECT_NE(Joined(Errors(sources)).find("kit \"Idler\": ItemsInPack: a kit must hold items"),
              std::string::npos);

    sources.startingKits->text =
        fmt::format(R"({{"StartingItems": [{{"Name": "Cook", "ItemsInPack": ["{}"]}}]}})", Id(1));
    // The counterpart of the two failures above: one kit with one known item is enough to load
    // without errors.
    EXPECT_TRUE(Errors(sources).empty()) << Joined(Errors(sources));
}

TEST(ItemCatalogueTest, RecipesAndLiquidsAreCheckedToo) {
    CatalogueSources sources = WithItems(kApple);
    // One recipe with several faults: a material that is not defined, an amount of 0 and no
    // results. The start list also names a recipe that does not exist.
    sources.recipes = ContentFile{
        "data/recipes.json",
        fmt::format(R"({{"recipes": [{{"ID": "{}", "Materials": [{{"Item": "{}", "Amount": 0}}],
                        "Results": []}}], "StartRecipes": ["{}"]}})",
                    Id(8), Id(5), Id(9))};
    // Replaces both default liquids, so the fuel is now missing, and the single liquid left has a
    // colour given as a word.
    sources.liquids->text = R"({"liquids": [{"ID": "00000000000000000000000000000090",
                              "Color": "blue"}]})";
    // One load has to report all six faults, which shows that checking goes on after the first
    // error and across sources.
    std::string text = Joined(Errors(sources));
    EXPECT_NE(text.find("Materials[0].Item: refers to \"" + Id(5)), std::string::npos) << text;
    EXPECT_NE(text.find("Materials[0].Amount: must be at least 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Results: a recipe must make something"), std::string::npos) << text;
    EXPECT_NE(text.find("StartRecipes[0]: refers to \"" + Id(9)), std::string::npos) << text;
    EXPECT_NE(text.find("Color: expected a colour \"#rrggbb\""), std::string::npos) << text;
    EXPECT_NE(text.find("the fuel liquid \"" + std::string(kFuelLiquidId) + "\" must be defined"),
              std::string::npos)
        << text;
}

TEST(ItemCatalogueTest, ADismantleFlagNeedsToolsOfThatKind) {
    CatalogueSources sources = WithItems(fmt::format(
        R"({{"class": "PlaceableItem", "ID": "{}", "DismantleByHammer": true}})", Id(1)));
    // The file exists but lists no hammers, so the flag would leave the placeable with no tool to
    // take it apart. The loader reports that and does not accept an empty list.
    sources.dismantleTools = ContentFile{"data/dismantle_tools.json", R"({"AxesDism": []})"};
    EXPECT_NE(Joined(Errors(sources)).find("DismantleByHammer: no tools of this kind"),
              std::string::npos);
}

// ---- the copies the inventory hands out ----

class CatalogueLookupTest : public test::InventoryTest {
protected:
    // Runs before each test and fills the fixture's existing catalogue object by assignment, so
    // the inventory that was built with it sees the new content.
    void SetUp() override {
        // The crate has an ItemSize of 999, far more than ordinary storage holds, so its place
        // after a kit is handed out is predictable: the first hand.
        CatalogueSources sources = WithItems(fmt::format(R"({},
            {{"class": "PlaceableItem", "ID": "{}", "Name": "Crate", "ItemSize": 999}},
            {{"class": "ClothesItem", "ID": "{}", "Name": "Cap", "EquipmentType": "Helmet"}})",
                                                         kApple, Id(2), Id(3)));
        // {0} is the cap, {1} the apple and {2} the crate. The kits differ in their first item and
        // in the number of apples, one against two, so the result shows which kit was given.
        sources.startingKits =
            ContentFile{"data/starting_kits.json", fmt::format(R"({{"StartingItems": [
                {{"Name": "Hatter", "ItemsInPack": ["{0}", "{1}"]}},
                {{"Name": "Mover", "ItemsInPack": ["{2}", {{"Item": "{1}", "Amount": 2}}]}}]}})",
                                                               Id(3), Id(1), Id(2))};
        ContentErrors errors;
        catalogue = ItemCatalogue::Load(sources, errors);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-loaded catalogue.
        ASSERT_TRUE(errors.empty()) << Joined(errors);
    }
};

TEST_F(CatalogueLookupTest, TheStartingKitIsOneWholeKitChosenAtRandom) {
    std::set<std::string> kitsSeen;
    // Fixed seeds make the random choice repeatable. Sixteen of them give both kits ample chance
    // to come up, which the last check demands.
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        // The same inventory serves every seed, so both kinds of slot are emptied first. Otherwise
        // apples from earlier rounds would add up and a cap could remain worn.
        for (auto& slot : slots.itemSlots)
            slot->SetItem(nullptr);
        for (auto& slot : slots.equipmentSlots)
            slot->SetItem(nullptr);
        random.Seed(seed);
        inventory.SetStartingItems();

        const Item* hat = slots.FirstEquipmentSlotOfType(EquipmentType::Helmet)->item();
        const int apples = inventory.ItemCount(*catalogue.FindItem(Id(1)), true);
        // The cap decides which kit to expect. A mixture, such as the cap together with two
        // apples, fails the exact count in either branch.
        if (hat != nullptr) {
            EXPECT_EQ(hat->ID, Id(3));  // worn, not stored
            EXPECT_EQ(apples, 1);
            kitsSeen.insert("Hatter");
        } else {
            EXPECT_EQ(Slot(test::kHand0).item()->ID, Id(2));
            EXPECT_EQ(apples, 2);
            kitsSeen.insert("Mover");
        }
    }
    EXPECT_EQ(kitsSeen.size(), 2u);
}

TEST_F(CatalogueLookupTest, LookupsHandOutCopiesAndNeverCreate) {
    std::unique_ptr<Item> apple = inventory.GetItemById(Id(1));
    // The copy must have the full class of the original. A plain Item would have lost the fields
    // that only food has.
    ASSERT_TRUE(IsExactly<FoodItem>(apple.get()));
    EXPECT_NE(apple.get(), catalogue.FindItem(Id(1)));
    // Changes the copy and then reads the catalogue's item, whose Amount must still be 1.
    apple->Amount = 9;
    EXPECT_EQ(catalogue.FindItem(Id(1))->Amount, 1);

    EXPECT_NE(inventory.GetPlaceableItemById(Id(2)), nullptr);
    EXPECT_NE(inventory.GetLiquidById(kFuelLiquidId), nullptr);

    // Id(4) is not defined in this fixture. A miss gives null and a log line, so callers have to
    // test the result.
    EXPECT_EQ(inventory.GetItemById(Id(4)), nullptr);
    EXPECT_TRUE(log.Contains("Requested item not found, returning null"));
    EXPECT_EQ(inventory.GetPlaceableItemById(Id(1)), nullptr);  // an item, not a placeable
    EXPECT_TRUE(log.Contains("Requested placeableItem not found, returning null"));
    // Id(1) exists, but as an item. Liquids are looked up separately, so an item's ID finds
    // nothing there.
    EXPECT_EQ(inventory.GetLiquidById(Id(1)), nullptr);
    EXPECT_TRUE(log.Contains("Requested liquid not found, returning null"));
    // Still the apple, the crate and the cap: the failed lookups above added no placeholder
    // entries.
    EXPECT_EQ(catalogue.AllItems().size(), 3u);
}

}  // namespace
}  // namespace dw
