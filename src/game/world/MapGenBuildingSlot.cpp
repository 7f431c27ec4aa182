/*
 * Replaces a placeholder with one random building and records the choice for the save. OnEnable
 * fetches the template list of the slot's footprint, and InstantiateBuilding cuts the height until
 * a list has entries, then draws from it. The slot destroys its own object on each path.
 */
#include "game/world/MapGenBuildingSlot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/world/MapController.h"
#include "game/world/WorldContent.h"

namespace dw {

void MapGenBuildingSlot::OnEnable() {
    MapController* map = MapController::instance;
    // A restored game recreates its saved buildings instead.
    if (!map || MapController::NeedToLoadGame()) {
        scene().Destroy(&gameObject());
        return;
    }
    InstantiateBuilding(map->GetBuildingArray(Width, Height));
}

void MapGenBuildingSlot::InstantiateBuilding(
    const std::vector<const BuildingTemplate*>& templates) {
    MapController* map = MapController::instance;
    Log& log = engine().log();
    const std::vector<const BuildingTemplate*>* choices = &templates;
    while (choices->empty() && map) {
        log.Warningf(
            "No buildings was spawned in this spawner due to lack of building variants. Size:  "
            "W:{}  H:{}",
            Width, Height);
        // Stopping at 1 also keeps the unsigned Height from wrapping below zero.
        if (Height <= 1) {
            log.Warning("No buildings was spawned");
            scene().Destroy(&gameObject());
            return;
        }
        --Height;
        // A unit of height is 2 world units, so the slot shifts by half of each loss: cut from 3
        // to 1, it shifts 2.
        transform().Translate({0.0f, DecreaseYCordOnSlicing ? -1.0f : 1.0f});
        choices = &map->GetBuildingArray(Width, Height);
    }
    if (!map || choices->empty()) {
        scene().Destroy(&gameObject());
        return;
    }
    const int index = engine().random().Range(0, static_cast<int>(choices->size()));
    const Vec2 pos = transform().position();
    // The record takes the reduced Height and shifted position, since index counts within that
    // footprint's array.
    map->BuildingsForSave.push_back({Width, Height, index, pos});
    (*choices)[index]->prefab.Instantiate(scene(), pos, 0.0f, map->Parent(map->MapContainer));
    scene().Destroy(&gameObject());
}

}  // namespace dw
