// Building areas as the player meets them: walking out of the starting house and
// back in through its doorway, a locked door that keeps the player out, the
// rear strip that fades the roof, and the camera rule for storms and mist.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/ReverbZone.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/world/Building.h"
#include "game/world/BuildingTrigger.h"
#include "game/world/Doors.h"
#include "game/world/HouseOccupant.h"
#include "game/world/StandInOccupant.h"
#include "game/world/TileBatchRenderer.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldTestSupport.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// At WalkTo's default speed of 1.5 a step covers 0.03 units, the same as its arrival tolerance, so
// a body does not keep jumping back and forth over its target.
constexpr float kStep = 0.02f;

/// Moves `body` at `speed` towards `target` one physics step a frame until it is
/// there or `maxSteps` have run; true when it got there.
bool WalkTo(Engine& engine, Rigidbody2D& body, Vec2 target, int maxSteps = 600,
            float speed = 1.5f) {
    // The default 600 steps are 12 simulated seconds, enough for 18 units of unhindered walking.
    for (int i = 0; i < maxSteps; ++i) {
        const Vec2 to = target - body.transform().position();
        // On arrival the body is stopped and one more frame runs, so the caller checks the world
        // with the body at rest.
        if (to.Length() < 0.03f) {
            body.SetVelocity({});
            engine.Frame(kStep);
            return true;
        }
        // The heading is worked out anew each step, because a collision may have held or pushed
        // the body since the last one. The length is at least 0.03 here, so the division cannot be
        // by zero.
        body.SetVelocity(to * (speed / to.Length()));
        engine.Frame(kStep);
    }
    // Stopped here too, so a body that was blocked does not go on pushing in later frames.
    body.SetVelocity({});
    return false;
}

// Generates a one-town world, finds the house the player starts in and one of its outer doors, and
// works out which way is out. The tests then walk the player's body along that line with WalkOut
// and WalkIn and read the results from the house, the door, the occupant and the reverb zones.
class DoorwayWalkTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Build(TinyWorld());
        // One small town: the starting hut with its door, and no forest.
        MapController::statics.StartedLocationsCount = 1;
        MapController::statics.ProceduralLocationsCount = 0;
        MapController::statics.MaxTreeAmount = 0;
        // Every lockable door draws locked: the starting house must still open.
        GameController::statics.DoorLockedDifficultyMod = 100.0f;
        // The counts and the lock modifier above are static settings for the generation, so they
        // have to be in place before this call.
        map->GenerateStartCities();
        ASSERT_TRUE(RunUntilEntered());
        // The controller's acoustics, as the game scene wires them.
        GameObject* holder = scene->CreateGameObject("GameController");
        // The holder is switched off before the controller is added, and the instance and both
        // reverb zones are then assigned by hand, so the setup does not lean on the controller's
        // own start-up.
        holder->SetActive(false);
        game = holder->AddComponent<GameController>();
        GameController::instance = game;
        inner = scene->CreateGameObject("InnerReverb")->AddComponent<ReverbZone>();
        outer = scene->CreateGameObject("OuterReverb")->AddComponent<ReverbZone>();
        game->InnerAudioReverbZone = inner;
        game->OuterAudioReverbZone = outer;
        // Messages are recorded in order together with the latest colour, so a test can check both
        // what was said and that nothing was said.
        map->playerMessage = [this](const std::string& text, Color32 color) {
            messages.push_back(text);
            lastColor = color;
        };

        player = map->player.Get();
        occupant = FindHouseOccupant(player);
        body = player->GetComponent<Rigidbody2D>();
        ASSERT_NE(occupant, nullptr);
        ASSERT_NE(body, nullptr);
        // The player has just entered the world, so the building showing its inside is taken as
        // the starting house.
        for (auto& b : map->AllBuildings)
            if (b && b->insideVisible()) house = b.Get();
        ASSERT_NE(house, nullptr) << "the player starts inside a house";
        // The two lists run in parallel: entry i of the source's doors describes entry i of
        // DoorsToDecreaseVisibility. With several outer doors the last one is used.
        for (std::size_t i = 0; i < house->source->doors.size(); ++i)
            if (house->source->doors[i].outer) door = house->DoorsToDecreaseVisibility[i].Get();
        ASSERT_NE(door, nullptr);
        // Out of the door: away from the building's centre along the wall's normal.
        const Vec2 local = door->transform().position() - house->transform().position();
        // A door whose local y lies on the half height is in a horizontal wall, otherwise it is in
        // a side wall. For a house of 4 by 3, half is (2, 1.5): a door at (0.5, -1.5) gives (0,
        // -1), and one at (2, 0.3) gives (1, 0).
        const Vec2 half = house->source->size * 0.5f;
        outward = std::abs(std::abs(local.y) - half.y) < 0.01f ? Vec2{0, local.y > 0 ? 1.f : -1.f}
                                                               : Vec2{local.x > 0 ? 1.f : -1.f, 0};
    }
    // Distance from the door along its normal: positive is outside, negative is in the room.
    Vec2 DoorAt(float along) const { return door->transform().position() + outward * along; }
    bool Inside() const { return house->InsideObjects->activeSelf(); }
    bool RoofShown() const { return house->OutsideObjects->activeSelf(); }
    float DoorAlpha() const { return door->CloseDoor->color.a; }
    // True only when the zones have fully switched over; with both active or both inactive it is
    // false.
    bool InnerReverb() const {
        return inner->gameObject().activeSelf() && !outer->gameObject().activeSelf();
    }
    /// From inside, through the doorway, to a metre outside.
    bool WalkOut() {
        // The first leg lines the body up with the door from inside, so the second crosses the
        // wall at a right angle instead of catching on its edge. A failed first leg skips the
        // second.
        return WalkTo(engine, *body, DoorAt(-0.4f)) && WalkTo(engine, *body, DoorAt(1.0f));
    }
    /// From a metre outside, through the doorway, well into the room: past the
    /// doorway's step, so the area's boxes are left one by one.
    bool WalkIn() {
        return WalkTo(engine, *body, DoorAt(1.0f)) && WalkTo(engine, *body, DoorAt(-0.9f));
    }

    GameController* game = nullptr;
    ReverbZone* inner = nullptr;
    ReverbZone* outer = nullptr;
    GameObject* player = nullptr;
    HouseOccupant* occupant = nullptr;
    Rigidbody2D* body = nullptr;
    Building* house = nullptr;
    Doors* door = nullptr;
    Vec2 outward;
    std::vector<std::string> messages;
    Color32 lastColor{};
};

// The count of locked doors guards the last check: had no door drawn locked, finding the house's
// doors openable would say nothing about the exemption.
TEST_F(DoorwayWalkTest, TheStartingHouseShowsItsInsideAndItsDoorsAreOpenable) {
    EXPECT_TRUE(occupant->InsideHouse());
    EXPECT_FLOAT_EQ(occupant->GetTargetedCameraSize(), 1.15f);
    EXPECT_TRUE(Inside());
    EXPECT_FALSE(RoofShown());
    EXPECT_FLOAT_EQ(DoorAlpha(), 0.6f);
    EXPECT_GT(map->lockedDoors(), 0) << "its doors drew locked";
    for (auto& d : house->DoorsToDecreaseVisibility)
        EXPECT_TRUE(d->CanOpenDoor);
}

// One full round trip, with the same set of effects read at each end: outside they must all be
// reversed from the start, and inside they must all be back, so a switch that works in one
// direction only is caught.
TEST_F(DoorwayWalkTest, WalkingOutAndBackInSwitchesViewReverbAndCamera) {
    ASSERT_TRUE(WalkOut()) << "the door opens as the player walks into it";
    EXPECT_FALSE(occupant->InsideHouse());
    EXPECT_FLOAT_EQ(occupant->GetTargetedCameraSize(), 2.5f);
    EXPECT_FALSE(Inside());
    EXPECT_TRUE(RoofShown());
    EXPECT_FLOAT_EQ(DoorAlpha(), 1.0f);
    EXPECT_FALSE(InnerReverb());
    EXPECT_FALSE(door->IsDoorOpen) << "out of reach, the automatic door closes";

    ASSERT_TRUE(WalkIn());
    EXPECT_TRUE(occupant->InsideHouse());
    EXPECT_FLOAT_EQ(occupant->GetTargetedCameraSize(), 1.15f);
    EXPECT_TRUE(Inside());
    EXPECT_FALSE(RoofShown());
    EXPECT_FLOAT_EQ(DoorAlpha(), 0.6f);
    EXPECT_TRUE(InnerReverb());
    // A locked door reports itself through this list, so an empty one shows that neither crossing
    // met a lock.
    EXPECT_TRUE(messages.empty());
}

TEST_F(DoorwayWalkTest, ALockedDoorSaysLockedAndKeepsThePlayerOutside) {
    ASSERT_TRUE(WalkOut());
    // Locked after the player has left, since the starting house's doors are openable and would
    // let the walk back in succeed.
    door->ForceLockDoor();
    // From 1.0 outside to 0.4 inside is 1.4 units, while 300 steps allow 9, so running out of
    // steps means the door stopped the body and not that time was short.
    EXPECT_FALSE(WalkTo(engine, *body, DoorAt(-0.4f), 300)) << "the closed leaf blocks the way";
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Locked...");
    EXPECT_EQ(lastColor, (Color32{255, 235, 4, 255}));
    EXPECT_FALSE(door->IsDoorOpen);
    EXPECT_FALSE(occupant->InsideHouse()) << "pressed against a locked door is not inside";
    EXPECT_FALSE(Inside());
}

// The storm is set while the player is already indoors, and the view is judged after a second
// exit. The narrow size equals the indoor one, 1.15, so the InsideHouse check is needed to show
// that the player really is out.
TEST_F(DoorwayWalkTest, InASandStormTheNarrowViewStaysOutside) {
    GameController::statics.ScenarioNumber = Scenario::Desert;
    game->Weather = Weather::HeavyWind;
    ASSERT_TRUE(WalkOut());
    ASSERT_TRUE(WalkIn());
    ASSERT_TRUE(WalkOut());
    EXPECT_FALSE(occupant->InsideHouse());
    EXPECT_FLOAT_EQ(occupant->GetTargetedCameraSize(), 1.15f);
}

TEST_F(DoorwayWalkTest, WithoutAutomaticDoorsFOpensTheNearestDoor) {
    GameController::statics.AutoDoors = false;
    // The player ends 0.4 from the door, near enough for the key to reach it, yet with automatic
    // doors off the approach alone leaves it closed.
    ASSERT_TRUE(WalkTo(engine, *body, DoorAt(-0.4f)));
    EXPECT_FALSE(door->IsDoorOpen);
    // The key is held for exactly one frame, so the door gets a single press.
    engine.input().SetKey(Key::F, true);
    engine.Frame(kStep);
    engine.input().SetKey(Key::F, false);
    EXPECT_TRUE(door->IsDoorOpen);
    ASSERT_TRUE(WalkTo(engine, *body, DoorAt(1.0f)));
    EXPECT_FALSE(occupant->InsideHouse());
    EXPECT_TRUE(door->IsDoorOpen) << "a door opened by hand stays open";
}

// One row of the camera table. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct LeavingCase {
    const char* name;
    Scenario scenario;
    Weather weather;
    float camera;
};

// Needs no scene: CameraSizeOnLeavingHouse is called directly with the two enum values.
class CameraOnLeavingTest : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(CameraOnLeavingTest, FollowsTheScenarioAndTheStorm) {
    EXPECT_FLOAT_EQ(CameraSizeOnLeavingHouse(GetParam().scenario, GetParam().weather),
                    GetParam().camera);
}

// Rows are paired to separate the conditions. Heavy wind narrows the view in the desert and in
// winter but not in the normal scenario, so wind alone is not enough; winter with Rainy stays
// wide, so winter alone is not either. Mist is tried in sunny weather, where no storm could
// explain the narrow view.
INSTANTIATE_TEST_SUITE_P(
    BuildingTrigger, CameraOnLeavingTest,
    ::testing::Values(
        LeavingCase{"NormalSunnyIsOutdoors", Scenario::Normal, Weather::Sunny, 2.5f},
        LeavingCase{"NormalHeavyWindIsOutdoors", Scenario::Normal, Weather::HeavyWind, 2.5f},
        LeavingCase{"DesertSandStormStaysNarrow", Scenario::Desert, Weather::HeavyWind, 1.15f},
        LeavingCase{"WinterSnowStormStaysNarrow", Scenario::Winter, Weather::HeavyWind, 1.15f},
        LeavingCase{"WinterSnowfallIsOutdoors", Scenario::Winter, Weather::Rainy, 2.5f},
        LeavingCase{"MistStaysNarrowInAnyWeather", Scenario::Mist, Weather::Sunny, 1.15f}),
    [](const auto& info) { return std::string(info.param.name); });

/// A building with a roof of two renderers (one tagged "DoNotChangeAlpha") and
/// a rear strip, and bodies that walk along it.
class BackPartTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* root = Make("House");
        house = root->AddComponent<Building>();
        GameObject* outside = Make("Outside", {}, root);
        roof = outside->AddComponent<TileBatchRenderer>();
        GameObject* chimney = Make("Chimney", {}, outside);
        chimney->tag = "DoNotChangeAlpha";
        chimney_ = chimney->AddComponent<TileBatchRenderer>();
        // Both renderers are listed as roof, so the tag is what has to keep the chimney from
        // fading.
        house->Roof = {roof, chimney_};
        house->OutsideObjects = outside;
        house->InsideObjects = Make("Inside", {}, root);
        house->BaseObjects = Make("Base", {}, root);
        GameObject* back = Make("BackPart", {0.0f, 3.0f}, root);
        back->tag = "BackPart";
        back->AddComponent<BuildingTrigger>()->house = house;
        // The strip is centred on (0, 3) and measures 4 by 1, covering x from -2 to 2. A walker
        // starts at x -4, is inside at 0 and has left again at 4. Being a trigger, it reports the
        // body without blocking it.
        back->AddComponent<BoxCollider2D>(Vec2{4.0f, 1.0f})->SetTrigger(true);
        Frames(1, kStep);
    }
    // The tag is the one thing that differs between walkers; each has the same body, collider and
    // occupant, so a different outcome can come only from the tag.
    Rigidbody2D* Walker(const char* tag) {
        GameObject* go = Make(tag, {-4.0f, 3.0f});
        go->tag = tag;
        auto* body = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>(0.15f);
        go->AddComponent<StandInOccupant>();
        return body;
    }
    bool BaseShown() const { return house->BaseObjects->activeSelf(); }

    Building* house = nullptr;
    TileBatchRenderer* roof = nullptr;
    TileBatchRenderer* chimney_ = nullptr;
};

// The roof is faded to 0.35 and not switched off, which is why OutsideObjects must stay active
// while BaseObjects is hidden. Leaving at the far side has to restore both.
TEST_F(BackPartTest, BehindTheBuildingTheRoofFadesButTheKeptSpriteNever) {
    Rigidbody2D* player = Walker("Player");
    ASSERT_TRUE(WalkTo(engine, *player, {0.0f, 3.0f}));
    EXPECT_FLOAT_EQ(roof->color.a, 0.35f);
    EXPECT_FLOAT_EQ(chimney_->color.a, 1.0f);
    EXPECT_FALSE(BaseShown());
    EXPECT_TRUE(house->OutsideObjects->activeSelf());
    ASSERT_TRUE(WalkTo(engine, *player, {4.0f, 3.0f}));
    EXPECT_FLOAT_EQ(roof->color.a, 1.0f);
    EXPECT_FLOAT_EQ(chimney_->color.a, 1.0f);
    EXPECT_TRUE(BaseShown());
}

// The same path as the player's, stopping inside the strip, where a reaction would still be
// visible.
TEST_F(BackPartTest, OnlyThePlayerCounts) {
    Rigidbody2D* other = Walker("Untagged");
    ASSERT_TRUE(WalkTo(engine, *other, {0.0f, 3.0f}));
    EXPECT_FLOAT_EQ(roof->color.a, 1.0f);
    EXPECT_TRUE(BaseShown());
}

TEST_F(BackPartTest, TheSafetyBlockKeepsTheViewWhenThePlayerLeaves) {
    Rigidbody2D* player = Walker("Player");
    ASSERT_TRUE(WalkTo(engine, *player, {0.0f, 3.0f}));
    // The block covers the whole walk out of the strip, so the exit is not acted on and the faded
    // roof and hidden base remain as they were on entering.
    GameController::TurnOnSafetyBlock();
    ASSERT_TRUE(WalkTo(engine, *player, {4.0f, 3.0f}));
    GameController::TurnOffSafetyBlock();
    EXPECT_FLOAT_EQ(roof->color.a, 0.35f);
    EXPECT_FALSE(BaseShown());
}

}  // namespace
}  // namespace dw::test
