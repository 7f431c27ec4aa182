#include "engine/input/Input.h"

#include <algorithm>

namespace dw {

void Input::SetKey(Key key, bool down) {
    int i = Index(key);
    if (i <= 0 || i >= kKeys) return;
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

void Input::SetPointerPosition(Vec2 screenPixels) {
    pointer_ = screenPixels;
}

void Input::TouchDown(int fingerId, Vec2 position) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            t = {fingerId, position, {}, TouchPhase::Began, true, false};
            return;
        }
    touches_.push_back({fingerId, position, {}, TouchPhase::Began, true, false});
}

void Input::TouchMove(int fingerId, Vec2 position) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            t.deltaPosition = t.deltaPosition + (position - t.position);
            t.position = position;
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
    for (int i = 0; i < kKeys; ++i)
        SetKey(static_cast<Key>(i), false);
    for (int i = 0; i < kButtons; ++i)
        SetMouseButton(static_cast<MouseButton>(i), false);
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Canceled;
        t.ended = true;
    }
}

void Input::EndFrame() {
    pressed_.fill(false);
    released_.fill(false);
    mousePressed_.fill(false);
    mouseReleased_.fill(false);
    wheel_ = 0.0f;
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
    return value;
}

}  // namespace dw
