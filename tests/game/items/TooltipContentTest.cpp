/*
 * Checks the text, flags and numbers that BuildTooltipContent derives from a slot and a context,
 * without any UI. The content tests make an item, pass it through Shown, which puts it into a
 * temporary slot, and compare what comes back. The context supplies what the item cannot know: a
 * nearby vehicle and its fuel, usable tools and whether a book is read. Many tests also check the
 * displacement, which grows with the sections shown; the last group feeds such values through
 * TooltipPlacement to get the final position.
 */
#include "game/items/TooltipContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/items/Item.h"
#include "game/items/ItemSlot.h"
#include "game/items/Liquid.h"

namespace dw {
namespace {

Liquid Water() {
    Liquid water;
    water.ID = "water";
    water.Name = "Water";
    water.CanDrink = true;
    water.Color = {40, 120, 220, 255};
    return water;
}

// CanDrink is left at its default, and the refuelling tests rely on that to get no drink button
// for fuel.
Liquid Fuel() {
    Liquid fuel;
    fuel.ID = kFuelLiquidId;
    fuel.Name = "Gasoline";
    fuel.Density = 0.75f;
    return fuel;
}

const Liquid kWater = Water();
const Liquid kFuel = Fuel();

// Takes the item over and builds the content from a slot that is gone on return, so tests read the
// result without reaching back into the item. With equipment set, the item counts as worn, which
// rules out dismantling.
TooltipContent Shown(std::unique_ptr<Item> item, const TooltipContext& context = {},
                     bool equipment = false) {
    if (equipment) {
        EquipmentSlots slot;
        slot.SetItem(std::move(item));
        return BuildTooltipContent(slot, context);
    }
    BaseItemSlot slot;
    slot.SetItem(std::move(item));
    return BuildTooltipContent(slot, context);
}

TEST(TooltipContentTest, AStackShowsItsWholeSizeAndWeightAndCanBeSplit) {
    auto item = std::make_unique<Item>();
    item->Name = "Nails";
    item->ItemSize = 0.5f;
    item->ItemWeight = 0.2f;
    item->MaxAmount = 10;
    item->Amount = 3;
    TooltipContent c = Shown(std::move(item));
    EXPECT_EQ(c.name, "Nails");
    EXPECT_EQ(c.size, "Size:1.5L");
    EXPECT_EQ(c.weight, "Weight:0.6Kg");
    EXPECT_EQ(c.maxStack, "Max stack:10");
    EXPECT_EQ(c.durability, "Durability:100%");
    EXPECT_TRUE(c.split);
    EXPECT_FLOAT_EQ(c.displacement, tooltip_shift::kSplit);
}

TEST(TooltipContentTest, ABrokenItemShowsItsFiguresAndNoActionButSplit) {
    auto food = std::make_unique<FoodItem>();
    food->Durability = 0;
    food->MaxAmount = 5;
    food->Amount = 2;
    // The list needs some entry, or a missing dismantle section would prove nothing; the item's
    // own address will do, as the list holds plain pointers.
    food->ItemToAddAfterDismantle = {food.get()};
    TooltipContent c = Shown(std::move(food));
    EXPECT_TRUE(c.destroyed);
    EXPECT_EQ(c.durability, "Durability:0%");
    EXPECT_TRUE(c.split);
    EXPECT_FALSE(c.eat);
    EXPECT_FALSE(c.dismantle.has_value());
    EXPECT_FALSE(c.calories.has_value());
}

TEST(TooltipContentTest, AWornHelmetShowsItsDefenceByDurabilityAndItsClass) {
    auto helmet = std::make_unique<ClothesItem>();
    helmet->EquipmentType = EquipmentType::Helmet;
    helmet->DefenseBonus = 25;
    helmet->Durability = 80;
    helmet->TemperatureBonus = 1.25f;
    helmet->SpeedBonus = -2.5f;
    helmet->Wetness = 50;
    helmet->ItemWeight = 1.0f;
    TooltipContent c = Shown(std::move(helmet));
    // The bonus is scaled by durability, 25 * 0.8 = 20. Further down, a wetness of 50 adds half
    // the weight again, 1.0 to 1.5, and the temperature of 1.25 is shown as a whole number.
    EXPECT_EQ(c.defence, "Defense:+20%");
    EXPECT_EQ(c.armourClass, "Armour class:2");
    EXPECT_EQ(c.temperature, "Temperature:+1");
    EXPECT_EQ(c.speedBonus, "Speed bonus:-2.5%");
    EXPECT_EQ(c.wetness, "Wetness:50%");
    EXPECT_EQ(c.weight, "Weight:1.5Kg");
}

// One row for each state of the piece: at 40% a quarter can still be eaten but no half, at 20%
// neither, and without the integrity system no portions are offered, even at 100.
struct FoodCase {
    const char* name;
    std::int16_t integrity;
    bool useIntegrity;
    bool half, quarter;
};

class TooltipFoodTest : public ::testing::TestWithParam<FoodCase> {};

TEST_P(TooltipFoodTest, PortionsFollowWhatIsLeftOfThePiece) {
    const FoodCase& f = GetParam();
    auto food = std::make_unique<FoodItem>();
    food->KCAL = 250;
    food->FoodIntegrity = f.integrity;
    food->UseFoodIntegritySystem = f.useIntegrity;
    food->HoursToSpoil = -1;
    TooltipContent c = Shown(std::move(food));
    EXPECT_TRUE(c.eat);
    EXPECT_EQ(c.eatHalf, f.half);
    EXPECT_EQ(c.eatQuarter, f.quarter);
    EXPECT_EQ(c.foodCondition, "Can not spoil");
    // Calories shrink with what is left: 250 * 40 / 100 = 100. The literal is split because a hex
    // escape takes in all hex digits that follow, so the A of AL would be read as part of the
    // escape.
    EXPECT_EQ(c.calories, "Calories:" + std::to_string(250 * f.integrity / 100) +
                              "K\xD0\xA1"
                              "AL");
    // The 195 goes with the integrity system itself, not with the buttons: it is also added at
    // 20%, where no portion is offered.
    EXPECT_FLOAT_EQ(c.displacement, tooltip_shift::kFood + (f.useIntegrity ? 195.0f : 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Integrity, TooltipFoodTest,
                         ::testing::Values(FoodCase{"Whole", 100, true, true, true},
                                           FoodCase{"Forty", 40, true, false, true},
                                           FoodCase{"Twenty", 20, true, false, false},
                                           FoodCase{"NoIntegritySystem", 100, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TooltipContentTest, RoundingsGoToTheEvenNeighbour) {
    auto item = std::make_unique<Item>();
    // Each value lies halfway between two shown ones, and the even last digit wins: 0.125 goes
    // down to 0.12, but 0.375 up to 0.38, and 62.5 down to 62. Rounding halves up would give 0.13
    // and 63.
    item->ItemSize = 0.125f;  // exactly representable: a true tie
    item->ItemWeight = 0.375f;
    item->Durability = 62.5f;
    TooltipContent c = Shown(std::move(item));
    EXPECT_EQ(c.size, "Size:0.12L");
    EXPECT_EQ(c.weight, "Weight:0.38Kg");
    EXPECT_EQ(c.durability, "Durability:62%");
}

TEST(TooltipContentTest, ALiquidContainerShowsItsLiquidAndWhatItOffers) {
    auto bottle = std::make_unique<LiquidContainerItem>();
    bottle->MaxContainerSize = 1.5f;
    bottle->LiquidAmount = 0.75f;
    bottle->Liquid = &kWater;
    bottle->ItemWeight = 0.1f;
    TooltipContent c = Shown(std::move(bottle));
    ASSERT_TRUE(c.liquid);
    EXPECT_EQ(c.liquid->fullness, "0.75L/1.5L");
    EXPECT_EQ(c.liquid->liquidName, "Water");
    EXPECT_FLOAT_EQ(c.liquid->fill, 50.0f);
    // The liquid is added to the weight of the bottle: 0.75 + 0.1 = 0.85.
    EXPECT_EQ(c.weight, "Weight:0.85Kg");
    EXPECT_TRUE(c.liquid->drink && c.liquid->canDrinkText && !c.liquid->canNotDrinkText);
    EXPECT_TRUE(c.liquid->pourOut && c.liquid->pourOver);
    EXPECT_FALSE(c.liquid->refuel || c.liquid->drain);
    EXPECT_FLOAT_EQ(c.displacement, 220.0f + 195.0f);
}

struct FuelCase {
    const char* name;
    bool fuel, vehicleNear, inVehicle, refuel;
};

class TooltipRefuelTest : public ::testing::TestWithParam<FuelCase> {};

TEST_P(TooltipRefuelTest, RefuelOnlyForFuelNearACarOnFoot) {
    const FuelCase& f = GetParam();
    auto can = std::make_unique<LiquidContainerItem>();
    can->MaxContainerSize = 10;
    can->LiquidAmount = 5;
    can->Liquid = f.fuel ? &kFuel : &kWater;
    TooltipContext context;
    context.vehicleNear = f.vehicleNear;
    context.playerInVehicle = f.inVehicle;
    TooltipContent c = Shown(std::move(can), context);
    ASSERT_TRUE(c.liquid);
    EXPECT_EQ(c.liquid->refuel, f.refuel);
    EXPECT_EQ(c.liquid->drink, !f.fuel);
    EXPECT_EQ(c.liquid->canNotDrinkText, f.fuel);
}

INSTANTIATE_TEST_SUITE_P(Cases, TooltipRefuelTest,
                         ::testing::Values(FuelCase{"FuelNearOnFoot", true, true, false, true},
                                           FuelCase{"FuelNoVehicle", true, false, false, false},
                                           FuelCase{"FuelDriving", true, true, true, false},
                                           FuelCase{"WaterNearOnFoot", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TooltipContentTest, AnEmptyContainerOffersDrainingOnlyFromACarWithFuel) {
    // A vehicle is near in both rounds, so its fuel alone decides about draining. The displacement
    // is 220 either way: the drain button adds nothing to it.
    for (float fuel : {0.0f, 10.0f}) {
        auto can = std::make_unique<LiquidContainerItem>();
        can->MaxContainerSize = 25;
        can->ItemWeight = 0.5f;
        TooltipContext context;
        context.vehicleNear = true;
        context.vehicleFuel = fuel;
        TooltipContent c = Shown(std::move(can), context);
        ASSERT_TRUE(c.liquid);
        EXPECT_EQ(c.liquid->liquidName, "Empty");
        EXPECT_EQ(c.weight, "Weight:0.5Kg");
        EXPECT_FALSE(c.liquid->drink || c.liquid->canDrinkText || c.liquid->canNotDrinkText);
        EXPECT_EQ(c.liquid->drain, fuel > 0);
        EXPECT_FLOAT_EQ(c.displacement, 220.0f);
    }
}

TEST(TooltipContentTest, DismantlingIsApprovedWhenAListedToolIsAtHand) {
    auto knife = std::make_unique<Melee>();
    knife->ID = "knife";
    auto part = std::make_unique<Item>();
    // Makes a fresh jacket each time, since Shown consumes it. The part and the knife stay owned
    // by the test and must outlive the content, whose tool list points to the knife.
    auto makeJacket = [&] {
        auto jacket = std::make_unique<ClothesItem>();
        jacket->ItemToAddAfterDismantle = {part.get()};
        jacket->ItemVariantsToDismantle = {knife.get()};
        jacket->Dirtyness = 10;
        return jacket;
    };
    // The section and its tool list appear with no knife as well; a count above 0 changes just the
    // approval.
    for (int knives : {0, 1}) {
        TooltipContext context;
        context.usableCount = [&](const Item& tool) { return tool.ID == "knife" ? knives : 0; };
        TooltipContent c = Shown(makeJacket(), context);
        ASSERT_TRUE(c.dismantle);
        EXPECT_EQ(c.dismantle->approved, knives > 0);
        EXPECT_EQ(c.dismantle->tools.front(), knife.get());
        // The other details stay.
        EXPECT_EQ(c.dirtyness, "Dirtyness:10%");
        EXPECT_FLOAT_EQ(c.displacement, tooltip_shift::kDismantle);
    }
    // Worn, it is not taken apart.
    EXPECT_FALSE(Shown(makeJacket(), {}, true).dismantle);
}

TEST(TooltipContentTest, ALoadedGunWeighsItsRoundsAndCanBeUnloaded) {
    auto gun = std::make_unique<RangeWeapon>();
    gun->ItemWeight = 1.0f;
    gun->WeaponCaliber = AmmoCaliber::x9x19;
    gun->IsJammed = true;
    auto round = std::make_shared<AmmoItem>();
    round->ItemWeight = 0.012f;
    // The same round is listed three times and counts three times: 1.0 + 3 * 0.012 = 1.036, shown
    // as 1.04.
    gun->WeaponAmmo = {round, round, round};
    TooltipContent c = Shown(std::move(gun));
    EXPECT_EQ(c.weight, "Weight:1.04Kg");
    EXPECT_TRUE(c.unload);
    EXPECT_TRUE(c.jammed);
    EXPECT_EQ(c.caliber, "Weapon caliber:\r\nx9x19");
    EXPECT_EQ(c.meleeType, "Melee weapon type:\r\nBlunt");
    EXPECT_FLOAT_EQ(c.displacement, tooltip_shift::kUnload);
}

TEST(TooltipContentTest, ADeviceOffersSwitchingAndItsSourceByState) {
    auto device = std::make_unique<PowerConsumableItem>();
    device->PowerItemCompability = PowerItemType::AA;
    TooltipContent off = Shown(CloneAs(*device));
    ASSERT_TRUE(off.energy);
    EXPECT_EQ(off.energy->slotName, "AA slot");
    EXPECT_TRUE(off.energy->turnOn && off.energy->insert);
    EXPECT_FALSE(off.energy->turnOff || off.energy->remove);
    // Each of the two offered buttons, turn on and insert, adds 60 to the base of 115.
    EXPECT_FLOAT_EQ(off.displacement, 115.0f + 60.0f + 60.0f);

    device->IsTurnedOn = true;
    // Switched on but not allowed to be switched off, the device offers neither switch, so
    // removing the source is the one button left and adds a single 60. The name also loses its
    // "slot" once a source is in.
    device->CanTurnOff = false;
    device->PowerItem = std::make_unique<PowerSourceItem>();
    device->PowerItem->PowerAmount = 40;
    TooltipContent on = Shown(std::move(device));
    ASSERT_TRUE(on.energy);
    EXPECT_EQ(on.energy->slotName, "AA");
    EXPECT_FLOAT_EQ(on.energy->fill, 40.0f);
    EXPECT_FALSE(on.energy->turnOn || on.energy->turnOff);
    EXPECT_TRUE(on.energy->remove);
    EXPECT_FLOAT_EQ(on.displacement, 115.0f + 60.0f);
}

TEST(TooltipContentTest, ABookIsReadOnlyWhenCraftingSaysItIsNew) {
    auto book = std::make_unique<RecipeBook>();
    EXPECT_FALSE(Shown(CloneAs(*book)).read);  // no crafting yet: no button
    TooltipContext context;
    context.isBookRead = [](const RecipeBook&) { return false; };
    EXPECT_TRUE(Shown(CloneAs(*book), context).read);
    context.isBookRead = [](const RecipeBook&) { return true; };
    EXPECT_FALSE(Shown(std::move(book), context).read);
}

struct PlacementCase {
    const char* name;
    Vec2 pointer;  // y up, pixels
    float s;
    float displacement, yOffset, height;
    Vec2 expected;
};

class TooltipPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(TooltipPlacementTest, PlacedBesideThePointerAndKeptInBounds) {
    const PlacementCase& p = GetParam();
    // The order matters: beside the pointer, up by the scaled displacement, then the offset and
    // the limits, so that the limits hold for the final sum.
    Vec2 at = TooltipPlacement::AtPointer(p.pointer, p.s);
    at.y += p.displacement * p.s;
    at = TooltipPlacement::Finish(at, p.yOffset, p.s, p.height);
    EXPECT_FLOAT_EQ(at.x, p.expected.x);
    EXPECT_FLOAT_EQ(at.y, p.expected.y);
}

// The tooltip goes 215 * s to the side of the pointer: 400 + 215 = 615, or 1400 - 215 = 1185 once
// flipped; at scale 1.25 the flip comes later, so 1400 still goes right to 1668.75. In height, 900
// + 220 = 1120 is cut to 925. A tooltip 600 high lifts y from 300 to 600, but for one of 1200 the
// cap of 925 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, TooltipPlacementTest,
    ::testing::Values(PlacementCase{"RightOfThePointer", {400, 500}, 1, 0, 0, 100, {615, 500}},
                      PlacementCase{"LeftPastTheFlip", {1400, 500}, 1, 0, 0, 100, {1185, 500}},
                      PlacementCase{"FlipScales", {1400, 500}, 1.25f, 0, 0, 100, {1668.75f, 500}},
                      PlacementCase{"LowPointerRaised", {400, 100}, 0.5f, 0, 0, 100, {507.5f, 145}},
                      PlacementCase{"SectionsLiftIt", {400, 300}, 1, 65, 0, 100, {615, 365}},
                      PlacementCase{"TopCapped", {400, 900}, 1, 220, 0, 100, {615, 925}},
                      PlacementCase{"OffsetMovesIt", {400, 500}, 0.5f, 0, -120, 100, {507.5f, 440}},
                      PlacementCase{"TallLiftedOffTheBottom", {400, 300}, 1, 0, 0, 600, {615, 600}},
                      PlacementCase{"TallerThanTheCap", {400, 300}, 1, 0, 0, 1200, {615, 925}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dw
