#pragma once
// Placing a zombie by hand beside the player (scripts and debug tools).
#include <string_view>

#include "engine/core/Vec2.h"

namespace dw {

class GameController;
class ZombieAI;

/// A zombie of the kind named `kind` ("random" for any kind, drawn from the
/// shared generator) at the player plus `offset`, moved to the nearest free
/// spot. Null when there is no such kind or no player.
ZombieAI* SpawnZombieNearPlayer(GameController& game, std::string_view kind, Vec2 offset);

}  // namespace dw
