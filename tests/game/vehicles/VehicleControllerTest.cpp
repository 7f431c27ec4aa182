// A vehicle made from the authored kinds: starting refused without a working
// engine, battery, fuel or charge (with the player's messages), fuel spent by
// idling and by driving, the running-list
// walk surviving an engine that stops in it, and a vehicle saved and made again
// with its own fuel, charge, wear and place.
#include "game/vehicles/VehicleController.h"

#include <gtest/gtest.h>

#include "../../support/SceneFixture.h"
#include "game/items/ItemCatalogue.h"
#include "game/vehicles/VehicleKinds.h"
#include "game/vehicles/VehiclePersistence.h"
#include "game/vehicles/VehicleWorld.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/FolderContentSource.h"

namespace dw::test {
namespace {

class VehicleControllerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
        const FolderContentSource source(DUSTWARD_SOURCE_DIR "/data");
        items = ItemCatalogue::Load(source, errors);
        kinds = VehicleKinds::Load(source, engine, items, errors);
        ASSERT_TRUE(errors.empty()) << errors.front().message;
        world.refusal = [this](const std::string& text) { messages.push_back(text); };
    }

    /// A sound vehicle: new parts, half a tank, a charged battery.
    VehicleController& Make(Vec2 at = {}) {
        VehicleController* v = kinds.Spawn(*scene, 0, at, nullptr, &world);
        EXPECT_NE(v, nullptr);
        v->Init();
        for (VehiclePartItem* part : v->AllParts)
            part->Durability = 100;
        v->FuelLevel = 30;
        v->BatteryLevel = 80;
        return *v;
    }

    ContentErrors errors;
    ItemCatalogue items;
    VehicleKinds kinds;
    VehicleWorld world;
    std::vector<std::string> messages;
};

TEST_F(VehicleControllerTest, StartIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        void (*spoil)(VehicleController&);
        const char* message;
    };
    const Case cases[] = {
        {"engine", [](VehicleController& v) { v.Engine->Durability = 0; }, "Engine is broken"},
        {"battery", [](VehicleController& v) { v.Battery->Durability = 0; }, "Battery is broken"},
        {"fuel", [](VehicleController& v) { v.FuelLevel = 0; }, "Out of fuel"},
        {"charge", [](VehicleController& v) { v.BatteryLevel = 0; }, "Battery discharged"},
    };
    for (const Case& c : cases) {
        messages.clear();
        VehicleController& v = Make();
        c.spoil(v);
        v.StartEngine();
        EXPECT_FALSE(v.IsEngineStarted) << c.name;
        EXPECT_TRUE(world.AllVehiclesToCalculate.empty()) << c.name;
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0], c.message);
    }
    VehicleController& sound = Make();
    sound.StartEngine();
    EXPECT_TRUE(sound.IsEngineStarted);
    EXPECT_EQ(world.AllVehiclesToCalculate.size(), 1u);
}

TEST_F(VehicleControllerTest, FuelGoesWithIdlingAndDistance) {
    VehicleController& v = Make();
    v.StartEngine();
    v.UpdateCarContoller();
    EXPECT_NEAR(v.FuelLevel, 30 - 0.005f, 1e-5);
    EXPECT_NEAR(v.BatteryLevel, 80.04f, 1e-4);
    // 100 steps of driving cost 0.00225 each; coasting costs nothing.
    for (int i = 0; i < 100; ++i) {
        v.SetMovingThroughButton({0, 1});
        v.FixedTimeMoveVehicle();
    }
    EXPECT_NEAR(v.FuelLevel, 30 - 0.005f - 100 * 0.00225f, 1e-4);
    EXPECT_GT(v.Speed, 0);
    const float before = v.FuelLevel;
    v.FixedTimeMoveVehicle();
    EXPECT_EQ(v.FuelLevel, before);
    // The last drop stops the engine.
    v.FuelLevel = 0.001f;
    v.UpdateCarContoller();
    EXPECT_EQ(v.FuelLevel, 0);
    EXPECT_FALSE(v.IsEngineStarted);
    EXPECT_TRUE(world.AllVehiclesToCalculate.empty());
}

TEST_F(VehicleControllerTest, TheTickSurvivesEnginesStoppingInIt) {
    // Three running vehicles out of fuel: each stops during the walk.
    std::vector<VehicleController*> cars;
    for (int i = 0; i < 3; ++i) {
        VehicleController& v = Make({static_cast<float>(i) * 3, 0});
        v.StartEngine();
        v.FuelLevel = 0.001f;
        cars.push_back(&v);
    }
    const auto running = world.AllVehiclesToCalculate;
    for (int i = 0; i < static_cast<int>(running.size()); ++i)
        if (VehicleController* v = running[static_cast<std::size_t>(i)].Get())
            v->UpdateCarContoller();
    for (VehicleController* v : cars)
        EXPECT_FALSE(v->IsEngineStarted);
    EXPECT_TRUE(world.AllVehiclesToCalculate.empty());
}

TEST_F(VehicleControllerTest, ASavedVehicleComesBackAsItWas) {
    VehicleController& v = Make({12.5f, -7.25f});
    v.ChangeVehicleDirection({1, 0});
    v.FuelLevel = 17.5f;
    v.BatteryLevel = 42;
    const float wear[7] = {11, 22, 33, 44, 55, 66, 77};
    for (int i = 0; i < 7; ++i)
        v.AllParts[static_cast<std::size_t>(i)]->Durability = wear[i];
    const std::vector<SaveVehicle> saved = SaveAllVehicle(world);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Vehicle_ID, kinds.ids()[0]);

    VehicleWorld fresh;
    LoadAllVehicle(*scene, kinds, fresh, nullptr, saved);
    ASSERT_EQ(fresh.AllVehicles.size(), 1u);
    const VehicleController* back = fresh.AllVehicles[0].Get();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ID, kinds.ids()[0]);
    EXPECT_EQ(back->transform().position(), (Vec2{12.5f, -7.25f}));
    EXPECT_EQ(back->VehicleMoveDirection, (Vec2{1, 0}));
    EXPECT_EQ(back->FuelLevel, 17.5f);
    EXPECT_EQ(back->BatteryLevel, 42);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(back->AllParts[static_cast<std::size_t>(i)]->Durability, wear[i]) << i;

    // A kind that no longer exists is logged and skipped.
    std::vector<SaveVehicle> unknown = saved;
    unknown[0].Vehicle_ID = "hovercraft";
    LoadAllVehicle(*scene, kinds, fresh, nullptr, unknown);
    EXPECT_EQ(fresh.AllVehicles.size(), 1u);
    EXPECT_EQ(LogCount("Vehicle with this ID not found"), 1);
}

}  // namespace
}  // namespace dw::test
