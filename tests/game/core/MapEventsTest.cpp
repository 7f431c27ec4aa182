// Map events in a grown world of the authored content: an air drop brings a
// crate to search and a rough mark on the map, and the markers rolled at
// world entry park vehicles of the game's kinds at the difficulty's rate.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/ui/InvMap.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleKinds.h"
#include "game/world/Looting.h"
#include "game/world/SpawnerMarkers.h"
#include "game/world/WorldTestSupport.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/FolderContentSource.h"

namespace dw::test {
namespace {

class MapEventsTest : public WorldFixture {
protected:
    // Puts the controller into the current scene, so call it after the world has been generated,
    // and again for each new world.
    GameController* Controller() {
        return scene->CreateGameObject("GameController")->AddComponent<GameController>();
    }
};

TEST_F(MapEventsTest, AnAirDropBringsACrateToSearchAndARoughMarkForTwelveHours) {
    GenerateAuthoredWorld(31, 1);
    GameController* controller = Controller();
    Canvas* canvas = CreateCanvas(*scene, "Canvas");
    // The map page is connected before the drop, so that GenerateAirDrop has somewhere to put its
    // mark.
    controller->invMap = CreateInvMap(CreateWidget(canvas->gameObject(), "Page")->gameObject());
    const Vec2 at{120, -80};
    controller->GenerateAirDrop(at);

    Looting* crate = nullptr;
    // The authored world may hold other things to loot, so the crate is recognised by standing
    // exactly at the drop point.
    for (Looting* l : scene->FindObjectsOfType<Looting>())
        if (l->transform().position() == at) crate = l;
    ASSERT_NE(crate, nullptr);
    EXPECT_FALSE(crate->IsLooted);
    EXPECT_FALSE(crate->ItemsToSpawn.empty());
    // Being a child of the map's transform ties the crate to the world it was dropped in.
    EXPECT_EQ(crate->gameObject().parent(), map->MapTransf.Get());
    EXPECT_NE(scene->Find("AirDropSound"), nullptr);
    ASSERT_EQ(controller->invMap->AllMapSigns.size(), 1u);
    EXPECT_EQ(controller->invMap->AllMapSigns[0].HoursToDelete, 12);
    EXPECT_EQ(controller->airDrops, 1);
}

// Enters the same world, seed 32, with three rate modifiers: 0 must park nothing, 1 some but not
// all, and 20 a vehicle at every marker.
TEST_F(MapEventsTest, EnteringTheWorldParksVehiclesAtTheDifficultysRate) {
    LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
    ContentErrors errors;
    const FolderContentSource source(DUSTWARD_SOURCE_DIR "/data");
    const ItemCatalogue items = ItemCatalogue::Load(source, errors);
    // The controllers only get a pointer to these kinds, so they are loaded once here, outside the
    // loop, and outlive each world that uses them.
    const VehicleKinds kinds = VehicleKinds::Load(source, engine, items, errors);
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    struct Case {
        float modifier;
        bool none, all;
    };
    // The authored markers' chances are below 10000 / 20.
    for (const Case c :
         {Case{0.0f, true, false}, Case{1.0f, false, false}, Case{20.0f, false, true}}) {
        engine.scenes().UnloadAll();
        // The modifier is static and read when the markers are rolled, so it has to be set before
        // SpawnMarkersOnEntry.
        GameController::statics.VehicleSpawnRateDifficultyMod = c.modifier;
        GenerateAuthoredWorld(32, 1);
        GameController* controller = Controller();
        controller->AllVehicleKinds = &kinds;
        controller->SpawnMarkersOnEntry();
        const SpawnerRollCounts& n = controller->spawnerCounts;
        // Without markers, "none" and "all" would both hold and the two checks below would prove
        // nothing.
        ASSERT_GT(n.vehicleMarkers, 0);
        EXPECT_EQ(n.vehicles == 0, c.none) << c.modifier << ": " << n.vehicles;
        EXPECT_EQ(n.vehicles == n.vehicleMarkers, c.all) << c.modifier << ": " << n.vehicles;
        EXPECT_GT(n.objectMarkers, 0);
        // A frame of zero length lets the removal of the used markers take effect without moving
        // the game's time on.
        engine.Frame(0.0f);
        EXPECT_TRUE(scene->FindObjectsOfType<VehicleSpawner>().empty());
        // Every marker that rolled made a vehicle one can drive.
        EXPECT_EQ(scene->FindObjectsOfType<VehicleController>().size(),
                  static_cast<std::size_t>(n.vehicles));
        // The controller's own list must agree with the scene, so each parked vehicle is
        // registered once.
        EXPECT_EQ(controller->vehicles.AllVehicles.size(), static_cast<std::size_t>(n.vehicles));
    }
}

}  // namespace
}  // namespace dw::test
