/*
 * Turns backend events into state that the game can poll during a frame. The setters compare each
 * event with the held state to record presses and releases, which stay set until EndFrame clears
 * them. Held buttons, stick values and the pointer carry over to the next frame. EndFrame must
 * therefore run after the game has read the input and before the next frame's events arrive.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace dw {

void Input::SetKey(Key key, bool down) {
    int i = Index(key);
    // Index 0 is refused along with values out of range, so that slot is never held.
    if (i <= 0 || i >= kKeys) return;
    // Only a change of state counts, so key repeat raises no new press. A tap within one frame
    // sets both pressed and released.
    if (down && !held_[i]) pressed_[i] = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
}

void Input::SetMouseButton(MouseButton button, bool down) {
    int i = static_cast<int>(button);
    if (i < 0 || i >= kButtons) return;
    if (down && !mouseHeld_[i]) mousePressed_[i] = true;
    if (!down && mouseHeld_[i]) mouseReleased_[i] = true;
    mouseHeld_[i] = down;
}

void Input::SetGamepadButton(GamepadButton button, bool down) {
    int i = PadIndex(button);
    if (i < 0 || i >= kPadButtons) return;
    if (down && !padHeld_[i]) padPressed_[i] = true;
    if (!down && padHeld_[i]) padReleased_[i] = true;
    padHeld_[i] = down;
}

void Input::SetGamepadAxis(GamepadAxis axis, float value) {
    int i = static_cast<int>(axis);
    if (i < 0 || i >= kPadAxes) return;
    padAxes_[i] = std::clamp(value, -1.0f, 1.0f);
}

float Input::GetGamepadAxis(GamepadAxis axis) const {
    int i = static_cast<int>(axis);
    if (i < 0 || i >= kPadAxes) return 0.0f;
    // The stored value stays raw and the cut is made on reading, without rescaling: 0.24 gives 0,
    // and 0.25 gives 0.25.
    return std::abs(padAxes_[i]) < kGamepadDeadZone ? 0.0f : padAxes_[i];
}

void Input::SetPointerPosition(Vec2 screenPixels) {
    pointer_ = screenPixels;
}

void Input::TouchDown(int fingerId, Vec2 position) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            // A finger id that is already listed restarts in place, which keeps one entry per id.
            t = {fingerId, position, {}, TouchPhase::Began, true, false};
            return;
        }
    touches_.push_back({fingerId, position, {}, TouchPhase::Began, true, false});
}

void Input::TouchMove(int fingerId, Vec2 position) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            // Adds up over several moves in a frame: from x 10 to 12 to 15 gives 5.
            t.deltaPosition = t.deltaPosition + (position - t.position);
            t.position = position;
            // Began outlasts moves in the same frame, so the game still sees the touch start.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
}

void Input::TouchUp(int fingerId, Vec2 position) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            t.position = position;
            t.phase = TouchPhase::Ended;
            t.ended = true;
        }
}

void Input::ReleaseAll() {
    // Goes through the setters so that whatever was held also reports a release this frame.
    for (int i = 0; i < kKeys; ++i)
        SetKey(static_cast<Key>(i), false);
    for (int i = 0; i < kButtons; ++i)
        SetMouseButton(static_cast<MouseButton>(i), false);
    for (int i = 0; i < kPadButtons; ++i)
        SetGamepadButton(static_cast<GamepadButton>(i), false);
    padAxes_.fill(0.0f);
    for (Touch& t : touches_) {
        // Cancelled touches stay listed until EndFrame, which lets the game see them end.
        t.phase = TouchPhase::Canceled;
        t.ended = true;
    }
}

void Input::EndFrame() {
    pressed_.fill(false);
    released_.fill(false);
    mousePressed_.fill(false);
    mouseReleased_.fill(false);
    padPressed_.fill(false);
    padReleased_.fill(false);
    wheel_ = 0.0f;
    // Must come before the loop below, which would overwrite the final phases with Stationary and
    // keep lifted fingers in the list.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.began = false;
        t.ended = false;
    }
}

float Input::GetAxisRaw(const std::string& axis) const {
    auto held = [&](Key a, Key b) { return GetKey(a) || GetKey(b); };
    float value = 0.0f;
    if (axis == "Horizontal") {
        if (held(Key::D, Key::Right)) value += 1.0f;
        if (held(Key::A, Key::Left)) value -= 1.0f;
    } else if (axis == "Vertical") {
        if (held(Key::W, Key::Up)) value += 1.0f;
        if (held(Key::S, Key::Down)) value -= 1.0f;
    }
    // Keys win over the stick. A sum of 0, from no keys or from opposite keys, falls through to
    // it.
    if (value != 0.0f) return value;
    if (axis == "Horizontal") return GetGamepadAxis(GamepadAxis::LeftX);
    if (axis == "Vertical") return GetGamepadAxis(GamepadAxis::LeftY);
    return 0.0f;
}

}  // namespace dw
