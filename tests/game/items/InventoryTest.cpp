/*
 * Runs a real Inventory over the fixture's small slot layout and checks where units end up: in the
 * slots, in the recorded drops, or inside a device. Tests mostly place items straight into slots
 * with SetItem, which goes round the fitting rules of AddItem, then call one operation and read
 * the slots back by index. Coat and backpack slots take items only once the garment is worn and
 * the weights are refreshed, so Wear comes before an AddItem meant for them. The searches go
 * through hands, then coat, then backpack, and many expected results rest on that order.
 */
#include "game/items/Inventory.h"

#include <gtest/gtest.h>

#include "InventoryFixture.h"

namespace dw {
namespace {

using test::InventoryTest;
using test::kHand0;
using test::kHand1;
using test::kHiddenHand;
using test::kPack0;
using test::kPack1;
using test::kPack2;
using test::kPocket0;
using test::kPocket1;
using test::MakeGarment;
using test::MakeItem;

// ---- adding ----

TEST_F(InventoryTest, AddingGivesTheSlotACopyAndEquipsWhenAsked) {
    auto cap = MakeGarment("cap", EquipmentType::Helmet, 0, 0.0f);
    EXPECT_TRUE(inventory.AddItem(*cap, {.CanEquip = true}));
    EquipmentSlots& helmetSlot = *slots.FirstEquipmentSlotOfType(EquipmentType::Helmet);
    ASSERT_TRUE(helmetSlot.HasItem());
    EXPECT_NE(helmetSlot.item(), cap.get());
    // Wearing down the caller's cap after the add must not show in the slot, which still has the
    // 100 the cap had when it was added.
    cap->Durability = 5.0f;
    EXPECT_EQ(helmetSlot.item()->Durability, 100.0f);
    EXPECT_EQ(hooks.achievementUpdates, 1);

    // The helmet slot is taken now, so a second cap goes to the hands.
    EXPECT_TRUE(inventory.AddItem(*cap, {.CanEquip = true}));
    EXPECT_EQ(Slot(kHand0).item()->ID, "cap");
    // Without CanEquip nothing is worn.
    helmetSlot.TakeItem();
    // The helmet slot was emptied first, so it is the missing flag and not a taken slot that keeps
    // the cap off the head.
    EXPECT_TRUE(inventory.AddItem(*cap));
    EXPECT_FALSE(helmetSlot.HasItem());
}

// An incoming amount is treated as one piece: it merges if the whole of it stays within MaxAmount,
// otherwise it starts a stack of its own in a free slot.
TEST_F(InventoryTest, AWholeAmountJoinsAStackOnlyWhenItFits) {
    WearBackpack();
    Slot(kHand0).SetItem(MakeItem("nails", 0.01f, 10, 9));
    auto three = MakeItem("nails", 0.01f, 10, 3);
    EXPECT_TRUE(inventory.AddItem(*three));
    EXPECT_EQ(AmountIn(kHand0), 9);  // 9 + 3 > 10: never split to top up
    EXPECT_EQ(AmountIn(kHand1), 3);

    // 9 + 1 = 10 reaches MaxAmount exactly, so the limit is inclusive. The stack of 3 in the other
    // hand could take the unit too, but the earlier slot wins.
    auto one = MakeItem("nails", 0.01f, 10, 1);
    EXPECT_TRUE(inventory.AddItem(*one));
    EXPECT_EQ(AmountIn(kHand0), 10);
}

TEST_F(InventoryTest, AStackInAFullContainerIsSkipped) {
    // Rocks in both open hands force the search on to the coat and then the backpack.
    Slot(kHand0).SetItem(MakeItem("rock"));
    Slot(kHand1).SetItem(MakeItem("rock"));
    EquipmentSlots& coat = WearCoat(1.0f);
    WearBackpack();
    Slot(kPocket0).SetItem(MakeItem("bolt", 0.5f, 10, 2));
    // The bolts were placed directly, so the coat's used size has to be worked out again: 2 x 0.5
    // = 1.0 litre, exactly its limit.
    inventory.UpdateInventoryWeight();
    ASSERT_FLOAT_EQ(coat.AllSizeInCl, 1.0f);

    // The pocket stack has room by count, 2 + 1 of 10, but the coat has none by size, 1.0 + 0.5 >
    // 1.0. The bolt therefore starts a new stack in the backpack instead of failing.
    EXPECT_TRUE(inventory.AddItem(*MakeItem("bolt", 0.5f, 10, 1)));
    EXPECT_EQ(AmountIn(kPocket0), 2);
    EXPECT_EQ(AmountIn(kPack0), 1);
}

TEST_F(InventoryTest, CapacityDecidesWhichContainerTakesAnItem) {
    Slot(kHand0).SetItem(MakeItem("rock"));
    Slot(kHand1).SetItem(MakeItem("rock"));
    WearCoat(1.0f);
    EquipmentSlots& pack = WearBackpack(5.0f);

    auto brick = MakeItem("brick", 3.0f);
    EXPECT_TRUE(inventory.AddItem(*brick));
    EXPECT_EQ(Slot(kPack0).item()->ID, "brick");  // too big for the 1 L coat
    // A container that refuses for size raises its error display even though the add as a whole
    // succeeds further on.
    EXPECT_TRUE(
        slots.FirstEquipmentSlotOfType(EquipmentType::Coat)->equipmentDisplay.startErrorTrigger);

    // The backpack still has two empty slots, so only the litres can refuse this brick. Without
    // endDrop a failed add has no effect on the ground; the caller simply keeps its item.
    auto another = MakeItem("brick", 3.0f);
    EXPECT_FALSE(inventory.AddItem(*another));  // 3 + 3 > 5
    EXPECT_TRUE(dropper.dropped.empty());
    EXPECT_TRUE(pack.equipmentDisplay.startErrorTrigger);

    // endDrop changes what happens to the item but not the result: the call still returns false,
    // and what lands on the ground is a copy, so the caller's brick stays its own.
    EXPECT_FALSE(inventory.AddItem(*another, {.endDrop = true}));
    ASSERT_EQ(dropper.dropped.size(), 1u);
    EXPECT_NE(dropper.dropped[0].get(), another.get());
    EXPECT_EQ(dropper.dropped[0]->ID, "brick");
}

TEST_F(InventoryTest, AHandsOnlyItemFitsOnlyAFixedContainer) {
    WearBackpack(100.0f);
    // Two chairs fill the two open hands. The third fails although the backpack has three empty
    // slots and a limit of 100, because this size is accepted by fixed containers alone; the
    // closed third hand slot does not help either.
    auto chair = MakeItem("chair", kHandsOnlySize);
    EXPECT_TRUE(inventory.AddItem(*chair));
    EXPECT_TRUE(inventory.AddItem(*chair));
    EXPECT_EQ(Slot(kHand1).item()->ID, "chair");
    EXPECT_FALSE(inventory.AddItem(*chair));
    EXPECT_FALSE(Slot(kPack0).HasItem());
}

TEST_F(InventoryTest, IncludeAndExcludeRestrictTheSlotsSearched) {
    WearBackpack();
    auto can = MakeItem("can");
    // indexToInclude narrows the search to one slot, so the empty hands that would normally come
    // first are passed over. When that slot is taken the add fails and does not fall back to
    // another.
    EXPECT_TRUE(inventory.AddItem(*can, {.indexToInclude = kPack1}));
    EXPECT_TRUE(Slot(kPack1).HasItem());
    EXPECT_FALSE(inventory.AddItem(*can, {.indexToInclude = kPack1}));  // slot taken

    // An excluded slot is skipped even when it is empty, and the search goes on to the next one.
    EXPECT_TRUE(inventory.AddItem(*can, {.indexToExclude = kHand0}));
    EXPECT_FALSE(Slot(kHand0).HasItem());
    EXPECT_TRUE(Slot(kHand1).HasItem());
}

TEST_F(InventoryTest, HiddenSlotsAndEmptyStacksAreNeverFilled) {
    auto can = MakeItem("can");
    // Naming a slot explicitly does not open it: the pocket stays closed until a coat is worn.
    EXPECT_FALSE(inventory.AddItem(*can, {.indexToInclude = kPocket0}));  // no coat worn

    // A stack of 0 units is turned away before the drop step, otherwise endDrop would leave an
    // item with no units on the ground.
    auto nothing = MakeItem("can", 0.5f, 5, 0);
    EXPECT_FALSE(inventory.AddItem(*nothing, {.endDrop = true}));
    EXPECT_FALSE(Slot(kHand0).HasItem());
    EXPECT_TRUE(dropper.dropped.empty());
}

TEST_F(InventoryTest, AddingSeveralTriesEveryOneAndReportsWhetherAllFit) {
    auto a = MakeItem("a"), b = MakeItem("b"), c = MakeItem("c");
    const Item* items[] = {a.get(), b.get(), c.get()};
    // False means that at least one item found no place. The ones that fitted, a and b, stay in
    // the hands, and c alone is dropped.
    EXPECT_FALSE(inventory.AddItem(items, {.endDrop = true}));  // only two hand slots
    EXPECT_TRUE(Slot(kHand1).HasItem());
    ASSERT_EQ(dropper.dropped.size(), 1u);
    EXPECT_EQ(dropper.dropped[0]->ID, "c");
}

// ---- removing and counting ----

TEST_F(InventoryTest, RemovingByKindSpillsOverAcrossStacksAndContainers) {
    WearBackpack();
    Slot(kHand0).SetItem(MakeItem("ammo", 0.01f, 50, 3));
    Slot(kPack2).SetItem(MakeItem("ammo", 0.01f, 50, 4));
    Slot(kPack1).SetItem(MakeItem("other", 0.01f, 50, 4));
    // Read just before the call, so the + 1 below measures this removal alone: one refresh,
    // although two stacks in two containers change.
    int updatesBefore = hooks.updates;
    // The argument is a sample matched by ID; its size and MaxAmount differ from those of the
    // stacks. The 5 units come as 3 from the hand, which empties it, and 2 from kPack2, which
    // leaves 4 - 2 = 2.
    EXPECT_TRUE(inventory.RemoveItem(*MakeItem("ammo"), 5));
    EXPECT_FALSE(Slot(kHand0).HasItem());
    EXPECT_EQ(AmountIn(kPack2), 2);
    EXPECT_EQ(AmountIn(kPack1), 4);
    EXPECT_EQ(hooks.updates, updatesBefore + 1);

    // The sample here is the very item being used up, so the removal must not rely on it once its
    // slot has been cleared.
    EXPECT_TRUE(inventory.RemoveItem(*Slot(kPack2).item(), 2));  // its own slot's item
    EXPECT_FALSE(Slot(kPack2).HasItem());
    EXPECT_FALSE(inventory.RemoveItem(*MakeItem("ammo"), 1));
}

TEST_F(InventoryTest, RemovingByKindReachesHiddenSlotsButNotWornItems) {
    Wear(MakeGarment("cap", EquipmentType::Helmet, 0, 0.0f));
    // Removal by kind searches the item slots and leaves equipment slots alone, so a worn cap
    // cannot be used up by accident.
    EXPECT_FALSE(inventory.RemoveItem(*MakeItem("cap"), 1));

    Slot(kHiddenHand).SetItem(MakeItem("coin", 0.01f, 20, 5));
    ASSERT_FALSE(Slot(kHiddenHand).IsActive());
    EXPECT_TRUE(inventory.RemoveItem(*MakeItem("coin"), 2));
    EXPECT_EQ(AmountIn(kHiddenHand), 3);
    // The call still reports success because coins were found. Subtracting -4 unchecked would turn
    // 3 coins into 7.
    EXPECT_TRUE(inventory.RemoveItem(*MakeItem("coin"), -4));
    EXPECT_EQ(AmountIn(kHiddenHand), 3);  // a negative amount removes nothing
}

TEST_F(InventoryTest, RemovingFromASlotActsOnlyOnItemSlots) {
    Slot(kHand0).SetItem(MakeItem("nails", 0.01f, 20, 5));
    // With the flag true the given amount is taken, 5 - 2 = 3. Taking exactly what is left clears
    // the slot instead of leaving a stack of 0, and an empty slot gives false.
    EXPECT_TRUE(inventory.RemoveItemBySlot(Slot(kHand0), true, 2));
    EXPECT_EQ(AmountIn(kHand0), 3);
    EXPECT_TRUE(inventory.RemoveItemBySlot(Slot(kHand0), true, 3));  // not below: emptied
    EXPECT_FALSE(Slot(kHand0).HasItem());
    EXPECT_FALSE(inventory.RemoveItemBySlot(Slot(kHand0), true, 1));

    EquipmentSlots& helmet = Wear(MakeGarment("cap", EquipmentType::Helmet, 0, 0.0f));
    // An equipment slot is refused outright and the garment stays on, even though a whole-stack
    // removal was asked for.
    EXPECT_FALSE(inventory.RemoveItemBySlot(helmet, false, 1));
    EXPECT_TRUE(helmet.HasItem());

    Slot(kHand1).SetItem(MakeItem("nails", 0.01f, 20, 5));
    // With the flag false the amount of 1 is ignored and all 5 nails go, which is why the removal
    // by index that follows finds nothing.
    EXPECT_TRUE(inventory.RemoveItemBySlot(Slot(kHand1), false, 1));  // whole stack
    EXPECT_FALSE(inventory.RemoveItemByIndex(kHand1));
}

TEST_F(InventoryTest, CountingSkipsBrokenUnitsAndWornOnesUnlessAsked) {
    auto knife = std::make_unique<Melee>();
    knife->ID = "knife";
    knife->EquipmentType = EquipmentType::Melee;
    slots.WeaponSlots[0]->SetItem(std::move(knife));
    Slot(kHand0).SetItem(MakeItem("knife", 0.3f, 3, 2));
    Slot(kHiddenHand).SetItem(MakeItem("knife", 0.3f, 3, 1));
    // These three units have a durability of 0, so they must not be counted in either mode.
    auto broken = MakeItem("knife", 0.3f, 3, 3);
    broken->Durability = 0.0f;
    Slot(kHand1).SetItem(std::move(broken));

    // 2 in the hand plus 1 in the hidden slot give 3. Asking for worn items adds the knife in the
    // melee slot for 4; it matches by ID although its class differs from the sample's.
    EXPECT_EQ(inventory.ItemCount(*MakeItem("knife"), false), 3);
    EXPECT_EQ(inventory.ItemCount(*MakeItem("knife"), true), 4);
    EXPECT_EQ(inventory.ItemCount(*MakeItem("fork"), true), 0);
}

// ---- splitting and dismantling ----

TEST_F(InventoryTest, SplittingNeverLosesOrDuplicatesUnits) {
    Slot(kHand0).SetItem(MakeItem("bandage", 0.1f, 10, 7));
    // An odd stack keeps the larger half: 7 becomes 4 that stay and 3 that move to the free hand.
    inventory.SplitItem(Slot(kHand0));
    EXPECT_EQ(AmountIn(kHand0), 4);
    EXPECT_EQ(AmountIn(kHand1), 3);

    // No room for the other half: it lands on the ground, still 4 + 2 units.
    Slot(kHand1).item()->ID = "other";
    // The renamed stack in the other hand can no longer merge and no backpack is worn, so of these
    // 5 units 3 stay and 2 are dropped.
    Slot(kHand0).item()->Amount = 5;
    inventory.SplitItem(Slot(kHand0));
    EXPECT_EQ(AmountIn(kHand0), 3);
    ASSERT_EQ(dropper.dropped.size(), 1u);
    EXPECT_EQ(dropper.dropped[0]->Amount, 2);

    // A single unit cannot be halved: nothing moves, and the drop list keeps the one entry from
    // before.
    Slot(kHand0).item()->Amount = 1;
    inventory.SplitItem(Slot(kHand0));
    EXPECT_EQ(AmountIn(kHand0), 1);
    EXPECT_EQ(dropper.dropped.size(), 1u);
}

TEST_F(InventoryTest, SplittingOntoAnotherStackMergesThere) {
    Slot(kHand0).SetItem(MakeItem("nails", 0.01f, 20, 6));
    Slot(kHand1).SetItem(MakeItem("nails", 0.01f, 20, 2));
    // The moved half must skip the slot it came from. That slot is searched first and 3 + 3 fits
    // within 20, so the split would otherwise undo itself; instead 2 + 3 = 5 in the other hand.
    inventory.SplitItem(Slot(kHand0));
    EXPECT_EQ(AmountIn(kHand0), 3);
    EXPECT_EQ(AmountIn(kHand1), 5);
}

TEST_F(InventoryTest, DismantlingTakesOneUnitAndAddsPartsNearItsDurability) {
    WearBackpack();
    auto plank = MakeItem("plank", 1.0f, 10);
    auto glove = MakeGarment("glove", EquipmentType::Gloves, 0, 0.0f);
    auto chair = MakeItem("chair", 0.5f, 2, 2);
    chair->Durability = 3.0f;
    // The list holds plain pointers to templates owned by this test, so they must outlive both
    // dismantlings. Listing the plank twice yields two planks per chair.
    chair->ItemToAddAfterDismantle = {plank.get(), plank.get(), glove.get()};
    Slot(kPack0).SetItem(std::move(chair));

    // Each call uses up one chair of the stack of 2, so the slot goes from 2 to 1 and then to
    // empty.
    inventory.Dismantle(Slot(kPack0));
    EXPECT_EQ(AmountIn(kPack0), 1);
    inventory.Dismantle(Slot(kPack0));
    EXPECT_EQ(inventory.ItemCount(*MakeItem("chair"), true), 0);

    // Planks stack in the hands, each within 3 +- 4 and never below 1.
    int planks = 0;
    for (auto& slot : slots.itemSlots) {
        const Item* item = slot->item();
        if (item == nullptr || item->ID != "plank") continue;
        planks += item->Amount;
        EXPECT_GE(item->Durability, 1.0f);
        EXPECT_LE(item->Durability, 7.0f);
    }
    // Two chairs with two planks each. The total is summed over all item slots, so it holds
    // however the planks are spread.
    EXPECT_EQ(planks, 4);
    // This layout has no gloves slot, so the gloves went to storage.
    EXPECT_EQ(inventory.ItemCount(*glove, true), 2);
    EXPECT_TRUE(dropper.dropped.empty());
}

TEST_F(InventoryTest, DismantledPartsAreEquippedWhenPossibleAndDroppedWithoutRoom) {
    auto cap = MakeGarment("cap", EquipmentType::Helmet, 0, 0.0f);
    auto rag = MakeItem("rag");
    auto hat = MakeItem("hat");
    hat->ItemToAddAfterDismantle = {cap.get(), rag.get(), rag.get(), rag.get()};
    Slot(kHand0).SetItem(std::move(hat));

    // The hat must leave its hand before the parts are placed: the cap goes to the helmet slot,
    // then two rags need both hands, and only the third rag is dropped.
    inventory.Dismantle(Slot(kHand0));
    EXPECT_EQ(slots.FirstEquipmentSlotOfType(EquipmentType::Helmet)->item()->ID, "cap");
    EXPECT_EQ(inventory.ItemCount(*rag, false), 2);  // both hands
    ASSERT_EQ(dropper.dropped.size(), 1u);
    EXPECT_EQ(dropper.dropped[0]->ID, "rag");
}

// ---- durability in slots ----

TEST_F(InventoryTest, ABrokenItemLeavesItsItemSlotOnlyWhenMarkedSo) {
    auto fragile = MakeItem("vase");
    fragile->DestroyItemAfterBroken = true;
    // The slot gets a clone so that the original stays at full durability as the loose item used
    // at the end.
    Slot(kHand0).SetItem(fragile->Clone());
    Slot(kHand1).SetItem(MakeItem("rock"));

    // 100 - 100 reaches 0, which counts as broken. The marked vase vanishes, while the unmarked
    // rock stays in its slot at 0.
    inventory.ChangeDurability(Slot(kHand0), -100.0f);
    EXPECT_FALSE(Slot(kHand0).HasItem());
    inventory.ChangeDurability(Slot(kHand1), -100.0f);
    ASSERT_TRUE(Slot(kHand1).HasItem());
    EXPECT_EQ(Slot(kHand1).item()->Durability, 0.0f);

    auto helmet = MakeGarment("helmet", EquipmentType::Helmet, 0, 0.0f);
    helmet->DestroyItemAfterBroken = true;
    EquipmentSlots& worn = Wear(std::move(helmet));
    inventory.ChangeDurability(worn, -150.0f);
    ASSERT_TRUE(worn.HasItem());  // equipment slots keep broken items
    EXPECT_EQ(worn.equipmentDisplay.durabilityText, "Item destroyed");

    // This call knows no slot to clear, so the mark has no effect. 100 - 500 is held at 0 and does
    // not go negative.
    inventory.ChangeDurabilityWithoutDeleting(*fragile, -500.0f);
    EXPECT_EQ(fragile->Durability, 0.0f);  // a loose item is never removed
}

TEST_F(InventoryTest, ABackpackBrokenByWearDropsItsContents) {
    EquipmentSlots& pack = WearBackpack();
    Slot(kPack0).SetItem(MakeItem("can"));
    // Only the garment is passed, yet its storage slots must close. The can has to be dropped at
    // that moment, or it would stay in a slot that is no longer open.
    inventory.ChangeDurabilityWithoutDeleting(*pack.item(), -100.0f);
    EXPECT_EQ(dropper.dropped.size(), 1u);
    EXPECT_FALSE(Slot(kPack0).IsActive());
}

// ---- timed rules ----

TEST_F(InventoryTest, FoodSpoilsHourByHourInOpenSlotsOnly) {
    WearBackpack();
    auto food = [](std::int16_t hours) {
        auto item = std::make_unique<FoodItem>();
        item->ID = "food";
        item->HoursToSpoil = hours;
        return item;
    };
    Slot(kHand0).SetItem(food(1));
    Slot(kHand1).SetItem(food(48));
    Slot(kPack0).SetItem(food(-1));
    Slot(kPack1).SetItem(food(0));
    Slot(kHiddenHand).SetItem(food(1));  // a hidden slot is not examined
    // Both pointers are taken before the first hour because their items survive it. The one in
    // kHand1 dies with its item at the end of the loop and is not used after that.
    auto* slow = static_cast<FoodItem*>(Slot(kHand1).item());
    auto* zero = static_cast<FoodItem*>(Slot(kPack1).item());

    // An item spoils when its count arrives at 0, so 1 goes at once. A count that starts at 0
    // steps past to -1, the value that does not count down.
    inventory.OnGameHour();
    EXPECT_FALSE(Slot(kHand0).HasItem());
    EXPECT_EQ(slow->HoursToSpoil, 47);
    EXPECT_EQ(static_cast<FoodItem*>(Slot(kPack0).item())->HoursToSpoil, -1);
    EXPECT_EQ(zero->HoursToSpoil, -1);  // 0 becomes -1 and then keeps
    EXPECT_TRUE(Slot(kHiddenHand).HasItem());

    // The first hour left 47, and this loop adds 47 more. Checking the slot before each step
    // proves that the food lasts until the 48th hour and no longer.
    for (int hour = 2; hour <= 48; ++hour) {
        ASSERT_TRUE(Slot(kHand1).HasItem()) << hour;
        inventory.OnGameHour();
    }
    EXPECT_FALSE(Slot(kHand1).HasItem());
    EXPECT_TRUE(Slot(kPack0).HasItem());
    EXPECT_TRUE(Slot(kPack1).HasItem());
}

TEST_F(InventoryTest, SwitchedOnDevicesDischargeEachMinuteWhereverTheyAre) {
    auto device = [](bool on, float speed) {
        auto torch = std::make_unique<PowerConsumableItem>();
        torch->ID = "torch";
        torch->EquipmentType = EquipmentType::Helmet;
        torch->IsTurnedOn = on;
        torch->PowerItem = std::make_unique<PowerSourceItem>();
        torch->PowerItem->SpeedOfDischarging = speed;
        return torch;
    };
    slots.FirstEquipmentSlotOfType(EquipmentType::Helmet)->SetItem(device(true, 1.0f));
    Slot(kHand0).SetItem(device(true, 2.0f));
    Slot(kHand1).SetItem(device(false, 1.0f));
    Slot(kHiddenHand).SetItem(device(true, 1.0f));  // hidden slots discharge too
    auto charge = [](BaseItemSlot& slot) {
        return static_cast<PowerConsumableItem*>(slot.item())->PowerItem->PowerAmount;
    };

    // At speed 1 a tick costs 0.1, so ten ticks take 100 to 99; speed 2 costs twice that and ends
    // at 98. The device that is switched off keeps its 100.
    for (int minute = 0; minute < 10; ++minute)
        inventory.OnGameTick();
    EXPECT_FLOAT_EQ(charge(*slots.FirstEquipmentSlotOfType(EquipmentType::Helmet)), 99.0f);
    EXPECT_FLOAT_EQ(charge(Slot(kHand0)), 98.0f);
    EXPECT_FLOAT_EQ(charge(Slot(kHand1)), 100.0f);
    EXPECT_FLOAT_EQ(charge(Slot(kHiddenHand)), 99.0f);

    // Less than the 0.2 this device uses per tick, so the charge must stop at 0. Running dry does
    // not switch the device off.
    static_cast<PowerConsumableItem*>(Slot(kHand0).item())->PowerItem->PowerAmount = 0.05f;
    inventory.OnGameTick();
    EXPECT_EQ(charge(Slot(kHand0)), 0.0f);
    EXPECT_TRUE(static_cast<PowerConsumableItem*>(Slot(kHand0).item())->IsTurnedOn);
}

// ---- power sources ----

class PowerSourceTest : public InventoryTest {
protected:
    static std::unique_ptr<PowerSourceItem> Battery(PowerItemType type, std::int16_t amount,
                                                    float charge) {
        // Every battery has the same ID, so powerItemType is what tells the kinds apart.
        auto battery = std::make_unique<PowerSourceItem>();
        battery->ID = "battery";
        battery->powerItemType = type;
        battery->MaxAmount = 4;
        battery->Amount = amount;
        battery->PowerAmount = charge;
        return battery;
    }
    PowerConsumableItem torch;
};

TEST_F(PowerSourceTest, InsertingTakesOneMatchingUnitAndHandsBackTheOldSource) {
    torch.PowerItemCompability = PowerItemType::AA;
    torch.PowerItem = Battery(PowerItemType::AA, 1, 5.0f);
    Slot(kHand0).SetItem(Battery(PowerItemType::AA, 3, 90.0f));

    // One unit is split off the stack, 3 to 2, and keeps the stack's charge of 90. The old source
    // is handed to the caller in the result, and it is up to the caller to store it.
    Inventory::InsertResult result = inventory.InsertNewEnergyBlock(torch, Slot(kHand0));
    EXPECT_TRUE(result.inserted);
    EXPECT_EQ(AmountIn(kHand0), 2);
    ASSERT_NE(torch.PowerItem, nullptr);
    EXPECT_EQ(torch.PowerItem->Amount, 1);
    EXPECT_FLOAT_EQ(torch.PowerItem->PowerAmount, 90.0f);
    ASSERT_NE(result.previous, nullptr);
    EXPECT_FLOAT_EQ(result.previous->PowerAmount, 5.0f);
    // The inserted unit must be an object of its own; sharing it with the slot would tie the torch
    // to the batteries left in the stack.
    EXPECT_NE(torch.PowerItem.get(), Slot(kHand0).item());
}

TEST_F(PowerSourceTest, AWrongKindOrANonSourceIsRefused) {
    torch.PowerItemCompability = PowerItemType::AAA;
    Slot(kHand0).SetItem(Battery(PowerItemType::V9, 2, 100.0f));
    Slot(kHand1).SetItem(MakeItem("apple"));

    // Both refusals come before anything is taken, so the stack keeps its 2 units and the torch
    // stays without a source.
    EXPECT_FALSE(inventory.InsertNewEnergyBlock(torch, Slot(kHand0)).inserted);
    EXPECT_FALSE(inventory.InsertNewEnergyBlock(torch, Slot(kHand1)).inserted);
    EXPECT_EQ(torch.PowerItem, nullptr);
    EXPECT_EQ(AmountIn(kHand0), 2);
    EXPECT_TRUE(Slot(kHand1).HasItem());
}

TEST_F(PowerSourceTest, SwitchingADeviceRefreshesIconsAndTheWeaponChoice) {
    auto lamp = std::make_unique<PowerConsumableItem>();
    lamp->ItemIcon = "icon_power_lamp_off";
    lamp->TurnedOnSprite = "icon_power_lamp_on";
    lamp->TurnedOffSprite = "icon_power_lamp_off";
    Slot(kHand0).SetItem(std::move(lamp));
    // The call gets the device and not its slot, so the slot's icon follows only if the displays
    // are refreshed after the switch.
    inventory.SetPowerConsumableActiveState(*static_cast<PowerConsumableItem*>(Slot(kHand0).item()),
                                            true);
    EXPECT_EQ(Slot(kHand0).display.icon, "icon_power_lamp_on");
    EXPECT_EQ(hooks.weaponChoices, 1);
}

// ---- look-ups and labels ----

TEST_F(InventoryTest, SlotLookupsFindByKindAndLogWhenAbsent) {
    WearBackpack();
    Slot(kPack1).SetItem(std::make_unique<FoodItem>());
    Slot(kPack2).SetItem(std::make_unique<MedicalItem>());
    Slot(kHand0).SetItem(MakeItem("rope"));

    // Unlike removal by kind, this look-up also covers worn equipment, so the backpack itself is
    // found.
    EXPECT_EQ(inventory.GetSlotWithItemFromInventory(*MakeItem("pack")),
              slots.FirstEquipmentSlotOfType(EquipmentType::BackPack));
    EXPECT_EQ(inventory.GetSlotWithItemFromInventory(*MakeItem("rope")), &Slot(kHand0));
    EXPECT_EQ(inventory.GetSlotWithItemFromInventory(*MakeItem("ghost")), nullptr);
    EXPECT_TRUE(log.Contains("Requested slot with item not found, returning null"));

    // The slot passed in is left out of the list, so kPack2 is missing and the food in kPack1 is
    // the only result.
    auto usable = inventory.GetListOfSlotsWithItemByType<UsableItems>(&Slot(kPack2));
    ASSERT_EQ(usable.size(), 1u);
    EXPECT_EQ(usable[0], &Slot(kPack1));
    EXPECT_EQ(inventory.GetPlayerActiveWeaponSlot(1), slots.WeaponSlots[1]);
    // The layout has two weapon slots, so 7 is out of range and must give null.
    EXPECT_EQ(inventory.GetPlayerActiveWeaponSlot(7), nullptr);
}

TEST_F(InventoryTest, StackLabelsShowOnlyForMoreThanOneUnit) {
    Slot(kHand0).SetItem(MakeItem("nails", 0.01f, 20, 12));
    Slot(kHand1).SetItem(MakeItem("rope"));
    // Switched on by hand so that the update has to hide a label left over from a larger stack.
    Slot(kHand1).display.amountTextVisible = true;
    inventory.AmountOfItemsUpdate();
    EXPECT_TRUE(Slot(kHand0).display.amountTextVisible);
    EXPECT_EQ(Slot(kHand0).display.amountText, "12");
    EXPECT_FALSE(Slot(kHand1).display.amountTextVisible);
}

}  // namespace
}  // namespace dw
