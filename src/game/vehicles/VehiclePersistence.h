#pragma once
// Vehicles in the game record: each vehicle's kind, place, heading, fuel,
// charge and the durability of its seven parts, written in AllVehicles order
// and made again on load with the saved values over what Init would draw.
#include <vector>

#include "game/persistence/SaveRecords.h"

namespace dw {

class GameController;

/// One record per vehicle of the running game's AllVehicles that still exists.
std::vector<SaveVehicle> SaveAllVehicle();
/// Makes every saved vehicle again under the map container (a kind that is
/// not found is logged and skipped).
void LoadAllVehicle(const std::vector<SaveVehicle>& saved);

/// The same for a given controller (what the two above do with the running one).
std::vector<SaveVehicle> SaveAllVehicle(const GameController& game);
void LoadAllVehicle(GameController& game, const std::vector<SaveVehicle>& saved);

}  // namespace dw
