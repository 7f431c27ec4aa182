/*
 * Reads the game's vehicles and its driver into a run's figures, changing nothing in the game.
 */
#include "game/vehicles/VehicleFigures.h"

#include <algorithm>

#include "game/core/GameController.h"
#include "game/core/GameRun.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleDriver.h"

namespace dw {

void CollectVehicleFigures(const GameController& game, GameFigures& figures) {
    const auto& all = game.vehicles.AllVehicles;
    // Empty references in the list are not counted.
    figures.vehicles =
        static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto& v) { return !!v; }));
    const VehicleDriver* driver = game.vehicleDriver.Get();
    figures.inVehicle = driver && driver->InVehicle();
    // A vehicle merely in reach does not count: on foot, speed and fuel keep their earlier values.
    if (const VehicleController* v = driver ? driver->NearVehicleController.Get() : nullptr;
        v && figures.inVehicle) {
        figures.vehicleSpeed = v->Speed;
        figures.vehicleFuel = v->FuelLevel;
    }
}

}  // namespace dw
