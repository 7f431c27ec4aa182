/*
 * Adds the location to the map's list once; without a map, a later enable tries again.
 */
#include "game/world/Location.h"

#include "game/world/MapController.h"

namespace dw {

void Location::OnEnable() {
    if (registered_) return;
    if (MapController* map = MapController::instance) {
        map->AllLocations.emplace_back(this);
        registered_ = true;
    }
}

}  // namespace dw
