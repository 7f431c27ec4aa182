// A vehicle made from the authored kinds: starting refused without a working
// engine, battery, fuel or charge (with the player's messages), fuel spent by
// idling and by driving, the running-list
// walk surviving an engine that stops in it, a vehicle saved and made again
// with its own fuel, charge, wear and place, rounds and zombies wearing its
// parts, and the animations stopped at world entry.
#include "game/vehicles/VehicleController.h"

#include <gtest/gtest.h>

#include "../../support/SceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/GameController.h"
#include "game/items/ItemCatalogue.h"
#include "game/player/Bullet.h"
#include "game/player/ZombieAI.h"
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

    /// A zombie built as the kinds build one: a small body and a larger
    /// trigger catcher; with no player to chase it stands where it is put.
    ZombieAI& MakeZombie(Vec2 at) {
        GameObject* root = SceneFixture::Make("Zombie", at);
        root->tag = "AI";
        root->layer = scene->physics().layers().NameToLayer("AI");
        root->AddComponent<Rigidbody2D>(BodyType::Dynamic)->SetFreezeRotation(true);
        root->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
        GameObject* catcher = SceneFixture::Make("BulletCatcher", {}, root);
        catcher->tag = "AI";
        catcher->layer = root->layer;
        auto* area = catcher->AddComponent<CircleCollider2D>();
        area->SetRadius(0.15f);
        area->SetTrigger(true);
        auto* zombie = root->AddComponent<ZombieAI>();
        zombie->Init(40.0f, 30.0f);
        return *zombie;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(engine.time().fixedDeltaTime);
    }
    static float LeastDurability(const VehicleController& v) {
        float least = 100.0f;
        for (const VehiclePartItem* part : v.AllParts)
            least = std::min(least, part->Durability);
        return least;
    }
    static float MostDurability(const VehicleController& v) {
        float most = 0.0f;
        for (const VehiclePartItem* part : v.AllParts)
            most = std::max(most, part->Durability);
        return most;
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
    // The file names each part: a swap would survive the round trip below.
    EXPECT_EQ(saved[0].EngineDurability, 11);
    EXPECT_EQ(saved[0].FuelTankDurability, 33);
    EXPECT_EQ(saved[0].LeftTopWheelDurability, 44);
    EXPECT_EQ(saved[0].RightBottomWheelDurability, 77);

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

    // An edited file cannot overfill the tank or the battery.
    std::vector<SaveVehicle> overfilled = saved;
    overfilled[0].Fuel = 500;
    overfilled[0].BatteryCharge = -3;
    VehicleWorld edited;
    LoadAllVehicle(*scene, kinds, edited, nullptr, overfilled);
    ASSERT_EQ(edited.AllVehicles.size(), 1u);
    EXPECT_EQ(edited.AllVehicles[0]->FuelLevel, VehicleController::MAX_FUEL_LEVEL);
    EXPECT_EQ(edited.AllVehicles[0]->BatteryLevel, 0.0f);
}

TEST_F(VehicleControllerTest, ARoundWearsEveryPartByItsShareAndStops) {
    VehicleController& v = Make();
    Steps(1);
    auto round = std::make_shared<AmmoItem>();
    round->Damage = {25.0f, 40.0f};
    round->Speed = 60;
    // Shot from the side: it passes the touch area and meets the body.
    Bullet* bullet = SpawnBullet(*scene, {}, {3.0f, 0.0f}, nullptr);
    bullet->Init({-1.0f, 0.0f}, round, 3.0f, 0.0f);
    Steps(30);
    for (const VehiclePartItem* part : v.AllParts)
        EXPECT_FLOAT_EQ(part->Durability, 100.0f - 25.0f * 0.04f);
    EXPECT_TRUE(scene->FindObjectsOfType<Bullet>().empty());
}

TEST_F(VehicleControllerTest, AZombiePressedAgainstTheBodyClawsAtItsParts) {
    struct Case {
        const char* name;
        Vec2 at;  // the hatchback's body reaches 0.315 to each side
        bool dead, safetyBlock, worn;
    };
    const Case cases[] = {
        {"against the body", {0.36f, 0.0f}, false, false, true},
        {"only in the touch area", {0.6f, 0.0f}, false, false, false},
        {"dead", {0.36f, 0.0f}, true, false, false},
        {"with the safety block on", {0.36f, 0.0f}, false, true, false},
    };
    constexpr int kSteps = 60;
    for (const Case& c : cases) {
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        scene = engine.activeScene();
        GameController::statics.SafetyBlockerActive = c.safetyBlock;
        VehicleController& v = Make();
        ZombieAI& zombie = MakeZombie(c.at);
        if (c.dead) zombie.Hp = 0.0f;
        Steps(kSteps);
        GameController::statics.SafetyBlockerActive = false;
        if (c.worn) {
            // Each part, each step: a quarter's chance of 0.15..0.35.
            EXPECT_LT(MostDurability(v), 100.0f) << c.name;
            EXPECT_GE(LeastDurability(v), 100.0f - kSteps * 0.35f) << c.name;
        } else {
            EXPECT_EQ(LeastDurability(v), 100.0f) << c.name;
        }
    }
}

TEST_F(VehicleControllerTest, DrivingIntoAZombieRunsItOverPushesItOrDoesNothing) {
    struct Case {
        float speed;
        bool killed, hurt, worn;
    };
    // Above 18 it dies at the bump and the parts pay; above 5 each step of
    // contact hurts it; slower it is only nudged. The safety block keeps its
    // claws off the car, so only the bump wears the parts.
    GameController::statics.SafetyBlockerActive = true;
    const Case cases[] = {
        {25.0f, true, true, true},
        {8.0f, false, true, false},
        {3.0f, false, false, false},
    };
    for (const Case& c : cases) {
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        scene = engine.activeScene();
        VehicleController& v = Make();
        v.SetEntered(true);
        v.StartEngine();
        ObjectRef<ZombieAI> zombie = &MakeZombie({0.0f, 1.0f});
        for (int i = 0; i < 60; ++i) {
            // Held at the case's speed, as a driver on the throttle would.
            v.Speed = c.speed;
            v.CalculateVehicleDirection(v.VehicleMoveDirection);
            v.FixedTimeMoveVehicle();
            Steps(1);
        }
        const ZombieAI* z = zombie.Get();
        EXPECT_EQ(!z || !z->IsAlive(), c.killed) << c.speed;
        EXPECT_EQ(!z || z->Hp < 40.0f, c.hurt) << c.speed;
        EXPECT_EQ(LeastDurability(v) < 100.0f, c.worn) << c.speed;
    }
    GameController::statics.SafetyBlockerActive = false;
}

TEST_F(VehicleControllerTest, ACarEnteredBeforeItsFirstFrameStaysDrivable) {
    // A player restored at the wheel gets in as the world is entered, before
    // the car's first frame: it must not be parked (kinematic) under them.
    VehicleController& early = Make({0, 0});
    early.SetEntered(true);
    VehicleController& parked = Make({5, 0});
    Steps(1);
    EXPECT_EQ(early.Rb->bodyType(), BodyType::Dynamic);
    EXPECT_EQ(parked.Rb->bodyType(), BodyType::Kinematic);
}

TEST_F(VehicleControllerTest, EnteringTheWorldStopsTheAnimationsOfParkedVehiclesOnly) {
    VehicleController& parked = Make({0, 0});
    VehicleController& ridden = Make({5, 0});
    VehicleController& gone = Make({10, 0});
    for (VehicleController* v : {&parked, &ridden, &gone})
        v->Anim = v->gameObject().AddComponent<Animator>();
    ridden.SetEntered(true);
    scene->Destroy(&gone.gameObject());
    Steps(1);
    DisableAllVehicleAnimators(world);
    ASSERT_EQ(world.AllVehicles.size(), 2u);
    EXPECT_FALSE(parked.Anim->enabled());
    EXPECT_TRUE(ridden.Anim->enabled());
    ridden.SetEntered(false);
    EXPECT_FALSE(ridden.Anim->enabled());
}

}  // namespace
}  // namespace dw::test
