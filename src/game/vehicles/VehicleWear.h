#pragma once
// What wears a vehicle down besides crashing: rounds striking it and zombies
// pressing against it. Both go through GetCarDamage.
namespace dw {

class Engine;
class GameObject;

/// Share of a round's lowest damage every part of a struck vehicle loses.
inline constexpr float kRoundWearOnVehicle = 0.04f;
/// A zombie against a vehicle: each physics step a wear drawn from this range
/// hits each part with this chance out of 10000.
inline constexpr float kZombieWearOnVehicleMin = 0.15f;
inline constexpr float kZombieWearOnVehicleMax = 0.35f;
inline constexpr int kZombieWearOnVehicleChance = 2500;

/// A round whose damage range starts at `lowestDamage` struck `hit`, a
/// collider of a vehicle (a missing vehicle is logged).
void WearVehicleByRound(Engine& engine, GameObject& hit, float lowestDamage);

/// One physics step of a zombie pressing against `touched`, a collider of a
/// vehicle (a missing vehicle is logged).
void WearVehicleByZombie(Engine& engine, GameObject& touched);

}  // namespace dw
