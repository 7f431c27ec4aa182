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
        for (StatBarValue* bar : {&needs.HungerSlider, &needs.ThirstSlider}) {
            bar->maxValue = 5000;
            bar->value = 1000;
        }
        hooksUsed.restoreHealth = [this](float hp) { healed += hp; };
        hooksUsed.addKcalConsumed = [this](float kcal) { eaten += kcal; };
    }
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

    PlayerNeeds needs;
    ConsumptionHooks hooksUsed;
    float healed = 0, eaten = 0;
    PlayerConsumption player{needs, inventory, hooks, {}};
};

TEST_F(PlayerConsumptionTest, EatingHalfOfWhatIsLeftEatsOnlyWhatIsLeft) {
    PlayerConsumption eater(needs, inventory, hooks, hooksUsed);
    Slot(kHand0).SetItem(Food(30, 2));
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
        bottle = item.get();
        Slot(kHand0).SetItem(std::move(item));
    }
    player.Drink(*bottle, 0.5f);
    player.Drink(*bottle, 0.5f);
    EXPECT_FLOAT_EQ(bottle->LiquidAmount, 0.25f);
    EXPECT_FLOAT_EQ(needs.ThirstSlider.value, 1000 + 200);
    player.Drink(*bottle, 0.99f);
    EXPECT_EQ(bottle->LiquidAmount, 0.0f);
    EXPECT_EQ(bottle->Liquid, nullptr);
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
    EXPECT_EQ(Slot(kHand0).item()->Amount, 1);
}

}  // namespace
}  // namespace dw::test
