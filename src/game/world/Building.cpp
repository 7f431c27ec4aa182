#include "game/world/Building.h"

#include "engine/scene/GameObject.h"
#include "game/world/Doors.h"
#include "game/world/MapController.h"

namespace dw {

void Building::OnEnable() {
    if (registered_) return;
    if (MapController* map = MapController::instance) {
        map->AllBuildings.emplace_back(this);
        registered_ = true;
    }
}

void Building::Start() {
    if (!insideVisible_) ShowOutside();
}

void Building::ShowOutside() {
    if (InsideObjects) InsideObjects->SetActive(false);
    if (OutsideObjects) OutsideObjects->SetActive(true);
    if (BaseObjects) BaseObjects->SetActive(true);
}

void Building::ForceHouseInsideVisible() {
    insideVisible_ = true;
    if (BaseObjects) BaseObjects->SetActive(true);
    if (InsideObjects) InsideObjects->SetActive(true);
    if (OutsideObjects) OutsideObjects->SetActive(false);
    for (auto& door : DoorsToDecreaseVisibility)
        if (door) door->SetAlpha(MapController::OFF_ALPHA);
}

void Building::ForceUnlockDoors() {
    for (auto& door : DoorsToDecreaseVisibility)
        if (door) door->ForceUnlockDoor();
}

}  // namespace dw
