#pragma once
// The gamepad's side of the player's actions: which controller button does
// what the keyboard-and-mouse scheme's keys do (KeyBindings dispatches both).
// The d-pad is left to moving the focus between a screen's buttons, and the
// left stick walks (the model's raw axes read it).
#include <optional>

#include "engine/input/Gamepad.h"
#include "engine/ui/GamepadNavigator.h"
#include "game/player/KeyBindings.h"

namespace dw {

class Input;

/// The button that presses a focused button of the interface.
inline constexpr GamepadButton kInterfaceConfirmButton = GamepadNavigator::kConfirmButton;
/// The button that closes the top window while one is open.
inline constexpr GamepadButton kInterfaceBackButton = GamepadNavigator::kBackButton;

/// The button of an action; nullopt for actions with none (the debug panel).
std::optional<GamepadButton> GamepadButtonFor(PlayerAction action);
/// The action's button went down this frame.
bool PressedOnGamepad(const Input& input, PlayerAction action);

}  // namespace dw
