/*
 * Holds the shared map state's queries and rules, and the controller's scene lifecycle. Placement
 * code asks here whether a position is inside the limits, free in the occupancy grid and far
 * enough from placed cities and roads; map objects are entered in the grid through
 * SetMapObjInThisPos. ResetMap must run before a world is generated, because the grid, road list
 * and city list are static and survive a scene. During growth, Update publishes progress each
 * frame and schedules the entry into the world if growth stops on its own.
 */
#include "game/world/MapController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/Utils.h"
#include "game/world/MapObjectHandler.h"
#include "game/world/Road.h"
#include "game/world/WorldContent.h"

namespace dw {

void MapController::Awake() {
    instance = this;
    RegisterMethod("InitGameExecuteHelper", [this] { InitGameExecuteHelper(); });
}

void MapController::OnEnable() {
    // Each scenario keeps its own ground; the other two go.
    ObjectRef<GameObject>* keep = &GrassDefault;
    const Scenario scenario = GameController::statics.ScenarioNumber;
    if (scenario == Scenario::Desert) keep = &SandGrass;
    if (scenario == Scenario::Winter) keep = &SnowGrass;
    // Compares the addresses of the three handle fields, so a ground is kept by which field it
    // sits in. A scenario other than Desert or Winter leaves the default grass active.
    for (ObjectRef<GameObject>* ground : {&GrassDefault, &SandGrass, &SnowGrass}) {
        if (!*ground) continue;
        if (ground == keep)
            (*ground)->SetActive(true);
        else
            scene().Destroy(ground->Get());
    }
}

void MapController::Update() {
    if (loadingProgress) loadingProgress->progress = GenerationProgress();
    // Growth that stops before the last city at a road end is placed leaves
    // nothing to schedule the entry; the world is entered all the same.
    if (growthStarted_ && !AlreadyInit && !initScheduled_ && pendingGrowth_ == 0) {
        engine().log().Infof(
            "Road growth has ended with {} cities still to place; entering the world",
            statics.ProceduralLocationsCount);
        InitGameWithinSeconds(InitDelay());
    }
}

void MapController::OnDestroy() {
    // Another controller may have taken over instance in its Awake; clearing the grid and roads
    // then would wipe the map that one is using.
    if (instance != this) return;
    instance = nullptr;
    // The grid and the road list hold this scene's objects, which are going away.
    statics.MapStructures.Clear();
    statics.RoadList.clear();
}

// Copies lists of pointers, not the templates themselves. A template added to the content
// afterwards does not appear here until this is called again.
void MapController::UseContent(const WorldContent& content) {
    this->content = &content;
    StartedLocations = content.StartedLocations;
    TopLocations = content.TopLocations;
    RightLocations = content.RightLocations;
    BottomLocations = content.BottomLocations;
    LeftLocations = content.LeftLocations;
    BuildingSlots = content.BuildingSlots;
    horizontalRoads = content.horizontalRoads;
    verticalRoads = content.verticalRoads;
    crossroads = content.crossroads;
    topRoadsFin = content.topRoadsFin;
    rightRoadsFin = content.rightRoadsFin;
    bottomRoadsFin = content.bottomRoadsFin;
    leftRoadsFin = content.leftRoadsFin;
    trees = content.trees;
}

// ---- Limits and queries ----------------------------------------------------

namespace {
// Both edges count as outside: with l = 400, 399.5 passes while 400 and -400 are rejected.
bool OutOfSquare(Vec2 v, float l) {
    return v.x >= l || v.y >= l || v.x <= -l || v.y <= -l;
}
}  // namespace

bool MapController::IsRoadOutOfMapLimits(Vec2 v) {
    return OutOfSquare(v, static_cast<float>(statics.MapLength));
}

bool MapController::IsOutOfMapLimits(const GameObject& object) {
    return IsRoadOutOfMapLimits(object.transform.position());
}

bool MapController::IsCityOutOfMapLimits(Vec2 v) {
    return OutOfSquare(v, static_cast<float>(CityMapLength()));
}

bool MapController::IsCityOutOfMapLimits(const GameObject& object) {
    return IsCityOutOfMapLimits(object.transform.position());
}

// A position without a cell gives false, so callers can use this as a placement test without a
// separate bounds check.
bool MapController::IsThisPosEmpty(Vec2 v) {
    auto cell = statics.MapStructures.CellOf(v);
    return cell && !statics.MapStructures.Get(*cell);
}

bool MapController::IsThisPosEmpty(int x, int y) {
    auto cell = statics.MapStructures.CellOf(x, y);
    return cell && !statics.MapStructures.Get(*cell);
}

GameObject* MapController::GetObjInThisPos(int x, int y) {
    auto cell = statics.MapStructures.CellOf(x, y);
    return cell ? statics.MapStructures.Get(*cell) : nullptr;
}

GameObject* MapController::GetObjInThisPos(Vec2 v) {
    auto cell = statics.MapStructures.CellOf(v);
    return cell ? statics.MapStructures.Get(*cell) : nullptr;
}

void MapController::SetMapObjInThisPos(MapObjectHandler& handler) {
    const Vec2 p = handler.transform().position();
    auto cell = statics.MapStructures.CellOf(p);
    if (!cell) {
        handler.engine().log().Errorf(
            "Map object '{}' at ({}, {}) is outside the map grid; not registered",
            handler.gameObject().name, p.x, p.y);
        return;
    }
    // Whether the cell is already occupied is not tested here; callers that care must ask
    // IsThisPosEmpty first. The handler is told its cell so that it knows where it is registered.
    statics.MapStructures.Set(*cell, &handler.gameObject());
    handler.SetRegisteredCell(cell);
}

// The grid is sized from MapLength, so the map size has to be settled before this call.
// SitiesToSaveList is left alone because a restored game replays its cities from it afterwards.
void MapController::ResetMap() {
    statics.MapStructures.Reset(statics.MapLength);
    statics.RoadList.clear();
    statics.GlobalCityOrder = 0;
    // The cities of an earlier scene must not keep a new map's cities away.
    statics.TempSitiesList.clear();
}

Vec2 MapController::CalculateDisplacement(Vec2 relatedPosition, Direction direction, float Offset,
                                          Log& log) {
    switch (direction) {
        case Direction::Top:
            return {relatedPosition.x, relatedPosition.y + Offset};
        case Direction::Right:
            return {relatedPosition.x + Offset, relatedPosition.y};
        case Direction::Bottom:
            return {relatedPosition.x, relatedPosition.y - Offset};
        case Direction::Left:
            return {relatedPosition.x - Offset, relatedPosition.y};
        default:
            log.Error("Invalid direction in CalculateDisplacement()");
            return relatedPosition;
    }
}

Direction MapController::NegateDirection(Direction direction, Log& log) {
    switch (direction) {
        case Direction::Top:
            return Direction::Bottom;
        case Direction::Bottom:
            return Direction::Top;
        case Direction::Right:
            return Direction::Left;
        case Direction::Left:
            return Direction::Right;
        case Direction::None:
            return Direction::None;
        default:
            log.Error("Returned unknown direction in NegateDirection()");
            return Direction::Finish;
    }
}

// Compares squares to avoid a root: for a radius of 20, a distance of 19 fails (361 < 400) and
// exactly 20 passes. With no cities placed, every position is accepted.
bool MapController::IsEnoughDistanceToCities(Vec2 pos) {
    for (const CityData& city : statics.TempSitiesList) {
        const float r = Radius(city.citySizeToSave);
        if (Utils::DistanceSqr(pos, city.position) < r * r) return false;
    }
    return true;
}

Vec2 MapController::GetRandomPositionExeptLocations(Random& rng, Log& log) {
    const int l = statics.MapLength;
    Vec2 position;
    for (int draw = 0; draw < kMaxPositionDraws; ++draw) {
        // Drawn in separate statements so that x always takes the first random number; as
        // arguments of one call, their order would be up to the compiler and a seed could give
        // different maps.
        const int x = rng.Range(-l, l);
        const int y = rng.Range(-l, l);
        position = {static_cast<float>(x), static_cast<float>(y)};
        if (IsEnoughDistanceToCities(position)) return position;
    }
    log.Warningf("No position away from the cities after {} draws; using ({}, {})",
                 kMaxPositionDraws, position.x, position.y);
    return position;
}

// Only the centre's cell is looked up in the grid; the rest of the area is guarded by the distance
// tests. For a size of 20, a placed city of radius 30 must be at least 50 away and a road piece at
// least 22. Handles to roads that are gone are skipped.
bool MapController::CheckFullLocationSpawn(Vec2 pos, std::uint8_t CitySize) {
    if (IsCityOutOfMapLimits(pos)) return false;
    if (!IsThisPosEmpty(pos)) return false;
    const float size = CitySize;
    for (const CityData& city : statics.TempSitiesList)
        if (Vec2::Distance(pos, city.position) < size + Radius(city.citySizeToSave)) return false;
    for (const ObjectRef<Road>& road : statics.RoadList)
        if (road && Vec2::Distance(pos, road->transform().position()) < size + 2.0f) return false;
    return true;
}

void MapController::ApplySavedMapSize(int mapSize, Log& log) {
    if (mapSize == 200 || mapSize == 300 || mapSize == 400) {
        statics.MapLength = mapSize;
        return;
    }
    log.Warningf("Saved map size {} is not 200, 300 or 400; using 300", mapSize);
    statics.MapLength = 300;
}

float MapController::InitDelay() {
    // With 18 cities placed this gives 18 * 0.125 + 2.25 = 4.5 seconds.
    return statics.TempSitiesList.size() * 0.125f + 2.25f;
}

GameObject* MapController::Parent(const ObjectRef<GameObject>& preferred) const {
    if (preferred) return preferred.Get();
    return MapTransf ? MapTransf.Get() : nullptr;
}

float MapController::GenerationProgress() const {
    if (AlreadyInit) return 1.0f;
    // Uses the counts stored when generation began, since the working counts go down as cities are
    // placed. With 6 + 12 cities planned and 9 placed, the result is 0.9 * 9 / 18 = 0.45.
    const int total =
        statics.StartedLocationsCountUnModified + statics.ProceduralLocationsCountUnModified;
    if (total <= 0) return 0.0f;
    // Cities mark the growth; the wait for the entry counts as the last tenth.
    return std::min(0.9f, 0.9f * static_cast<float>(statics.GlobalCityOrder) / total);
}

}  // namespace dw
