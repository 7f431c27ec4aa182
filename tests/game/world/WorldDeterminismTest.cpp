// The golden world: a largest world of the authored content for one fixed seed,
// described canonically and hashed. The expected hashes are written below, so any
// change to generation shows here, wanted or not. When a change is wanted, the
// failure prints the new table to paste in; to see what changed element by
// element, run the test with DUSTWARD_WORLD_LISTING=1 before and after the change
// and diff the two listings.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/world/Building.h"
#include "game/world/Location.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldTestSupport.h"

namespace dw::test {
namespace {

/// FNV-1a, 64 bit: simple, and the same on every compiler and platform.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 0xcbf29ce484222325ull) {
    for (unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

/// Thousandths as a whole number: printed float digits differ between standard
/// libraries, the rounded value does not.
long long Milli(float v) {
    return std::llround(static_cast<double>(v) * 1000.0);
}

std::string At(Vec2 p) {
    return fmt::format("{} {}", Milli(p.x), Milli(p.y));
}

bool IsRoadTag(const std::string& tag) {
    return tag == "RoadHorizontal" || tag == "RoadVertical" || tag == "RoadCross" ||
           tag == "RoadEnd";
}

/// The world as sorted lines per kind of element. Generation order is not part of
/// the world: it changes with harmless refactors, so every kind is sorted.
using WorldListing = std::map<std::string, std::vector<std::string>>;

struct KindHash {
    std::string kind;
    std::size_t count;
    std::uint64_t hash;
};

std::vector<KindHash> Hashes(const WorldListing& world) {
    std::vector<KindHash> out;
    for (const auto& [kind, lines] : world) {
        std::uint64_t hash = Fnv1a(kind);
        for (const std::string& line : lines)
            hash = Fnv1a(line + "\n", hash);
        out.push_back({kind, lines.size(), hash});
    }
    return out;
}

/// The whole world's hash: its kinds' counts and hashes, hashed in turn.
std::uint64_t WorldHash(const std::vector<KindHash>& kinds) {
    std::uint64_t hash = Fnv1a("world");
    for (const KindHash& k : kinds)
        hash = Fnv1a(fmt::format("{} {} {:016x}\n", k.kind, k.count, k.hash), hash);
    return hash;
}

/// What changed, kind by kind, and the table to paste in when the change is wanted.
std::string DiffHint(const std::vector<KindHash>& expected, const std::vector<KindHash>& actual) {
    std::map<std::string, KindHash> before, after;
    for (const KindHash& k : expected)
        before.emplace(k.kind, k);
    for (const KindHash& k : actual)
        after.emplace(k.kind, k);
    std::string text = "The generated world differs from the golden one:\n";
    for (const auto& [kind, b] : before) {
        auto a = after.find(kind);
        if (a == after.end())
            text += fmt::format("  {}: {} expected, none generated\n", kind, b.count);
        else if (a->second.count != b.count || a->second.hash != b.hash)
            text += fmt::format("  {}: {} expected, {} generated{}\n", kind, b.count,
                                a->second.count, a->second.hash == b.hash ? "" : ", not the same");
    }
    for (const auto& [kind, a] : after)
        if (!before.count(kind))
            text += fmt::format("  {}: {} generated, none expected\n", kind, a.count);
    text += "If the change is wanted, the new golden table is:\n";
    for (const KindHash& k : actual)
        text += fmt::format("    {{\"{}\", {}, 0x{:016x}}},\n", k.kind, k.count, k.hash);
    return text;
}

class WorldDeterminismTest : public WorldFixture {
protected:
    void Generate(std::uint64_t seed, int worldSize) { GenerateAuthoredWorld(seed, worldSize); }

    WorldListing Describe() {
        WorldListing world;
        for (const CityData& city : MapController::statics.TempSitiesList)
            world["city"].push_back(fmt::format("{} index {} size {} roads {}", At(city.position),
                                                city.index, static_cast<int>(city.citySizeToSave),
                                                fmt::join(city.SpawnersSaveList, ",")));
        for (const ObjectRef<Location>& location : map->AllLocations)
            if (location && location->source)
                world["location"].push_back(fmt::format("{} {}", location->source->name,
                                                        At(location->transform().position())));
        for (const ObjectRef<Building>& building : map->AllBuildings)
            if (building && building->source)
                world["building"].push_back(fmt::format("{} {} turned {}", building->source->name,
                                                        At(building->transform().position()),
                                                        Milli(building->transform().rotation())));
        for (const ObjectRef<GameObject>* ground :
             {&map->GrassDefault, &map->SandGrass, &map->SnowGrass})
            if (*ground) world["ground"].push_back((*ground)->name);
        for (const TreeTemplate* tree : map->trees)
            treeNames_.push_back(tree->name);
        for (GameObject* root : scene->RootObjects())
            if (root->name == "Map") Collect(*root, world);
        if (map->player) world["player"].push_back(At(map->player->transform.position()));
        for (auto& [kind, lines] : world)
            std::sort(lines.begin(), lines.end());
        return world;
    }

private:
    void Collect(GameObject& go, WorldListing& world) {
        if (IsRoadTag(go.tag))
            world["road"].push_back(fmt::format("{} {} {} turned {}", go.tag, go.name,
                                                At(go.transform.position()),
                                                Milli(go.transform.rotation())));
        else if (std::find(treeNames_.begin(), treeNames_.end(), go.name) != treeNames_.end())
            world["tree"].push_back(fmt::format("{} {}", go.name, At(go.transform.position())));
        for (GameObject* child : go.children())
            Collect(*child, world);
    }

    std::vector<std::string> treeNames_;
};

TEST_F(WorldDeterminismTest, ALargestWorldOfAFixedSeedIsTheGoldenOne) {
    const std::vector<KindHash> golden = {
        {"building", 295, 0xf18cad45cb99e7be}, {"city", 39, 0x7d94fb9849905cc6},
        {"ground", 1, 0xf68b5f93534cb871},     {"location", 39, 0x367df68b2efcdc24},
        {"player", 1, 0xac2c9a3eaa59a463},     {"road", 2543, 0xc0b3fcb88f541c72},
        {"tree", 6888, 0x0889b41d6fe9d60d},
    };

    Generate(20260101, 2);
    const WorldListing world = Describe();
    if (std::getenv("DUSTWARD_WORLD_LISTING"))
        for (const auto& [kind, lines] : world)
            for (const std::string& line : lines)
                std::cout << kind << ": " << line << "\n";
    const std::vector<KindHash> actual = Hashes(world);
    EXPECT_EQ(WorldHash(actual), WorldHash(golden)) << DiffHint(golden, actual);
}

}  // namespace
}  // namespace dw::test
