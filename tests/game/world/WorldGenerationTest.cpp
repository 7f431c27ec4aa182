// A seeded new world of the authored content: cities, roads, trees and the
// entry, and the replay of its saved cities in a restored game.
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/world/Building.h"
#include "game/world/DirSpawner.h"
#include "game/world/Location.h"
#include "game/world/Road.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldTestSupport.h"

namespace dw::test {
namespace {

// Generates authored worlds from fixed seeds and checks properties that must hold whatever the
// exact layout: spacing, reachability, the entry and the replay of a save. Each test generates
// first, which fills MapController's statics, the map and the scene, and then reads all three.
// Roads are read back from tagged scene objects and reduced to grid cells, so trees and road
// networks can be compared cell by cell. The replay test also copies the results, unloads the
// world and runs generation again from those copies.
bool IsRoadTag(const std::string& tag) {
    return tag == "RoadHorizontal" || tag == "RoadVertical" || tag == "RoadCross" ||
           tag == "RoadEnd";
}

class WorldGenerationTest : public WorldFixture {
protected:
    void Generate(std::uint64_t seed, int worldSize) { GenerateAuthoredWorld(seed, worldSize); }
    /// Road pieces are the objects with a road tag; they stay after losing their Road.
    std::vector<Vec2> RoadPieces() {
        // Only the tree under the root named Map is walked, so a tagged object elsewhere in the
        // scene is not counted.
        std::vector<Vec2> out;
        for (GameObject* root : scene->RootObjects())
            if (root->name == "Map") Collect(*root, out);
        return out;
    }
    // Depth first, parent before children. A tagged piece does not end the descent, so pieces
    // nested under other pieces are found too.
    static void Collect(GameObject& go, std::vector<Vec2>& out) {
        if (IsRoadTag(go.tag)) out.push_back(go.transform.position());
        for (GameObject* child : go.children())
            Collect(*child, out);
    }
    // Every position outside the grid becomes (-1, -1), so two such points compare as the same
    // cell.
    static std::pair<int, int> Cell(Vec2 p) {
        auto c = MapController::statics.MapStructures.CellOf(p);
        return c ? std::pair{c->x, c->y} : std::pair{-1, -1};
    }
};

TEST_F(WorldGenerationTest, CitiesFitTheCityZoneWithoutOverlapping) {
    Generate(21, 2);
    const auto& cities = MapController::statics.TempSitiesList;
    // Without a minimum the pairwise loop below could pass on an empty or nearly empty list.
    ASSERT_GE(cities.size(), 30u);
    const float zone = static_cast<float>(MapController::CityMapLength());
    for (std::size_t i = 0; i < cities.size(); ++i) {
        EXPECT_LT(std::abs(cities[i].position.x), zone);
        EXPECT_LT(std::abs(cities[i].position.y), zone);
        // Starting at i + 1 visits each pair once and never compares a city with itself. Cities
        // may touch: with radii 10 and 15 a distance of exactly 25 passes.
        for (std::size_t j = i + 1; j < cities.size(); ++j)
            EXPECT_GE(Vec2::Distance(cities[i].position, cities[j].position),
                      Radius(cities[i].citySizeToSave) + Radius(cities[j].citySizeToSave))
                << "cities " << i << " and " << j;
    }
    EXPECT_EQ(map->AllLocations.size(), cities.size());
    EXPECT_EQ(LogCount(std::to_string(cities.size()) + " cities spawned"), 1);
}

TEST_F(WorldGenerationTest, RoadsStayInsideTheMapAndTreesOffRoadsAndBuildings) {
    Generate(22, 1);
    const std::vector<Vec2> roads = RoadPieces();
    // Guards the checks below, which would pass trivially if no road pieces were collected.
    ASSERT_GT(roads.size(), 100u);
    std::set<std::pair<int, int>> roadCells;
    for (Vec2 p : roads) {
        EXPECT_FALSE(MapController::IsRoadOutOfMapLimits(p)) << p.x << ", " << p.y;
        roadCells.insert(Cell(p));
    }
    std::vector<Rect> footprints;
    for (auto& b : map->AllBuildings)
        if (b && b->source) {
            // A building's position is the centre of its footprint. A size of 10 by 6 at (20, 5)
            // gives a rectangle from (15, 2) to (25, 8).
            const Vec2 c = b->transform().position(), h = b->source->size * 0.5f;
            footprints.push_back(Rect::FromMinMax(c - h, c + h));
        }
    ASSERT_FALSE(footprints.empty());
    int trees = 0;
    for (Vec2i t : map->MapLoadedTreeChunksPos) {
        // These entries are not trees. Counting them would break the comparison with treeCount()
        // below.
        if (t == Vec2i{0, 0}) continue;
        ++trees;
        const Vec2 p{static_cast<float>(t.x), static_cast<float>(t.y)};
        EXPECT_EQ(roadCells.count(Cell(p)), 0u) << "tree on a road at " << t.x << ", " << t.y;
        for (const Rect& f : footprints)
            EXPECT_FALSE(f.Contains(p)) << "tree in a building";
    }
    EXPECT_EQ(trees, map->treeCount());
    EXPECT_GT(trees, 1000);
}

// Works in two stages: a flood fill numbers the connected road networks, then a union-find joins
// cities through the networks they touch. A later city passes if it shares a set with at least one
// starting city.
TEST_F(WorldGenerationTest, EveryCityIsReachableFromAStartingCity) {
    // Starting cities are dropped at random and need not meet; every later city
    // stands at the end of a road from an earlier one.
    Generate(23, 2);
    std::map<std::pair<int, int>, int> component;
    const std::vector<Vec2> roads = RoadPieces();
    std::set<std::pair<int, int>> cells;
    for (Vec2 p : roads)
        cells.insert(Cell(p));
    int components = 0;
    for (auto start : cells) {
        if (component.count(start)) continue;
        // The vector serves as a stack. A cell gets its component number when pushed, not when
        // popped, so it is never pushed twice.
        std::vector<std::pair<int, int>> open{start};
        component[start] = components;
        while (!open.empty()) {
            auto [x, y] = open.back();
            open.pop_back();
            // Only the four side neighbours connect. Cells that meet at a corner stay in separate
            // networks unless other cells link them.
            for (auto next : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1},
                              std::pair{x, y - 1}})
                if (cells.count(next) && !component.count(next)) {
                    component[next] = components;
                    open.push_back(next);
                }
        }
        ++components;
    }
    // Cities and road networks as one graph: a city touches every network with a
    // piece at its edge (stubs lie on it, arriving roads end one step beyond).
    const auto& cities = MapController::statics.TempSitiesList;
    const int n = static_cast<int>(cities.size());
    // Nodes 0 to n - 1 are cities and the networks follow. With 40 cities, network 3 is node 43.
    std::vector<int> parent(n + components);
    std::iota(parent.begin(), parent.end(), 0);
    // Follows parents to the root and shortens the path on the way by pointing each visited node
    // at its grandparent.
    auto find = [&](int a) {
        while (parent[a] != a)
            a = parent[a] = parent[parent[a]];
        return a;
    };
    // A city near two networks merges them, which is how a route may pass through a city. Each
    // piece's cell was numbered by the flood fill, so the component lookup adds no new entry.
    for (int i = 0; i < n; ++i)
        for (Vec2 p : roads)
            if (Vec2::Distance(p, cities[i].position) <= Radius(cities[i].citySizeToSave) + 2.01f)
                parent[find(i)] = find(n + component[Cell(p)]);
    // Relies on list order: the first entries are the starting cities, and those after them are
    // the ones to check.
    const int starting = MapController::statics.StartedLocationsCountUnModified;
    for (int i = starting; i < n; ++i) {
        bool reached = false;
        for (int s = 0; s < starting && !reached; ++s)
            reached = find(i) == find(s);
        EXPECT_TRUE(reached) << "city " << i << " at " << cities[i].position.x << ", "
                             << cities[i].position.y;
    }
}

TEST_F(WorldGenerationTest, ThePlayerStartsInsideABuildingOfTheTown) {
    Generate(24, 0);
    ASSERT_TRUE(map->player);
    const Vec2 at = map->player->transform.position();
    const Building* home = nullptr;
    // Finds the building by its spawn point, with a small tolerance for float positions.
    // References that are empty are skipped.
    for (auto& b : map->AllBuildings)
        if (b)
            for (auto& point : b->SpawnPoints)
                if (point && Vec2::Distance(point->transform.position(), at) < 1e-3f)
                    home = b.Get();
    ASSERT_NE(home, nullptr);
    // The player begins indoors, so the home must show its inside objects and hide its outside
    // ones.
    EXPECT_TRUE(home->insideVisible());
    EXPECT_TRUE(home->InsideObjects->activeSelf());
    EXPECT_FALSE(home->OutsideObjects->activeSelf());
    // The road components are gone; the pieces remain.
    EXPECT_TRUE(MapController::statics.RoadList.empty());
    EXPECT_EQ(scene->FindObjectsOfType<Road>().size(), 0u);
    EXPECT_GT(map->roadPieceCount(), 0);
}

TEST_F(WorldGenerationTest, ASavedCityListReplaysTheSameCitiesAndRoadLengths) {
    Generate(25, 1);
    // Copies, not references: the scene is unloaded and the statics are reset before these values
    // are used again.
    const std::vector<CityData> saved = MapController::statics.SitiesToSaveList;
    const std::vector<Vec2i> trees = map->MapLoadedTreeChunksPos;
    const MapStatics before = MapController::statics;
    engine.scenes().UnloadAll();

    // A restored game: the saved map size, counts and cities; the trees from the save.
    ResetGameStatics();
    // The counts are restored from the UnModified fields, not from the fields of the same name.
    MapController::statics.MapLength = before.MapLength;
    MapController::statics.StartedLocationsCount = before.StartedLocationsCountUnModified;
    MapController::statics.ProceduralLocationsCount = before.ProceduralLocationsCountUnModified;
    MapController::statics.SitiesToSaveList = saved;
    // Set before the scene is loaded and generation starts, so both run as a restored game.
    GameController::statics.NeedToLoadGame = true;
    engine.scenes().Register(0, "World", [this](Scene& s, SceneSteps&) {
        WorldSceneOptions options;
        options.content = content.get();
        BuildWorldScene(s, options);
    });
    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    // The pointers from the first world are stale after the unload and must be taken again before
    // use.
    scene = engine.activeScene();
    map = MapController::instance;
    // The tree list has to be in place before generation starts on the next line.
    map->MapLoadedTreeChunksPos = trees;
    StartWorldGeneration(*map);
    // The starting cities are back at once, each road stub with its saved length.
    for (auto& ref : map->AllLocations) {
        const Vec2 at = ref->transform().position();
        // Exact float equality is intended: a replayed city takes its saved position unchanged.
        auto city = std::find_if(saved.begin(), saved.end(),
                                 [&](const CityData& c) { return c.position == at; });
        ASSERT_NE(city, saved.end());
        // Equal sizes keep k within both lists in the loop below.
        ASSERT_EQ(ref->dirSpawners.size(), city->SpawnersSaveList.size());
        for (std::size_t k = 0; k < ref->dirSpawners.size(); ++k)
            EXPECT_EQ(ref->dirSpawners[k]->road->randLength, city->SpawnersSaveList[k]);
    }
    ASSERT_TRUE(RunUntilEntered());

    const auto& replayed = MapController::statics.TempSitiesList;
    ASSERT_EQ(replayed.size(), saved.size());
    // Compared by index, so the replay must also keep the saved order.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(replayed[i].position, saved[i].position);
        EXPECT_EQ(replayed[i].index, saved[i].index);
        EXPECT_EQ(replayed[i].SpawnersSaveList, saved[i].SpawnersSaveList);
    }
    std::set<std::pair<float, float>> placed;
    for (auto& ref : map->AllLocations)
        placed.insert({ref->transform().position().x, ref->transform().position().y});
    for (const CityData& c : saved)
        EXPECT_EQ(placed.count({c.position.x, c.position.y}), 1u);
    // Failed tree attempts left (0, 0) in the list; only real trees come back.
    const auto real = std::count_if(trees.begin(), trees.end(), [](Vec2i t) {
        return !(t == Vec2i{0, 0});
    });
    EXPECT_EQ(map->treeCount(), real);
    // Shows that the saved list held at least one failed attempt, so the count above really tests
    // the filtering.
    EXPECT_LT(real, static_cast<long>(trees.size()));
    // A restored game creates no buildings from slots (the save restores them).
    EXPECT_TRUE(map->BuildingsForSave.empty());
}

}  // namespace
}  // namespace dw::test
