/*
 * Translates SDL keyboard, mouse and touch events into calls on the engine's Input, with positions
 * in output pixels. SetViewport supplies the scaling that Handle applies to mouse and touch
 * coordinates. Touches go through a slot table that swaps SDL's 64-bit finger ids for small
 * indices, held from finger down to finger up. With touch emulation on, the left mouse button uses
 * the same table under a reserved id.
 */
#include "platform/sdl/SdlInputMapper.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/input/Input.h"

namespace dw {
namespace {

// Marks an empty slot. Both reserved values sit at the very bottom of the 64-bit range and must
// differ from each other and from real SDL finger ids.
constexpr std::int64_t kFree = INT64_MIN;
// The mouse, when it stands in for a finger, takes a slot like a real finger.
constexpr std::int64_t kMouseFinger = INT64_MIN + 1;

// The size must match the rows: too many fail to compile, while too few leave zero-filled pairs
// that would match SDLK_UNKNOWN.
constexpr std::array<std::pair<SDL_Keycode, Key>, 30> kNamedKeys{{
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},
    // The phone's back button acts as Escape.
    {SDLK_AC_BACK, Key::Escape},
}};

}  // namespace

// Keycodes follow the keyboard layout, not the physical position. SDLK_c is 2 past SDLK_a, so it
// gives Key::A + 2.
Key MapSdlKey(SDL_Keycode code) {
    // Letters and digits are contiguous in both enums.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    for (const auto& [sdl, key] : kNamedKeys)
        if (sdl == code) return key;
    return Key::Unknown;
}

MouseButton MapSdlMouseButton(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return MouseButton::Count;
    }
}

void SdlInputMapper::SetViewport(Vec2i windowPoints, Vec2i outputPixels) {
    // An empty size would divide by zero or collapse all positions to one point, so the last good
    // viewport stays.
    if (windowPoints.x <= 0 || windowPoints.y <= 0 || outputPixels.x <= 0 || outputPixels.y <= 0)
        return;
    output_ = outputPixels;
    // A 1280x720 window with 2560x1440 output gives a scale of 2, so the mouse at (100, 50) lands
    // on pixel (200, 100).
    scale_ = {static_cast<float>(outputPixels.x) / windowPoints.x,
              static_cast<float>(outputPixels.y) / windowPoints.y};
}

Vec2 SdlInputMapper::MousePixels(int x, int y) const {
    return {static_cast<float>(x) * scale_.x, static_cast<float>(y) * scale_.y};
}

Vec2 SdlInputMapper::TouchPixels(float nx, float ny) const {
    return {nx * static_cast<float>(output_.x), ny * static_cast<float>(output_.y)};
}

int SdlInputMapper::FindFinger(std::int64_t sdlId) const {
    auto it = std::find(fingers_.begin(), fingers_.end(), sdlId);
    return it == fingers_.end() ? -1 : static_cast<int>(it - fingers_.begin());
}

// Asking again for a held finger returns its slot. If fingers 10, 20 and 30 hold slots 0, 1 and 2
// and 10 lifts, the next new finger gets 0 while the others keep theirs.
int SdlInputMapper::AcquireFinger(std::int64_t sdlId) {
    if (int id = FindFinger(sdlId); id >= 0) return id;
    auto it = std::find(fingers_.begin(), fingers_.end(), kFree);
    if (it != fingers_.end()) {
        *it = sdlId;
        return static_cast<int>(it - fingers_.begin());
    }
    fingers_.push_back(sdlId);
    return static_cast<int>(fingers_.size() - 1);
}

void SdlInputMapper::ReleaseFinger(std::int64_t sdlId) {
    // The slot is emptied in place; erasing it would shift the ids of fingers still down.
    if (int id = FindFinger(sdlId); id >= 0) fingers_[id] = kFree;
}

bool SdlInputMapper::EmulatesTouch(std::uint32_t mouseId) const {
    // A real finger already arrives as a touch; its synthetic mouse copy must
    // not add a second one.
    return touchFromMouse_ && mouseId != SDL_TOUCH_MOUSEID;
}

void SdlInputMapper::ReleaseAll() {
    std::fill(fingers_.begin(), fingers_.end(), kFree);
    // Must be reset along with the slots, or the next mouse motion would send a TouchMove for
    // finger -1.
    mouseTouching_ = false;
}

bool SdlInputMapper::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped so a held key stays one press, though the event still counts
            // as handled.
            if (e.key.repeat == 0) input.SetKey(MapSdlKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEMOTION: {
            Vec2 p = MousePixels(e.motion.x, e.motion.y);
            input.SetPointerPosition(p);
            if (EmulatesTouch(e.motion.which) && mouseTouching_)
                input.TouchMove(FindFinger(kMouseFinger), p);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vec2 p = MousePixels(e.button.x, e.button.y);
            input.SetPointerPosition(p);
            MouseButton b = MapSdlMouseButton(e.button.button);
            // Mouse events that SDL synthesises from a finger also get here, so a finger moves the
            // pointer and presses the button as well.
            if (b != MouseButton::Count) input.SetMouseButton(b, down);
            // Comparing with mouseTouching_ skips a release whose press was forgotten by
            // ReleaseAll, and a second press while one is held.
            if (EmulatesTouch(e.button.which) && b == MouseButton::Left && down != mouseTouching_) {
                if (down) {
                    input.TouchDown(AcquireFinger(kMouseFinger), p);
                } else {
                    // The id has to be looked up before the slot is freed.
                    input.TouchUp(FindFinger(kMouseFinger), p);
                    ReleaseFinger(kMouseFinger);
                }
                mouseTouching_ = down;
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            float dy = static_cast<float>(e.wheel.y);
            // SDL reports reversed values for flipped scrolling; negating restores the usual sign.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            input.AddWheel(dy);
            return true;
        }
        case SDL_FINGERDOWN:
            input.TouchDown(AcquireFinger(e.tfinger.fingerId),
                            TouchPixels(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            // A finger forgotten by ReleaseAll may still be moving; its motion and lift are
            // ignored until it goes down again.
            if (int id = FindFinger(e.tfinger.fingerId); id >= 0)
                input.TouchMove(id, TouchPixels(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (int id = FindFinger(e.tfinger.fingerId); id >= 0) {
                input.TouchUp(id, TouchPixels(e.tfinger.x, e.tfinger.y));
                ReleaseFinger(e.tfinger.fingerId);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace dw
