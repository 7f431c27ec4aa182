#pragma once
// What the player's feet are on, for the footsteps: floors indoors and the
// asphalt of road cells are hard; the rest of the world is grass.
#include "engine/core/Vec2.h"
#include "game/player/Footsteps.h"

namespace dw {

class Player;

FootstepSurface GroundUnderfoot(const Player& player, Vec2 position);

}  // namespace dw
