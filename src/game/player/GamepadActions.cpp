/*
 * Maps each player action to at most one controller button and asks the input whether that button
 * went down this frame. KeyBindings uses both functions, so a change to the switch alters what it
 * dispatches.
 */
#include "game/player/GamepadActions.h"

#include "engine/input/Input.h"

namespace dw {

std::optional<GamepadButton> GamepadButtonFor(PlayerAction action) {
    using A = PlayerAction;
    using B = GamepadButton;
    switch (action) {
        case A::ToggleMenu:
            return B::Start;
        case A::ToggleInventory:
            return B::Back;
        case A::VehicleOrDoor:
            return B::A;
        case A::PickUp:
            return B::X;
        case A::NextWeapon:
            return B::Y;
        case A::Reload:
            return B::B;
        case A::Shoot:
            return B::RightTrigger;
        case A::Scope:
            return B::LeftTrigger;
        case A::VehiclePanel:
            return B::LeftShoulder;
        case A::VehicleLights:
            return B::LeftStick;
        case A::VehicleEngine:
            return B::RightStick;
        // These have no button, so a gamepad cannot trigger them.
        case A::ToggleDebug:
        case A::VehicleHorn:
        case A::Count:
            return std::nullopt;
    }
    return std::nullopt;
}

bool PressedOnGamepad(const Input& input, PlayerAction action) {
    const std::optional<GamepadButton> button = GamepadButtonFor(action);
    // The optional is tested first, since dereferencing it when empty would be undefined
    // behaviour.
    return button && input.GetGamepadButtonDown(*button);
}

}  // namespace dw
