#pragma once
// The input model the game reads: key and mouse-button states with this
// frame's presses and releases, raw axes, the pointer, the wheel and touches.
// A backend feeds it events; the loop calls EndFrame after each frame.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace dw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin top-left
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    /// Went down during this frame; stays true when it also lifted in the frame
    /// (a quick tap), whose last phase is then Ended.
    bool began = false;
    /// Lifted (or was cancelled) during this frame.
    bool ended = false;
};

class Input {
public:
    // Fed by the backend.
    void SetKey(Key key, bool down);
    void SetMouseButton(MouseButton button, bool down);
    void SetPointerPosition(Vec2 screenPixels);
    void AddWheel(float delta) { wheel_ += delta; }
    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void SetGamepadButton(GamepadButton button, bool down);
    /// `value` is clamped to -1..1.
    void SetGamepadAxis(GamepadAxis axis, float value);
    /// Releases everything that is held (window focus lost: no stuck keys).
    void ReleaseAll();
    /// Clears the per-frame presses and releases and ends finished touches.
    void EndFrame();

    // Read by the game.
    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
    bool GetKeyUp(Key key) const { return released_[Index(key)]; }
    bool GetMouseButton(MouseButton b) const { return mouseHeld_[static_cast<int>(b)]; }
    bool GetMouseButtonDown(MouseButton b) const { return mousePressed_[static_cast<int>(b)]; }
    bool GetMouseButtonUp(MouseButton b) const { return mouseReleased_[static_cast<int>(b)]; }
    Vec2 mousePosition() const { return pointer_; }
    float mouseWheel() const { return wheel_; }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    bool GetGamepadButton(GamepadButton b) const { return padHeld_[PadIndex(b)]; }
    bool GetGamepadButtonDown(GamepadButton b) const { return padPressed_[PadIndex(b)]; }
    bool GetGamepadButtonUp(GamepadButton b) const { return padReleased_[PadIndex(b)]; }
    /// The stick's value with the dead zone applied (0 inside it).
    float GetGamepadAxis(GamepadAxis axis) const;

    /// "Horizontal" (A/D, Left/Right) or "Vertical" (S/W, Down/Up): -1, 0 or 1;
    /// an unknown axis name gives 0. Opposite keys together cancel out. With no
    /// key held the gamepad's left stick gives the value (-1..1, so a half-tilted
    /// stick walks at half speed).
    float GetAxisRaw(const std::string& axis) const;

private:
    static int Index(Key k) { return static_cast<int>(k); }
    static int PadIndex(GamepadButton b) { return static_cast<int>(b); }
    static constexpr int kPadButtons = static_cast<int>(GamepadButton::Count);
    static constexpr int kPadAxes = static_cast<int>(GamepadAxis::Count);
    static constexpr int kKeys = static_cast<int>(Key::Count);
    static constexpr int kButtons = static_cast<int>(MouseButton::Count);

    std::array<bool, kKeys> held_{}, pressed_{}, released_{};
    std::array<bool, kButtons> mouseHeld_{}, mousePressed_{}, mouseReleased_{};
    std::array<bool, kPadButtons> padHeld_{}, padPressed_{}, padReleased_{};
    std::array<float, kPadAxes> padAxes_{};
    Vec2 pointer_;
    float wheel_ = 0.0f;
    std::vector<Touch> touches_;
};

}  // namespace dw
