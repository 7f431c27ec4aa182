/*
 * Switches a building between its outside, inside and from-behind looks by toggling three layer
 * objects and setting the alpha of doors and roof pieces. insideVisible_ records whether the
 * interior is shown, and Start reads it so that an interior opened earlier survives. The
 * from-behind view leaves that flag alone.
 */
#include "game/world/Building.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/WeatherRules.h"
#include "game/world/Doors.h"
#include "game/world/HouseOccupant.h"
#include "game/world/MapController.h"
#include "game/world/TileBatchRenderer.h"

namespace dw {

void Building::OnEnable() {
    // Enabling again must not add a second entry. The flag is set only when a map controller
    // exists, so a building enabled before that can still register on a later enable.
    if (registered_) return;
    if (MapController* map = MapController::instance) {
        map->AllBuildings.emplace_back(this);
        registered_ = true;
    }
}

void Building::Start() {
    if (!insideVisible_) ShowOutside();
}

// Missing layers are passed over silently here, whereas ShowInteriorView logs them.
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
    MapController* map = MapController::instance;
    // With no map or no occupant found, the layers and doors still change and only the player's
    // marking and camera are skipped.
    if (HouseOccupant* occupant = map ? FindHouseOccupant(map->player.Get()) : nullptr) {
        occupant->SetInsideHouse(true);
        occupant->SetTargetedCameraSize(kNarrowCameraSize);
    }
}

void Building::ShowInteriorView(bool inside) {
    // Set even when a layer is missing, so the flag follows the requested view and not the objects
    // found.
    insideVisible_ = inside;
    Log& log = engine().log();
    if (InsideObjects)
        InsideObjects->SetActive(inside);
    else
        log.Error("InsideObjects is null in " + gameObject().name);
    if (OutsideObjects)
        OutsideObjects->SetActive(!inside);
    else
        log.Error("OutsideObjects is null in " + gameObject().name);
    const float alpha = inside ? MapController::OFF_ALPHA : MapController::ON_ALPHA;
    for (auto& door : DoorsToDecreaseVisibility)
        if (door) door->SetAlpha(alpha);
}

void Building::ShowFromBehind(bool behind) {
    // The outside is only ever switched on here; coming out from behind leaves it as it is.
    if (behind && OutsideObjects) OutsideObjects->SetActive(true);
    const float alpha = behind ? MapController::BACKPART_ALPHA : MapController::ON_ALPHA;
    // Only the alpha changes, so each roof piece keeps its own tint.
    for (auto& roof : Roof)
        if (roof && roof->gameObject().tag != "DoNotChangeAlpha") roof->color.a = alpha;
    if (BaseObjects)
        BaseObjects->SetActive(!behind);
    else
        engine().log().Error("BaseObjects is null in " + gameObject().name);
}

void Building::ForceUnlockDoors() {
    // References to doors that no longer exist are skipped.
    for (auto& door : DoorsToDecreaseVisibility)
        if (door) door->ForceUnlockDoor();
}

}  // namespace dw
