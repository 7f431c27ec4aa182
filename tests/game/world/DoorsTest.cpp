// Doors: the lock drawn for a new world, opening and closing, the forced lock.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/world/Building.h"
#include "game/world/DoorLocks.h"
#include "game/world/Doors.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// Draws locks for a whole building and then works single doors by hand. The parameterized test
// hangs thousands of doors in one building and compares the share that LockNewWorldDoors locks
// with the expected one, while DoorLockChance is checked apart with exact values. The later tests
// wire a door's sprites and leaf themselves and call the open, close and force methods in turn.
// IsDoorOpen and CanOpenDoor carry the state from call to call, and the sprites and the leaf
// collider have to follow it.
struct LockRateCase {
    const char* name;
    float modifier;
    bool lockable;
    double expectedShare;
};

class DoorLockRateTest : public SceneFixture, public ::testing::WithParamInterface<LockRateCase> {};

// Many doors of one building drawn as a new world draws them.
TEST_P(DoorLockRateTest, LocksTheShareOfTheModifier) {
    const LockRateCase& c = GetParam();
    GameObject* house = Make("House");
    auto* building = house->AddComponent<Building>();
    // The count sets how tight the tolerance can be: at a share of 0.30 the standard deviation is
    // sqrt(0.3 * 0.7 / 20000), about 0.0032, so 0.01 leaves about three deviations.
    constexpr int kDoors = 20000;
    for (int i = 0; i < kDoors; ++i) {
        auto* door = Make("Door", {}, house)->AddComponent<Doors>();
        // This flag outranks the modifier: the last case pairs false with a modifier of 100 and
        // still expects no lock.
        door->CanBeDoorClosed = c.lockable;
        building->DoorsToDecreaseVisibility.emplace_back(door);
    }
    // A fixed seed repeats the same draws on each run, so the result does not flicker around the
    // tolerance.
    Random rng(7);
    const int locked = LockNewWorldDoors({building}, rng, c.modifier);
    EXPECT_NEAR(static_cast<double>(locked) / kDoors, c.expectedShare, 0.01);
    // The returned count must agree with the flags actually set on the doors, not just with the
    // expected share.
    int cannotOpen = 0;
    for (auto& door : building->DoorsToDecreaseVisibility)
        cannotOpen += !door->CanOpenDoor;
    EXPECT_EQ(cannotOpen, locked);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, DoorLockRateTest,
    ::testing::Values(LockRateCase{"ModifierTwoLocksThirtyPercent", 2.0f, true, 0.30},
                      LockRateCase{"ModifierOneLocksFifteenPercent", 1.0f, true, 0.15},
                      LockRateCase{"ModifierZeroLocksNone", 0.0f, true, 0.0},
                      LockRateCase{"UnlockableDoorIsNeverLocked", 100.0f, false, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoorLockChanceTest, IsTheModifierTimes1500Truncated) {
    // The chance is counted out of 10000, so 1500 is the 15 percent and 3000 the 30 percent of the
    // cases above.
    EXPECT_EQ(DoorLockChance(1.0f), 1500);
    EXPECT_EQ(DoorLockChance(2.0f), 3000);
    EXPECT_EQ(DoorLockChance(0.0f), 0);
    // 0.3333 * 1500 is 499.95: truncation gives 499 where rounding would give 500.
    EXPECT_EQ(DoorLockChance(0.3333f), 499);
    // A modifier from a file may be anything: it never makes an undefined int.
    EXPECT_EQ(DoorLockChance(-3.0f), 0);
    EXPECT_EQ(DoorLockChance(std::numeric_limits<float>::quiet_NaN()), 0);
    // The product is far beyond the range of int, so it has to be capped at 10000 while still a
    // float.
    EXPECT_EQ(DoorLockChance(1e30f), 10000);
}

class DoorsTest : public SceneFixture {
protected:
    /// A two-sprite door with its leaf, closed.
    Doors* TwoSpriteDoor() {
        GameObject* go = Make("Door");
        auto* door = go->AddComponent<Doors>();
        door->CloseDoor = Make("Closed", {}, go)->AddComponent<SpriteRenderer>();
        door->OpenDoor = Make("Open", {}, go)->AddComponent<SpriteRenderer>();
        // Renderers start enabled, so the open sprite is hidden here by hand; otherwise the door
        // would show both sprites at once.
        door->OpenDoor->SetEnabled(false);
        door->Leaf = Make("Leaf", {}, go)->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.12f});
        return door;
    }
};

TEST_F(DoorsTest, OpeningShowsTheOpenSpriteAndClearsTheWay) {
    Doors* door = TwoSpriteDoor();
    door->OnDoorOpen();
    EXPECT_TRUE(door->IsDoorOpen);
    EXPECT_TRUE(door->OpenDoor->enabled());
    EXPECT_FALSE(door->CloseDoor->enabled());
    EXPECT_FALSE(door->Leaf->enabled());
    door->OnDoorClose(false);
    EXPECT_FALSE(door->IsDoorOpen);
    EXPECT_FALSE(door->OpenDoor->enabled());
    EXPECT_TRUE(door->CloseDoor->enabled());
    EXPECT_TRUE(door->Leaf->enabled());
}

TEST_F(DoorsTest, ALockedDoorRefusesToOpenAndSaysSo) {
    Doors* door = TwoSpriteDoor();
    door->CanOpenDoor = false;
    door->OnDoorOpen();
    EXPECT_FALSE(door->IsDoorOpen);
    EXPECT_TRUE(door->CloseDoor->enabled());
    EXPECT_TRUE(door->Leaf->enabled());
    // Without a message line wired the refusal is logged.
    EXPECT_EQ(LogCount("Locked..."), 1);
}

TEST_F(DoorsTest, ForceLockClosesAnOpenDoorFirst) {
    Doors* door = TwoSpriteDoor();
    door->OnDoorOpen();
    door->ForceLockDoor();
    EXPECT_FALSE(door->IsDoorOpen);
    EXPECT_FALSE(door->CanOpenDoor);
    EXPECT_TRUE(door->CloseDoor->enabled());
    EXPECT_TRUE(door->Leaf->enabled());
    // Locked and open would be a door nobody can close: closing honours the lock.
    door->OnDoorClose(false);
    EXPECT_FALSE(door->IsDoorOpen);
    // Unlocking restores only the permission to open; it still takes an OnDoorOpen to get the door
    // open.
    door->ForceUnlockDoor();
    door->OnDoorOpen();
    EXPECT_TRUE(door->IsDoorOpen);
}

TEST_F(DoorsTest, ASimpleDoorHidesItsOneSpriteWhileOpen) {
    GameObject* go = Make("Door");
    auto* door = go->AddComponent<Doors>();
    // In this mode only SimpDoor is wired. CloseDoor, OpenDoor and Leaf stay unset, so opening and
    // closing have to manage without them.
    door->IsSimpleDoor = true;
    door->SimpDoor = Make("Door", {}, go)->AddComponent<SpriteRenderer>();
    door->OnDoorOpen();
    EXPECT_FALSE(door->SimpDoor->enabled());
    // The alpha is set while the sprite is hidden and must still reach its color, so that the door
    // has the right fade when it closes and shows again.
    door->SetAlpha(0.6f);
    EXPECT_FLOAT_EQ(door->SimpDoor->color.a, 0.6f);
    door->OnDoorClose(false);
    EXPECT_TRUE(door->SimpDoor->enabled());
}

}  // namespace
}  // namespace dw::test
