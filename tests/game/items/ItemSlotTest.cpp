/*
 * Checks what inventory slots accept, what they show and how worn garments open and close the
 * storage behind them. The first two tests use single slots on their own, while the others use the
 * shared inventory fixture with its slots, skills and recording dropper. Most of those follow one
 * pattern: change an item, a garment or a skill directly, call UpdateInventoryWeight, then read
 * the slots, labels and dropped items. That call is more than a sum, since it also refreshes the
 * displays and closes storage that is no longer available, so a direct change may not show before
 * it.
 */
#include "game/items/ItemSlot.h"

#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "game/items/Liquid.h"

namespace dw {
namespace {

using test::InventoryTest;
using test::MakeGarment;
using test::MakeItem;

TEST(ItemSlotTest, EquipmentSlotsTakeOnlyTheirOwnTypeOrNothing) {
    EquipmentSlots boots;
    boots.EquipmentType = EquipmentType::Boots;
    EquippableItem helmet, shoes;
    helmet.EquipmentType = EquipmentType::Helmet;
    shoes.EquipmentType = EquipmentType::Boots;
    Item stone;
    EXPECT_FALSE(boots.CanReceiveItem(&helmet));
    // The stone is a plain Item with no equipment type at all, so it is refused just like an item
    // of the wrong type.
    EXPECT_FALSE(boots.CanReceiveItem(&stone));
    EXPECT_TRUE(boots.CanReceiveItem(&shoes));
    EXPECT_TRUE(boots.CanReceiveItem(nullptr));  // emptying it

    BaseItemSlot pocket;
    EXPECT_TRUE(pocket.CanReceiveItem(&stone));
    // A slot that is not interactable turns away even an item it would otherwise take.
    pocket.Interactable = false;
    EXPECT_FALSE(pocket.CanReceiveItem(&stone));
}

TEST(ItemSlotTest, SettingAnItemShowsItsIconAndADisplaySlotOnlyWhileFull) {
    BaseItemSlot slot;
    // Marks it as a display slot. SetItem still works on it, because Interactable limits what
    // CanReceiveItem allows and not what code puts in.
    slot.Interactable = false;
    slot.SetItem(MakeItem("nails"));
    EXPECT_EQ(slot.display.icon, "icon_test_nails");
    EXPECT_EQ(slot.display.iconColor, Color::White());
    EXPECT_TRUE(slot.parentActive);

    std::unique_ptr<Item> taken = slot.TakeItem();
    ASSERT_NE(taken, nullptr);
    // The icon is hidden by making its colour fully transparent, and the slot's parent is hidden
    // as well.
    EXPECT_EQ(slot.display.iconColor, Color::Clear());
    EXPECT_FALSE(slot.parentActive);
}

TEST_F(InventoryTest, AGarmentOpensItsStorageAndTakingItOffDropsWhatItHeld) {
    EquipmentSlots& coat = WearCoat();
    EXPECT_TRUE(Slot(test::kPocket0).IsActive());
    EXPECT_TRUE(Slot(test::kPocket1).IsActive());
    EXPECT_FALSE(Slot(test::kPack0).IsActive());  // no backpack worn
    EXPECT_TRUE(Slot(test::kHand0).IsActive());   // hands are always open

    // Uses the second pocket to show that all of the coat's storage is emptied, not just its first
    // slot.
    Slot(test::kPocket1).SetItem(MakeItem("key"));
    coat.TakeItem();
    // The slots are read after this pass, when the missing coat has closed its pockets and the key
    // has gone to the dropper.
    inventory.UpdateInventoryWeight();
    EXPECT_FALSE(Slot(test::kPocket0).IsActive());
    EXPECT_FALSE(Slot(test::kPocket1).HasItem());
    ASSERT_EQ(dropper.dropped.size(), 1u);
    EXPECT_EQ(dropper.dropped[0]->ID, "key");
}

TEST_F(InventoryTest, ABrokenBackpackEmptiesItsStorageOntoTheGround) {
    EquipmentSlots& pack = WearBackpack();
    Slot(test::kPack0).SetItem(MakeItem("can"));
    Slot(test::kPack2).SetItem(MakeItem("rope"));
    // Writing the durability directly tells no slot about it; the update on the next line notices
    // the broken pack.
    pack.item()->Durability = 0.0f;
    inventory.UpdateInventoryWeight();
    // The middle slot was empty and yields nothing, so two items are dropped from three slots.
    EXPECT_EQ(dropper.dropped.size(), 2u);
    for (int i : {test::kPack0, test::kPack1, test::kPack2})
        EXPECT_FALSE(Slot(i).IsActive());
    EXPECT_TRUE(pack.HasItem());  // the garment itself stays worn
}

TEST_F(InventoryTest, AHoodOpensOneMoreSlotOnlyWithTheHoodSkill) {
    // Two storage slots of its own, so kPack2 is the third and can be opened only by the hood.
    auto hoodie = MakeGarment("hoodie", EquipmentType::BackPack, 2, 10.0f);
    hoodie->HasHood = true;
    Wear(std::move(hoodie));
    EXPECT_FALSE(Slot(test::kPack2).IsActive());

    skills.AdditionalHoodSlotSkillActive = true;
    inventory.UpdateInventoryWeight();
    EXPECT_TRUE(Slot(test::kPack2).IsActive());

    Slot(test::kPack2).SetItem(MakeItem("scarf"));
    // Losing the skill closes the extra slot again, and its contents are dropped rather than left
    // in a slot the player cannot reach.
    skills.AdditionalHoodSlotSkillActive = false;
    inventory.UpdateInventoryWeight();
    EXPECT_FALSE(Slot(test::kPack2).IsActive());
    ASSERT_EQ(dropper.dropped.size(), 1u);
    EXPECT_EQ(dropper.dropped[0]->ID, "scarf");
}

TEST_F(InventoryTest, LoadAndWeightCountStacksLiquidsWetGarmentsAndRounds) {
    auto wetCoat = MakeGarment("coat", EquipmentType::Coat, 2, 2.0f);
    wetCoat->ItemWeight = 2.0f;
    wetCoat->Wetness = 50.0f;
    EquipmentSlots& coat = Wear(std::move(wetCoat));
    EquipmentSlots& pack = WearBackpack(20.0f);

    // Size 0.4, at most 5 to a stack, 3 in this one. Both size and weight count per piece.
    Slot(test::kPack0).SetItem(MakeItem("can", 0.4f, 5, 3));
    LiquidContainerItem bottle;
    Liquid fuel;
    fuel.Density = 0.75f;
    bottle.Liquid = &fuel;
    bottle.LiquidAmount = 2.0f;
    bottle.ItemSize = 2.5f;
    bottle.ItemWeight = 0.5f;
    Slot(test::kPack1).SetItem(bottle.Clone());
    auto spareShirt = MakeGarment("shirt", EquipmentType::Shirt, 0, 0.0f);
    spareShirt->Amount = 2;  // a garment in storage counts once
    Slot(test::kPack2).SetItem(std::move(spareShirt));

    float carried = inventory.UpdateInventoryWeight();
    EXPECT_FLOAT_EQ(coat.ClWeight, 3.0f);  // 50 % wet: 1.5 x dry weight
    // 1.2 for the cans, 2.5 for the bottle and 2.0 for one shirt give 5.7, the number in the label
    // below. The liquid adds nothing to the bottle's size.
    EXPECT_FLOAT_EQ(pack.AllSizeInCl, 3 * 0.4f + 2.5f + 2.0f);
    // The cans weigh 0.75. The bottle weighs 0.5 plus 2 litres at density 0.75, so 2.0, and the
    // shirt 1.0, which makes 3.75.
    EXPECT_FLOAT_EQ(pack.AllWeightInCl, 3 * 0.25f + (0.5f + 2.0f * 0.75f) + 1.0f);
    // The contents are kept apart from the pack's own weight, so both must be added to the coat's
    // 3.0.
    EXPECT_FLOAT_EQ(carried, 3.0f + pack.ClWeight + pack.AllWeightInCl);
    EXPECT_EQ(pack.equipmentDisplay.sizeText, "Size:5.7L/20L");

    skills.ClothesWeightsHalfSkillActive = true;
    skills.BonusCarrySize = 1.5f;
    inventory.UpdateInventoryWeight();
    // Half of the dry weight of 2.0, not half of the wet 3.0, so wetness adds nothing while this
    // skill is active.
    EXPECT_FLOAT_EQ(coat.ClWeight, 1.0f);
    // The bonus raises the limit from 20 to 21.5 litres and leaves the used size as it was.
    EXPECT_EQ(pack.equipmentDisplay.sizeText, "Size:5.7L/21.5L");
}

TEST_F(InventoryTest, AWeaponWeighsItsRoundsAndAnEmptiedFixedSlotWeighsNothing) {
    auto round = std::make_shared<AmmoItem>();
    round->ItemWeight = 0.01f;
    RangeWeapon rifle;
    rifle.EquipmentType = EquipmentType::MainRangedWeapon;
    rifle.ItemWeight = 3.0f;
    rifle.MaxAmmoInWeapon = 5;
    // The same round is shared by both entries and still counts twice: 3.0 plus 2 times 0.01 gives
    // the 3.02 expected below.
    rifle.WeaponAmmo = {round, round};
    rifle.IsJammed = true;
    EquipmentSlots& gunSlot = *slots.WeaponSlots[1];
    // The slot takes ownership of what it is given, so it gets a copy and the local rifle stays on
    // the stack.
    gunSlot.SetItem(rifle.Clone());
    Melee bat;
    bat.ItemWeight = 1.2f;
    EquipmentSlots& meleeSlot = *slots.WeaponSlots[0];
    meleeSlot.SetItem(bat.Clone());

    EXPECT_FLOAT_EQ(inventory.UpdateInventoryWeight(), 3.02f + 1.2f);
    EXPECT_EQ(gunSlot.equipmentDisplay.ammoText, "2/5");
    EXPECT_TRUE(gunSlot.equipmentDisplay.ammoTextVisible);
    EXPECT_TRUE(gunSlot.equipmentDisplay.weaponJamIconVisible);

    // The melee slot is fixed (selectable while empty), so it counts even empty.
    meleeSlot.TakeItem();
    gunSlot.TakeItem();
    // Fails if either slot kept the weight of the weapon that was just taken out.
    EXPECT_FLOAT_EQ(inventory.UpdateInventoryWeight(), 0.0f);
    EXPECT_FALSE(gunSlot.equipmentDisplay.ammoTextVisible);
}

TEST_F(InventoryTest, EquipmentLabelsFollowDurability) {
    auto helmet = MakeGarment("helmet", EquipmentType::Helmet, 0, 0.0f);
    helmet->Durability = 74.5f;
    EquipmentSlots& slot = Wear(std::move(helmet));
    EXPECT_EQ(slot.equipmentDisplay.durabilityText, "74%");  // a tie goes to even
    EXPECT_EQ(slot.equipmentDisplay.frameColor, Color::White());
    EXPECT_FALSE(slot.equipmentDisplay.placeholderVisible);

    slot.item()->Durability = 25.0f;
    // Labels and frame are redrawn by this call, not by the change of durability itself.
    inventory.UpdateInventoryWeight();
    // At 25 the frame has already turned reddish, while at 74.5 it was still white.
    EXPECT_EQ(slot.equipmentDisplay.frameColor, Color::FromBytes(190, 120, 120));
    slot.item()->Durability = 0.0f;
    inventory.UpdateInventoryWeight();
    EXPECT_EQ(slot.equipmentDisplay.durabilityText, "Item destroyed");

    slot.TakeItem();
    inventory.UpdateInventoryWeight();
    EXPECT_FALSE(slot.equipmentDisplay.durabilityTextVisible);
    EXPECT_TRUE(slot.equipmentDisplay.placeholderVisible);
    // An empty slot shows its placeholder and dims the frame to an alpha of 100 out of 255.
    EXPECT_FLOAT_EQ(slot.equipmentDisplay.frameColor.a, 100.0f / 255.0f);
}

TEST_F(InventoryTest, NoFreeSpaceAnimationOnlyForContainersAndResetByNormalizing) {
    EquipmentSlots& pack = WearBackpack();
    // Set by hand to stand for a colour left over from the warning, so that the reset to black can
    // be seen.
    pack.equipmentDisplay.sizeTextColor = Color::Red();
    pack.PlayNoFreeSpaceAnim();
    EXPECT_TRUE(pack.equipmentDisplay.startErrorTrigger);
    slots.NormalizeAllInventorySizeText();
    EXPECT_FALSE(pack.equipmentDisplay.startErrorTrigger);
    EXPECT_EQ(pack.equipmentDisplay.sizeTextColor, Color::Black());

    EquipmentSlots& helmet = Wear(MakeGarment("cap", EquipmentType::Helmet, 0, 0.0f));
    // The cap has no storage, so there is no size text to animate and the trigger stays off.
    helmet.PlayNoFreeSpaceAnim();
    EXPECT_FALSE(helmet.equipmentDisplay.startErrorTrigger);
}

TEST_F(InventoryTest, ClickingASlotTwiceOpensThenClosesItsTooltip) {
    BaseItemSlot& full = Slot(test::kHand0);
    full.SetItem(MakeItem("apple"));
    EXPECT_EQ(slots.Click(full), SlotClickResult::ShowTooltip);
    EXPECT_TRUE(full.isPressed);
    EXPECT_EQ(slots.Click(full), SlotClickResult::HideTooltip);
    EXPECT_FALSE(full.isPressed);

    // Opens the tooltip again, so that the next click meets a pressed slot. Clicking a different,
    // empty slot must then close it and release the first.
    slots.Click(full);
    EXPECT_EQ(slots.Click(Slot(test::kHand1)), SlotClickResult::HideTooltip);  // empty slot
    EXPECT_FALSE(full.isPressed);
}

}  // namespace
}  // namespace dw
