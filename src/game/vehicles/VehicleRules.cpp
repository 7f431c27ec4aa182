/*
 * Computes driving, crash and dashboard values from plain numbers. The functions keep no state and
 * do not call one another, so they can be called in any order, and the same arguments give the
 * same result. Skill and difficulty factors come in as multipliers, where 1 changes nothing.
 */
#include "game/vehicles/VehicleRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace dw {

namespace {
constexpr float kTurnThreshold = 1.15f;  // ROTATION_SPEED_THRESHHOLD
constexpr float kTurnStep = 2.5f;        // ROTATION_SPEED
constexpr float kStallChance = 0.075f;   // CHANCE_TO_ENGINE_STALL
constexpr float kWornEngine = 35.0f;
constexpr float kStallSpeed = 15.0f;
constexpr float kHurtsPlayerSpeed = 12.0f;
constexpr float kNeedleSpeedRange = 7.0f;
constexpr float kMaxFuel = 60.0f;
}  // namespace

float ActualMaxSpeed(float maxSpeed, int carDrivingLevel, float engineEffectiveness,
                     float wheelsEffectivenessSum, float maneuverabilityMod) {
    // The halving is integer division, so level 5 adds 2. An engine at 1 and four wheels summing
    // to 4 give 9 / 9, the full speed; with the engine at 0.5, a maximum of 10 at level 5 becomes
    // 12 * 6.5 / 9, about 8.67.
    return (maxSpeed + static_cast<float>(carDrivingLevel / 2)) *
           (5.0f * engineEffectiveness + wheelsEffectivenessSum) / 9.0f * maneuverabilityMod;
}

float AccelerationShare(float carAccelerationSpeed, int carDrivingLevel) {
    // A speed of 0.2 at level 50 gives 0.3. The upper clamp keeps one step from passing the target
    // speed.
    return std::clamp(
        carAccelerationSpeed * (static_cast<float>(carDrivingLevel) + 100.0f) / 100.0f, 0.0f, 1.0f);
}

float SteeringAngle(float speed, float steer) {
    if (steer == 0.0f) return 0.0f;
    // Positive steer turns by a negative angle when driving forward: -2.5 at speed 5, and +2.5 at
    // speed -5.
    const float side = steer > 0.0f ? -kTurnStep : kTurnStep;
    if (speed > kTurnThreshold) return side;
    if (speed < -kTurnThreshold) return -side;
    return 0.0f;
}

float CrashPartDamage(float speed, float durabilityMod, float collisionSkillMod) {
    // The cube makes damage climb steeply: with both factors at 1, speed 10 costs 2 and speed 20
    // costs 16.
    return std::abs(speed * speed * speed) / 500.0f * durabilityMod * collisionSkillMod;
}

float CrashPlayerDamage(float speed) {
    // Exactly 12 still costs nothing; just above it the damage starts at about 17.3 rather than
    // growing from 0.
    return std::abs(speed) > kHurtsPlayerSpeed ? std::abs(speed * speed * speed) / 100.0f : 0.0f;
}

float ZombieHitPartDamage(float speed, float bodyMass, float durabilityMod,
                          float collisionSkillMod) {
    return std::abs(speed * speed * speed) / 500.0f / (bodyMass / 1000.0f) * durabilityMod *
           collisionSkillMod;
}

float StallChance(float engineDurability, float speed, float stallSkillMod) {
    // The zero check also protects the division below, where the chance grows as durability falls:
    // 0.0075 at durability 10 with a skill factor of 1.
    if (engineDurability <= 0.0f || engineDurability >= kWornEngine || speed >= kStallSpeed)
        return 0.0f;
    return stallSkillMod * kStallChance / engineDurability;
}

float SpeedometerAngle(float speed) {
    const float share = std::clamp(std::abs(speed) / kNeedleSpeedRange, 0.0f, 1.0f);
    // Half the range, speed 3.5, puts the needle at 26.25 degrees.
    return 180.0f + (-127.5f - 180.0f) * share;
}

float FuelGaugeAngle(float litres) {
    const float share = std::clamp(litres / kMaxFuel, 0.0f, 1.0f);
    return 142.0f + (38.0f - 142.0f) * share;
}

std::string DurabilityLabel(float durability) {
    // nearbyint rounds ties to even in the default rounding mode.
    const double whole = std::nearbyint(static_cast<double>(durability));
    return fmt::format("{}%", static_cast<long long>(whole));
}

}  // namespace dw
