/*
 * Grows the road network cell by cell, each spawner deciding what goes on or next to its own cell.
 * ScheduleGrowth queues a step by name, HelperGenMethod runs it, and GenerateRoad places a road
 * piece, a crossing, a location or an end piece, with StopRoadGen handling the ends. The pending_
 * flag pairs each scheduled step with one finish report to the map, whether the step runs or the
 * spawner is destroyed first. A spawner serves for one step: every path through GenerateRoad ends
 * by destroying its object.
 */
#include "game/world/DirSpawner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/world/MapController.h"
#include "game/world/Road.h"

namespace dw {

namespace {
// Any value but the first three falls to the left set, Finish included.
const char* EndSetName(Direction d) {
    switch (d) {
        case Direction::Top:
            return "topRoadsFin";
        case Direction::Right:
            return "rightRoadsFin";
        case Direction::Bottom:
            return "bottomRoadsFin";
        default:
            return "leftRoadsFin";
    }
}
}  // namespace

// Registered at construction, so a spawner that never woke still answers its call.
DirSpawner::DirSpawner() {
    RegisterMethod("HelperGenMethod", [this] { HelperGenMethod(); });
}

// Reports a queued step that will no longer run, so the map still gets a finish for the growth it
// was told about.
void DirSpawner::OnDestroy() {
    if (!pending_) return;
    pending_ = false;
    if (MapController* map = MapController::instance) map->OnGrowthFinished();
}

void DirSpawner::ScheduleGrowth() {
    if (pending_) return;
    pending_ = true;
    if (MapController* map = MapController::instance) map->OnGrowthScheduled();
    // The name must match the one registered in the constructor.
    Invoke("HelperGenMethod", 0.0f);
}

void DirSpawner::HelperGenMethod() {
    if (!pending_) return;
    // Cleared before GenerateRoad, which destroys this object: OnDestroy must find nothing
    // pending, or the finish would be reported twice.
    pending_ = false;
    GenerateRoad();
    // Comes after GenerateRoad, so any growth scheduled during the step is announced before this
    // one is reported finished.
    if (MapController* map = MapController::instance) map->OnGrowthFinished();
}

void DirSpawner::GenerateRoad() {
    MapController* map = MapController::instance;
    Road* r = road.Get();
    const Vec2 p = transform().position();
    if (!map || !r) {
        // The piece lost its road (the world was entered): nothing grows.
        scene().Destroy(&gameObject());
        return;
    }
    MapStatics& s = MapController::statics;

    if (r->directionToSpawn == Direction::Finish) {
        // A closing piece: an end piece on each free side.
        if (MapController::IsThisPosEmpty(p))
            StopRoadGen(false);
        else
            scene().Destroy(&gameObject());
        return;
    }
    // Only a spawner facing the way its road grows goes on; the others just remove themselves.
    if (r->directionToSpawn != direction) {
        scene().Destroy(&gameObject());
        return;
    }

    // The order matters: map limits and distance to cities end a road even when it has length
    // left, and a location is tried only once the length is used up.
    if (MapController::IsRoadOutOfMapLimits(p)) {
        StopRoadGen(true);
    } else if (!MapController::IsEnoughDistanceToCities(p)) {
        StopRoadGen(false);
    } else if (r->randLength > 0) {
        GameObject* occupant = MapController::GetObjInThisPos(p);
        if (!occupant) {
            const bool horizontal = direction == Direction::Right || direction == Direction::Left;
            Road* next = horizontal
                             ? map->CreateRoadPiece(map->horizontalRoads, p, "horizontalRoads")
                             : map->CreateRoadPiece(map->verticalRoads, p, "verticalRoads");
            if (next) {
                next->directionToSpawn = direction;
                // The length shrinks by one per piece: 3 passes on 2, then 1, then 0. The
                // randLength > 0 test above keeps the cast from wrapping 0 - 1 to 255.
                next->GenerateRoadMain(static_cast<std::uint8_t>(r->randLength - 1));
            }
        } else if (occupant->tag != r->gameObject().tag) {
            // A piece with another tag gives way to a crossing on the same cell.
            scene().Destroy(occupant);
            if (Road* cross = map->CreateRoadPiece(map->crossroads, p, "crossroads"))
                cross->GenerateRoadMain(0);
        }
        // The same tag: the road merges into the one already there.
    } else if (s.ProceduralLocationsCount > 0) {
        const bool placed = MapController::NeedToLoadGame() ? map->LoadLocation(direction)
                                                            : map->SetUpLocation(p, direction);
        if (!placed) StopRoadGen(true);
        // Drops even when nothing was placed, so failed attempts use up the count too. StopRoadGen
        // above still sees the value from before this step.
        --s.ProceduralLocationsCount;
    } else {
        StopRoadGen(true);
    }
    scene().Destroy(&gameObject());
}

// With true, the end piece takes the place of the road piece itself, which is destroyed; with
// false, the road stays and the end piece goes on this spawner's cell.
void DirSpawner::StopRoadGen(bool ForceStopOnThisCell) {
    MapController* map = MapController::instance;
    Road* r = road.Get();
    // Each road that ends with no locations left asks for the start, so this can be called several
    // times during one generation.
    if (map && MapController::statics.ProceduralLocationsCount == 0)
        map->InitGameWithinSeconds(MapController::InitDelay());

    const auto* ends = map ? map->EndPieces(direction) : nullptr;
    // With no end pieces for this direction, a forced stop still removes the road piece and puts
    // nothing in its place.
    if (!ends) {
        if (ForceStopOnThisCell && r) scene().Destroy(&r->gameObject());
        scene().Destroy(&gameObject());
        return;
    }
    if (ForceStopOnThisCell) {
        if (r) {
            map->CreateRoadPiece(*ends, r->transform().position(), EndSetName(direction));
            scene().Destroy(&r->gameObject());
        }
    } else {
        map->CreateRoadPiece(*ends, transform().position(), EndSetName(direction));
    }
    scene().Destroy(&gameObject());
}

}  // namespace dw
