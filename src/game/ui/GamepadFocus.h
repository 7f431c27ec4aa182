#pragma once
// Who the gamepad's confirm and back buttons serve this frame. While a window
// with buttons is open over the game (or a button has the pad's focus), the
// confirm button presses the focused one and does not also act in the world;
// while any window is open, the back button only closes it.
namespace dw {

class Scene;

/// True when the interface takes the confirm button this frame.
bool InterfaceTakesGamepadConfirm(const Scene& scene);
/// True when the interface takes the back button this frame: a window is
/// open, or the button closed one already.
bool InterfaceTakesGamepadBack(const Scene& scene);

}  // namespace dw
