#include "game/player/GroundUnderfoot.h"

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"
#include "game/world/Location.h"
#include "game/world/MapController.h"

namespace dw {

FootstepSurface GroundUnderfoot(const Player& player, Vec2 position) {
    if (player.IsInsideHouse) return FootstepSurface::Hard;
    // A map cell holds a location (a city's own ground) or a road piece.
    const GameObject* cell = MapController::GetObjInThisPos(position);
    if (cell && !cell->GetComponent<Location>()) return FootstepSurface::Hard;
    return FootstepSurface::Grass;
}

}  // namespace dw
