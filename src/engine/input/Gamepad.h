#pragma once
// A game controller in the input model: its buttons (the triggers count as
// buttons once pulled past half) and its two sticks. Backends map their own
// controller codes to these.

namespace dw {

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// Stick axes from -1 to 1; x grows to the right, y grows upwards.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, Count };

/// Stick travel below this reads as 0, so a worn stick does not drift.
inline constexpr float kGamepadDeadZone = 0.25f;

}  // namespace dw
