// The map controller's cities: placing the starting cities, the cities at road
// ends, replaying saved cities, and creating road pieces.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Utils.h"
#include "game/world/DirSpawner.h"
#include "game/world/Location.h"
#include "game/world/MapController.h"
#include "game/world/Road.h"
#include "game/world/WorldContent.h"

namespace dw {

namespace {
// Enough for any map the menu offers; a map too small for its cities stops
// trying instead of looping for ever.
constexpr int kMaxStartCityDraws = 100000;
}  // namespace

// Places cities and starts the roads that leave them, either drawn at random for a new game or
// replayed from the saved list. Both paths begin here, which empties the map and stores the city
// counts before the loops count them down. A new city is recorded with its template index,
// position and road lengths, and these are what a replay needs to rebuild it without drawing
// again. GlobalCityOrder advances with each placed city and so points a replay at its next record.
// The road piece helpers at the end choose and create the templates that growing roads use.
void MapController::BeginGeneration() {
    ResetMap();
    statics.StartedLocationsCountUnModified = statics.StartedLocationsCount;
    statics.ProceduralLocationsCountUnModified = statics.ProceduralLocationsCount;
    growthStarted_ = true;
    generationStart_ = std::chrono::steady_clock::now();
}

// Retries random positions until each starting city fits. Failures are counted over the whole run
// and not per city, so one crowded map cannot multiply the limit. The save list is emptied first
// because SetUpLocation appends every city it places.
void MapController::GenerateStartCities() {
    BeginGeneration();
    statics.SitiesToSaveList.clear();
    Random& rng = engine().random();
    const int l = CityMapLength();
    int failures = 0;
    // Clearing the lowest bit turns 7 into 6 and -3 into -4, which keeps city centres on even
    // coordinates. With l = 360, a draw of -359 becomes -360, which the city limit test rejects,
    // so it merely costs one more draw.
    while (statics.StartedLocationsCount > 0) {
        // Even coordinates (the lowest bit cleared rounds towards -infinity).
        const int x = rng.Range(-l, l) & ~1;
        const int y = rng.Range(-l, l) & ~1;
        if (SetUpLocation({static_cast<float>(x), static_cast<float>(y)}, Direction::None)) {
            --statics.StartedLocationsCount;
        } else if (++failures >= kMaxStartCityDraws) {
            engine().log().Errorf(
                "{} starting cities did not fit the map after {} draws; they are left out",
                statics.StartedLocationsCount, failures);
            break;
        }
    }
}

// Keeps SitiesToSaveList, the source of the replay. The count goes down whether or not a city was
// created, so the loop ends even when the saved list runs out.
void MapController::LoadStartCities() {
    BeginGeneration();
    while (statics.StartedLocationsCount > 0) {
        LoadLocation(Direction::None);
        --statics.StartedLocationsCount;
    }
}

const std::vector<const LocationTemplate*>* MapController::LocationsFor(Direction direction) const {
    switch (direction) {
        case Direction::Top:
            return &TopLocations;
        case Direction::Right:
            return &RightLocations;
        case Direction::Bottom:
            return &BottomLocations;
        case Direction::Left:
            return &LeftLocations;
        case Direction::None:
            return &StartedLocations;
        default:
            return nullptr;
    }
}

// The template is drawn before the place is tested, because both the centre and the space needed
// depend on its radius. A failed attempt therefore still uses up a random number, and the next try
// may draw another template. Nothing is created or recorded until the fit test has passed.
bool MapController::SetUpLocation(Vec2 relatedPosition, Direction direction) {
    Log& log = engine().log();
    const auto* array = LocationsFor(direction);
    if (!array) {
        log.Error("Returned incorrect direction in SetUpLocation()");
        return false;
    }
    if (array->empty()) {
        log.Errorf("No location templates for direction {}; no city placed",
                   static_cast<int>(direction));
        return false;
    }
    Random& rng = engine().random();
    const int a = rng.Range(0, static_cast<int>(array->size()));
    const LocationTemplate& tpl = *(*array)[a];
    // A starting city is centred on the given point, while a city at a road end is pushed outwards
    // so that its edge meets the road. For a road end at (100, 50) heading right and a radius of
    // 20, the centre is (120, 50).
    const Vec2 pos =
        direction == Direction::None
            ? relatedPosition
            : CalculateDisplacement(relatedPosition, direction, Radius(tpl.citySize), log);
    if (!CheckFullLocationSpawn(pos, static_cast<std::uint8_t>(tpl.citySize))) return false;

    GameObject* root = tpl.prefab.Instantiate(scene(), pos, 0.0f, Parent(MapTransf));
    Location* location = root ? root->GetComponent<Location>() : nullptr;
    if (!location) {
        log.Errorf("Location template '{}' built no location", tpl.name);
        return false;
    }
    // Added in int: a byte would wrap below roadLength for long random spreads.
    const int upper = std::min(255, statics.roadLength + statics.roadRand);
    std::vector<std::uint8_t> lengths = Utils::GenerateArrayOfRandomValuesByte(
        rng, static_cast<int>(location->dirSpawners.size()), statics.roadLength,
        static_cast<std::uint8_t>(upper));
    StartLocationRoads(*location, lengths);

    // The index counts within the array of this direction, so a replay has to look it up with the
    // same direction. The lengths are moved into the record and must not be used after this line.
    CityData city{pos, static_cast<std::uint8_t>(a), location->citySize, std::move(lengths)};
    // The copy has to come before the move below; the other way round, the saved city would lose
    // its road lengths.
    statics.SitiesToSaveList.push_back(city);
    statics.TempSitiesList.push_back(std::move(city));
    ++statics.GlobalCityOrder;
    return true;
}

// Uses the saved position, index and lengths as they are, with no random draw and no fit test.
bool MapController::LoadLocation(Direction direction) {
    Log& log = engine().log();
    log.Infof("City spawn callback. GlobalCityOrder: {}.  SitiesToSaveList.Count: {}",
              statics.GlobalCityOrder, statics.SitiesToSaveList.size());
    if (statics.GlobalCityOrder >= statics.SitiesToSaveList.size()) return false;
    // A reference, so an index corrected below is also corrected in the list that will be saved.
    CityData& city = statics.SitiesToSaveList[statics.GlobalCityOrder];
    const auto* array = LocationsFor(direction);
    if (!array) {
        log.Error("Returned incorrect direction in LoadLocation()");
        return false;
    }
    if (array->empty()) {
        log.Errorf("No location templates for direction {}; the saved city is skipped",
                   static_cast<int>(direction));
        return false;
    }
    // Falls back to the last template when the array is shorter than the saved index needs: index
    // 7 with 5 templates becomes 4. The empty array was ruled out above, so size() - 1 cannot
    // wrap.
    if (city.index >= array->size()) {
        log.Error("Error! Location index mismatch! Base index: " + std::to_string(city.index));
        city.index = static_cast<std::uint8_t>(array->size() - 1);
    }
    const LocationTemplate& tpl = *(*array)[city.index];
    GameObject* root = tpl.prefab.Instantiate(scene(), city.position, 0.0f, Parent(MapTransf));
    Location* location = root ? root->GetComponent<Location>() : nullptr;
    if (!location) {
        log.Errorf("Location template '{}' built no location", tpl.name);
        return false;
    }
    StartLocationRoads(*location, city.SpawnersSaveList);
    statics.TempSitiesList.push_back(city);
    ++statics.GlobalCityOrder;
    return true;
}

// Lengths are matched to spawners by position. A spawner that is gone or has no road is skipped
// but still uses up its index, so the remaining roads keep their own lengths.
void MapController::StartLocationRoads(Location& location,
                                       const std::vector<std::uint8_t>& lengths) {
    for (std::size_t k = 0; k < location.dirSpawners.size(); ++k) {
        DirSpawner* spawner = location.dirSpawners[k].Get();
        if (!spawner || !spawner->road) continue;
        if (k < lengths.size()) {
            spawner->road->GenerateRoadMain(lengths[k]);
        } else {
            // A save made with fewer road stubs: this road ends on its stub.
            engine().log().Warningf(
                "Location '{}' has no saved length for road {}; it ends on its stub",
                location.gameObject().name, k);
            spawner->StopRoadGen(true);
        }
    }
}

const std::vector<const BuildingTemplate*>& MapController::GetBuildingArray(int Width,
                                                                            int Height) const {
    // Sizes outside 1 to 4 share the fifth entry, so the index stays in bounds for any input: 3 x
    // 7 gives BuildingSlots[2][4], and a width of 0 also lands in the last column.
    const int column = Width >= 1 && Width <= 4 ? Width : 5;
    const int row = Height >= 1 && Height <= 4 ? Height : 5;
    return BuildingSlots[column - 1][row - 1];
}

Road* MapController::CreateRoadPiece(const std::vector<const RoadTemplate*>& set, Vec2 position,
                                     const char* setName) {
    if (set.empty()) {
        engine().log().Errorf("No road pieces in {}; nothing placed at ({}, {})", setName,
                              position.x, position.y);
        return nullptr;
    }
    // The empty set has to be refused before this draw, since there would be no valid index to
    // pick. Each piece takes one random number, even from a set of one.
    const RoadTemplate& tpl = *set[engine().random().Range(0, static_cast<int>(set.size()))];
    GameObject* root = tpl.prefab.Instantiate(scene(), position, 0.0f, Parent(MapTransf));
    return root ? root->GetComponent<Road>() : nullptr;
}

const std::vector<const RoadTemplate*>* MapController::EndPieces(Direction direction) const {
    switch (direction) {
        case Direction::Top:
            return &topRoadsFin;
        case Direction::Right:
            return &rightRoadsFin;
        case Direction::Bottom:
            return &bottomRoadsFin;
        case Direction::Left:
            return &leftRoadsFin;
        default:
            return nullptr;
    }
}

}  // namespace dw
