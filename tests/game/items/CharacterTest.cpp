/*
 * Drives drags, drops, stack splits and carry weight through Character, then checks what the slots
 * hold. A drag runs BeginDrag, then Drop or DroppingItemOutsideInv, then EndDrag on the slot it
 * began from. Items that leave the inventory collect in the fixture's dropper, where tests count
 * and name them. The carry limit reaches Character through a callback that reads a fixture field,
 * so a test changes the limit by setting the field. The wetness tests stand apart: they build
 * their own slots and call UpdateClothesWetness directly.
 */
#include "game/items/Character.h"

#include <gtest/gtest.h>

#include "InventoryFixture.h"

namespace dw {
namespace {

using test::kHand0;
using test::kHand1;
using test::kPack0;
using test::kPack1;
using test::kPack2;
using test::kPocket0;
using test::MakeGarment;
using test::MakeItem;

// Adds a Character to the inventory fixture. The callbacks capture `this`, so they see the current
// value of the fields below whenever Character calls them.
class CharacterTest : public test::InventoryTest {
protected:
    CharacterTest() {
        character.maxWeightToCarry = [this] { return capacity; };
        character.hideTooltip = [this] { ++tooltipHides; };
    }
    /// Drags the item of `from` and drops it on `to`, in the screen's order.
    void DragOnto(BaseItemSlot& from, BaseItemSlot& to) {
        // EndDrag gets the source slot even when the drop has emptied it or put another item
        // there, because it is the step that restores the icon and clears the dragged slot.
        character.BeginDrag(from);
        character.Drop(to);
        character.EndDrag(from);
    }
    // Dereferences the search result unchecked, so the layout must have a slot of the type asked
    // for.
    EquipmentSlots& Equipment(EquipmentType type) { return *slots.FirstEquipmentSlotOfType(type); }

    PlayerStats stats;
    // Declared after `stats` because members are built in declaration order and the constructor
    // takes `stats`.
    Character character{slots, inventory, dropper, skills, stats};
    // Carry limit in kilograms, read at each call; a test may change it after construction.
    float capacity = 20.0f;
    int tooltipHides = 0;
};

TEST_F(CharacterTest, AHatDraggedFromTheHandsIsWornAndTheHandIsFree) {
    Slot(kHand0).SetItem(MakeGarment("hat", EquipmentType::Helmet, 0, 0.0f));
    character.BeginDrag(Slot(kHand0));
    // While dragged the slot's icon is hidden and the drag image shows it.
    EXPECT_EQ(Slot(kHand0).display.iconColor, Color::Clear());
    // The drag image takes over from the hidden slot icon for the length of the drag. Both sides
    // are checked here because EndDrag must undo both.
    EXPECT_TRUE(character.dragImage().visible);
    EXPECT_EQ(character.dragImage().icon, "icon_clothes_hat");

    character.Drop(Equipment(EquipmentType::Helmet));
    character.EndDrag(Slot(kHand0));
    ASSERT_TRUE(Equipment(EquipmentType::Helmet).HasItem());
    EXPECT_EQ(Equipment(EquipmentType::Helmet).item()->ID, "hat");
    // The item moved rather than being copied: the helmet slot has it and the hand slot is empty.
    EXPECT_FALSE(Slot(kHand0).HasItem());
    EXPECT_FALSE(character.dragImage().visible);
    EXPECT_EQ(character.draggedSlot(), nullptr);
}

TEST_F(CharacterTest, AnItemTheSlotRefusesStaysWhereItWas) {
    Slot(kHand0).SetItem(MakeItem("rock"));
    // A rock is no helmet, so the drop changes neither slot. EndDrag still has to run, or the
    // hand's icon would stay hidden.
    DragOnto(Slot(kHand0), Equipment(EquipmentType::Helmet));
    EXPECT_FALSE(Equipment(EquipmentType::Helmet).HasItem());
    ASSERT_TRUE(Slot(kHand0).HasItem());
    // The end of the drag shows the icon again.
    EXPECT_EQ(Slot(kHand0).display.iconColor, Color::White());
}

TEST_F(CharacterTest, AFullBackpackRefusesMoreAndPlaysItsAnimation) {
    EquipmentSlots& pack = WearBackpack(1.0f);
    Slot(kPack0).SetItem(MakeItem("brick", 1.0f));
    // The pack slot was filled directly and not by a drag, so the inventory recalculates before a
    // drop is judged against the limit.
    inventory.UpdateInventoryWeight();
    Slot(kHand0).SetItem(MakeItem("rock", 0.5f));

    // The brick already uses 1.0 of the pack's 1.0. The rock would bring it to 1.5, so it stays in
    // the hand and the pack signals the refusal.
    DragOnto(Slot(kHand0), Slot(kPack1));
    EXPECT_FALSE(Slot(kPack1).HasItem());
    EXPECT_TRUE(Slot(kHand0).HasItem());
    EXPECT_TRUE(pack.equipmentDisplay.startErrorTrigger);

    // A swap that takes out as much as it puts in fits.
    pack.equipmentDisplay.startErrorTrigger = false;
    // This replaces the rock still lying in the hand. The swap then works out as 1.0 - 1.0 + 1.0 =
    // 1.0, which just fits. The trigger was cleared first because the earlier refusal had left it
    // set.
    Slot(kHand0).SetItem(MakeItem("block", 1.0f));
    DragOnto(Slot(kHand0), Slot(kPack0));
    EXPECT_EQ(Slot(kPack0).item()->ID, "block");
    EXPECT_EQ(Slot(kHand0).item()->ID, "brick");
    EXPECT_FALSE(pack.equipmentDisplay.startErrorTrigger);
}

TEST_F(CharacterTest, AMoveInsideOneFullContainerNeedsNoRoom) {
    WearBackpack(1.0f);
    Slot(kPack0).SetItem(MakeItem("brick", 1.0f));
    inventory.UpdateInventoryWeight();
    // Source and target share one container, so its load stays at 1.0. Counting the brick as newly
    // added would give 2.0 and refuse the move.
    DragOnto(Slot(kPack0), Slot(kPack2));
    EXPECT_FALSE(Slot(kPack0).HasItem());
    ASSERT_TRUE(Slot(kPack2).HasItem());
    EXPECT_EQ(Slot(kPack2).item()->ID, "brick");
}

TEST_F(CharacterTest, DroppedOutsideTheItemLeavesThroughTheDropper) {
    Slot(kHand1).SetItem(MakeItem("rock"));
    character.BeginDrag(Slot(kHand1));
    // Takes the place of Drop when the pointer is released outside the inventory. It works on the
    // slot remembered by BeginDrag, so it must run before EndDrag.
    character.DroppingItemOutsideInv();
    character.EndDrag(Slot(kHand1));
    EXPECT_FALSE(Slot(kHand1).HasItem());
    ASSERT_EQ(dropper.dropped.size(), 1u);
    EXPECT_EQ(dropper.dropped[0]->ID, "rock");
    // A lower bound, because the drag may hide the tooltip at more than one step.
    EXPECT_GE(tooltipHides, 1);

    // With nothing dragged a drop outside does nothing.
    character.DroppingItemOutsideInv();
    EXPECT_EQ(dropper.dropped.size(), 1u);
}

TEST_F(CharacterTest, AWornBackpackDroppedOutsideSpillsItsContentsToo) {
    EquipmentSlots& pack = WearBackpack();
    Slot(kPack1).SetItem(MakeItem("can"));
    character.BeginDrag(pack);
    character.DroppingItemOutsideInv();
    character.EndDrag(pack);
    // The pack and its can make two. The order is left open here; the pocket test below checks the
    // order of spilled contents.
    EXPECT_EQ(dropper.dropped.size(), 2u);
    EXPECT_FALSE(Slot(kPack1).HasItem());
    // The storage slots belong to the worn pack, so they close once it is gone.
    EXPECT_FALSE(Slot(kPack1).IsActive());
}

// An odd stack leaves the larger half behind: 7 becomes 4 in the source slot and 3 in the free
// hand.
TEST_F(CharacterTest, SplittingSevenLeavesFourAndAddsThree) {
    Slot(kHand0).SetItem(MakeItem("nails", 0.01f, 10, 7));
    character.SplitItem(Slot(kHand0));
    EXPECT_EQ(AmountIn(kHand0), 4);
    EXPECT_EQ(AmountIn(kHand1), 3);
}

TEST_F(CharacterTest, StacksMergeWithAmountWeightedDurability) {
    auto fresh = MakeItem("bolt", 0.1f, 10, 2);
    fresh->Durability = 100.0f;
    auto worn = MakeItem("bolt", 0.1f, 10, 2);
    worn->Durability = 50.0f;
    Slot(kHand0).SetItem(std::move(fresh));
    Slot(kHand1).SetItem(std::move(worn));
    // Both stacks fit in one of at most 10, so they merge in the target and the source empties.
    // Durability becomes (2 * 100 + 2 * 50) / 4 = 75.
    DragOnto(Slot(kHand0), Slot(kHand1));
    EXPECT_FALSE(Slot(kHand0).HasItem());
    EXPECT_EQ(AmountIn(kHand1), 4);
    EXPECT_FLOAT_EQ(Slot(kHand1).item()->Durability, 75.0f);
}

// The amounts differ on purpose, so a weighted mean and a plain one give different results. KCAL
// is (1 * 400 + 2 * 100) / 3 = 200, where a plain mean would give 250. The hours are a whole
// number, so (1 * 10 + 2 * 5) / 3 = 6.67 is cut to 6.
TEST_F(CharacterTest, MergedFoodAveragesItsValuesAndTruncatesTheHours) {
    auto food = [](std::int16_t amount, std::int16_t hours, float kcal) {
        auto f = std::make_unique<FoodItem>();
        f->ID = "beans";
        f->MaxAmount = 5;
        f->Amount = amount;
        f->HoursToSpoil = hours;
        f->KCAL = kcal;
        return f;
    };
    Slot(kHand0).SetItem(food(1, 10, 400));
    Slot(kHand1).SetItem(food(2, 5, 100));
    DragOnto(Slot(kHand0), Slot(kHand1));
    const auto* merged = As<FoodItem>(Slot(kHand1).item());
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Amount, 3);
    EXPECT_EQ(merged->HoursToSpoil, 6);  // 20 / 3
    EXPECT_FLOAT_EQ(merged->KCAL, 200.0f);
}

// Together the stacks hold 5 and the maximum is 3, so the two items trade places whole. The
// durability of 40 marks the second stack: it must arrive in the first hand unaveraged.
TEST_F(CharacterTest, AStackTooBigToMergeIsSwappedInstead) {
    Slot(kHand0).SetItem(MakeItem("bolt", 0.1f, 3, 2));
    Slot(kHand1).SetItem(MakeItem("bolt", 0.1f, 3, 3));
    Slot(kHand1).item()->Durability = 40.0f;
    DragOnto(Slot(kHand0), Slot(kHand1));
    EXPECT_EQ(AmountIn(kHand0), 3);
    EXPECT_EQ(AmountIn(kHand1), 2);
    EXPECT_FLOAT_EQ(Slot(kHand0).item()->Durability, 40.0f);
}

TEST_F(CharacterTest, ABackpackMovedIntoAPocketSpillsItsContents) {
    EquipmentSlots& pack = WearBackpack();
    WearCoat(5.0f);
    Slot(kPack0).SetItem(MakeItem("can"));
    Slot(kPack2).SetItem(MakeItem("rope"));
    inventory.UpdateInventoryWeight();

    // The pack goes into the coat's pocket, but its contents can't stay in storage that is no
    // longer worn. They go to the dropper in slot order, can before rope, and the pack itself is
    // not among them.
    DragOnto(pack, Slot(kPocket0));
    EXPECT_FALSE(pack.HasItem());
    ASSERT_TRUE(Slot(kPocket0).HasItem());
    EXPECT_EQ(Slot(kPocket0).item()->ID, "pack");
    ASSERT_EQ(dropper.dropped.size(), 2u);
    EXPECT_EQ(dropper.dropped[0]->ID, "can");
    EXPECT_EQ(dropper.dropped[1]->ID, "rope");
}

TEST_F(CharacterTest, AContainerNeverGoesIntoItsOwnStorage) {
    // Dropped into itself the backpack would empty its own slot and fall to the ground.
    EquipmentSlots& pack = WearBackpack();
    Slot(kPack0).SetItem(MakeItem("can"));
    inventory.UpdateInventoryWeight();
    DragOnto(pack, Slot(kPack1));
    ASSERT_TRUE(pack.HasItem());
    EXPECT_EQ(pack.item()->ID, "pack");
    EXPECT_FALSE(Slot(kPack1).HasItem());
    EXPECT_TRUE(dropper.dropped.empty());

    // Nor does a second backpack carried in it swap with the worn one.
    Slot(kPack1).SetItem(MakeGarment("other", EquipmentType::BackPack, 3, 10.0f));
    // A swap would put the worn pack into kPack1, a slot of its own storage, so both packs stay
    // where they are and nothing spills.
    DragOnto(Slot(kPack1), pack);
    EXPECT_EQ(pack.item()->ID, "pack");
    EXPECT_EQ(Slot(kPack1).item()->ID, "other");
    EXPECT_TRUE(dropper.dropped.empty());
}

// A load of exactly 20 still counts as within the limit. At 45 the speed is halved, and at 90 it
// is zero rather than negative.
TEST_F(CharacterTest, TheWeightAboveTheLimitSlowsThePlayerAndTurnsThePanelRed) {
    struct Case {
        float carried;
        float speed;
        bool overloaded;
    };
    const Case cases[] = {
        {19.0f, 1.0f, false}, {20.0f, 1.0f, false}, {45.0f, 0.5f, true}, {90.0f, 0.0f, true}};
    CarryState applied;
    // UpdateInventorySystem hands the result to this callback, so `applied` holds the state of the
    // latest case.
    character.applyCarry = [&applied](const CarryState& carry) { applied = carry; };
    for (const Case& c : cases) {
        auto load = MakeItem("sand", 0.0f);
        load->ItemWeight = c.carried;
        Slot(kHand0).SetItem(std::move(load));
        character.UpdateInventorySystem();
        SCOPED_TRACE(c.carried);
        EXPECT_FLOAT_EQ(applied.SpeedModFromWeightToCarry, c.speed);
        EXPECT_EQ(applied.IsOverload, c.overloaded);
        EXPECT_EQ(applied.CarryWeightPanelColor,
                  c.overloaded ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color::White());
    }
    // Checked after the loop, so it shows the last case, 90 of 20. Whole numbers are written
    // without decimals.
    EXPECT_EQ(character.carry().CarryWeightText, "Total weight:90kg/20kg");
}

TEST_F(CharacterTest, TheWeightLineRoundsToGrams) {
    auto load = MakeItem("sand", 0.0f);
    load->ItemWeight = 1.23456f;
    Slot(kHand0).SetItem(std::move(load));
    capacity = 22.5f;
    character.UpdateInventorySystem();
    // 1.23456 is rounded to three decimals, giving 1.235, while 22.5 gets no trailing zeros.
    EXPECT_EQ(character.carry().CarryWeightText, "Total weight:1.235kg/22.5kg");
}

TEST(ClothesWetnessTest, RainSoaksWornClothesOutdoorsAndEverythingDriesUnderARoof) {
    struct Case {
        const char* name;
        WetnessConditions conditions;
        float worn, waterproof, carried, wornDirt;
    };
    // Each garment starts at 50 % wetness and 50 % dirt.
    const Case cases[] = {
        {"light rain outdoors", {false, false, 0.5f, 2}, 51.0f, 50.0f, 50.0f, 49.75f},
        {"storm outdoors", {false, false, 0.5f, 4}, 52.0f, 50.0f, 50.0f, 49.75f},
        {"rain, in a house", {true, false, 0.5f, 4}, 49.25f, 49.25f, 49.75f, 50.0f},
        {"rain, in a vehicle", {false, true, 0.5f, 4}, 49.25f, 49.25f, 49.75f, 50.0f},
        {"a drizzle too light", {false, false, 0.01f, 4}, 49.25f, 49.25f, 49.75f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New slots for each case, since the update changes the garments in place and a shared set
        // would carry one row's result into the next.
        InventorySlots slots{test::SmallLayout()};
        auto garment = [](const char* id, EquipmentType type, bool waterproof) {
            auto g = MakeGarment(id, type, 0, 0.0f);
            g->Wetness = 50.0f;
            g->Dirtyness = 50.0f;
            g->IsWaterproof = waterproof;
            return g;
        };
        slots.FirstEquipmentSlotOfType(EquipmentType::Coat)
            ->SetItem(garment("coat", EquipmentType::Coat, false));
        slots.FirstEquipmentSlotOfType(EquipmentType::Helmet)
            ->SetItem(garment("rainhat", EquipmentType::Helmet, true));
        // Also a coat, but held in a hand: the slot, not the garment's type, decides whether it
        // counts as worn.
        slots.ItemSlotByIndex(kHand0)->SetItem(garment("spare", EquipmentType::Coat, false));
        UpdateClothesWetness(slots, c.conditions);
        auto wetness = [](BaseItemSlot* slot) { return As<ClothesItem>(slot->item())->Wetness; };
        EXPECT_FLOAT_EQ(wetness(slots.FirstEquipmentSlotOfType(EquipmentType::Coat)), c.worn);
        EXPECT_FLOAT_EQ(wetness(slots.FirstEquipmentSlotOfType(EquipmentType::Helmet)),
                        c.waterproof);
        EXPECT_FLOAT_EQ(wetness(slots.ItemSlotByIndex(kHand0)), c.carried);
        EXPECT_FLOAT_EQ(
            As<ClothesItem>(slots.FirstEquipmentSlotOfType(EquipmentType::Coat)->item())->Dirtyness,
            c.wornDirt);
    }
}

TEST(ClothesWetnessTest, WetnessStaysWithinItsRange) {
    InventorySlots slots{test::SmallLayout()};
    auto soaked = MakeGarment("coat", EquipmentType::Coat, 0, 0.0f);
    soaked->Wetness = 99.5f;
    // Taken before the move, since the slot owns the coat afterwards. The pointer stays usable
    // while the coat lies in that slot.
    auto* coat = soaked.get();
    slots.FirstEquipmentSlotOfType(EquipmentType::Coat)->SetItem(std::move(soaked));
    // 99.5 + 1.0 * 5 would be 104.5, so the upper limit of 100 applies.
    UpdateClothesWetness(slots, {false, false, 1.0f, 5});
    EXPECT_FLOAT_EQ(coat->Wetness, 100.0f);
    coat->Wetness = 0.5f;
    // Drying takes 0.75 from 0.5, which would be -0.25, so the lower limit of 0 applies.
    UpdateClothesWetness(slots, {true, false, 0.0f, 0});
    EXPECT_FLOAT_EQ(coat->Wetness, 0.0f);
}

}  // namespace
}  // namespace dw
