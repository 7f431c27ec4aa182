#pragma once
// Who the gamepad's confirm button serves this frame. While a window with
// buttons is open over the game (or a button has the pad's focus), the button
// presses the focused one and does not also act in the world.
namespace dw {

class Scene;

/// True when the interface takes the confirm button this frame.
bool InterfaceTakesGamepadConfirm(const Scene& scene);

}  // namespace dw
