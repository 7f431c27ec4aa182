#pragma once
// What the player does with what the tooltip hands over: eating a portion of a
// food, drinking from a container, using a medicine, pouring fuel into the car
// in reach or draining it from there. Each works on the need bars and the
// inventory; the systems that do not exist yet (health, statistics,
// achievements) come in through hooks and are skipped while unset.
#include <functional>

namespace dw {

class BaseItemSlot;
class Inventory;
class InventoryHooks;
class LiquidContainerItem;
struct Liquid;
struct PlayerNeeds;

/// A container below this many litres is empty.
inline constexpr float kEmptyContainerLitres = 0.01f;

struct ConsumptionHooks {
    /// Heals the body by `total` hit points spread over its parts.
    std::function<void(float total)> restoreHealth;
    /// The statistic of calories eaten grows by this.
    std::function<void(float kcal)> addKcalConsumed;
    std::function<void()> updateAchievements;
};

/// What a vehicle's tank holds at most, litres.
inline constexpr float kFuelTankLitres = 60.0f;

/// A vehicle's tank as the player's actions see it (the vehicle work provides one).
class FuelTank {
public:
    virtual ~FuelTank() = default;
    virtual float Fuel() const = 0;
    virtual float Capacity() const { return kFuelTankLitres; }
    virtual void ChangeFuel(float litres) = 0;
};

/// Fills an empty container from the tank with `fuel` (the fuel liquid): to
/// its capacity when the tank holds that much, else with all the tank holds.
void DrainFuel(LiquidContainerItem& container, FuelTank& tank, const Liquid* fuel);

class PlayerConsumption {
public:
    PlayerConsumption(PlayerNeeds& needs, Inventory& inventory, InventoryHooks& refresh,
                      ConsumptionHooks hooks = {});

    /// A medicine (or any usable item but food): its health, calories and water
    /// at once; one unit leaves the slot.
    void UseUsableItem(BaseItemSlot& slot);
    /// Eats the part `persentage` (0..1) of one piece, at most what is left of
    /// it; an eaten-up piece leaves the stack and the next starts whole.
    void UseFood(BaseItemSlot& slot, float persentage);
    /// Drinks the part `persentage` of the container's liquid.
    void Drink(LiquidContainerItem& container, float persentage);
    /// Pours the part `persentage` of the container's liquid into the tank, as
    /// much of it as the tank has room for; the rest stays in the container.
    void RefuelCar(LiquidContainerItem& container, float persentage, FuelTank& tank);

private:
    /// Takes up to `litres` out of the container (empty below 0.01 L); returns what it took.
    float TakeLiquid(LiquidContainerItem& container, float litres);

    PlayerNeeds& needs_;
    Inventory& inventory_;
    InventoryHooks& refresh_;
    ConsumptionHooks hooks_;
};

}  // namespace dw
