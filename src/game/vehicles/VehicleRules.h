#pragma once
// The vehicles' arithmetic, kept apart from the component so the driving,
// crash and dashboard rules can be checked on their own: top speed from the
// parts, acceleration share, steering, crash damage, stall chance, the
// dashboard's needles and lamps and the state panel's labels.
#include <string>

namespace dw {

/// Top speed: (max + ⌊driving level / 2⌋) × (5 × engine + four wheels'
/// effectiveness) / 9 × the manoeuvrability factor.
float ActualMaxSpeed(float maxSpeed, int carDrivingLevel, float engineEffectiveness,
                     float wheelsEffectivenessSum, float maneuverabilityMod);

/// The share of the way to the target speed one throttle step covers.
float AccelerationShare(float carAccelerationSpeed, int carDrivingLevel);

/// The turn of one steering step, degrees: none below 1.15 in either
/// direction; reversing swaps the sides.
float SteeringAngle(float speed, float steer);

/// What a crash into something solid costs every part.
float CrashPartDamage(float speed, float durabilityMod, float collisionSkillMod);
/// What a crash does to the player: nothing up to speed 12, then |speed³| / 100.
float CrashPlayerDamage(float speed);
/// What running a zombie over costs every part (heavier vehicles feel it less).
float ZombieHitPartDamage(float speed, float bodyMass, float durabilityMod,
                          float collisionSkillMod);
/// The chance per world tick that a worn engine (below 35) stalls while
/// slower than 15; 0 otherwise.
float StallChance(float engineDurability, float speed, float stallSkillMod);

/// Dashboard needles, degrees: the speedometer from 180 at rest to -127.5 at
/// speed 7 and beyond (in either direction); the fuel gauge from 142 empty to
/// 38 at a full 60 litres.
float SpeedometerAngle(float speed);
float FuelGaugeAngle(float litres);

/// A part's durability as the state panel shows it: a whole number, ties to
/// even, and "%".
std::string DurabilityLabel(float durability);

}  // namespace dw
