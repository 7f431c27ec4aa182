#include "game/world/Location.h"

#include "game/world/MapController.h"

namespace dw {

void Location::OnEnable() {
    if (MapController* map = MapController::instance) map->AllLocations.emplace_back(this);
}

}  // namespace dw
