/*
 * Resolves a kind name to an index, finds a free spot beside the player and hands both to the game
 * controller, which makes the vehicle. Without a player or loaded kinds it returns null before
 * anything is drawn or placed.
 */
#include "game/vehicles/VehicleSpawning.h"

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/player/ZombieSpawnSpot.h"
#include "game/vehicles/VehicleKinds.h"

namespace dw {

namespace {
/// Room a vehicle needs: about the half length of the longest kind.
constexpr float kVehicleRoom = 1.0f;
}  // namespace

VehicleController* SpawnVehicleNearPlayer(GameController& game, std::string_view kind,
                                          Vec2 offset) {
    Player* player = game.player.Get();
    if (!player || !game.AllVehicleKinds) return nullptr;
    const int count = static_cast<int>(game.AllVehicleKinds->ids().size());
    const int index = kind == "random" ? game.engine().random().Range(0, count)
                                       : game.AllVehicleKinds->IndexOf(kind);
    // Catches the -1 of an unknown ID, and also a random draw from an empty list, since no index
    // is below a count of 0.
    if (index < 0 || index >= count) return nullptr;
    const Vec2 at = FreeSpotBesidePlayer(game.scene().physics(), *player, offset, kVehicleRoom);
    return game.SpawnVehicle(index, at, {0.0f, 1.0f});
}

}  // namespace dw
