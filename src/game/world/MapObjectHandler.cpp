/*
 * Claims a grid cell through MapController on Awake and releases it only when the whole object is
 * being destroyed.
 */
#include "game/world/MapObjectHandler.h"

#include "engine/scene/GameObject.h"
#include "game/world/MapController.h"

namespace dw {

void MapObjectHandler::Awake() {
    MapController::SetMapObjInThisPos(*this);
}

void MapObjectHandler::OnDestroy() {
    if (cell_ && gameObject().IsDestroyRequested())
        MapController::statics.MapStructures.Release(*cell_, &gameObject());
}

}  // namespace dw
