#include "game/vehicles/VehiclePersistence.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleKinds.h"

namespace dw {

std::vector<SaveVehicle> SaveAllVehicle(const VehicleWorld& world) {
    std::vector<SaveVehicle> out;
    for (const ObjectRef<VehicleController>& ref : world.AllVehicles) {
        const VehicleController* v = ref.Get();
        if (!v || !v->IsInitialised) continue;
        SaveVehicle s;
        s.Vehicle_ID = v->ID;
        s.Pos = v->transform().position();
        s.Direction = v->VehicleMoveDirection;
        s.Fuel = v->FuelLevel;
        s.BatteryCharge = v->BatteryLevel;
        s.EngineDurability = v->Engine->Durability;
        s.BatteryDurability = v->Battery->Durability;
        s.FuelTankDurability = v->FuelTank->Durability;
        s.LeftTopWheelDurability = v->LeftTopWheel->Durability;
        s.RightTopWheelDurability = v->RightTopWheel->Durability;
        s.LeftBottomWheelDurability = v->LeftBottomWheel->Durability;
        s.RightBottomWheelDurability = v->RightBottomWheel->Durability;
        out.push_back(std::move(s));
    }
    return out;
}

void LoadAllVehicle(Scene& scene, const VehicleKinds& kinds, VehicleWorld& world,
                    GameObject* parent, const std::vector<SaveVehicle>& saved) {
    for (const SaveVehicle& s : saved) {
        const Prefab* kind = kinds.GetVehicleById(s.Vehicle_ID, scene.engine().log());
        if (!kind) continue;
        VehicleController* v = kinds.Spawn(scene, kinds.IndexOf(kind), s.Pos, parent, &world);
        if (!v) continue;
        v->VehicleMoveDirection = s.Direction;
        v->Init(true);
        // What Init chose gives way to what was saved.
        v->FuelLevel = s.Fuel;
        v->BatteryLevel = s.BatteryCharge;
        v->Engine->Durability = s.EngineDurability;
        v->Battery->Durability = s.BatteryDurability;
        v->FuelTank->Durability = s.FuelTankDurability;
        v->LeftTopWheel->Durability = s.LeftTopWheelDurability;
        v->RightTopWheel->Durability = s.RightTopWheelDurability;
        v->LeftBottomWheel->Durability = s.LeftBottomWheelDurability;
        v->RightBottomWheel->Durability = s.RightBottomWheelDurability;
    }
}

std::vector<SaveVehicle> SaveAllVehicle() {
    const GameController* game = GameController::instance;
    return game ? SaveAllVehicle(game->vehicles) : std::vector<SaveVehicle>{};
}

void LoadAllVehicle(const std::vector<SaveVehicle>& saved) {
    GameController* game = GameController::instance;
    if (!game || !game->AllVehicleKinds) return;
    LoadAllVehicle(game->scene(), *game->AllVehicleKinds, game->vehicles,
                   game->scene().Find("MapContainer"), saved);
}

}  // namespace dw
