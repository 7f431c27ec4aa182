// The world-object and vehicle markers' rolls: what is made, where it hangs,
// what the save records, and which markers stay quiet in a restored game.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../support/SceneFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/items/Item.h"
#include "game/world/Road.h"
#include "game/world/SpawnerMarkers.h"
#include "game/world/SpawnerRolls.h"
#include "game/world/WorldObject.h"

namespace dw::test {
namespace {

// Lays spawner markers in a scene, runs one roll over them and compares what was made with the
// counts, the save records and the place each object hangs. The roll finds its markers by itself,
// so a test passes the scene and not the markers. Chances sit at their extremes, which keeps
// results independent of the random draws. Marker removal is looked for after a frame, and tests
// that roll repeatedly run one between rolls so that old markers do not take part again.
class SpawnerRollsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        container = Make("MapContainer");
        item.ID = "0123456789abcdef0123456789abcdef";
        // The prefab's lambda keeps this pointer and uses it each time a crate is made, so the
        // item must live as long as the prefab is in use.
        const PlaceableItem* placeable = &item;
        crate = Prefab("crate", [placeable](GameObject& root) {
            root.AddComponent<WorldObject>()->SetItem(placeable);
        });
        // The two kinds differ only by tag, which is how Tagged tells later from which list a
        // vehicle was drawn.
        light = Prefab("light", [](GameObject& root) { root.tag = "Light"; });
        heavy = Prefab("heavy", [](GameObject& root) { root.tag = "Heavy"; });
    }
    // The chance runs up to 10000, which stands for certain. With a parent, the position is
    // relative to it.
    ObjectGeneration* ObjectMarker(Vec2 at, std::int16_t chance, bool save, SpawnerType type,
                                   GameObject* parent = nullptr) {
        auto* m = Make("Spawner", at, parent)->AddComponent<ObjectGeneration>();
        m->ObjectsToSpawn = {&crate};
        m->chance = chance;
        m->UseSaveSystem = save;
        m->SpawnerType = type;
        return m;
    }
    // Vehicle markers share the one spot (3, 4), so the tests tell vehicles apart by tag, count or
    // order and not by place.
    VehicleSpawner* VehicleMarker(std::int16_t chance, bool allowHeavy, Vec2 facing) {
        auto* m = Make("Spawner", {3, 4})->AddComponent<VehicleSpawner>();
        m->chance = chance;
        m->CanSpawnHeavyVehicles = allowHeavy;
        m->VehicleCarSpawnDirection = facing;
        return m;
    }
    int Tagged(const char* tag) { return static_cast<int>(scene->FindAllWithTag(tag).size()); }

    GameObject* container = nullptr;
    PlaceableItem item;
    Prefab crate, light, heavy;
    std::vector<GeneratedObjectToSave> saved;
    SpawnerRollCounts counts;
};

TEST_F(SpawnerRollsTest, ObjectMarkersRollTheirChanceAndOnlyRecordedOnesWaitForANewGame) {
    // Each case has one marker and expects zero or one object. Chance 10000 must hit and chance 0
    // must miss, whatever the generator yields. In a restored game the unrecorded marker still
    // makes its object, while the recorded one makes none, because its object would come from the
    // save.
    struct Case {
        bool newGame;
        bool save;
        std::int16_t chance;
        int made;
    };
    for (const Case c :
         {Case{true, false, 10000, 1}, Case{true, true, 10000, 1}, Case{false, false, 10000, 1},
          Case{false, true, 10000, 0}, Case{true, false, 0, 0}}) {
        // Both are handed to the roll by reference, so they are emptied to keep one case's results
        // out of the next.
        saved.clear();
        counts = {};
        ObjectMarker({5, -2}, c.chance, c.save, SpawnerType::Default);
        RollObjectSpawners(*scene, engine.random(), c.newGame, container, saved, counts);
        EXPECT_EQ(counts.objects, c.made) << c.newGame << c.save << c.chance;
        // A record needs both conditions: a marker that uses the save system and an object really
        // made.
        EXPECT_EQ(saved.size(), c.save && c.made ? 1u : 0u);
        // Clearing the container and running a frame gives the next case an empty map to start
        // from.
        for (GameObject* child : container->children())
            scene->Destroy(child);
        engine.Frame(0.0f);
    }
}

TEST_F(SpawnerRollsTest, ARecordedObjectKeepsItsItemAndPlaceAndTheMarkerGoes) {
    ObjectMarker({5, -2}, 10000, true, SpawnerType::Default);
    RollObjectSpawners(*scene, engine.random(), true, container, saved, counts);
    engine.Frame(0.0f);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].ID, item.ID);
    EXPECT_EQ(saved[0].Pos, (Vec2{5, -2}));
    EXPECT_EQ(saved[0].objCode, 0);
    ASSERT_EQ(container->children().size(), 1u);
    EXPECT_EQ(container->children()[0]->transform.position(), (Vec2{5, -2}));
    EXPECT_EQ(scene->FindObjectsOfType<ObjectGeneration>().size(), 0u);
    // For a Default marker the whole object disappears, not just its component. A Buildings marker
    // behaves differently.
    EXPECT_EQ(scene->Find("Spawner"), nullptr);
}

TEST_F(SpawnerRollsTest, ABuildingMarkerKeepsItsObjectAndHoldsWhatItMade) {
    ObjectGeneration* marker = ObjectMarker({1, 1}, 10000, false, SpawnerType::Buildings);
    // The object's address is taken before the roll, because the marker component is removed by it
    // and must not be read afterwards.
    GameObject* at = &marker->gameObject();
    RollObjectSpawners(*scene, engine.random(), true, container, saved, counts);
    engine.Frame(0.0f);
    ASSERT_EQ(scene->Find("Spawner"), at);
    EXPECT_EQ(at->GetComponent<ObjectGeneration>(), nullptr);
    EXPECT_EQ(at->children().size(), 1u);
    // What the marker made hangs under the marker's own object, so the shared container stays
    // empty.
    EXPECT_TRUE(container->children().empty());
}

TEST_F(SpawnerRollsTest, ARoadMarkerHangsItsObjectOnItsRoadPiece) {
    GameObject* road = Make("Road", {10, 10});
    road->AddComponent<Road>();
    ObjectMarker({0, 1}, 10000, false, SpawnerType::Road, road);
    RollObjectSpawners(*scene, engine.random(), true, container, saved, counts);
    engine.Frame(0.0f);
    // The marker was itself a child of the road. A count of one therefore shows both that the new
    // object arrived and that the marker left.
    ASSERT_EQ(road->children().size(), 1u);
    // The marker's local (0, 1) under a road at (10, 10) gives the world position (10, 11).
    EXPECT_EQ(road->children()[0]->transform.position(), (Vec2{10, 11}));
}

// The modifier multiplies the marker's chance: 0 × 10000 = 0 makes nothing, while 1 × 10000 and 2
// × 5000 both reach 10000 and fill all twenty markers. The cases stay at all or nothing, so no
// seed is needed.
TEST_F(SpawnerRollsTest, VehicleMarkersScaleTheirChanceByTheDifficulty) {
    struct Case {
        float modifier;
        std::int16_t chance;
        int made;
    };
    // A real draw in [0, 10000] under modifier × chance.
    for (const Case c :
         {Case{0.0f, 10000, 0}, Case{1.0f, 10000, 20}, Case{1.0f, 0, 0}, Case{2.0f, 5000, 20}}) {
        counts = {};
        for (int i = 0; i < 20; ++i)
            VehicleMarker(c.chance, false, {0, 1});
        RollVehicleSpawners(*scene, engine.random(), true, c.modifier, {{&light}, {&heavy}},
                            container, counts);
        // Markers are counted whether or not they made a vehicle.
        EXPECT_EQ(counts.vehicleMarkers, 20);
        EXPECT_EQ(counts.vehicles, c.made) << c.modifier << " x " << c.chance;
        engine.Frame(0.0f);
        EXPECT_EQ(scene->FindObjectsOfType<VehicleSpawner>().size(), 0u);
        for (GameObject* child : container->children())
            scene->Destroy(child);
        engine.Frame(0.0f);
    }
}

TEST_F(SpawnerRollsTest, HeavyVehiclesOnlyWhereTheMarkerAllowsThem) {
    for (int i = 0; i < 40; ++i)
        VehicleMarker(10000, false, {0, 1});
    RollVehicleSpawners(*scene, engine.random(), true, 1.0f, {{&light}, {&heavy}}, container,
                        counts);
    engine.Frame(0.0f);
    // The first forty markers forbid heavy vehicles, so every one of them must take from the light
    // list even though a heavy prefab is on offer.
    EXPECT_EQ(Tagged("Light"), 40);
    EXPECT_EQ(Tagged("Heavy"), 0);
    for (int i = 0; i < 40; ++i)
        VehicleMarker(10000, true, {0, 1});
    RollVehicleSpawners(*scene, engine.random(), true, 1.0f, {{&light}, {&heavy}}, container,
                        counts);
    engine.Frame(0.0f);
    // How the second forty split is left to chance, so only the presence of a heavy one is
    // required. The total still has to be exact: 40 from the first roll, still in the container,
    // plus 40 new ones.
    EXPECT_GT(Tagged("Heavy"), 0);
    EXPECT_EQ(Tagged("Light") + Tagged("Heavy"), 80);
}

TEST_F(SpawnerRollsTest, ARestoredGameParksNothingAndTheMarkersStillGo) {
    // Chance is certain and heavy vehicles are allowed, so only the false new-game flag can
    // explain that nothing is parked.
    VehicleMarker(10000, true, {0, 1});
    RollVehicleSpawners(*scene, engine.random(), false, 1.0f, {{&light}, {&heavy}}, container,
                        counts);
    engine.Frame(0.0f);
    EXPECT_EQ(counts.vehicles, 0);
    EXPECT_EQ(scene->Find("Spawner"), nullptr);
}

// Rotation grows counter-clockwise from facing up, so a marker that faces right gives -90 degrees
// and one that faces left gives 90.
TEST_F(SpawnerRollsTest, AParkedVehicleFacesItsMarkersWay) {
    struct Case {
        Vec2 facing;
        float degrees;
    };
    for (const Case c :
         {Case{{0, 1}, 0.0f}, Case{{1, 0}, -90.0f}, Case{{-1, 0}, 90.0f}, Case{{0, -1}, -180.0f}}) {
        VehicleMarker(10000, false, c.facing);
        // The heavy list may be empty here because the marker does not allow heavy vehicles.
        RollVehicleSpawners(*scene, engine.random(), true, 1.0f, {{&light}, {}}, container, counts);
        ASSERT_FALSE(container->children().empty());
        // Vehicles from earlier cases are still in the container, so the newest one is the last
        // child.
        GameObject* parked = container->children().back();
        // Angles are compared modulo a full turn: 270 against -90 differs by 360, whose remainder
        // is 0.
        EXPECT_NEAR(std::remainder(parked->transform.rotation() - c.degrees, 360.0f), 0.0f, 1e-3f)
            << c.facing.x << ", " << c.facing.y;
        EXPECT_EQ(parked->transform.position(), (Vec2{3, 4}));
        // The frame lets the used marker go. Otherwise the next roll would find it again beside
        // the new one.
        engine.Frame(0.0f);
    }
}

}  // namespace
}  // namespace dw::test
