// The rules of cities, roads, slots, trees and the entry, on a small world.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/world/DirSpawner.h"
#include "game/world/Location.h"
#include "game/world/MapGenBuildingSlot.h"
#include "game/world/Road.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldTestSupport.h"

namespace dw::test {
namespace {

class WorldRulesTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Build(TinyWorld());
        MapController::ResetMap();
    }
    /// A slot of the given footprint at `at`, enabled at once.
    void Slot(int w, int h, Vec2 at, bool decreaseY = true) {
        GameObject* go = scene->CreateGameObject("Slot");
        go->SetActive(false);
        go->transform.SetPosition(at);
        auto* slot = go->AddComponent<MapGenBuildingSlot>();
        slot->Width = static_cast<std::uint8_t>(w);
        slot->Height = static_cast<std::uint8_t>(h);
        slot->DecreaseYCordOnSlicing = decreaseY;
        go->SetActive(true);
    }
    std::vector<std::string> RootNames(const std::string& prefix) {
        std::vector<std::string> out;
        for (GameObject* root : scene->RootObjects())
            for (GameObject* child : root->children())
                if (child->name.rfind(prefix, 0) == 0) out.push_back(child->name);
        return out;
    }
};

TEST_F(WorldRulesTest, CitiesAreOnlyPlacedForRoadDirectionsAndNone) {
    EXPECT_FALSE(map->SetUpLocation({0, 0}, Direction::Finish));
    EXPECT_EQ(LogCount("Returned incorrect direction in SetUpLocation()"), 1);
    MapController::statics.SitiesToSaveList = {{{0, 0}, 0, CitySize::Small, {}}};
    EXPECT_FALSE(map->LoadLocation(Direction::Finish));
    EXPECT_EQ(LogCount("Returned incorrect direction in LoadLocation()"), 1);
    EXPECT_EQ(LogCount("City spawn callback. GlobalCityOrder: 0.  SitiesToSaveList.Count: 1"), 1);
    EXPECT_TRUE(map->AllLocations.empty());
}

TEST_F(WorldRulesTest, ACityAtARoadEndLiesOneRadiusBeyondIt) {
    ASSERT_TRUE(map->SetUpLocation({100, 50}, Direction::Left));
    const CityData& city = MapController::statics.TempSitiesList.back();
    EXPECT_EQ(city.position, Vec2(92, 50));  // radius 8
    EXPECT_EQ(city.SpawnersSaveList.size(), 1u);
    EXPECT_EQ(MapController::statics.SitiesToSaveList.size(), 1u);
    EXPECT_EQ(MapController::statics.GlobalCityOrder, 1);
    // Too close to the first city: nothing is created and nothing recorded.
    EXPECT_FALSE(map->SetUpLocation({92, 40}, Direction::None));
    EXPECT_EQ(MapController::statics.TempSitiesList.size(), 1u);
}

TEST_F(WorldRulesTest, ARoadPieceNearTheCentreKeepsACityAway) {
    Road* piece = map->CreateRoadPiece(map->verticalRoads, {0, 0}, "verticalRoads");
    ASSERT_NE(piece, nullptr);
    const auto large = static_cast<std::uint8_t>(CitySize::Large);
    EXPECT_FALSE(MapController::CheckFullLocationSpawn({21.9f, 0}, large));
    EXPECT_TRUE(MapController::CheckFullLocationSpawn({22, 0}, large));
    EXPECT_FALSE(MapController::CheckFullLocationSpawn({0, 0}, large));  // its cell is taken
}

TEST_F(WorldRulesTest, AnEmptyTemplateArrayIsSkippedWithALog) {
    map->TopLocations.clear();
    EXPECT_FALSE(map->SetUpLocation({0, 0}, Direction::Top));
    EXPECT_EQ(LogCount("No location templates for direction 0"), 1);
    map->crossroads.clear();
    EXPECT_EQ(map->CreateRoadPiece(map->crossroads, {0, 0}, "crossroads"), nullptr);
    EXPECT_EQ(LogCount("No road pieces in crossroads"), 1);
}

TEST_F(WorldRulesTest, LongRoadsAreAddedInIntAndKeptBelow256) {
    MapController::statics.roadLength = 200;
    MapController::statics.roadRand = 100;
    ASSERT_TRUE(map->SetUpLocation({0, 0}, Direction::None));
    const auto& lengths = MapController::statics.TempSitiesList.back().SpawnersSaveList;
    ASSERT_EQ(lengths.size(), 4u);
    for (std::uint8_t l : lengths)
        EXPECT_GE(l, 200);
    // A wrapped upper bound (44) would leave every draw at the lower bound.
    EXPECT_TRUE(
        std::any_of(lengths.begin(), lengths.end(), [](std::uint8_t l) { return l > 200; }));
}

TEST_F(WorldRulesTest, ASavedListShorterThanTheStubsEndsTheOtherRoads) {
    MapController::statics.SitiesToSaveList = {{{0, 0}, 0, CitySize::Small, {5, 6}}};
    ASSERT_TRUE(map->LoadLocation(Direction::None));
    EXPECT_EQ(LogCount("has no saved length for road 2"), 1);
    EXPECT_EQ(LogCount("has no saved length for road 3"), 1);
    Location* hub = map->AllLocations.front().Get();
    EXPECT_EQ(hub->dirSpawners[0]->road->randLength, 5);
    EXPECT_EQ(hub->dirSpawners[1]->road->randLength, 6);
    engine.Frame(1.0f / 60.0f);
    // Exits go in reading order (top, left, right, bottom): the right and bottom
    // stubs became end pieces on their own cells.
    EXPECT_EQ(MapController::GetObjInThisPos(8, 0)->tag, "RoadEnd");
    EXPECT_EQ(MapController::GetObjInThisPos(0, -8)->tag, "RoadEnd");
    EXPECT_EQ(MapController::GetObjInThisPos(-8, 0)->tag, "RoadHorizontal");
}

TEST_F(WorldRulesTest, AScenerySegmentDestroyedAfterTheEntryLeavesItsCellEmpty) {
    MapController::statics.StartedLocationsCount = 1;
    MapController::statics.ProceduralLocationsCount = 0;
    MapController::statics.MaxTreeAmount = 0;
    map->GenerateStartCities();
    ASSERT_TRUE(RunUntilEntered());
    // The pieces have lost their Road (the component that would give the cell
    // back) and stay as scenery; the grid outlives them, so it must not keep
    // the destroyed object.
    EXPECT_TRUE(MapController::statics.RoadList.empty());
    GameObject* piece = nullptr;
    for (GameObject* child : map->MapTransf->children())
        if (child->tag.rfind("Road", 0) == 0 &&
            MapController::GetObjInThisPos(child->transform.position()) == child)
            piece = child;
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->GetComponent<Road>(), nullptr);
    const Vec2 at = piece->transform.position();
    scene->Destroy(piece);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(MapController::GetObjInThisPos(at), nullptr);
    EXPECT_TRUE(MapController::IsThisPosEmpty(at));
}

TEST_F(WorldRulesTest, AnUnknownSavedIndexFallsBackToTheLastTemplate) {
    // The authored content has five templates reached by a road heading Top.
    ContentErrors errors;
    LoadAuthoredWorld(errors);
    map->UseContent(*content);
    ASSERT_EQ(map->TopLocations.size(), 5u);
    MapController::statics.SitiesToSaveList = {{{0, 0}, 9, CitySize::Large, {12, 12, 12, 12}}};
    ASSERT_TRUE(map->LoadLocation(Direction::Top));
    EXPECT_EQ(LogCount("Error! Location index mismatch! Base index: 9"), 1);
    EXPECT_EQ(map->AllLocations.back()->source, map->TopLocations[4]);
    EXPECT_EQ(MapController::statics.TempSitiesList.back().index, 4);
}

TEST_F(WorldRulesTest, ASlotWithoutTemplatesShrinksUntilOneFits) {
    Slot(3, 4, {10, 10});  // only a 3 x 3 hall exists
    ASSERT_EQ(map->BuildingsForSave.size(), 1u);
    const SaveBuilding& b = map->BuildingsForSave[0];
    EXPECT_EQ(b.Width, 3);
    EXPECT_EQ(b.Height, 3);
    EXPECT_EQ(b.Pos, Vec2(10, 9));
    EXPECT_EQ(LogCount("No buildings was spawned in this spawner due to lack of building variants. "
                       "Size:  W:3  H:4"),
              1);
    Slot(3, 4, {30, 10}, false);
    EXPECT_EQ(map->BuildingsForSave[1].Pos, Vec2(30, 11));
}

TEST_F(WorldRulesTest, WideSlotsUseTheWidestTemplatesAndHopelessOnesGo) {
    map->BuildingSlots[4][2] = map->BuildingSlots[2][2];  // the hall stands in for width 5
    Slot(7, 3, {0, 0});
    ASSERT_EQ(map->BuildingsForSave.size(), 1u);
    EXPECT_EQ(map->BuildingsForSave[0].Width, 7);
    EXPECT_EQ(map->BuildingsForSave[0].Height, 3);

    Slot(2, 2, {40, 40});  // no template is 2 units wide at any height
    EXPECT_EQ(map->BuildingsForSave.size(), 1u);
    EXPECT_EQ(LogCount("Size:  W:2  H:2"), 1);
    EXPECT_EQ(LogCount("Size:  W:2  H:1"), 1);
    EXPECT_EQ(LogCount("No buildings was spawned"), 3);  // two shrink warnings, then the last word
}

TEST_F(WorldRulesTest, TheWorldIsEnteredEvenWhenEveryRoadStopsEarly) {
    // A map with room for few cities: the roads hit the edge long before the
    // fifty cities asked for are placed, and nothing else would enter the world.
    MapController::statics.MapLength = 60;
    MapController::statics.StartedLocationsCount = 1;
    MapController::statics.ProceduralLocationsCount = 50;
    map->GenerateStartCities();
    ASSERT_TRUE(RunUntilEntered());
    EXPECT_GT(MapController::statics.ProceduralLocationsCount, 0);
    EXPECT_EQ(LogCount("Road growth has ended with"), 1);
    EXPECT_EQ(map->pendingGrowth(), 0);
}

TEST_F(WorldRulesTest, EnteringTwiceDoesNothingMore) {
    MapController::statics.StartedLocationsCount = 1;
    MapController::statics.ProceduralLocationsCount = 0;
    MapController::statics.MaxTreeAmount = 200;
    map->GenerateStartCities();
    ASSERT_TRUE(RunUntilEntered());
    const int trees = map->treeCount();
    const Vec2 player = map->player->transform.position();
    map->InitGame();
    EXPECT_EQ(map->treeCount(), trees);
    EXPECT_EQ(map->player->transform.position(), player);
    EXPECT_EQ(LogCount("1 cities spawned"), 1);
}

TEST_F(WorldRulesTest, ARestoredGamePastItsFirstDayEntersWithoutPower) {
    // The game controller's clock and power, without the rest of its start-up.
    GameObject* holder = scene->CreateGameObject("GameController");
    holder->SetActive(false);
    GameController* game = holder->AddComponent<GameController>();
    GameController::instance = game;
    game->Days = 2;
    GameController::statics.NeedToLoadGame = true;
    MapController::statics.StartedLocationsCount = 1;
    MapController::statics.ProceduralLocationsCount = 0;
    MapController::statics.SitiesToSaveList = {{{0, 0}, 0, CitySize::Small, {3, 3, 3, 3}}};
    map->PlayerPosition = {12, -30};
    map->LoadStartCities();
    const bool entered = RunUntilEntered();
    EXPECT_TRUE(entered);
    EXPECT_FALSE(game->IsElectricityPresent);
    EXPECT_EQ(map->player->transform.position(), Vec2(12, -30));
    GameController::instance = nullptr;
}

TEST_F(WorldRulesTest, TreeTemplatesCycleWithTheFirstTwiceAndFailedAttemptsStayZero) {
    MapController::statics.MapLength = 40;
    MapController::statics.MaxTreeAmount = 60;
    MapController::statics.TempSitiesList = {{{0, 0}, 0, CitySize::Large, {}}};
    map->GenerateTrees();
    std::vector<std::string> names;
    for (GameObject* child : map->MapTransf->children())
        if (child->name[0] == 't') names.push_back(child->name);
    ASSERT_GE(names.size(), 9u);
    const std::vector<std::string> cycle = {"t0", "t1", "t2", "t0"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], cycle[i % 4]) << i;
    // The city covers most of this small map: many attempts fail and stay (0, 0).
    const auto failed = std::count(map->MapLoadedTreeChunksPos.begin(),
                                   map->MapLoadedTreeChunksPos.end(), Vec2i{0, 0});
    EXPECT_EQ(static_cast<std::size_t>(failed) + names.size(), 60u);
}

TEST_F(WorldRulesTest, RestoredTreesSkipTheFailedAttempts) {
    map->MapLoadedTreeChunksPos = {{0, 0}, {10, 10}, {0, 0}, {-20, 4}, {0, 0}};
    map->LoadTrees();
    EXPECT_EQ(map->treeCount(), 2);
    // Templates go by the entry's index: 1 and 3 give t1 and t0.
    std::vector<std::string> names;
    for (GameObject* child : map->MapTransf->children())
        if (child->name[0] == 't')
            names.push_back(child->name + "@" +
                            std::to_string(static_cast<int>(child->transform.position().x)));
    EXPECT_EQ(names, (std::vector<std::string>{"t1@10", "t0@-20"}));
}

TEST_F(WorldRulesTest, ACrossingOfTwoRoadsBecomesACrossroadsThatClosesItsFreeSides) {
    // A vertical road runs through (0, 10); a horizontal one grows into it from the left.
    for (int y = 4; y <= 16; y += 2)
        map->CreateRoadPiece(map->verticalRoads, {0, static_cast<float>(y)}, "v");
    Road* start = map->CreateRoadPiece(map->horizontalRoads, {-2, 10}, "h");
    start->directionToSpawn = Direction::Right;
    start->GenerateRoadMain(5);
    engine.Frame(1.0f / 60.0f);  // the step into the vertical road's cell
    EXPECT_EQ(MapController::GetObjInThisPos(0, 10)->tag, "RoadCross");
    engine.Frame(1.0f / 60.0f);  // the crossroads closes the one free side
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(MapController::GetObjInThisPos(2, 10)->tag, "RoadEnd");
    EXPECT_EQ(MapController::GetObjInThisPos(4, 10), nullptr);
}

}  // namespace
}  // namespace dw::test
