#pragma once
// What every vehicle shares: the list of all vehicles and of those with a
// running engine, the difficulty and skill factors they are tuned by, and the
// ways they reach the rest of the game (the driver's messages, skill and body,
// the dashboard, the traces). The game controller owns one; tests and
// benchmarks make their own.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/ObjectRef.h"
#include "game/skills/PerkTargets.h"

namespace dw {

class GameObject;
class Prefab;
class VehicleController;

struct VehicleWorld {
    /// Every vehicle, in the order they were initialised (each once).
    std::vector<ObjectRef<VehicleController>> AllVehicles;
    /// The vehicles with a running engine, updated every world tick. A
    /// destroyed vehicle's entry reads as none (the world may go first, so
    /// vehicles never reach back into it when destroyed).
    std::vector<ObjectRef<VehicleController>> AllVehiclesToCalculate;

    // Difficulty (set from the game's statics when the world starts).
    float VehicleSpawnDurabilityDifficultyMod = 1.0f;
    float VehicleFuelDifficultyMod = 1.0f;
    float VehicleFuelConsumtionDifficultyMod = 1.0f;
    float VehicleDurabilityDifficultyMod = 1.0f;

    /// The driver's skill factors, which the perks change; all 1 when null.
    const PerkTargets* skills = nullptr;
    float VehicleManeuverabilityModFromSkills() const {
        return skills ? skills->VehicleManeuverabilityModFromSkills : 1.0f;
    }
    float VehicleDamageUponCollisionModFromSkills() const {
        return skills ? skills->VehicleDamageUponCollisionModFromSkills : 1.0f;
    }
    float VehicleEngineStallChanceModFromSkills() const {
        return skills ? skills->VehicleEngineStallChanceModFromSkills : 1.0f;
    }
    float VehicleFuelConsumtionModFromSkills() const {
        return skills ? skills->VehicleFuelConsumtionModFromSkills : 1.0f;
    }

    /// The driver's CarDriving level (1 when unknown) and its training.
    std::function<int()> carDrivingLevel;
    std::function<void(float amount)> trainCarDriving;
    /// True while the player sits in a vehicle.
    std::function<bool()> playerInVehicle;
    /// A red message on the player's line.
    std::function<void(const std::string& text)> refusal;
    /// The player is hurt by a crash, the damage split over the body.
    std::function<void(float damage)> hurtPlayer;
    /// The ridden vehicle moved: the player's point on the map follows.
    std::function<void(Vec2 at)> riderMoved;
    /// An engine started or stopped: the dashboard's engine buttons follow.
    std::function<void()> refreshEngineButtons;
    /// The player's body began (true) or ended (false) touching a vehicle.
    std::function<void(VehicleController& vehicle, bool touching)> playerTouch;

    /// Left under a leaking tank while the engine runs; null leaves nothing.
    const Prefab* GasolineVehicleTrace = nullptr;
    /// Traces are parented here (a root object when null).
    ObjectRef<GameObject> TempObjectsContainer;

    int CarDrivingLevel() const { return carDrivingLevel ? carDrivingLevel() : 1; }
};

}  // namespace dw
