/*
 * Turns a kind name or "random" into an index, finds a free spot beside the player and hands both
 * to the game controller to spawn.
 */
#include "game/player/ZombieSpawning.h"

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/player/ZombieKinds.h"
#include "game/player/ZombieSpawnSpot.h"

namespace dw {

namespace {

/// Room a zombie needs to stand: its bullet catcher's radius.
constexpr float kZombieRoom = 0.15f;

}  // namespace

ZombieAI* SpawnZombieNearPlayer(GameController& game, std::string_view kind, Vec2 offset) {
    Player* player = game.player.Get();
    if (!player || !game.AllAITypes) return nullptr;
    const int count = static_cast<int>(game.AllAITypes->names().size());
    const int index =
        kind == "random" ? game.engine().random().Range(0, count) : game.AllAITypes->IndexOf(kind);
    // Catches the -1 that IndexOf gives for an unknown name, and also an empty kind list, where
    // count is 0 and no index passes.
    if (index < 0 || index >= count) return nullptr;
    return game.SpawnZombie(
        index, FreeSpotBesidePlayer(game.scene().physics(), *player, offset, kZombieRoom));
}

}  // namespace dw
