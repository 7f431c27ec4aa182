/*
 * Turns eating, drinking, medicine and fuel transfers into changes to the need bars, the item and
 * the tank. Each action scales its effect by the portion asked for, then reduces the stock it came
 * from. Liquid leaving a container for the mouth or the tank goes through TakeLiquid, which also
 * decides when a container counts as empty. Unset hooks are skipped.
 */
#include "game/player/PlayerConsumption.h"

#include <algorithm>

#include "game/items/Inventory.h"
#include "game/items/Liquid.h"
#include "game/player/PlayerNeeds.h"

namespace dw {

PlayerConsumption::PlayerConsumption(PlayerNeeds& needs, Inventory& inventory,
                                     InventoryHooks& refresh, ConsumptionHooks hooks)
    : needs_(needs), inventory_(inventory), refresh_(refresh), hooks_(std::move(hooks)) {}

void PlayerConsumption::UseUsableItem(BaseItemSlot& slot) {
    const auto* usable = As<UsableItems>(slot.item());
    if (usable == nullptr) return;
    if (hooks_.restoreHealth) hooks_.restoreHealth(usable->RestoreHealth);
    needs_.HungerSlider.Add(usable->KCAL);
    needs_.ThirstSlider.Add(usable->Water);
    inventory_.RemoveItemBySlot(slot, true, 1);
}

void PlayerConsumption::UseFood(BaseItemSlot& slot, float persentage) {
    auto* food = As<FoodItem>(slot.item());
    if (food == nullptr) return;
    // A piece cannot give more than is left of it: asking for 0.5 of a piece at integrity 30
    // yields p = 0.3, which scales health, calories and water alike.
    const float p = std::min(persentage, food->FoodIntegrity / 100.0f);
    if (hooks_.restoreHealth) hooks_.restoreHealth(food->RestoreHealth * p);
    needs_.HungerSlider.Add(p * food->KCAL);
    needs_.ThirstSlider.Add(p * food->Water);
    if (hooks_.addKcalConsumed) hooks_.addKcalConsumed(p * food->KCAL);
    // Integrity counts in whole percent points: eating 0.25 of a piece at 80 leaves 55.
    food->FoodIntegrity =
        static_cast<std::int16_t>(food->FoodIntegrity - static_cast<int>(p * 100));
    if (food->FoodIntegrity <= 0) {
        // The stack shares one FoodIntegrity, so it goes back to 100 for the next piece while
        // Amount still includes the finished one.
        if (food->Amount > 1) food->FoodIntegrity = 100;
        inventory_.RemoveItemBySlot(slot, true, 1);
    }
    if (hooks_.updateAchievements) hooks_.updateAchievements();
    refresh_.UpdateInventorySystem();
}

float PlayerConsumption::TakeLiquid(LiquidContainerItem& container, float litres) {
    const float taken = std::clamp(litres, 0.0f, container.LiquidAmount);
    container.LiquidAmount -= taken;
    // A tiny remainder is discarded and not counted in the result: taking 0.495 L from 0.5 L
    // returns 0.495 and empties the container.
    if (container.LiquidAmount < kEmptyContainerLitres) {
        container.LiquidAmount = 0.0f;
        container.Liquid = nullptr;
    }
    return taken;
}

void PlayerConsumption::Drink(LiquidContainerItem& container, float persentage) {
    if (const Liquid* liquid = container.Liquid) {
        needs_.HungerSlider.Add(liquid->KCAL * persentage);
        needs_.ThirstSlider.Add(liquid->Water * persentage);
        TakeLiquid(container, container.LiquidAmount * persentage);
    }
    refresh_.UpdateInventorySystem();
}

void PlayerConsumption::RefuelCar(LiquidContainerItem& container, float persentage,
                                  FuelTank& tank) {
    // Only what the tank has room for leaves the container; the rest stays in it.
    const float room = std::max(0.0f, tank.Capacity() - tank.Fuel());
    // With 10 L at 0.5 and a tank holding 57 of 60, room is 3: 3 L are poured and 7 stay.
    if (container.Liquid)
        tank.ChangeFuel(TakeLiquid(container, std::min(container.LiquidAmount * persentage, room)));
    refresh_.UpdateInventorySystem();
}

void DrainFuel(LiquidContainerItem& container, FuelTank& tank, const Liquid* fuel) {
    // Kind and amount are overwritten, not mixed or added, so the container must be empty
    // beforehand.
    container.Liquid = fuel;
    const float taken = std::min(tank.Fuel(), container.MaxContainerSize);
    container.LiquidAmount = taken;
    tank.ChangeFuel(-taken);
}

}  // namespace dw
