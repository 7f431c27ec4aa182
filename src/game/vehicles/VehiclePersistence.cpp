#include "game/vehicles/VehiclePersistence.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleKinds.h"

namespace dw {

std::vector<SaveVehicle> SaveAllVehicle(const GameController& game) {
    std::vector<SaveVehicle> out;
    for (const ObjectRef<VehicleController>& ref : game.vehicles.AllVehicles) {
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

void LoadAllVehicle(GameController& game, const std::vector<SaveVehicle>& saved) {
    if (!game.AllVehicleKinds) return;
    Scene& scene = game.scene();
    GameObject* container = scene.Find("MapContainer");
    for (const SaveVehicle& s : saved) {
        const Prefab* kind =
            game.AllVehicleKinds->GetVehicleById(s.Vehicle_ID, game.engine().log());
        if (!kind) continue;
        VehicleController* v = game.AllVehicleKinds->Spawn(
            scene, game.AllVehicleKinds->IndexOf(kind), s.Pos, container, &game.vehicles);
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
    return game ? SaveAllVehicle(*game) : std::vector<SaveVehicle>{};
}

void LoadAllVehicle(const std::vector<SaveVehicle>& saved) {
    if (GameController* game = GameController::instance) LoadAllVehicle(*game, saved);
}

}  // namespace dw
