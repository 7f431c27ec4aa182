/*
 * Checks the item classes directly, with no engine or scene: copying, power use, icon switching,
 * wear and vehicle part strength. The tests build their items on the spot, call a method and read
 * the public fields back. The copying tests change the copy and then look at the original, since
 * that is where a wrongly shared field would show up. The later tests pin down limits such as an
 * empty stack, a missing power source and infinite or NaN input.
 */
#include "game/items/Item.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/items/Liquid.h"

namespace dw {
namespace {

TEST(ItemTest, CloneKeepsTheClassAndEveryFieldAndGivesListsOfTheirOwn) {
    Item part;
    part.ID = "part";
    RangeWeapon rifle;
    rifle.ID = "rifle";
    rifle.Amount = 1;
    rifle.Durability = 64.0f;
    rifle.MaxAmmoInWeapon = 5;
    rifle.ItemToAddAfterDismantle = {&part};
    rifle.WeaponAmmo.push_back(std::make_shared<AmmoItem>());

    // Clone returns a base pointer, so the exact class is asserted before the static_cast below;
    // on a copy cut down to a plain Item that cast would be undefined behaviour.
    std::unique_ptr<Item> copy = rifle.Clone();
    ASSERT_TRUE(IsExactly<RangeWeapon>(copy.get()));
    auto* gun = static_cast<RangeWeapon*>(copy.get());
    EXPECT_EQ(gun->ID, "rifle");
    EXPECT_EQ(gun->Durability, 64.0f);
    EXPECT_EQ(gun->MaxAmmoInWeapon, 5);
    EXPECT_EQ(gun->ItemToAddAfterDismantle[0], &part);   // parts are shared templates
    EXPECT_EQ(gun->WeaponAmmo[0], rifle.WeaponAmmo[0]);  // the same round objects...

    gun->WeaponAmmo.clear();  // ...in a list of its own
    gun->Durability = 10.0f;
    gun->IsJammed = true;
    EXPECT_EQ(rifle.WeaponAmmo.size(), 1u);
    EXPECT_EQ(rifle.Durability, 64.0f);
    EXPECT_FALSE(rifle.IsJammed);
}

TEST(ItemTest, ALiquidContainerCopySharesTheLiquidButNotItsAmount) {
    Liquid water;
    LiquidContainerItem bottle;
    bottle.Liquid = &water;
    bottle.LiquidAmount = 0.5f;
    auto copy = CloneAs(bottle);
    copy->LiquidAmount = 0.1f;
    EXPECT_EQ(copy->Liquid, &water);
    EXPECT_EQ(bottle.LiquidAmount, 0.5f);
}

TEST(ItemTest, EachDeviceCopyOwnsItsOwnPowerSource) {
    PowerConsumableItem torch;
    torch.ID = "torch";
    torch.PowerItem = std::make_unique<PowerSourceItem>();
    torch.PowerItem->SpeedOfDischarging = 2.0f;
    torch.IsTurnedOn = true;

    auto first = CloneAs(torch);
    auto second = CloneAs(torch);
    ASSERT_NE(first->PowerItem, nullptr);
    EXPECT_NE(first->PowerItem.get(), torch.PowerItem.get());
    EXPECT_NE(first->PowerItem.get(), second->PowerItem.get());

    // Ten units at a discharging speed of 2 take 20 off the full 100, leaving 80 in this copy
    // alone.
    first->Discharge(10.0f);
    EXPECT_FLOAT_EQ(first->PowerItem->PowerAmount, 80.0f);
    EXPECT_FLOAT_EQ(second->PowerItem->PowerAmount, 100.0f);
    EXPECT_FLOAT_EQ(torch.PowerItem->PowerAmount, 100.0f);  // the template is untouched
    EXPECT_TRUE(first->IsTurnedOn);
}

TEST(ItemTest, DischargeStopsAtZeroAndNeedsASource) {
    PowerConsumableItem torch;
    torch.Discharge(5.0f);  // no source: nothing happens
    torch.PowerItem = std::make_unique<PowerSourceItem>();
    torch.PowerItem->PowerAmount = 0.3f;
    // The charge of 0.3 is smaller than what this step uses, so the result must be exactly 0 and
    // not a negative rest.
    torch.Discharge(1.0f);
    EXPECT_EQ(torch.PowerItem->PowerAmount, 0.0f);
}

TEST(ItemTest, SwitchingADeviceShowsTheMatchingIcon) {
    PowerConsumableItem torch;
    torch.ItemIcon = "icon_power_torch_off";
    torch.TurnedOnSprite = "icon_power_torch_on";
    torch.TurnedOffSprite = "icon_power_torch_off";
    torch.SetPowerConsumableActiveState(true);
    EXPECT_TRUE(torch.IsTurnedOn);
    EXPECT_EQ(torch.ItemIcon, "icon_power_torch_on");
    torch.SetPowerConsumableActiveState(false);
    EXPECT_EQ(torch.ItemIcon, "icon_power_torch_off");

    PowerConsumableItem plain;
    plain.ItemIcon = "icon_power_radio";
    plain.SetPowerConsumableActiveState(true);
    EXPECT_EQ(plain.ItemIcon, "icon_power_radio");  // no turned-on sprite: icon kept
}

TEST(ItemTest, DurabilityChangeIsSpreadOverTheStackAndKeptInRange) {
    struct Case {
        float durability;
        std::int16_t amount;
        float change;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The change is divided by the stack size before it is added, and the sum is then clamped to
    // 0..100: with 80 and a stack of 4, -20 becomes -5 and gives 75; with 10 and a stack of 2, -50
    // becomes -25 and gives 0, not -15.
    for (Case c : {Case{80, 4, -20, 75},  // a stack of 4 wears a quarter as fast
                   Case{80, 1, -20, 60}, Case{50, 1, 70, 100},  // capped at 100
                   Case{10, 2, -50, 0},                         // never below 0
                   Case{60, 0, -20, 40},                        // an empty stack counts as one unit
                   Case{60, -3, -20, 40},                       // so does a negative one
                   Case{60, 1, -inf, 0}, Case{60, 1, inf, 100}}) {
        Item item;
        item.Durability = c.durability;
        item.Amount = c.amount;
        bool broken = item.ApplyDurabilityChange(c.change);
        EXPECT_FLOAT_EQ(item.Durability, c.expected)
            << c.durability << " x" << c.amount << " by " << c.change;
        EXPECT_EQ(broken, c.expected == 0.0f);
    }
}

TEST(ItemTest, ANonFiniteChangeNeverReachesTheDurability) {
    Item item;
    item.Durability = 42.0f;
    // NaN fails every ordered comparison, so a plain clamp can let it through; the change has to
    // be dropped and the old value kept.
    item.ApplyDurabilityChange(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(item.Durability, 42.0f);
}

TEST(ItemTest, VehiclePartEffectivenessRunsFromAQuarterToOne) {
    VehiclePartItem wheel;
    for (auto [durability, expected] : {std::pair{0.0f, 0.25f}, {50.0f, 0.625f}, {100.0f, 1.0f}}) {
        wheel.Durability = durability;
        EXPECT_FLOAT_EQ(wheel.PartEffectiveness(), expected);
    }
}

}  // namespace
}  // namespace dw
