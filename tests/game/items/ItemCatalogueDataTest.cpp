// The authored catalogue in data/: it loads cleanly and holds what the rules
// and the other screens rely on.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "InventoryFixture.h"
#include "game/items/ItemCatalogue.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {
namespace {

// Built from a compiled-in source directory rather than the working directory, so the tests read
// the same data wherever they are started.
const std::filesystem::path kDataDir = std::filesystem::path(DUSTWARD_SOURCE_DIR) / "data";

// GoogleTest builds a new fixture object for each test, so each test loads the whole catalogue and
// slot layout again and none can affect another.
class ItemCatalogueDataTest : public ::testing::Test {
protected:
    // Both loads append to the same error list, so the first test also covers faults in the slot
    // layout, not only those in the items.
    ItemCatalogueDataTest()
        : catalogue_(ItemCatalogue::Load(FolderContentSource(kDataDir), errors_)),
          layout_(SlotLayout::Load(FolderContentSource(kDataDir), errors_)) {}

    const ItemCatalogue& catalogue() { return catalogue_; }

    // Also returns items of classes derived from T: asking for Melee yields range weapons too. The
    // pointers belong to the fixture's catalogue and are valid only as long as it is.
    template <class T>
    std::vector<const T*> AllOf() {
        std::vector<const T*> found;
        for (const Item* item : catalogue().AllItems()) {
            if (const T* typed = As<T>(item)) found.push_back(typed);
        }
        return found;
    }

    // Must stay declared before the other two. Members are initialised in declaration order, and
    // both Load calls write to this list while they run.
    ContentErrors errors_;
    ItemCatalogue catalogue_;
    SlotLayout layout_;
};

TEST_F(ItemCatalogueDataTest, LoadsWithoutAnyError) {
    std::string text;
    for (const ContentError& e : errors_)
        text += e.ToString() + "\n";
    // The joined text puts every reported fault into one failure message instead of stopping at
    // the first.
    EXPECT_TRUE(errors_.empty()) << text;
    // An empty error list does not say how much was loaded, so a lower bound on the item count is
    // checked as well.
    EXPECT_GT(catalogue().AllItems().size(), 200u);
}

TEST_F(ItemCatalogueDataTest, HoldsTheItemsWithFixedIds) {
    const Liquid* fuel = catalogue().Gasoline();
    ASSERT_NE(fuel, nullptr);
    EXPECT_FALSE(fuel->CanDrink);

    auto* goggles =
        As<PowerConsumableItem>(catalogue().FindItem("305840594b0a46b4fb6a5800f5f48623"));
    ASSERT_NE(goggles, nullptr);
    EXPECT_EQ(goggles->EquipmentType, EquipmentType::Eyes);

    struct Fixed {
        const char* id;
        EquipmentType type;
    };
    // Each ID must lead to a garment of the given slot type. The ID is printed on failure because
    // the loop shares one source line for all six rows.
    for (Fixed f : {Fixed{"60a645f719b486b4ebb80e1ee073ac64", EquipmentType::BackPack},
                    Fixed{"622a1f5aaae7c024e91be32d079b2d18", EquipmentType::Armor},
                    Fixed{"1f79463582950f4418b98d252c083065", EquipmentType::Helmet},
                    Fixed{"5f6351c4c73f83d44bd5535f236562e1", EquipmentType::Coat},
                    Fixed{"b6fe043333095f14796a147490a7552f", EquipmentType::Coat},
                    Fixed{"66c1d66491ad28a43b462ba79c28eedc", EquipmentType::Trousers}}) {
        auto* piece = As<ClothesItem>(catalogue().FindItem(f.id));
        ASSERT_NE(piece, nullptr) << f.id;
        EXPECT_EQ(piece->EquipmentType, f.type) << f.id;
    }
    // This ID is the first row of the table above, where ASSERT_NE has already ended the test if
    // it is missing, so the loop can use the pointer directly. Another backpack may equal this
    // MaxSize but not exceed it.
    auto* bigPack = As<ClothesItem>(catalogue().FindItem("60a645f719b486b4ebb80e1ee073ac64"));
    for (auto* pack : AllOf<ClothesItem>()) {
        if (pack->EquipmentType == EquipmentType::BackPack) {
            EXPECT_LE(pack->MaxSize, bigPack->MaxSize) << pack->Name;
        }
    }
}

TEST_F(ItemCatalogueDataTest, CoversEveryKindTheRulesUse) {
    // Walks the enum by number, which relies on its values running from 0 in the same order as the
    // names table.
    for (std::size_t c = 0; c < EnumNames<ItemCategory>::names.size(); ++c) {
        EXPECT_FALSE(catalogue().Category(static_cast<ItemCategory>(c)).empty())
            << EnumNames<ItemCategory>::names[c];
    }

    std::set<MeleeType> meleeTypes;
    std::set<AmmoCaliber> weaponCalibers, ammoCalibers;
    for (auto* melee : AllOf<Melee>()) {
        // Range weapons also pass as Melee. Without this test a melee type found only on a gun
        // would count as covered.
        if (!As<RangeWeapon>(melee)) meleeTypes.insert(melee->Type);
    }
    for (auto* gun : AllOf<RangeWeapon>())
        weaponCalibers.insert(gun->WeaponCaliber);
    for (auto* ammo : AllOf<AmmoItem>())
        ammoCalibers.insert(ammo->Caliber);
    // The sets drop duplicates, so a size equal to the number of names means that each value
    // occurs on at least one item.
    EXPECT_EQ(meleeTypes.size(), EnumNames<MeleeType>::names.size());
    EXPECT_EQ(ammoCalibers.size(), EnumNames<AmmoCaliber>::names.size());
    // The last caliber needs ammunition but no weapon. Writing c + 1 < size, rather than c < size
    // - 1, also avoids unsigned wrap-around if the table were empty.
    for (std::size_t c = 0; c + 1 < EnumNames<AmmoCaliber>::names.size(); ++c) {  // not fragments
        EXPECT_TRUE(weaponCalibers.count(static_cast<AmmoCaliber>(c)))
            << EnumNames<AmmoCaliber>::names[c];
    }

    std::set<EquipmentType> wearable;
    for (auto* item : AllOf<EquippableItem>())
        wearable.insert(item->EquipmentType);
    // None serves as the end marker, so the loop covers the types numbered below it. Granade is
    // skipped because no equippable item has to fill it.
    for (std::size_t t = 0; t < static_cast<std::size_t>(EquipmentType::None); ++t) {
        if (static_cast<EquipmentType>(t) == EquipmentType::Granade) continue;
        EXPECT_TRUE(wearable.count(static_cast<EquipmentType>(t)))
            << EnumNames<EquipmentType>::names[t];
    }

    std::set<PowerItemType> sources;
    for (auto* source : AllOf<PowerSourceItem>())
        sources.insert(source->powerItemType);
    EXPECT_EQ(sources.size(), EnumNames<PowerItemType>::names.size());
    for (auto* device : AllOf<PowerConsumableItem>()) {
        // A fatal check, so one device without a power item ends the whole test here and the later
        // sections do not run.
        ASSERT_NE(device->PowerItem, nullptr) << device->Name;
        EXPECT_FALSE(device->TurnedOnSprite.empty()) << device->Name;
    }

    // A positive HoursToSpoil is a real time limit and -1 marks food that keeps. The data must
    // hold at least one of each so that both paths occur in play.
    bool spoils = false, keeps = false;
    for (auto* food : AllOf<FoodItem>()) {
        spoils = spoils || food->HoursToSpoil > 0;
        keeps = keeps || food->HoursToSpoil == -1;
    }
    EXPECT_TRUE(spoils && keeps);

    // Liquids are compared by address. That works because a container's reference resolves to the
    // catalogue's own Liquid object, the same one the lookups return.
    std::set<const Liquid*> held;
    for (auto* container : AllOf<LiquidContainerItem>()) {
        ASSERT_NE(container->Liquid, nullptr) << container->Name;  // loot fills the amount only
        held.insert(container->Liquid);
    }
    EXPECT_TRUE(held.count(catalogue().Gasoline()));
    EXPECT_TRUE(held.count(catalogue().FindLiquid(catalogue().AllLiquids()[0]->ID)));

    std::set<VehiclePartType> parts;
    for (auto* part : AllOf<VehiclePartItem>())
        parts.insert(part->PartType);
    for (auto needed : {VehiclePartType::Engine, VehiclePartType::CarBattery,
                        VehiclePartType::FuelTank, VehiclePartType::Wheel}) {
        EXPECT_TRUE(parts.count(needed));
    }

    // A dismantle flag on a placeable is turned into the matching list of tools, and a flag whose
    // list is empty is a load error.
    const DismantleToolLists& tools = catalogue().dismantleTools();
    for (auto* list : {&tools.AxesDism, &tools.KnivesDism, &tools.ScrewdriversDism,
                       &tools.HammersDism, &tools.RagsToDism}) {
        EXPECT_FALSE(list->empty());
    }
    for (auto* book : AllOf<RecipeBook>())
        EXPECT_FALSE(book->Recipes.empty()) << book->Name;
    EXPECT_FALSE(catalogue().StartRecipes().empty());
}

TEST_F(ItemCatalogueDataTest, EveryPlaceableCanBeShownAndTakenApartAsItSays) {
    EXPECT_FALSE(catalogue().AllMovableObjects().empty());
    for (const PlaceableItem* placeable : catalogue().AllMovableObjects()) {
        EXPECT_FALSE(placeable->prefab.empty()) << placeable->Name;
        if (placeable->CanDismantle) {
            EXPECT_FALSE(placeable->ItemToAddAfterDismantle.empty()) << placeable->Name;
            // The nearby-objects panel offers dismantling only with a tool listed.
            EXPECT_FALSE(placeable->ItemVariantsToDismantle.empty()) << placeable->Name;
        }
    }
}

TEST_F(ItemCatalogueDataTest, IconsFollowTheArtNaming) {
    // regex_match must cover the whole string. An icon such as "icon_food_apple2" passes, while
    // "icon_food" lacks the third part and "icon_Food_apple" has a capital.
    const std::regex pattern("icon_[a-z]+_[a-z0-9_]+");
    std::set<std::string> names;
    for (const Item* item : catalogue().AllItems()) {
        EXPECT_TRUE(std::regex_match(item->ItemIcon, pattern))
            << item->Name << ": " << item->ItemIcon;
        names.insert(item->ItemIcon);
    }
    // Two items sharing an icon would leave the set smaller than the item list.
    EXPECT_EQ(names.size(), catalogue().AllItems().size());  // one icon per item
}

TEST_F(ItemCatalogueDataTest, TheSlotLayoutMatchesTheSavesAndTheGarments) {
    // The counts are exact and fatal, since the index 9 below is only valid once the list is known
    // to be long enough.
    ASSERT_EQ(layout_.ItemSlotCount(), 29);
    ASSERT_EQ(layout_.equipmentSlots.size(), 18u);
    EXPECT_EQ(layout_.equipmentSlots[9].EquipmentType, EquipmentType::Gloves);
    InventorySlots slots(layout_);
    ASSERT_EQ(slots.WeaponSlots.size(), 3u);
    EXPECT_EQ(slots.WeaponSlots[0]->EquipmentType, EquipmentType::Melee);
    EXPECT_TRUE(slots.WeaponSlots[0]->isStable);
    EXPECT_EQ(slots.additionalHandSlots.size(), 1u);

    for (auto* garment : AllOf<ClothesItem>()) {
        const EquipmentSlots* slot = slots.FirstEquipmentSlotOfType(garment->EquipmentType);
        ASSERT_NE(slot, nullptr) << garment->Name;
        // A garment may not promise more storage than its slot owns. With four slots and a hood it
        // needs five, because the hood can open one more.
        EXPECT_LE(garment->SlotsAmount + (garment->HasHood ? 1u : 0u), slot->slotsList.size())
            << garment->Name;
    }
}

TEST_F(ItemCatalogueDataTest, EveryStartingKitFitsAFreshInventory) {
    ASSERT_GE(catalogue().StartingItems().size(), 5u);
    for (const PlayerClothesVariants& kit : catalogue().StartingItems()) {
        // Slots, hooks and inventory are rebuilt for each kit, so items from an earlier kit cannot
        // take up room. They are declared before the inventory that refers to them and so outlive
        // it.
        InventorySlots slots(layout_);
        test::RecordingHooks hooks;
        test::RecordingDropper dropper;
        CarrySkills skills;
        Log log;
        Random random;
        Inventory inventory(catalogue(), slots, hooks, dropper, skills, log, random);
        // The hooks need the inventory and the inventory needs the hooks, so this side of the link
        // is set once both exist.
        hooks.inventory = &inventory;

        bool backpack = false, food = false, water = false;
        for (const Item* item : kit.ItemsInPack) {
            // Items go in by the kit's own order, so a garment's storage can only help the items
            // listed after it.
            EXPECT_TRUE(inventory.AddItem(*item, {.endDrop = true, .CanEquip = true}))
                << kit.Name << ": " << item->Name;
            auto* garment = As<ClothesItem>(item);
            backpack = backpack || (garment && garment->EquipmentType == EquipmentType::BackPack);
            food = food || As<FoodItem>(item);
            auto* bottle = As<LiquidContainerItem>(item);
            // Only a drinkable liquid counts as water, so a container of fuel does not satisfy the
            // kit.
            water = water || (bottle && bottle->Liquid && bottle->Liquid->CanDrink);
        }
        // Checked in addition to AddItem's result, so that a kit also fails if anything ended up
        // on the ground.
        EXPECT_TRUE(dropper.dropped.empty()) << kit.Name;
        EXPECT_TRUE(backpack && food && water) << kit.Name;
    }
}

}  // namespace
}  // namespace dw
