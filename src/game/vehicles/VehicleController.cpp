/*
 * Runs a vehicle on three clocks. Each world tick settles fuel, charge, stalling and leaking; each
 * physics step turns Speed and heading into body velocity; each frame fades the engine sound. Init
 * has to come first, since it creates the parts the rest dereferences. Driving input sets Speed,
 * heading and IsRiding, and the next physics step uses IsRiding up, so input must be repeated to
 * keep riding. Collisions wear the parts and can stop the engine. Without a world, modifiers fall
 * back to neutral values and the hooks are skipped.
 */
#include "game/vehicles/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/player/ZombieAI.h"
#include "game/vehicles/VehicleRules.h"
#include "game/vehicles/VehicleWorld.h"
#include "game/world/Interaction.h"

namespace dw {

namespace {

constexpr Vec2 kDurabilityRandomRange{25.0f, 100.0f};
constexpr Vec2 kBrokenDurabilityRandomRange{0.0f, 15.0f};
constexpr float kLeakingTank = 10.0f;
// Share of the gap between the old heading and the wanted one that a single input step closes.
constexpr float kTurnShare = 0.5f;
constexpr float kDrivingTraining = 0.001f;
constexpr float kRunOverSpeed = 18.0f;
constexpr float kPushZombieSpeed = 5.0f;
constexpr float kRunOverSlowDown = 0.75f;
constexpr float kEngineLoopVolume = 1.1f;
// The loop fades in over about a second and out over half of one.
constexpr float kEngineFadeIn = 1.0f;
constexpr float kEngineFadeOut = 0.5f;
constexpr float kDegrees = 57.29578f;

// Each vehicle owns its copies, so wear on one does not reach the template.
std::unique_ptr<VehiclePartItem> CopyOf(const VehiclePartItem* part) {
    if (part) return CloneAs(*part);
    // A kind without a part still drives its rules with a fresh one.
    return std::make_unique<VehiclePartItem>();
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

VehicleController* VehicleOf(GameObject& object) {
    return object.GetComponentInParent<VehicleController>(true);
}

// With loading set, the random rolls and the lift are skipped: fuel, charge and position stay as
// they are, and the parts start with their template's durability.
void VehicleController::Init(bool loading) {
    Engine = CopyOf(EngineTemplate);
    Battery = CopyOf(BatteryTemplate);
    FuelTank = CopyOf(FuelTankTemplate);
    LeftTopWheel = CopyOf(WheelTemplates[0]);
    RightTopWheel = CopyOf(WheelTemplates[1]);
    LeftBottomWheel = CopyOf(WheelTemplates[2]);
    RightBottomWheel = CopyOf(WheelTemplates[3]);
    // These are bare pointers into the unique_ptrs above, so the array must be rebuilt whenever a
    // part is replaced, or it would dangle.
    AllParts = {Engine.get(),          Battery.get(),       FuelTank.get(),
                LeftTopWheel.get(),    RightTopWheel.get(), LeftBottomWheel.get(),
                RightBottomWheel.get()};
    if (!loading) {
        Random& random = engine().random();
        // The roll is scaled first and clamped after: 80 with a modifier of 1.5 gives 120, stored
        // as 100. A broken spawn with 0.5 ends between 0 and 7.5.
        const Vec2 range = SpawnAsBroken ? kBrokenDurabilityRandomRange : kDurabilityRandomRange;
        const float durabilityMod = world ? world->VehicleSpawnDurabilityDifficultyMod : 1.0f;
        for (VehiclePartItem* part : AllParts)
            part->Durability =
                std::clamp(random.Range(range.x, range.y) * durabilityMod, 0.0f, 100.0f);
        const float fuelMod = world ? world->VehicleFuelDifficultyMod : 1.0f;
        FuelLevel = std::clamp(random.Range(0.0f, MAX_FUEL_LEVEL) * fuelMod, 0.0f, MAX_FUEL_LEVEL);
        BatteryLevel = random.Range(0.0f, MAX_BATTERY_CHARGE);
        transform().SetPosition(transform().position() + Vec2{0.0f, PivotSpawnDisp});
    }
    // The flag is tested before it is set, so a second Init does not list the vehicle twice.
    if (!IsInitialised && world) world->AllVehicles.emplace_back(this);
    IsInitialised = true;
    UpdateHeading();
}

void VehicleController::Awake() {
    // The parts of the object tree the vehicle drives: its body, its sound
    // and the headlights, off until switched on.
    Rb = gameObject().GetComponent<Rigidbody2D>();
    Anim = gameObject().GetComponentInChildren<Animator>(true);
    VehicleMainAudioSource = gameObject().GetComponent<AudioSource>();
    if (GameObject* light = gameObject().FindChild("Light")) {
        Light = light;
        light->SetActive(IsLightActive);
    }
}

void VehicleController::Start() {
    // A vehicle placed without a spawner or loader (a test scene, a debug
    // spawn) starts up by itself.
    if (!IsInitialised) Init();
    // Parked until entered; a player put back at the wheel on loading has
    // entered before this first frame, and keeps a car that drives.
    if (Rigidbody2D* body = Rb.Get(); body && !entered_) body->SetBodyType(BodyType::Kinematic);
}

// The lift here adds to the one a fresh Init applies; a sideways dir such as (1, 0) leaves the
// position alone. The vector is stored as given, so pass a unit one.
void VehicleController::SetStartedVehicleDirection(Vec2 dir) {
    if (dir.y != 0.0f) transform().SetPosition(transform().position() + Vec2{0.0f, PivotSpawnDisp});
    VehicleMoveDirection = dir;
    UpdateHeading();
}

void VehicleController::ChangeVehicleDirection(Vec2 dir) {
    VehicleMoveDirection = dir;
    UpdateHeading();
}

// Rounds to whole degrees for display, while VehicleMoveDirection keeps its fractions. Up (0, 1)
// gives 90 - 90 = 0 and right (1, 0) gives -90. An entered, simulated body turns through physics;
// otherwise the transform is set directly.
void VehicleController::UpdateHeading() {
    // The art faces up; the whole object (sprite, colliders, lights) turns.
    const float degrees =
        std::nearbyint(std::atan2(VehicleMoveDirection.y, VehicleMoveDirection.x) * kDegrees) -
        90.0f;
    if (Rigidbody2D* body = Rb.Get(); body && body->isSimulated() && entered_)
        body->MoveRotation(degrees);
    else
        transform().SetRotation(degrees);
}

void VehicleController::Refusal(const char* text) const {
    if (world && world->refusal) world->refusal(text);
}

void VehicleController::RefreshEngineButtons() const {
    if (world && world->refreshEngineButtons) world->refreshEngineButtons();
}

// A broken engine is refused before the starter sound; the other refusals come after it. Only the
// first cause found is shown: broken battery, then no fuel, then no charge.
void VehicleController::StartEngine() {
    if (!IsInitialised) return;
    if (Engine->Durability <= 0.0f) {
        Refusal(kEngineBroken);
        return;
    }
    if (AudioSource* source = VehicleMainAudioSource.Get(); source && EngineStart)
        source->PlayOneShot(EngineStart);
    if (Battery->Durability <= 0.0f) {
        Refusal(kBatteryBroken);
    } else if (FuelLevel <= 0.0f) {
        Refusal(kOutOfFuel);
    } else if (BatteryLevel <= 0.0f) {
        Refusal(kBatteryDischarged);
    } else {
        IsEngineStarted = true;
        StartedRunning(true);
    }
    RefreshEngineButtons();
}

// Speed is left alone, so a moving vehicle coasts and FixedTimeMoveVehicle slows it down.
void VehicleController::StopEngine() {
    IsEngineStarted = false;
    IsRiding = false;
    StartedRunning(false);
    RefreshEngineButtons();
}

// Repeated calls are harmless to the list, as the vehicle is added only when absent and removed
// only when present. The loop sound starts at the current fade level, so a restart during a
// fade-out continues from there; stopping the sound is left to Update.
void VehicleController::StartedRunning(bool running) {
    if (ParticleSystem* smoke = SmokePS.Get()) {
        if (running)
            smoke->Play();
        else
            smoke->Stop();
    }
    if (!world) return;
    auto& list = world->AllVehiclesToCalculate;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& v) { return v == this; });
    if (running && it == list.end()) list.emplace_back(this);
    if (!running && it != list.end()) list.erase(it);
    if (AudioSource* source = VehicleMainAudioSource.Get(); source && running && CarWork) {
        source->SetClip(CarWork);
        source->loop = true;
        source->volume = engineVolume_;
        source->Play();
    }
}

void VehicleController::ForceStop() {
    if (Rigidbody2D* body = Rb.Get()) body->SetVelocity({});
    Speed = 0.0f;
    SetDust(false);
}

void VehicleController::ChangeLightState() {
    IsLightActive = !IsLightActive;
    if (GameObject* light = Light.Get()) light->SetActive(IsLightActive);
}

void VehicleController::PlayHorn() {
    if (AudioSource* source = VehicleMainAudioSource.Get(); source && Horn)
        source->PlayOneShot(Horn);
}

// Called every physics step, so it acts only on a change and does not restart a running effect.
void VehicleController::SetDust(bool on) {
    ParticleSystem* dust = DustRidePS.Get();
    if (!dust || dust->isPlaying() == on) return;
    if (on)
        dust->Play();
    else
        dust->Stop();
}

// The skill modifier applies to consumption only, so refuelling adds the full amount. Clamping
// returns exactly 0 when the tank runs dry, which makes the equality test reliable: 0.001 less
// 0.005 becomes 0 and stops the engine.
void VehicleController::ChangeFuelLevel(float amount) {
    if (amount < 0.0f && world) amount *= world->VehicleFuelConsumtionModFromSkills();
    FuelLevel = std::clamp(FuelLevel + amount, 0.0f, MAX_FUEL_LEVEL);
    if (FuelLevel == 0.0f && IsEngineStarted) StopEngine();
}

// An empty battery does not stop a running engine; charge is checked only in StartEngine.
void VehicleController::ChangeBatteryPower(float amount) {
    BatteryLevel = std::clamp(BatteryLevel + amount, 0.0f, MAX_BATTERY_CHARGE);
}

float VehicleController::ActualMaxSpeed() const {
    if (!IsInitialised) return 0.0f;
    // This is the sum over the four wheels, not their average.
    const float wheels = LeftTopWheel->PartEffectiveness() + RightTopWheel->PartEffectiveness() +
                         LeftBottomWheel->PartEffectiveness() +
                         RightBottomWheel->PartEffectiveness();
    return dw::ActualMaxSpeed(MaxSpeed, world ? world->CarDrivingLevel() : 1,
                              Engine->PartEffectiveness(), wheels,
                              world ? world->VehicleManeuverabilityModFromSkills() : 1.0f);
}

// With the engine on, lights still leave a net gain of 0.04 - 0.00375 = 0.03625 charge per tick.
// With it off they raise the drain from 0.00135 to 0.0051.
void VehicleController::UpdateCarContoller() {
    if (!IsInitialised) return;
    const float consumptionMod = world ? world->VehicleFuelConsumtionDifficultyMod : 1.0f;
    if (IsEngineStarted) {
        ChangeBatteryPower(BATTERY_CHARGE_SPEED);
        ChangeFuelLevel(consumptionMod * IDLE_FUEL_CONSUMPTION);
    } else {
        ChangeBatteryPower(BATTERY_DISCHARD_SPEED);
    }
    if (IsLightActive) ChangeBatteryPower(LIGHTS_BATTERY_DISCHARD_SPEED);
    // Tested again because ChangeFuelLevel above may have just stopped the engine on an empty
    // tank.
    if (IsEngineStarted) {
        if (Engine->Durability <= 0.0f) {
            StopEngine();
        } else {
            const float stallMod = world ? world->VehicleEngineStallChanceModFromSkills() : 1.0f;
            const float chance = StallChance(Engine->Durability, Speed, stallMod);
            if (chance > 0.0f && engine().random().Range(0.0f, 1.0f) < chance) {
                if (world && world->playerInVehicle && world->playerInVehicle())
                    Refusal(kEngineStalled);
                StopEngine();
            }
        }
    }
    // A worn tank leaks with the engine off too, at 2 x 0.00225 = 0.0045 per tick before
    // modifiers. The trail needs an engine that is still running after this loss.
    if (FuelTank->Durability < kLeakingTank) {
        ChangeFuelLevel(consumptionMod * MOVE_FUEL_CONSUMPTION * 2.0f);
        if (IsEngineStarted) LeaveGasolineTrace();
    }
}

void VehicleController::LeaveGasolineTrace() {
    if (!world || !world->GasolineVehicleTrace) return;
    if (GameObject* trace = world->GasolineVehicleTrace->Instantiate(
            scene(), transform().position(), 0.0f, world->TempObjectsContainer.Get()))
        scene().Destroy(trace, GASOLINE_TRACE_DESTROY_TIME);
}

// Speed closes a share of the gap to its target. With a top speed of 50 and a share of 0.01, a
// speed of 20 gains 0.3 when accelerating; braking aims at -25 and takes off 0.45. Steering alone
// also counts as riding, and costs 1.25% of the speed.
void VehicleController::SetMovingThroughButton(Vec2 vect) {
    if (!IsEngineStarted) return;
    const float angle = SteeringAngle(Speed, vect.x);
    const int level = world ? world->CarDrivingLevel() : 1;
    const float share = AccelerationShare(CarAccelerationSpeed, level);
    if (vect.y > 0.0f) Speed += (ActualMaxSpeed() - Speed) * share;
    if (vect.y < 0.0f) Speed += (-VEHICLE_DECELERATION_SPEED * ActualMaxSpeed() - Speed) * share;
    if (angle != 0.0f) SlowDownVehicle(ROTATION_DECELERATION_SPEED_MOD, false);
    // A standard rotation of the heading: 90 degrees turns (0, 1) into (-1, 0).
    const float radians = angle / kDegrees;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 h = VehicleMoveDirection;
    CalculateVehicleDirection({h.x * c - h.y * s, h.x * s + h.y * c});
}

void VehicleController::CalculateVehicleDirection(Vec2 v) {
    if (!IsEngineStarted) {
        IsRiding = false;
        return;
    }
    IsRiding = true;
    const float length = v.Length();
    // A zero vector keeps the present heading, which also avoids dividing by zero.
    const Vec2 unit = length > 0.0f ? v / length : VehicleMoveDirection;
    // Moves halfway to the wanted direction: from (0, 1) towards (1, 0) the result is (0.5, 0.5),
    // shown as -45 degrees.
    VehicleMoveDirection = VehicleMoveDirection + (unit - VehicleMoveDirection) * kTurnShare;
    UpdateHeading();
}

// s is the share of the speed to lose. With UseMass a heavier body loses less: at mass 1750 and a
// neutral modifier, 0.5 becomes 0.25, and 40 drops to 30. Clamping the share keeps the speed from
// crossing zero, and the small cut-off ends a decay that would otherwise only approach it.
void VehicleController::SlowDownVehicle(float s, bool UseMass) {
    if (UseMass) {
        const Rigidbody2D* body = Rb.Get();
        const float mass = body ? body->mass() : SPEED_DECREASING_ON_STOPPING;
        const float maneuver = world ? world->VehicleManeuverabilityModFromSkills() : 1.0f;
        s = s / (mass / SPEED_DECREASING_ON_STOPPING / maneuver);
    }
    Speed += (0.0f - Speed) * Clamp01(s);
    if (std::abs(Speed) < 0.001f) Speed = 0.0f;
}

void VehicleController::FixedTimeMoveVehicle() {
    const float consumptionMod = world ? world->VehicleFuelConsumtionDifficultyMod : 1.0f;
    if (IsRiding) {
        if (world && world->riderMoved) world->riderMoved(transform().position());
        ChangeFuelLevel(consumptionMod * MOVE_FUEL_CONSUMPTION);
        if (world && world->trainCarDriving) world->trainCarDriving(kDrivingTraining);
        SetDust(Speed > 0.0f);
    } else {
        SlowDownVehicle(VEHICLE_DECELERATION_SPEED, true);
        SetDust(false);
    }
    // Uses up the input of this step; without new input the next step takes the coasting branch.
    IsRiding = false;
    // Speed is added to the existing velocity and does not replace it: at 25 with a step of 0.02
    // s, 0.5 is added along the heading.
    if (Rigidbody2D* body = Rb.Get())
        body->SetVelocity(body->velocity() +
                          VehicleMoveDirection * (Speed * engine().time().fixedDeltaTime));
}

// A parked body is kinematic, so forces and hits do not push it. Start reads entered_ to avoid
// parking a vehicle that was entered before its first frame.
void VehicleController::SetEntered(bool entered) {
    entered_ = entered;
    if (Animator* anim = Anim.Get()) anim->SetEnabled(entered);
    if (Rigidbody2D* body = Rb.Get())
        body->SetBodyType(entered ? BodyType::Dynamic : BodyType::Kinematic);
    if (!entered) ForceStop();
}

void VehicleController::Update() {
    // The engine loop fades with the engine and its pitch follows the speed.
    AudioSource* source = VehicleMainAudioSource.Get();
    if (!source || !CarWork) return;
    const float dt = engine().time().deltaTime;
    const float target = IsEngineStarted ? kEngineLoopVolume : 0.0f;
    // Per second the level rises by 1.1 or falls by 2.2. The output is capped at 1, so full volume
    // is reached after about 0.9 s.
    const float rate =
        (IsEngineStarted ? kEngineLoopVolume / kEngineFadeIn : kEngineLoopVolume / kEngineFadeOut) *
        dt;
    engineVolume_ = engineVolume_ < target ? std::min(target, engineVolume_ + rate)
                                           : std::max(target, engineVolume_ - rate);
    // The fade level keeps moving, but the source is left alone unless it holds the engine loop.
    if (source->clip() != CarWork) return;
    source->volume = std::min(1.0f, engineVolume_);
    const float top = std::max(1.0f, MaxSpeed);
    // Pitch runs from 0.8 at rest to 1.7 at MaxSpeed, so half speed gives 1.25; reversing counts
    // the same.
    source->pitch = 0.8f + 0.9f * std::clamp(std::abs(Speed) / top, 0.0f, 1.0f);
    if (engineVolume_ == 0.0f && source->isPlaying()) source->Stop();
}

void VehicleController::OnCollisionEnter2D(const Collision2D& collision) {
    if (!IsInitialised || !collision.gameObject || !entered_) return;
    GameObject& other = *collision.gameObject;
    if (other.CompareTag("Player")) return;
    const float skillMod = world ? world->VehicleDamageUponCollisionModFromSkills() : 1.0f;
    const float durabilityMod = world ? world->VehicleDurabilityDifficultyMod : 1.0f;
    if (ZombieAI* zombie = other.GetComponentInParent<ZombieAI>();
        zombie || other.CompareTag("AI")) {
        if (!zombie || std::abs(Speed) <= kRunOverSpeed) return;
        // Slowing comes first, so the part damage below is worked out from the reduced speed. At
        // mass 875 and a neutral modifier, 20 drops to 5.
        SlowDownVehicle(kRunOverSlowDown, true);
        zombie->GetDamage(zombie->Hp + 1.0f, false, true);
        const Rigidbody2D* body = Rb.Get();
        GetCarDamage(
            engine(), this,
            ZombieHitPartDamage(Speed, body ? body->mass() : 1000.0f, durabilityMod, skillMod));
        return;
    }
    GetCarDamage(engine(), this, CrashPartDamage(Speed, durabilityMod, skillMod));
    if (const float hurt = CrashPlayerDamage(Speed); hurt > 0.0f) {
        if (world && world->hurtPlayer) world->hurtPlayer(hurt);
        const float stallMod = world ? world->VehicleEngineStallChanceModFromSkills() : 1.0f;
        // Durability is read after the crash damage above. At speed 30, durability 50 and a
        // neutral modifier the chance is 0.075 / 50 x 300 = 0.45; a destroyed engine gives 1.
        const float chance = Engine->Durability > 0.0f ? stallMod * 0.075f / Engine->Durability *
                                                             std::abs(Speed * Speed / 3.0f)
                                                       : 1.0f;
        if (IsEngineStarted && engine().random().Range(0.0f, 1.0f) < chance) {
            Refusal(kEmergencyStop);
            StopEngine();
        }
    }
    // Must come last, since the damage and stall sums above still need the impact speed.
    ForceStop();
}

// Applies on every contact callback, in proportion to speed: 1 damage at 15, 2 at 30.
void VehicleController::OnCollisionStay2D(const Collision2D& collision) {
    if (!entered_ || !collision.gameObject || std::abs(Speed) <= kPushZombieSpeed) return;
    if (ZombieAI* zombie = collision.gameObject->GetComponentInParent<ZombieAI>();
        zombie && zombie->IsAlive())
        zombie->GetDamage(std::abs(Speed) / 15.0f, false, true);
}

void VehicleController::OnTriggerEnter2D(Collider2D& other) {
    GameObject& who = other.gameObject();
    // Only the player's solid collider counts, here and on exit, so trigger colliders on the
    // player do not report extra touches.
    if (who.CompareTag("Player") && !other.isTrigger()) {
        if (world && world->playerTouch) world->playerTouch(*this, true);
        return;
    }
    if (!entered_) return;
    if (who.CompareTag("InteractableObject") || who.CompareTag("Bushes"))
        if (Interaction* interaction = who.GetComponent<Interaction>())
            interaction->StartInteraction();
}

void VehicleController::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject().CompareTag("Player") && !other.isTrigger() && world &&
        world->playerTouch)
        world->playerTouch(*this, false);
}

void DisableAllVehicleAnimators(VehicleWorld& world) {
    // Dead references go first, because the loop below dereferences each entry without a test.
    std::erase_if(world.AllVehicles, [](const ObjectRef<VehicleController>& v) { return !v; });
    for (const ObjectRef<VehicleController>& ref : world.AllVehicles)
        if (Animator* anim = ref->Anim.Get()) anim->SetEnabled(ref->IsEntered());
}

void GetCarDamage(dw::Engine& engine, VehicleController* vehicle, float damage) {
    if (!vehicle) {
        engine.log().Error("Vehicle is null in GetCarDamage()");
        return;
    }
    for (VehiclePartItem* part : vehicle->AllParts)
        if (part) part->Durability = std::clamp(part->Durability - damage, 0.0f, 100.0f);
}

// Every part gets its own draw, so one call may wear several parts or none. A chance of 2500 means
// 25% per part.
void GetCarDamage(dw::Engine& engine, VehicleController* vehicle, float damage, int chance) {
    if (!vehicle) {
        engine.log().Error("Vehicle is null in GetCarDamageWithChance()");
        return;
    }
    Random& random = engine.random();
    for (VehiclePartItem* part : vehicle->AllParts)
        if (part && random.Range(0, 10000) < chance)
            part->Durability = std::clamp(part->Durability - damage, 0.0f, 100.0f);
}

}  // namespace dw
