#pragma once
// Vehicles in the game record: each vehicle's kind, place, heading, fuel,
// charge and the durability of its seven parts, written in AllVehicles order
// and made again on load with the saved values over what Init would draw.
#include <vector>

#include "game/persistence/SaveRecords.h"

namespace dw {

class GameObject;
class Scene;
class VehicleKinds;
struct VehicleWorld;

/// One record per vehicle of the running game's AllVehicles that still exists.
std::vector<SaveVehicle> SaveAllVehicle();
/// Makes every saved vehicle again under the map container (a kind that is
/// not found is logged and skipped).
void LoadAllVehicle(const std::vector<SaveVehicle>& saved);

/// The same over a given vehicle world: the records of its vehicles, and
/// vehicles of `kinds` made again under `parent` into `world`.
std::vector<SaveVehicle> SaveAllVehicle(const VehicleWorld& world);
void LoadAllVehicle(Scene& scene, const VehicleKinds& kinds, VehicleWorld& world,
                    GameObject* parent, const std::vector<SaveVehicle>& saved);

}  // namespace dw
