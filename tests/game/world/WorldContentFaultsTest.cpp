// Damaged world content: each fault is refused with its file and key, nothing
// goes on to use the broken entry (the loader used to divide by an empty tile
// list and stop on a number beyond a double), and no content with an error is
// handed out to grow a world from.
#include <string>
#include <vector>

#include "game/world/WorldTestSupport.h"
#include "support/ContentErrorsText.h"

namespace dw::test {
namespace {

/// Every file of the sources, for edits by name.
std::vector<ContentFile*> Files(WorldSources& s) {
    // The result points into s itself, so it is valid only while s lives and its lists are not
    // resized. The order depends only on s, so an index picks the same file in every fresh
    // TinyWorld. The loot file is not among them.
    std::vector<ContentFile*> files = {&s.manifest, &s.legend, &s.objects, &s.roads, &s.trees};
    for (auto* list : {&s.buildings, &s.locations, &s.prefabs})
        for (ContentFile& f : *list)
            files.push_back(&f);
    return files;
}

// This is the baseline for the damage tests below: they mean something only if the undamaged world
// gives a result and no errors.
TEST(WorldContentFaultsTest, TheTinyWorldLoadsCleanly) {
    ContentErrors errors;
    WorldSources s = TinyWorld();
    EXPECT_NE(LoadWorldContent(s, nullptr, errors), nullptr);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST(WorldContentFaultsTest, ANumberBeyondADoubleInAnyFileIsALocatedError) {
    // The count comes from a throwaway world. Each pass below then builds its own, so that exactly
    // one file is damaged at a time.
    const std::size_t count = [] {
        WorldSources s = TinyWorld();
        return Files(s).size();
    }();
    for (std::size_t i = 0; i < count; ++i) {
        WorldSources s = TinyWorld();
        ContentFile& file = *Files(s)[i];
        // The first opening brace is swapped for one that is followed by an extra member, so {"a":
        // 1} becomes {"huge": 1e400, "a": 1}. The syntax stays valid, and only the number is at
        // fault, as a double ends near 1.8e308. In a file whose outermost value is an array, the
        // member lands in the first object inside it.
        file.text.replace(file.text.find('{'), 1, R"({"huge": 1e400, )");
        ContentErrors errors;
        EXPECT_EQ(LoadWorldContent(s, nullptr, errors), nullptr) << file.name;
        ASSERT_FALSE(errors.empty()) << file.name;
        // The damaged file must be named first. Errors that follow from its loss may come after,
        // but must not hide the cause.
        EXPECT_EQ(errors.front().file, file.name) << Joined(errors);
    }
}

// One edit of the tiny world and the error it must give.
struct DamagedWorld {
    const char* name;
    const char* file;
    // This text must occur in the file, and only its first occurrence is replaced.
    const char* from;
    const char* to;
    const char* located;  // "key path: message" (or part of it) expected in the error
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const DamagedWorld& c, std::ostream* os) {
    *os << c.name;
}

class DamagedWorldTest : public ::testing::TestWithParam<DamagedWorld> {};

TEST_P(DamagedWorldTest, IsRefusedAtItsFileAndKey) {
    const DamagedWorld& c = GetParam();
    WorldSources s = TinyWorld();
    // Guards against a row that names a file which does not exist in the tiny world. Without it
    // such a row would fail later, with a misleading message about the loader.
    bool edited = false;
    for (ContentFile* f : Files(s))
        if (f->name == c.file) {
            const auto at = f->text.find(c.from);
            // The edit must find its text, because replace would throw on npos.
            ASSERT_NE(at, std::string::npos) << c.from;
            f->text.replace(at, std::string(c.from).size(), c.to);
            edited = true;
        }
    ASSERT_TRUE(edited) << c.file;
    ContentErrors errors;
    // Would stop the process (a division by zero, a bad index) if a broken
    // entry were used.
    EXPECT_EQ(LoadWorldContent(s, nullptr, errors), nullptr);
    // All errors are searched, not just the first, since one fault can lead to others.
    const std::string all = Joined(errors);
    EXPECT_NE(all.find(std::string(c.file) + ": "), std::string::npos) << all;
    EXPECT_NE(all.find(c.located), std::string::npos) << c.located << "\n" << all;
}

// The hub's own legend overrides '.', which fills most of its ground grid.
constexpr const char* kHubFaces = R"("faces": "None",)";

// Most edits put their anchor text back with something added, so the rest of the file stays valid
// and a single fault is left. In a path such as legend.ground...tiles the middle dot is the legend
// character itself, between two separators. Paths into prefabs are written with slashes or with
// brackets, and count from zero: a component appended after WorldObject gets index 3 there.
// Chances are tried on both sides of their range, at -5 and at 20000 against 0..10000.
const DamagedWorld kDamagedWorlds[] = {
    {"EmptyGroundTiles", "hub.json", kHubFaces,
     R"("faces": "None", "legend": {"ground": {".": {"tiles": []}}},)",
     "legend.ground...tiles: needs 1 to 64 sprites"},
    {"GroundTileNotAString", "hub.json", kHubFaces,
     R"("faces": "None", "legend": {"ground": {".": {"tiles": [7]}}},)",
     "legend.ground...tiles[0]: expected a string"},
    {"SharedGroundTilesEmpty", "legend.json", R"(":": {"tiles": ["pavement_0"]})",
     R"(":": {"tiles": []})", "ground.:.tiles: needs 1 to 64 sprites"},
    {"DuplicateRoadPieceName", "roads.json", R"({"name": "v",)", R"({"name": "h",)",
     "piece \"h\": name: defined twice"},
    {"DuplicateKey", "data/prefabs/world/tiny.json", R"("sprite": "bench"})",
     R"("sprite": "bench", "sprite": "bench"})", "[0].components[0].sprite: duplicate key"},
    {"ObjectListedTwice", "objects.json", R"(["bench"])", R"(["bench", "bench"])",
     "object \"bench\": listed twice"},
    {"ObjectWithoutPrefab", "objects.json", R"(["bench"])", R"(["bench", "stool"])",
     "object \"stool\": no world-object prefab is called \"stool\""},
    {"NegativeSpawnChance", "legend.json", R"("b": {"object": "bench"})",
     R"("b": {"object": "bench"}, "z": {"spawner": "zombie", "zombies": ["walker"], "chance": -5})",
     "layout.z.chance: number out of range 0..10000"},
    {"SpawnChanceAboveCertain", "legend.json", R"("b": {"object": "bench"})",
     R"("b": {"object": "bench"}, "z": {"spawner": "zombie", "zombies": ["walker"], "chance": 20000})",
     "layout.z.chance: number out of range 0..10000"},
    {"ZombieSpawnerWithoutKinds", "legend.json", R"("b": {"object": "bench"})",
     R"("b": {"object": "bench"}, "z": {"spawner": "zombie", "zombies": []})",
     "layout.z.zombies: a zombie spawner needs at least one zombie kind"},
    {"LootSpawnerWithoutObjects", "legend.json", R"("b": {"object": "bench"})",
     R"("b": {"object": "bench"}, "$": {"spawner": "loot", "objects": []})",
     "layout.$.objects: a loot spawner needs at least one object"},
    {"RoadSpawnerTwice", "roads.json", R"("spawners": ["Left", "Right"])",
     R"("spawners": ["Left", "Left"])", "spawners[1]: \"Left\" is listed twice"},
    {"RotationOffTheGrid", "roads.json", R"("rotation": 90, "spawners": ["Left")",
     R"("rotation": 45, "spawners": ["Left")", "rotation: must be a multiple of 90"},
    {"RotationHuge", "roads.json", R"("rotation": 90, "spawners": ["Left")",
     R"("rotation": 2147483647, "spawners": ["Left")", "rotation: number out of range"},
    {"NegativeTreeScale", "trees.json", R"("scale": 2)", R"("scale": -2)",
     "parts[0].scale: number out of range"},
    {"TreePartFarAway", "trees.json", R"("at": [0.5, 0])", R"("at": [50, 0])",
     "parts[0].at: an offset within 4 units"},
    {"TreeWithoutParts", "trees.json", R"({"name": "t0", "parts": [{"sprite": "tree_oak_0"}]})",
     R"({"name": "t0", "parts": []})", "tree \"t0\": a tree needs a name and at least one part"},
    {"ObjectScaleZero", "data/prefabs/world/tiny.json", R"("layer": "WorldObjects",)",
     R"("layer": "WorldObjects", "scale": [0, 0],)", "/0/scale: each factor 0.01 to 100"},
    {"ObjectOrderHuge", "data/prefabs/world/tiny.json", R"("sprite": "bench"})",
     R"("sprite": "bench", "sortingOrder": 100000})",
     "/0/components/0/sortingOrder: number out of range"},
    {"LightRadiusNegative", "data/prefabs/world/tiny.json", R"({"type": "WorldObject"})",
     R"({"type": "WorldObject"}, {"type": "Light2D", "outerRadius": -1})",
     "/0/components/3/outerRadius: number out of range"},
    {"LightColourGarbage", "data/prefabs/world/tiny.json", R"({"type": "WorldObject"})",
     R"({"type": "WorldObject"}, {"type": "Light2D", "color": "#zzzzzz"})",
     "/0/components/3/color: expected a colour"},
    {"ContainerWithoutLoot", "data/prefabs/world/tiny.json", R"({"type": "WorldObject"})",
     R"({"type": "WorldObject"}, {"type": "Looting", "loot": "junk"})",
     "/0/components/3/loot: no loot pool \"junk\" in loot.json"},
    {"BuildingTierBeyondThree", "hut.json", R"("kind": "shed",)",
     R"("kind": "shed", "BuildingTier": 7,)", "BuildingTier: number out of range 1..3"},
    {"UnknownCitySize", "stop.json", R"("citySize": "Small")", R"("citySize": "Tiny")",
     "citySize: unknown value \"Tiny\""},
    {"MisspeltManifestKey", "world.json", R"("crossroads":)", R"("crosroads":)",
     "crosroads: unknown key"},
    {"UnknownParkedVehicle", "world.json", R"("trees": ["t0", "t1", "t2"])",
     R"("trees": ["t0", "t1", "t2"], "lightVehicles": ["tank"])",
     "lightVehicles: unknown \"tank\""},
    {"AirDropCrateNotAContainer", "world.json", R"("trees": ["t0", "t1", "t2"])",
     R"("trees": ["t0", "t1", "t2"], "airDropCrate": "bench")",
     "airDropCrate: \"bench\" is not a container"},
    {"EmptyGroundName", "world.json", R"("GrassDefault": "grass_0")", R"("GrassDefault": "")",
     "grounds.GrassDefault: must not be empty"},
};

// Each row's name becomes part of its test's name, so names must be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(WorldContent, DamagedWorldTest, ::testing::ValuesIn(kDamagedWorlds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorldContentFaultsTest, VehicleMarkersNeedNoParkedObjects) {
    // The markers make vehicles of the game's kinds; a world lists parked
    // objects only as a fallback, and may leave the list out or empty.
    auto withMarker = [](const char* vehicles) {
        WorldSources s = TinyWorld();
        const std::string bench = R"("b": {"object": "bench"})";
        // The bench entry of the legend becomes a vehicle marker, so every layout that uses the
        // character b now asks for a vehicle.
        s.legend.text.replace(s.legend.text.find(bench), bench.size(),
                              R"("b": {"spawner": "vehicle", "facing": "Top"})");
        // A null pointer leaves the key out altogether. Otherwise the manifest's last closing
        // brace is replaced by a comma, the new member and a brace, which works because the
        // manifest already has members.
        if (vehicles)
            s.manifest.text.replace(s.manifest.text.rfind('}'), 1,
                                    std::string(", \"lightVehicles\": ") + vehicles + "}");
        return s;
    };
    // The cast gives all three elements one type. A bare nullptr beside string literals would
    // leave the list's type impossible to deduce.
    for (const char* vehicles : {static_cast<const char*>(nullptr), "[]", R"(["bench"])"}) {
        ContentErrors errors;
        // The absent case is printed as a word, because a null char pointer must not be streamed.
        EXPECT_NE(LoadWorldContent(withMarker(vehicles), nullptr, errors), nullptr)
            << (vehicles ? vehicles : "absent");
        EXPECT_TRUE(errors.empty()) << Joined(errors);
    }
}

TEST(WorldContentFaultsTest, AnEmptyLootPoolIsRefused) {
    WorldSources s = TinyWorld();
    // Two ways for a pool to be empty: no members at all, and a category list with nothing in it.
    // Both must be reported in the same run, so the check cannot stop at the first bad pool.
    s.loot = ContentFile{"loot.json", R"({"pools": {"junk": {}, "none": {"categories": []}}})"};
    ContentErrors errors;
    EXPECT_EQ(LoadWorldContent(s, nullptr, errors), nullptr);
    const std::string all = Joined(errors);
    EXPECT_NE(all.find("loot.json: pool \"junk\": a pool needs categories or items"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("loot.json: pool \"none\": a pool needs categories or items"),
              std::string::npos)
        << all;
}

TEST(WorldContentFaultsTest, AMissingFileIsReportedOnceAndNothingIsHandedOut) {
    // The tiny world is copied into an in-memory folder so that the overload which reads files by
    // path can be tested without a disk.
    MemoryContentSource source;
    WorldSources tiny = TinyWorld();
    // The legend is left out of this list on purpose; it is the file that will be missing.
    for (const ContentFile* f : {&tiny.manifest, &tiny.objects, &tiny.roads, &tiny.trees})
        source.Add("world/" + f->name, f->text);
    for (const ContentFile& f : tiny.buildings)
        source.Add("world/buildings/" + f.name, f.text);
    for (const ContentFile& f : tiny.locations)
        source.Add("world/locations/" + f.name, f.text);
    // Prefab names carry a whole path, so only the part after the last slash is kept:
    // data/prefabs/world/tiny.json is stored as prefabs/world/tiny.json.
    for (const ContentFile& f : tiny.prefabs)
        source.Add("prefabs/world/" + f.name.substr(f.name.rfind('/') + 1), f.text);
    ContentErrors errors;
    EXPECT_EQ(LoadWorldContent(source, "world", nullptr, errors), nullptr);
    const std::string all = Joined(errors);
    // Files are added without the data/ prefix, yet errors name them with it.
    EXPECT_NE(all.find("data/world/legend.json: cannot be read"), std::string::npos) << all;
    // A file that could not be read must not go on to the parser as empty text, or the same cause
    // would be reported twice.
    EXPECT_EQ(all.find("legend.json: not valid JSON"), std::string::npos) << all;
    // The rest of the folder is still checked: the hut's plan has no legend to be read by.
    EXPECT_NE(all.find("data/world/buildings/hut.json"), std::string::npos) << all;
}

}  // namespace
}  // namespace dw::test
