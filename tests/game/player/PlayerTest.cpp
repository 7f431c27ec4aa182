/*
 * Drives a whole player through held keys and simulated time, then reads back its state, its
 * needs, the camera and the message line. Most tests follow one pattern: set a condition, run some
 * frames, compare with the value before. Keys stay held until released, so the later steps of a
 * test build on the earlier ones and cannot be reordered freely. Expected numbers are per-frame or
 * per-step rates multiplied out over the time run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/player/Footsteps.h"
#include "game/player/PlayerEntry.h"
#include "game/ui/MessageLine.h"

namespace dw::test {
namespace {

class PlayerTest : public PlayerFixture {};

TEST_F(PlayerTest, ShiftWhileOverloadedRefusesTheSprintEveryFrameItIsHeld) {
    player->IsOverload = true;
    Hold(Key::D);
    Hold(Key::LeftShift);
    Run(0.5f);
    MessageLine* line = hud->messageLine.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isShowing());
    EXPECT_EQ(line->text(), "Too heavy backpack to sprint");
    EXPECT_EQ(line->color(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(player->IsSprinting);
    EXPECT_FLOAT_EQ(player->GetJoystickMagnitudeMod(), 1.0f) << "walking speed is kept";

    // Long after a single message would have faded, the held key still shows it.
    Run(5.0f);
    EXPECT_TRUE(line->isShowing());

    // Released: the line fades out, and without the load Shift sprints.
    Hold(Key::LeftShift, false);
    // Four seconds without the key must be enough for the line to fade completely, since nothing
    // renews it any more.
    Run(4.0f);
    EXPECT_FALSE(line->isShowing());
    player->IsOverload = false;
    Hold(Key::LeftShift);
    Run(0.1f);
    EXPECT_TRUE(player->IsSprinting);
    EXPECT_FLOAT_EQ(player->GetJoystickMagnitudeMod(), 1.4f);
    EXPECT_FALSE(line->isShowing());
}

TEST_F(PlayerTest, EnduranceRecoversOnlyWhileStanding) {
    auto endurance = [&] { return player->Endurance(); };
    player->needs.EnduranceSlider.Set(50.0f);

    Run(1.0f);  // standing: +0.04 a frame at 60 frames a second
    // 0.04 × 60 is 2.4, so the bar should reach about 52.4; the tolerance is roughly one frame of
    // recovery.
    EXPECT_NEAR(endurance(), 50.0f + 0.04f * 60, 0.05f);

    const float beforeWalk = endurance();
    Hold(Key::W);
    Run(1.0f);
    EXPECT_FLOAT_EQ(endurance(), beforeWalk) << "walking neither drains nor recovers";

    Hold(Key::LeftShift);
    Run(1.0f);
    // A full second would drain 0.35 × 60 = 21, and the bound of 15 leaves room for the frames in
    // which the sprint gets going.
    EXPECT_LT(endurance(), beforeWalk - 15.0f) << "sprinting drains 0.35 a frame";

    const float afterSprint = endurance();
    Hold(Key::W, false);
    Run(1.0f);
    // Draining needs both movement and Shift, recovery needs neither, so Shift alone leaves the
    // bar exactly where it was.
    EXPECT_FLOAT_EQ(endurance(), afterSprint) << "Shift held while standing: still no recovery";

    Hold(Key::LeftShift, false);
    Run(1.0f);
    EXPECT_GT(endurance(), afterSprint + 2.0f);
}

TEST_F(PlayerTest, TheSameDrainAtAnyFrameRate) {
    std::vector<float> drained;
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        player->needs.EnduranceSlider.Set(100.0f);
        Hold(Key::W);
        Hold(Key::LeftShift);
        Run(1.0f, fps);
        drained.push_back(100.0f - player->Endurance());
        Hold(Key::W, false);
        Hold(Key::LeftShift, false);
        // A short rest with the keys up lets each rate start from standing. Any recovery here does
        // not count, as the bar is set to 100 again at the top of the loop.
        Run(0.2f, fps);
    }
    // Within a frame or two of the slowest rate (the first frame only sets out).
    EXPECT_NEAR(drained[0], drained[1], 1.5f);
    // At 21 points a second, one frame at 30 fps is worth 0.7, so 1.5 allows about two of the
    // slowest frames.
    EXPECT_NEAR(drained[2], drained[1], 1.5f);
}

TEST_F(PlayerTest, LightOrHeavyBodiesGainNothingAndSprintForFree) {
    std::vector<MovementSkill> grants;
    player->skills.grantProgress = [&](MovementSkill s, float) { grants.push_back(s); };
    for (float weight : {60.0f, 120.0f}) {
        // The weight is a static member shared by all players, so a value written here stays until
        // something writes another. Both values are the excluded ends of the training range.
        Player::PlayerWeight = weight;
        player->needs.EnduranceSlider.Set(100.0f);
        Hold(Key::D);
        Hold(Key::LeftShift);
        Run(0.5f);
        EXPECT_TRUE(grants.empty()) << weight;
        EXPECT_FLOAT_EQ(player->Endurance(), 100.0f) << weight;
    }
    // The keys are still held from the loop, so the weight is the only change: inside the range
    // the same sprint both trains and costs endurance.
    Player::PlayerWeight = 80.0f;
    Run(0.5f);
    ASSERT_FALSE(grants.empty());
    EXPECT_EQ(grants.front(), MovementSkill::Athletics);
    EXPECT_LT(player->Endurance(), 100.0f);
}

TEST_F(PlayerTest, OverloadedWalkingTrainsStrength) {
    std::vector<MovementSkill> grants;
    player->skills.grantProgress = [&](MovementSkill s, float) { grants.push_back(s); };
    player->IsOverload = true;
    Hold(Key::D);
    Run(0.2f);
    // The order is part of the check: the Athletics grant comes first and the Strength grant for
    // the load follows it.
    ASSERT_GE(grants.size(), 2u);
    EXPECT_EQ(grants[0], MovementSkill::Athletics);
    EXPECT_EQ(grants[1], MovementSkill::Strength);
}

TEST_F(PlayerTest, DiagonalKeysAreNoFasterThanStraightAndAnimateSideways) {
    player->Teleport({0, 0});
    Hold(Key::D);
    Run(1.0f);
    const float straight = position().Length();
    // The body comes to rest before the second leg, so both legs include the same start from
    // standing and their lengths can be compared.
    Hold(Key::D, false);
    Run(0.1f);

    player->Teleport({0, 0});
    Hold(Key::D);
    Hold(Key::W);
    Run(1.0f);
    EXPECT_NEAR(position().Length(), straight, 0.01f);
    EXPECT_NEAR(position().x, position().y, 0.01f);
    EXPECT_TRUE(player->IsMoving);
}

TEST_F(PlayerTest, TheCameraFollowsAndLocksOnAStillPlayerFarFromTheOrigin) {
    // Between 256 and 512 neighbouring floats are about 3e-5 apart, so a camera easing towards the
    // player may never come within 1e-5 without being equal. The lock has to work here as well.
    player->Teleport({395.0f, 395.0f});
    // The camera starts 5 units left of the player and 2 below, and has one second to close in
    // while the player walks away from it.
    player->SetCameraOnce({390.0f, 393.0f});
    Hold(Key::D);
    Run(1.0f);
    GameObject* holder = player->CameraHandler.Get();
    ASSERT_NE(holder, nullptr);
    const float lag = position().x - holder->transform.position().x;
    EXPECT_GT(lag, 0.0f) << "the camera catches up with a walking player";
    EXPECT_LT(lag, 0.1f);
    EXPECT_FALSE(player->TargetLocked);

    Hold(Key::D, false);
    Run(1.5f);
    EXPECT_TRUE(player->TargetLocked) << "even where a float cannot get within 1e-5";
    EXPECT_EQ(holder->transform.position(), position());

    // Locked, it is put on the player every step (before the step moves the body).
    Hold(Key::D);
    Run(0.5f);
    // The camera takes the position from before the step, so it trails by one step of 0.02 s: 0.86
    // × 0.02 = 0.0172 units.
    EXPECT_NEAR(position().x - holder->transform.position().x, 0.86f * 0.02f, 1e-3f);
    EXPECT_EQ(holder->transform.position().y, position().y);
}

TEST_F(PlayerTest, TheCameraSizeEasesToTheTargetAndEnteringAHouseStartsClose) {
    Camera* cam = player->cam.Get();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize, Player::DEFAULT_CAMERA_SIZE);
    player->TargetedCameraSize = Player::ZOOMED_CAMERA_SIZE;
    engine.Frame(1.0f / 60);
    // One frame covers 4/60 of the remaining way, from 2.5 to about 2.41.
    EXPECT_NEAR(cam->orthographicSize, 2.5f + (1.15f - 2.5f) * (4.0f / 60), 1e-4f);
    // Half a second at rate 4 gives a factor of 2; unclamped, the size would overshoot to 2.5 -
    // 1.35 × 2 = -0.2.
    EXPECT_FLOAT_EQ(EaseCameraSize(2.5f, 1.15f, 0.5f), 1.15f)
        << "a long frame clamps to the target";

    // The target is put back first, so the zoomed size found below must come from entering the
    // house. No frame runs in between, which shows that the size jumps instead of easing.
    player->TargetedCameraSize = Player::DEFAULT_CAMERA_SIZE;
    EnterWorld(*player, true);
    EXPECT_TRUE(player->IsInsideHouse);
    EXPECT_FLOAT_EQ(cam->orthographicSize, Player::ZOOMED_CAMERA_SIZE);
}

TEST_F(PlayerTest, AShotFacingTakesOneFrameThenMovementResumes) {
    player->Teleport({0, 0});
    Hold(Key::D);
    Run(0.2f);
    ASSERT_TRUE(player->IsMoving);
    player->RotatePlayer({0, 1});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(player->outX, 0.0f) << "the facing is consumed";
    EXPECT_EQ(player->outY, 0.0f);
    const Vec2 before = position();
    Run(0.2f);
    EXPECT_GT(position().x, before.x);
}

TEST_F(PlayerTest, ExhaustionShowsTheVignetteWithAClampedAlpha) {
    EXPECT_EQ(ExhaustionAlpha(0.0f), 255);
    EXPECT_EQ(ExhaustionAlpha(-3.0f), 255) << "clamped before the byte, not wrapped";
    EXPECT_EQ(ExhaustionAlpha(25.5f), 0);
    // The values fit 255 - 10 × endurance, so 10 gives 155 and from 25.5 up the vignette is fully
    // clear. The sleep version falls by one per point: 255 - 55 = 200.
    EXPECT_EQ(ExhaustionAlpha(10.0f), 155);
    EXPECT_EQ(SleepVignetteAlpha(-20.0f), 255);
    EXPECT_EQ(SleepVignetteAlpha(300.0f), 0);
    EXPECT_EQ(SleepVignetteAlpha(55.0f), 200);
    player->needs.EnduranceSlider.Set(10.0f);
    // The low flag and the vignette are refreshed by the frame, not by Set, so a frame has to run
    // before either is read.
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(player->needs.EnduranceSlider.LowVal);
    ASSERT_TRUE(player->BlackVignette);
    EXPECT_TRUE(player->BlackVignette->gameObject().activeSelf());
    player->needs.EnduranceSlider.Set(90.0f);
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(player->needs.EnduranceSlider.LowVal);
    EXPECT_FALSE(player->BlackVignette->gameObject().activeSelf());
}

TEST_F(PlayerTest, FootstepsSoundWhileWalkingFromTheGroundUnderfoot) {
    Footsteps* steps = player->PlayerSoundHandler.Get();
    ASSERT_NE(steps, nullptr);
    Run(1.0f);
    EXPECT_EQ(steps->stepsPlayed(), 0) << "standing is silent";
    Hold(Key::D);
    Run(1.0f);
    const int walked = steps->stepsPlayed();
    EXPECT_GE(walked, 3);  // 0.86 units at one step every 0.26
    EXPECT_LE(walked, 5);
    EXPECT_EQ(steps->ClipBase(), "footstep_grass");
    player->IsInsideHouse = true;
    // ClipBase looks at the surface when it is called, so the change shows without running a
    // frame.
    EXPECT_EQ(steps->ClipBase(), "footstep_asphalt") << "floors sound hard";
    Hold(Key::D, false);
    Run(0.5f);
    EXPECT_FALSE(steps->isPlaying());
}

TEST_F(PlayerTest, NeedBarsClampToTheirRanges) {
    player->needs.EnduranceSlider.Set(150.0f);
    EXPECT_FLOAT_EQ(player->Endurance(), 100.0f);
    player->needs.EnduranceSlider.Add(-500.0f);
    EXPECT_FLOAT_EQ(player->Endurance(), 0.0f);
}

}  // namespace
}  // namespace dw::test
