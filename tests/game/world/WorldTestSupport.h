#pragma once
// Test support for world generation: a small world content held in memory (two
// locations of radius 8, a 1x1 and a 3x3 building, the road pieces, three
// trees and a bench), the authored content of data/, and a fixture whose scene is the
// world scene, with helpers to grow and enter the world (the game's own).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/items/ItemCatalogue.h"
#include "game/world/MapController.h"
#include "game/world/WorldContentLoader.h"
#include "game/world/WorldGenRun.h"
#include "game/world/WorldScene.h"

namespace dw::test {

/// A small world. Locations: "hub" (starting city, exits on all four sides, a 1x1
/// slot) and "stop" (reached by a road heading Top, one exit at the top, a 3x3 slot).
inline WorldSources TinyWorld() {
    WorldSources s;
    s.manifest = {"world.json", R"({
        "grounds": {"GrassDefault": "grass_0", "SandGrass": "sand_0", "SnowGrass": "snow_0"},
        "StartedLocations": ["hub"],
        "TopLocations": ["stop"], "RightLocations": ["stop"], "BottomLocations": ["stop"], "LeftLocations": ["stop"],
        "buildings": ["hut", "hall"],
        "horizontalRoads": ["h"], "verticalRoads": ["v"], "crossroads": ["x"],
        "topRoadsFin": ["et"], "rightRoadsFin": ["er"], "bottomRoadsFin": ["eb"], "leftRoadsFin": ["el"],
        "trees": ["t0", "t1", "t2"]})"};
    s.legend = {"legend.json", R"({
        "ground": {"r": {"road": true}, "*": {"entry": true}, ":": {"tiles": ["pavement_0"]},
                   "^": {"exit": "Top"}, ">": {"exit": "Right"}, "v": {"exit": "Bottom"}, "<": {"exit": "Left"}},
        "layout": {"b": {"object": "bench"}},
        "building": {"-": {"wall": true}, "|": {"wall": true}, "+": {"nothing": true}, "D": {"door": "wood"},
                     ".": {"floor": "default"}, "P": {"spawnPoint": true}, "c": {"object": "bench"}}})"};
    s.objects = {"objects.json", R"({"objects": ["bench"]})"};
    s.prefabs = {{"data/prefabs/world/tiny.json", R"([
        {"name": "bench", "layer": "WorldObjects", "components": [
            {"type": "SpriteRenderer", "sprite": "bench"},
            {"type": "BoxCollider2D", "sprite": "bench", "spriteShare": [0.9, 0.6]},
            {"type": "WorldObject"}]}])"}};
    s.roads = {"roads.json", R"({"pieces": [
        {"name": "h", "tag": "RoadHorizontal", "sprite": "road_straight", "rotation": 90, "spawners": ["Left", "Right"]},
        {"name": "v", "tag": "RoadVertical", "sprite": "road_straight", "spawners": ["Top", "Bottom"]},
        {"name": "x", "tag": "RoadCross", "sprite": "road_cross", "directionToSpawn": "Finish",
         "spawners": ["Top", "Right", "Bottom", "Left"]},
        {"name": "et", "tag": "RoadEnd", "sprite": "road_end"},
        {"name": "er", "tag": "RoadEnd", "sprite": "road_end", "rotation": 270},
        {"name": "eb", "tag": "RoadEnd", "sprite": "road_end", "rotation": 180},
        {"name": "el", "tag": "RoadEnd", "sprite": "road_end", "rotation": 90}]})"};
    s.trees = {"trees.json", R"({"trees": [{"name": "t0", "parts": [{"sprite": "tree_oak_0"}]},
        {"name": "t1", "parts": [{"sprite": "tree_pine_0"}]},
        {"name": "t2", "parts": [{"sprite": "tree_birch_0", "at": [0.5, 0], "scale": 2}]}]})"};
    s.buildings = {
        {"hut.json", R"({"name": "hut", "kind": "shed", "plan": [
            "+-------+",
            "|.......|",
            "|.......|",
            "|...P...|",
            "|.......|",
            "|.......|",
            "|.......|",
            "|.c.....|",
            "+--D----+"]})"},
        {"hall.json", R"({"name": "hall", "kind": "hall", "plan": [
            "+-----------------------+",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "|.......................|",
            "+-----------D-----------+"]})"},
    };
    s.locations = {
        {"hub.json", R"({"name": "hub", "citySize": "Small", "faces": "None",
            "ground": ["....^....", "....r....", "....r....", "....r....", "<rrrrrrr>",
                       "....r....", "....r....", "....r....", "....v...."],
            "layout": [".........", ".........", "..A......", ".........", ".........",
                       ".........", "......b..", ".........", "........."]})"},
        {"stop.json", R"({"name": "stop", "citySize": "Small", "faces": "Top",
            "ground": ["....^....", "....r....", "....r....", "....r....", "....r....",
                       "....r....", "....r....", "....r....", "....*...."],
            "layout": [".........", ".........", ".AAA.....", ".AAA.....", ".AAA.....",
                       ".........", ".........", ".........", "........."]})"},
    };
    return s;
}

/// The tiny world with the world-object kinds of `prefabJson` (a prefab file of
/// data/prefabs/world) listed after the bench, in the order of `names`.
inline WorldSources TinyWorldWithKinds(const std::string& prefabJson,
                                       const std::vector<std::string>& names) {
    WorldSources s = TinyWorld();
    s.prefabs.push_back({"data/prefabs/world/kinds.json", prefabJson});
    std::string listed;
    for (const std::string& name : names)
        listed += ", \"" + name + "\"";
    const std::string bench = R"("bench")";
    s.objects.text.replace(s.objects.text.find(bench), bench.size(), bench + listed);
    return s;
}

/// The authored content of the source tree (items and data/world), loaded the
/// way every run of the game loads it.
inline WorldGenContent AuthoredContent() {
    Log log;
    return LoadWorldGenContent(DUSTWARD_SOURCE_DIR "/data", log);
}

/// An engine whose active scene is the world scene of `content`, with fresh statics.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetGameStatics(); }
    void TearDown() override {
        engine.scenes().UnloadAll();
        GameController::instance = nullptr;
        ResetGameStatics();
    }

    /// Loads `sources` (they must load without errors) and builds the scene.
    void Build(const WorldSources& sources) {
        ContentErrors errors;
        content = LoadWorldContent(sources, nullptr, errors);
        for (const ContentError& e : errors)
            ADD_FAILURE() << e.ToString();
        BuildScene();
    }
    void BuildScene() {
        map = LoadWorldScene(engine, *content);
        scene = engine.activeScene();
        ASSERT_NE(map, nullptr);
    }
    /// Takes the authored content (see AuthoredContent); its problems go to `errors`.
    void LoadAuthoredWorld(ContentErrors& errors) {
        authored = AuthoredContent();
        errors = authored.errors;
        content = std::move(authored.world);
    }
    /// Grows and enters a world of the authored content for `seed` and the world size.
    void GenerateAuthoredWorld(std::uint64_t seed, int worldSize) {
        engine.random().Seed(seed);
        ContentErrors errors;
        LoadAuthoredWorld(errors);
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        BuildScene();
        ApplyWorldSize(worldSize);
        StartWorldGeneration(*map);
        ASSERT_TRUE(RunUntilEntered());
    }
    /// Frames of 1/60 s until the world has been entered (and one more for its
    /// destruction pass); false when it is not entered within `maxFrames`.
    bool RunUntilEntered(int maxFrames = 20000) {
        dw::RunUntilEntered(engine, *map, maxFrames);
        return map->AlreadyInit;
    }
    int LogCount(const std::string& fragment) {
        int n = 0;
        for (const LogMessage& m : engine.log().Messages())
            n += m.text.find(fragment) != std::string::npos;
        return n;
    }

    Engine engine;
    /// The items of the authored content outlive the world content that points at them.
    WorldGenContent authored;
    std::unique_ptr<WorldContent> content;
    Scene* scene = nullptr;
    MapController* map = nullptr;
};

}  // namespace dw::test
