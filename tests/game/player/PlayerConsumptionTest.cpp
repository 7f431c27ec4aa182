/*
 * Checks what eating, drinking, refuelling and taking medicine do to the need bars, the health and
 * kcal callbacks, and the item itself. Items usually sit in a hand slot, and a share between 0 and
 * 1 says how much to use. The tests then compare what the player gained with what is left in the
 * slot or container. Refuelling uses a small stand-alone tank, so that fuel can be counted on both
 * sides.
 */
#include "game/player/PlayerConsumption.h"

#include <gtest/gtest.h>

#include "../items/InventoryFixture.h"
#include "game/items/Liquid.h"
#include "game/player/PlayerNeeds.h"

namespace dw::test {
namespace {

class PlayerConsumptionTest : public InventoryTest {
protected:
    PlayerConsumptionTest() {
        // Both bars start at 1000 of 5000, which leaves room for each gain in these tests without
        // reaching the maximum.
        for (StatBarValue* bar : {&needs.HungerSlider, &needs.ThirstSlider}) {
            bar->maxValue = 5000;
            bar->value = 1000;
        }
        hooksUsed.restoreHealth = [this](float hp) { healed += hp; };
        hooksUsed.addKcalConsumed = [this](float kcal) { eaten += kcal; };
    }
    // A stack of stew. KCAL, Water and RestoreHealth are the values of one whole piece; integrity
    // is the percentage left of the piece being eaten, and amount counts the pieces.
    std::unique_ptr<FoodItem> Food(std::int16_t integrity, std::int16_t amount = 1) {
        auto food = std::make_unique<FoodItem>();
        food->ID = "stew";
        food->KCAL = 400;
        food->Water = 40;
        food->RestoreHealth = 8;
        food->FoodIntegrity = integrity;
        food->MaxAmount = 5;
        food->Amount = amount;
        return food;
    }

    // Declared before the player below, because members are built in the order of their
    // declaration and the player's constructor takes the needs.
    PlayerNeeds needs;
    ConsumptionHooks hooksUsed;
    float healed = 0, eaten = 0;
    // Its last argument is empty, so nothing is added to healed or eaten. Tests that look at those
    // totals build their own player with hooksUsed.
    PlayerConsumption player{needs, inventory, hooks, {}};
};

TEST_F(PlayerConsumptionTest, EatingHalfOfWhatIsLeftEatsOnlyWhatIsLeft) {
    PlayerConsumption eater(needs, inventory, hooks, hooksUsed);
    Slot(kHand0).SetItem(Food(30, 2));
    // Half a piece is asked for but only 30 percent is left, so 0.3 counts: 120 kcal, 12 water and
    // 2.4 health.
    eater.UseFood(Slot(kHand0), 0.5f);
    EXPECT_NEAR(needs.HungerSlider.value, 1000 + 0.3f * 400, 1e-3);
    EXPECT_NEAR(needs.ThirstSlider.value, 1000 + 0.3f * 40, 1e-3);
    EXPECT_NEAR(eaten, 120, 1e-3);
    EXPECT_NEAR(healed, 0.3f * 8, 1e-4);
    // The piece is gone; the next one of the stack starts whole.
    auto* left = As<FoodItem>(Slot(kHand0).item());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Amount, 1);
    EXPECT_EQ(left->FoodIntegrity, 100);
}

TEST_F(PlayerConsumptionTest, AQuarterOfAWholePieceLeavesThreeQuarters) {
    Slot(kHand0).SetItem(Food(100));
    player.UseFood(Slot(kHand0), 0.25f);
    EXPECT_EQ(As<FoodItem>(Slot(kHand0).item())->FoodIntegrity, 75);
    // A whole piece is asked for while 75 percent is left. That finishes the only piece, and the
    // slot becomes empty.
    player.UseFood(Slot(kHand0), 1.0f);
    EXPECT_FALSE(Slot(kHand0).HasItem());
}

TEST_F(PlayerConsumptionTest, DrinkingHalfTwiceLeavesAQuarterAndTheLastDropEmpties) {
    Liquid water;
    water.ID = "water";
    water.Water = 200;
    LiquidContainerItem* bottle = nullptr;
    {
        auto item = std::make_unique<LiquidContainerItem>();
        item->Liquid = &water;
        item->LiquidAmount = 1.0f;
        item->MaxContainerSize = 1.0f;
        // The slot takes ownership in the next line; this pointer keeps the bottle in reach for
        // the calls and checks.
        bottle = item.get();
        Slot(kHand0).SetItem(std::move(item));
    }
    // The share is taken from what is in the bottle at that moment: 1 goes to 0.5, then to 0.25.
    player.Drink(*bottle, 0.5f);
    player.Drink(*bottle, 0.5f);
    EXPECT_FLOAT_EQ(bottle->LiquidAmount, 0.25f);
    EXPECT_FLOAT_EQ(needs.ThirstSlider.value, 1000 + 200);
    // 0.99 of 0.25 would leave 0.0025. Such a trace counts as empty: the amount becomes exactly 0
    // and the liquid is cleared.
    player.Drink(*bottle, 0.99f);
    EXPECT_EQ(bottle->LiquidAmount, 0.0f);
    EXPECT_EQ(bottle->Liquid, nullptr);
}

// Cuts off at the tank's limit and reports nothing back, so the caller must work out the room
// before it pours.
struct Tank : FuelTank {
    float fuel = 0;
    float Fuel() const override { return fuel; }
    void ChangeFuel(float litres) override { fuel = std::min(fuel + litres, kFuelTankLitres); }
};

// A tank that clamps what it is given must not swallow the rest of the can.
TEST_F(PlayerConsumptionTest, RefuellingPoursOnlyWhatTheTankHasRoomFor) {
    struct Case {
        float tankFuel, canLitres, share, tankAfter, canAfter;
    };
    const Case cases[] = {
        {10, 20, 1.0f, 30, 0},      // all fits: the can empties
        {50, 20, 1.0f, 60, 10},     // 10 L of room: 10 L stay in the can
        {50, 20, 0.25f, 55, 15},    // the share asked fits
        {60, 20, 1.0f, 60, 20},     // full tank: nothing moves
        {59.995f, 5, 1.0f, 60, 5},  // a drop of room: the can keeps its fuel
    };
    Liquid gasoline;
    gasoline.ID = "gasoline";
    for (const Case& c : cases) {
        auto can = std::make_unique<LiquidContainerItem>();
        can->Liquid = &gasoline;
        can->LiquidAmount = c.canLitres;
        can->MaxContainerSize = 20;
        Tank tank;
        tank.fuel = c.tankFuel;
        player.RefuelCar(*can, c.share, tank);
        EXPECT_NEAR(tank.fuel, c.tankAfter, 1e-3f) << c.tankFuel << " + " << c.canLitres;
        EXPECT_NEAR(can->LiquidAmount, c.canAfter, 1e-2f) << c.tankFuel << " + " << c.canLitres;
        // The tolerance is wider here for the last row: the tank gains 0.005 while the can keeps
        // its 5, so the sum is off by that much.
        EXPECT_NEAR(tank.fuel + can->LiquidAmount, c.tankFuel + c.canLitres, 1e-2f)
            << "no fuel is lost";
    }
}

TEST_F(PlayerConsumptionTest, AMedicineHealsAndIsUsedUpOneAtATime) {
    PlayerConsumption user(needs, inventory, hooks, hooksUsed);
    auto pills = std::make_unique<MedicalItem>();
    pills->ID = "pills";
    pills->RestoreHealth = 16;
    pills->MaxAmount = 10;
    pills->Amount = 2;
    Slot(kHand0).SetItem(std::move(pills));
    user.UseUsableItem(Slot(kHand0));
    EXPECT_FLOAT_EQ(healed, 16);
    // One pill of the two is gone, and the 16 health was given once.
    EXPECT_EQ(Slot(kHand0).item()->Amount, 1);
}

}  // namespace
}  // namespace dw::test
