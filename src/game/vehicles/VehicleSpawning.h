#pragma once
// Making a vehicle beside the player (scripted runs and tests): the kind by
// its ID or drawn at random, moved to the nearest spot with room for it.
#include <string_view>

#include "engine/core/Vec2.h"

namespace dw {

class GameController;
class VehicleController;

/// A vehicle of `kind` ("random" draws one) facing up at the player's
/// position plus `offset`, or at the nearest free spot; null for no such kind.
VehicleController* SpawnVehicleNearPlayer(GameController& game, std::string_view kind, Vec2 offset);

}  // namespace dw
