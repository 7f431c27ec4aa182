#pragma once
// A vehicle: seven part items (engine, battery, fuel tank, four wheels), fuel
// and a battery, an engine that must be started, headlights, and a simple
// driving model — a signed speed along a unit heading turned in steps. The
// ridden vehicle moves each physics step; running engines use fuel and charge
// the battery once per world tick. Crashes wear the parts, hurt the player and
// run zombies over. Built from data/prefabs/vehicles through VehicleKinds.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/items/Item.h"
#include "game/player/PlayerConsumption.h"

namespace dw {

class Animator;
struct AudioClip;
class AudioSource;
class Engine;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
struct VehicleWorld;

class VehicleController : public Component, public FuelTank {
public:
    static constexpr float MAX_FUEL_LEVEL = 60.0f;
    static constexpr float MAX_BATTERY_CHARGE = 100.0f;
    static constexpr float VEHICLE_DECELERATION_SPEED = 0.5f;
    static constexpr float MOVE_FUEL_CONSUMPTION = -0.00225f;
    static constexpr float IDLE_FUEL_CONSUMPTION = -0.005f;
    static constexpr float BATTERY_CHARGE_SPEED = 0.04f;
    static constexpr float BATTERY_DISCHARD_SPEED = -0.00135f;
    static constexpr float LIGHTS_BATTERY_DISCHARD_SPEED = -0.00375f;
    static constexpr float ROTATION_DECELERATION_SPEED_MOD = 0.0125f;
    static constexpr float GASOLINE_TRACE_DESTROY_TIME = 120.0f;
    static constexpr float SPEED_DECREASING_ON_STOPPING = 875.0f;
    static constexpr float EXIT_SPEED_LIMIT = 10.0f;

    static constexpr const char* kEngineBroken = "Engine is broken";
    static constexpr const char* kBatteryBroken = "Battery is broken";
    static constexpr const char* kOutOfFuel = "Out of fuel";
    static constexpr const char* kBatteryDischarged = "Battery discharged";
    static constexpr const char* kEngineStalled = "Engine stalled";
    static constexpr const char* kEmergencyStop = "Emergency engine stop";

    /// The part templates (from data); Init replaces them by private copies.
    const VehiclePartItem* EngineTemplate = nullptr;
    const VehiclePartItem* BatteryTemplate = nullptr;
    const VehiclePartItem* FuelTankTemplate = nullptr;
    std::array<const VehiclePartItem*, 4> WheelTemplates{};

    std::unique_ptr<VehiclePartItem> Engine, Battery, FuelTank;
    std::unique_ptr<VehiclePartItem> LeftTopWheel, RightTopWheel, LeftBottomWheel, RightBottomWheel;
    /// Engine, Battery, FuelTank, LeftTopWheel, RightTopWheel, LeftBottomWheel,
    /// RightBottomWheel, in this order; built by Init.
    std::array<VehiclePartItem*, 7> AllParts{};

    /// The kind's identifier, saved with the vehicle.
    std::string ID;
    float MaxSpeed = 50.0f;
    float CarAccelerationSpeed = 0.01f;
    float PivotSpawnDisp = 0.0f;
    bool SpawnAsBroken = false;

    Vec2 VehicleMoveDirection{0.0f, 1.0f};
    /// Litres, 0..60.
    float FuelLevel = 0.0f;
    /// Charge, 0..100.
    float BatteryLevel = 0.0f;
    /// Signed speed along the heading (negative: reversing).
    float Speed = 0.0f;
    bool IsLightActive = false;
    bool IsEngineStarted = false;
    bool IsRiding = false;
    bool IsInitialised = false;

    // Presentation (set by the kind's loader from the object tree).
    ObjectRef<Rigidbody2D> Rb;
    /// A kind's animation, if it has one: it runs only while the vehicle is entered.
    ObjectRef<Animator> Anim;
    ObjectRef<AudioSource> VehicleMainAudioSource;
    ObjectRef<GameObject> Light;
    ObjectRef<ParticleSystem> DustRidePS, SmokePS;
    const AudioClip* CarWork = nullptr;
    const AudioClip* EngineStart = nullptr;
    const AudioClip* DoorInner = nullptr;
    const AudioClip* DoorOuter = nullptr;
    const AudioClip* Horn = nullptr;

    /// Shared state; set by whoever makes the vehicle (a missing world: no lists, no driver).
    VehicleWorld* world = nullptr;

    /// Private copies of the parts; unless `loading`, random wear, fuel and
    /// charge (difficulty-scaled) and the spawn displacement. Registers the
    /// vehicle in AllVehicles once.
    void Init(bool loading = false);
    /// The spawner's facing (facing up or down also lifts by PivotSpawnDisp).
    void SetStartedVehicleDirection(Vec2 dir);
    /// The loader's heading.
    void ChangeVehicleDirection(Vec2 dir);

    void StartEngine();
    void StopEngine();
    /// The body and the speed come to rest at once.
    void ForceStop();
    void ChangeLightState();
    void PlayHorn();
    /// One world tick of fuel, battery, stalling and leaking.
    void UpdateCarContoller();
    /// One physics step of the ridden vehicle.
    void FixedTimeMoveVehicle();
    /// Driving input of one step: (±1, 0) steers, (0, 1) accelerates, (0, -1)
    /// brakes and reverses; ignored with the engine off.
    void SetMovingThroughButton(Vec2 vect);
    void CalculateVehicleDirection(Vec2 v);
    void SlowDownVehicle(float InterpolationSpeed, bool UseMass);
    void SlowDownVehicle() { SlowDownVehicle(ROTATION_DECELERATION_SPEED_MOD, false); }
    void ChangeFuelLevel(float amount);
    void ChangeBatteryPower(float amount);
    float ActualMaxSpeed() const;
    /// The player sits in it (set by the driver's enter and exit).
    void SetEntered(bool entered);
    bool IsEntered() const { return entered_; }

    // The tank as the player's refuelling sees it.
    float Fuel() const override { return FuelLevel; }
    float Capacity() const override { return MAX_FUEL_LEVEL; }
    void ChangeFuel(float litres) override { ChangeFuelLevel(litres); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    const char* TypeName() const override { return "VehicleController"; }

private:
    void UpdateHeading();
    void SetDust(bool on);
    void Refusal(const char* text) const;
    void RefreshEngineButtons() const;
    void LeaveGasolineTrace();
    void StartedRunning(bool running);

    bool entered_ = false;
    float engineVolume_ = 0.0f;
};

/// Every part of `vehicle` loses `damage` durability; a missing vehicle is logged.
void GetCarDamage(Engine& engine, VehicleController* vehicle, float damage);
/// Each part loses `damage` when a draw in [0, 9999] is below `chance`.
void GetCarDamage(Engine& engine, VehicleController* vehicle, float damage, int chance);

/// World entry: every vehicle's animation stops except the one the player sits
/// in (a restored game may have put them back at the wheel already), and the
/// entries of vehicles that are gone leave the list.
void DisableAllVehicleAnimators(VehicleWorld& world);

/// The vehicle a collider belongs to (its object or a parent), or null.
VehicleController* VehicleOf(GameObject& object);

}  // namespace dw
