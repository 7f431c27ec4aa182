/*
 * Turns input into motion in two rhythms: each drawn frame Update reads the controls, sets facing,
 * animation and walking direction, and charges endurance and skills, while each physics step
 * FixedUpdate turns the stored direction into body velocity, moves the camera holder and runs
 * targeting and melee. The two halves meet only in fields such as moveDir, IsMoving, IsSprinting
 * and TargetLocked, so what one leaves there stays in force until the other reads it. The
 * remaining methods are entry points for other code to turn, stop or teleport the player, or to
 * redirect the camera.
 */
#include "game/player/Player.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/InterpolatedView.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/items/CharacterStat.h"
#include "game/player/ClothesAnim.h"
#include "game/player/Footsteps.h"
#include "game/player/GamepadActions.h"
#include "game/player/PlayerJoystick.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/GamepadFocus.h"
#include "game/ui/MessageLine.h"

namespace dw {

namespace {

constexpr float kWakeUpNudge = 0.00001f;
// The square of 1e-5 units, compared with a squared distance so no root is needed.
constexpr float kLockDistanceSqr = 1e-10f;
constexpr float kOnceLerpShare = 0.15f;
constexpr int kYoungest = 22, kOldest = 34;
constexpr float kAthleticsPerFrame = 0.0003f;
constexpr float kStrengthWhenOverloaded = 0.00075f;
constexpr float kAthleticsWhenCarrying = 0.0007f;
constexpr float kKmRunScale = 10000.0f;

// The text is taken by value, so the coroutine owns it through the wait. The message line is
// looked up only afterwards, because it may have gone in the meantime.
Task DelayedMessage(ObjectRef<MessageLine> line, std::string text, Color color, float delay) {
    co_await WaitForSeconds{delay};
    if (MessageLine* l = line.Get()) l->ShowMessage(std::move(text), color);
}

}  // namespace

float EaseCameraSize(float size, float target, float deltaTime) {
    // The clamp keeps a long frame from overshooting: from 0.25 s on, the share is 1 and the size
    // lands on the target. Going from 2.5 to 1.15 with a 0.05 s frame, the share is 0.2 and the
    // result 2.23.
    return size + (target - size) * std::clamp(deltaTime * Player::CAMERA_ZOOM_SPEED, 0.0f, 1.0f);
}

void Player::Awake() {
    lastPos = transform().position();
}

void Player::InitPlayer() {
    // The world is silent until it is entered.
    engine().audio().SetListenerVolume(0.0f);
    WakeUpPlayer();
    ResetScoping();
}

void Player::DrawAge() {
    // The upper end of the integer range is exclusive, hence the + 1 that lets the oldest age be
    // drawn.
    Age = engine().random().Range(kYoungest, kOldest + 1);
}

void Player::WakeUpPlayer() {
    transform().SetPosition(transform().position() + Vec2{0.0f, kWakeUpNudge});
    if (Rigidbody2D* body = rb.Get()) body->WakeUp();
}

// Leaves moveDir alone. OnFootFrame recomputes it right after calling this; a caller elsewhere
// must expect the next physics step to apply the old direction again.
void Player::StopPlayer() {
    if (Animator* a = anim.Get()) a->SetBool("IsMoving", false);
    IsMoving = false;
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    if (Footsteps* f = PlayerSoundHandler.Get()) f->Stop();
    StopMovingClothes();
}

// Clothes and breath turn at once, but the body's animator only gets the direction through outX
// and outY, which the next OnFootFrame consumes. A zero direction therefore requests nothing for
// the body.
void Player::RotatePlayer(Vec2 dir) {
    outX = dir.x;
    outY = dir.y;
    for (auto& layer : AllClothesAnim)
        if (ClothesAnim* c = layer.Get()) c->SetFacing(dir);
    RotateBreath(dir);
}

void Player::MovePlayerClothes(Vec2 dir) {
    for (auto& layer : AllClothesAnim)
        if (ClothesAnim* c = layer.Get()) {
            c->SetFacing(dir);
            c->SetMoving(true);
        }
    RotateBreath(dir);
}

void Player::StopMovingClothes() {
    for (auto& layer : AllClothesAnim)
        if (ClothesAnim* c = layer.Get()) c->SetMoving(false);
}

void Player::RotateBreath(Vec2 dir) {
    if (GameObject* breath = WinterBreathing.Get())
        breath->transform.localRotation = BreathRotation(dir);
}

// Unlocking makes FollowCamera glide to the new target instead of jumping onto it. A null target
// is allowed: the next follow step falls back to the player.
void Player::SetCameraTarget(GameObject* target) {
    CameraTransformTarget = target;
    TargetLocked = false;
}

void Player::ResetScoping() {
    IsScoping = false;
    SetCameraTarget(&gameObject());
}

void Player::SetCameraOnce(Vec2 p) {
    TargetLocked = false;
    if (GameObject* holder = CameraHandler.Get()) holder->transform.SetPosition(p);
    // Without the snap the drawn camera would still slide from its earlier pose to the new one.
    if (InterpolatedView* v = cameraView.Get()) v->Snap();
}

// Covers 15% of the remaining way per call, so it has to be called repeatedly: from 0 towards 10
// the holder goes to 1.5, then 2.775. There is no snap, so the drawn camera glides along.
void Player::SetCameraOnceLerped(Vec2 p) {
    TargetLocked = false;
    if (GameObject* holder = CameraHandler.Get()) {
        const Vec2 from = holder->transform.position();
        holder->transform.SetPosition(from + (p - from) * kOnceLerpShare);
    }
}

void Player::Teleport(Vec2 p) {
    transform().SetPosition(p);
    // Keeps the jump from counting as walked distance in TrainByWalking.
    lastPos = p;
    if (InterpolatedView* v = bodyView.Get()) v->Snap();
    TargetLocked = false;
    SetCameraOnce(p);
}

float Player::GetJoystickMagnitudeMod() const {
    return JoystickMagnitudeMod(IsOverload, IsSprinting, Endurance());
}

float Player::CurrentStepSpeed() const {
    PlayerSpeedInputs in;
    in.Speed = Speed;
    in.SpeedModFromWeightToCarry = SpeedModFromWeightToCarry;
    in.SpeedMod = SpeedMod;
    in.speedBonus = stats ? stats->SpeedBonus.Value() : 0.0f;
    in.athleticsLevel = skills.AthleticsLevel();
    in.magnitudeMod = GetJoystickMagnitudeMod();
    in.stepTime = engine().time().fixedDeltaTime;
    return PlayerStepSpeed(in);
}

void Player::ThrowMessage(std::string text, Color color, float delayInSeconds) {
    if (delayInSeconds > 0.0f) {
        StartCoroutine(DelayedMessage(messageLine, std::move(text), color, delayInSeconds));
        return;
    }
    if (MessageLine* line = messageLine.Get()) line->ShowMessage(std::move(text), color);
}

void Player::Update() {
    const float dt = engine().time().deltaTime;
    if (Camera* c = cam.Get(); c && c->orthographicSize != TargetedCameraSize)
        c->orthographicSize = EaseCameraSize(c->orthographicSize, TargetedCameraSize, dt);

    // The frame's length in reference frames: 1 at 60 frames a second, 2 at 30.
    const float frameScale = dt * REFERENCE_FRAME_RATE;
    if (!IsSleepingBlockActive) {
        ReadInput();
        // In a vehicle the input is still read but walking is skipped. A frame spent on a
        // requested facing ends here, without the exhaustion and recovery below.
        if (!IsUsingVehicle && !OnFootFrame(frameScale)) return;
    }
    UpdateExhaustion();
    needs.EnduranceSlider.Add(EnduranceRecoveryPerFrame(IsSprinting, IsUsingVehicle, IsMoving) *
                              frameScale);
}

// Fills x and y for OnFootFrame. Sprinting is decided only in the keyboard branch; the touch
// branch leaves IsSprinting as it was.
void Player::ReadInput() {
    Input& input = engine().input();
    if (GameController::statics.PCController) {
        x = input.GetAxisRaw("Horizontal");
        y = input.GetAxisRaw("Vertical");
        if (input.GetKey(Key::LeftShift)) {
            if (IsOverload) {
                IsSprinting = false;
                ThrowMessage(kTooHeavyToSprint, MessageLine::kRefusal);
            } else {
                IsSprinting = true;
            }
        } else {
            IsSprinting = false;
        }
        // Only a pressed confirm or back button needs the interface asked.
        const bool padConfirmTaken = input.GetGamepadButtonDown(kInterfaceConfirmButton) &&
                                     InterfaceTakesGamepadConfirm(scene());
        const bool padBackTaken =
            input.GetGamepadButtonDown(kInterfaceBackButton) && InterfaceTakesGamepadBack(scene());
        keys.Dispatch(input, isMenuOpen && isMenuOpen(), padConfirmTaken, padBackTaken);
    } else if (PlayerJoystick* stick = joystick.Get()) {
        x = stick->Horizontal();
        y = stick->Vertical();
    } else {
        // With no stick the axes must be cleared, or the last direction would keep the player
        // walking.
        x = y = 0.0f;
    }
}

bool Player::OnFootFrame(float frameScale) {
    if (outX != 0.0f || outY != 0.0f) {
        // A shot's facing wins this frame; movement resumes on the next.
        if (Animator* a = anim.Get()) {
            a->SetFloat("X", outX);
            a->SetFloat("Y", outY);
        }
        // Cleared so that the request lasts one frame. moveDir and IsMoving are not touched, so a
        // walking body keeps its course through the physics steps in between.
        outX = outY = 0.0f;
        return false;
    }
    const Vec2 input{x, y};
    if (input != Vec2{}) {
        const Vec2 facing = BodyFacing(input, GameController::statics.PCController);
        if (Animator* a = anim.Get()) {
            a->SetFloat("X", facing.x);
            a->SetFloat("Y", facing.y);
            a->SetBool("IsMoving", true);
        }
        // Clothes and breath get the same facing as the body, so the layers stay aligned with it.
        MovePlayerClothes(facing);
        IsMoving = true;
        TrainByWalking(frameScale);
        if (Footsteps* f = PlayerSoundHandler.Get();
            f && !f->isPlaying() && engine().time().timeScale > 0.0f)
            f->Play();
        if (onMoved) onMoved(transform().position());
    } else {
        StopPlayer();
    }
    // Set after both branches, so that releasing the controls also replaces the old direction.
    moveDir = MoveDirection(input);
    return true;
}

void Player::TrainByWalking(float frameScale) {
    // The drawn position moves every frame (the body only in physics steps), and
    // the threshold is a distance per reference frame: the same pace counts as
    // moving at any frame rate.
    const InterpolatedView* view = bodyView.Get();
    const Vec2 position = view ? view->drawnPosition() : transform().position();
    // The left side is a squared distance, so the frame scale is squared too. The threshold is
    // about 0.0055 units per reference frame, or 0.33 units a second; at 30 frames a second it
    // becomes 0.00012, twice the distance for twice the time.
    if ((position - lastPos).LengthSqr() > RUN_THRESHOLD * frameScale * frameScale &&
        GainsFromWalking(PlayerWeight)) {
        // This share is granted whatever the load. Together with the branch below, a reference
        // frame brings 0.001 athletics unburdened, or 0.0003 athletics and 0.00075 strength when
        // overloaded.
        skills.Grant(MovementSkill::Athletics, kAthleticsPerFrame * frameScale);
        if (IsOverload)
            skills.Grant(MovementSkill::Strength, kStrengthWhenOverloaded * frameScale);
        else
            skills.Grant(MovementSkill::Athletics, kAthleticsWhenCarrying * frameScale);
        // Charged only inside the distance check, so holding sprint against a wall costs nothing.
        // At 0.35 per reference frame the drain is 21 a second, before the recovery that Update
        // adds.
        if (IsSprinting) {
            needs.EnduranceSlider.Add(-ENDURANCE_DECRESE_SPEED * frameScale);
            needs.TirednessSlider.Add(-ADDITIANAL_TIREDNESS_DECRESE_SPEED_FROM_SPRINTING *
                                      frameScale);
        }
    }
    // Stored even when the threshold was missed, so slow drifting never adds up to a counted move.
    lastPos = position;
}

void Player::UpdateExhaustion() {
    const float endurance = Endurance();
    const bool exhausted = endurance < kExhaustionEndurance;
    // Set before the vignette check, so the bar shows its low state even without a vignette.
    needs.EnduranceSlider.LowVal = exhausted;
    Image* vignette = BlackVignette.Get();
    if (!vignette) return;
    vignette->gameObject().SetActive(exhausted);
    if (exhausted) vignette->color.a = static_cast<float>(ExhaustionAlpha(endurance)) / 255.0f;
}

void Player::FixedUpdate() {
    // The poses this step starts from, for drawing between steps.
    if (InterpolatedView* v = bodyView.Get()) v->Capture();
    if (InterpolatedView* v = cameraView.Get()) v->Capture();
    if (!IsUsingVehicle) {
        FollowCamera();
        const float v = CurrentStepSpeed();
        if (IsMoving && addKmRun) addKmRun(v / kKmRunScale);
        // Update leaves moveDir unchanged while the sleeping block is active, so the body has to
        // be held still here.
        if (Rigidbody2D* body = rb.Get())
            body->SetVelocity(IsSleepingBlockActive ? Vec2{} : moveDir * v);
    }
    // Targeting goes first: it drops dead zombies, and the melee that follows relies on its
    // choice.
    UpdateTargeting();
    AutomaticMelee();
}

void Player::FollowCamera() {
    GameObject* holder = CameraHandler.Get();
    GameObject* target = CameraTransformTarget.Get();
    if (!target) {
        ResetScoping();
        target = CameraTransformTarget.Get();
    }
    if (!holder || !target) return;
    const Vec2 goal = target->transform.position();
    if (TargetLocked) {
        holder->transform.SetPosition(goal);
        return;
    }
    const Vec2 from = holder->transform.position();
    // The holder heads for the midpoint between player and target. If the target is the player,
    // that is the goal itself, and the gap shrinks to 65% each step until it locks. With the
    // player at 0 and a target at 4 it settles near 2 and must not lock, as locking would jump it
    // to 4; hence the middle == goal test below.
    const Vec2 middle = (transform().position() + goal) * 0.5f;
    const Vec2 to = from + (middle - from) * CAMERA_FOLLOW_SHARE;
    holder->transform.SetPosition(to);
    // Far from the origin a float cannot get within 1e-5 of the target; a
    // holder that no longer moves has arrived as closely as it can.
    if ((goal - to).LengthSqr() < kLockDistanceSqr || (to == from && middle == goal))
        TargetLocked = true;
}

}  // namespace dw
