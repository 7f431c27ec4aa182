/*
 * Turns a round's strike or a zombie's touch into a wear amount and passes it to GetCarDamage for
 * the vehicle that owns the collider.
 */
#include "game/vehicles/VehicleWear.h"

#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "game/vehicles/VehicleController.h"

namespace dw {

void WearVehicleByRound(Engine& engine, GameObject& hit, float lowestDamage) {
    // A lowest damage of 50 becomes a wear of 2.
    GetCarDamage(engine, VehicleOf(hit), lowestDamage * kRoundWearOnVehicle);
}

void WearVehicleByZombie(Engine& engine, GameObject& touched) {
    const float wear = engine.random().Range(kZombieWearOnVehicleMin, kZombieWearOnVehicleMax);
    GetCarDamage(engine, VehicleOf(touched), wear, kZombieWearOnVehicleChance);
}

}  // namespace dw
