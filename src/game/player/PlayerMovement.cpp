/*
 * Pure functions for walking: speed, direction, facing, endurance recovery and breath rotation.
 * They keep no state, so a result depends on the arguments alone.
 */
#include "game/player/PlayerMovement.h"

namespace dw {

namespace {
constexpr float kSprintFactor = 1.4f;
constexpr float kSpeedBonusScale = 0.01f;
constexpr float kNoInputLength = 0.00001f;
constexpr float kLightestTrained = 60.0f;
constexpr float kHeaviestTrained = 120.0f;
constexpr float kRecoveryRiding = 0.08f;
constexpr float kRecoveryStanding = 0.04f;
}  // namespace

float PlayerStepSpeed(const PlayerSpeedInputs& in) {
    // With the defaults this is 1 * (42 + 1) * 1 * 1 * 1 * 0.02 = 0.86; a speedBonus of 0.001
    // makes it 0.946.
    return in.SpeedModFromWeightToCarry * (in.Speed + static_cast<float>(in.athleticsLevel)) *
           (1.0f + in.speedBonus / kSpeedBonusScale) * in.magnitudeMod * in.SpeedMod * in.stepTime;
}

float JoystickMagnitudeMod(bool overloaded, bool sprinting, float endurance) {
    return !overloaded && sprinting && endurance > 1.0f ? kSprintFactor : 1.0f;
}

Vec2 MoveDirection(Vec2 input) {
    const float length = input.Length();
    // The threshold avoids dividing by zero; (3, 4) has length 5 and becomes (0.6, 0.8).
    return length <= kNoInputLength ? Vec2{} : input / length;
}

Vec2 BodyFacing(Vec2 input, bool keyboardScheme) {
    // On the keyboard (1, 1) becomes (1, 0), while (0, 1) stays as it is.
    return {input.x, keyboardScheme && input.x != 0.0f ? 0.0f : input.y};
}

bool GainsFromWalking(float bodyWeightKg) {
    return bodyWeightKg > kLightestTrained && bodyWeightKg < kHeaviestTrained;
}

float EnduranceRecoveryPerFrame(bool sprinting, bool inVehicle, bool moving) {
    // Tested first, so a set sprint flag stops recovery even in a vehicle.
    if (sprinting) return 0.0f;
    if (inVehicle) return kRecoveryRiding;
    return moving ? 0.0f : kRecoveryStanding;
}

float BreathRotation(Vec2 facing) {
    // The comparisons are exact, so diagonals fall through to 90 just as left does.
    if (facing == Vec2{0.0f, 1.0f}) return 0.0f;
    if (facing == Vec2{1.0f, 0.0f}) return -90.0f;
    if (facing == Vec2{0.0f, -1.0f}) return 180.0f;
    return 90.0f;
}

}  // namespace dw
