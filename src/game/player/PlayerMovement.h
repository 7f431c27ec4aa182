#pragma once
// The arithmetic of walking, kept apart from the component so it can be read
// and tested as a table: the step speed, the sprint factor, the movement
// direction, the facing the animation is given, and who gains skill by walking.
#include "engine/core/Vec2.h"

namespace dw {

/// What one physics step's speed is made of.
struct PlayerSpeedInputs {
    /// Base walking speed (perks raise it).
    float Speed = 42.0f;
    /// The load factor in [0, 1].
    float SpeedModFromWeightToCarry = 1.0f;
    /// The terrain factor (halved in bushes).
    float SpeedMod = 1.0f;
    /// The SpeedBonus stat's value; clothes author it on a scale where 0.001 is +10 %.
    float speedBonus = 0.0f;
    /// The Athletics skill's level.
    int athleticsLevel = 1;
    /// GetJoystickMagnitudeMod: 1.4 while sprinting, else 1.
    float magnitudeMod = 1.0f;
    /// The physics step, seconds.
    float stepTime = 0.02f;
};

/// The speed of one step: load × (Speed + Athletics) × (1 + SpeedBonus / 0.01)
/// × sprint factor × terrain × step time. The body's velocity is this times moveDir.
float PlayerStepSpeed(const PlayerSpeedInputs& in);

/// The sprint factor for speed and for how far zombies notice the player: 1.4
/// when not overloaded, sprinting and with endurance above 1; otherwise 1.
float JoystickMagnitudeMod(bool overloaded, bool sprinting, float endurance);

/// The input normalised (so a diagonal is no faster than a straight line);
/// zero when its length is at most 0.00001.
Vec2 MoveDirection(Vec2 input);

/// The "X"/"Y" pair the body animation gets for a moving input: on the keyboard
/// horizontal input wins (a diagonal animates as sideways), the stick animates
/// as it points.
Vec2 BodyFacing(Vec2 input, bool keyboardScheme);

/// Walking trains the body only for a body weight strictly between 60 and 120 kg
/// (and only then does sprinting cost endurance).
bool GainsFromWalking(float bodyWeightKg);

/// Endurance recovered per reference frame: riding 0.08, standing on foot 0.04,
/// never while sprinting or walking.
float EnduranceRecoveryPerFrame(bool sprinting, bool inVehicle, bool moving);

/// The breath cloud's turn for a facing: up 0, right -90, down 180, else +90 degrees.
float BreathRotation(Vec2 facing);

}  // namespace dw
