/*
 * Copies vehicles into save records and makes them again from those records. Saving walks the
 * world's vehicle list; loading finds each record's kind, spawns it, runs Init and then writes the
 * saved values over the result. Both directions share one table of member pointers matched to
 * AllParts by index, so the table and AllParts must keep the same order or durabilities land on
 * the wrong parts. The overloads without a world take theirs from the running game controller.
 */
#include "game/vehicles/VehiclePersistence.h"

#include <algorithm>
#include <array>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleKinds.h"

namespace dw {

namespace {

/// The saved durability of each of VehicleController::AllParts, in its order.
constexpr std::array<float SaveVehicle::*, 7> kPartDurability{
    &SaveVehicle::EngineDurability,           &SaveVehicle::BatteryDurability,
    &SaveVehicle::FuelTankDurability,         &SaveVehicle::LeftTopWheelDurability,
    &SaveVehicle::RightTopWheelDurability,    &SaveVehicle::LeftBottomWheelDurability,
    &SaveVehicle::RightBottomWheelDurability,
};

}  // namespace

std::vector<SaveVehicle> SaveAllVehicle(const VehicleWorld& world) {
    std::vector<SaveVehicle> out;
    for (const ObjectRef<VehicleController>& ref : world.AllVehicles) {
        const VehicleController* v = ref.Get();
        // A destroyed vehicle's entry stays in the list and reads as null, so the records can be
        // fewer than the entries.
        if (!v || !v->IsInitialised) continue;
        SaveVehicle s;
        s.Vehicle_ID = v->ID;
        s.Pos = v->transform().position();
        s.Direction = v->VehicleMoveDirection;
        s.Fuel = v->FuelLevel;
        s.BatteryCharge = v->BatteryLevel;
        // The index ties the two lists together: at p = 0 the engine's field takes the durability
        // of AllParts[0].
        for (std::size_t p = 0; p < kPartDurability.size(); ++p)
            s.*kPartDurability[p] = v->AllParts[p]->Durability;
        out.push_back(std::move(s));
    }
    return out;
}

void LoadAllVehicle(Scene& scene, const VehicleKinds& kinds, VehicleWorld& world,
                    GameObject* parent, const std::vector<SaveVehicle>& saved) {
    for (const SaveVehicle& s : saved) {
        const Prefab* kind = kinds.GetVehicleById(s.Vehicle_ID, scene.engine().log());
        if (!kind) continue;
        // Spawn takes an index rather than a prefab and returns a vehicle that is not yet
        // initialised, which leaves Init to this loop.
        VehicleController* v = kinds.Spawn(scene, kinds.IndexOf(kind), s.Pos, parent, &world);
        if (!v) continue;
        // The heading is in place before Init runs, while fuel, charge and durability have to wait
        // until after it.
        v->VehicleMoveDirection = s.Direction;
        v->Init(true);
        // What Init chose gives way to what was saved.
        // An edited file may overfill them; the tank and battery hold what they hold.
        v->FuelLevel = std::clamp(s.Fuel, 0.0f, VehicleController::MAX_FUEL_LEVEL);
        v->BatteryLevel = std::clamp(s.BatteryCharge, 0.0f, VehicleController::MAX_BATTERY_CHARGE);
        for (std::size_t p = 0; p < kPartDurability.size(); ++p)
            v->AllParts[p]->Durability = s.*kPartDurability[p];
    }
}

std::vector<SaveVehicle> SaveAllVehicle() {
    const GameController* game = GameController::instance;
    return game ? SaveAllVehicle(game->vehicles) : std::vector<SaveVehicle>{};
}

void LoadAllVehicle(const std::vector<SaveVehicle>& saved) {
    GameController* game = GameController::instance;
    // Without a game or its loaded kinds there is nothing to build from, so the records are left
    // unused.
    if (!game || !game->AllVehicleKinds) return;
    LoadAllVehicle(game->scene(), *game->AllVehicleKinds, game->vehicles,
                   game->scene().Find("MapContainer"), saved);
}

}  // namespace dw
