#pragma once
// Turns SDL events into the engine's input model: keys by a fixed table of
// keycodes, mouse buttons and wheel, the pointer in renderer output pixels
// (high-DPI aware), and touches with small stable finger ids. Needs no window.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/core/Vec2.h"
#include "engine/input/Key.h"

namespace dw {

class Input;

/// The key for an SDL keycode; Key::Unknown for keys the game does not use.
Key MapSdlKey(SDL_Keycode code);
/// The button for an SDL mouse button index; MouseButton::Count when unused.
MouseButton MapSdlMouseButton(std::uint8_t button);

class SdlInputMapper {
public:
    /// When true the mouse also drives touch 0 (to try the touch scheme on a desktop).
    void SetTouchFromMouse(bool on) { touchFromMouse_ = on; }
    /// Window size in points and renderer output size in pixels; their ratio
    /// scales mouse coordinates, the output size scales normalised touches.
    void SetViewport(Vec2i windowPoints, Vec2i outputPixels);

    /// Applies one event to `input`; returns true when it was an input event.
    bool Handle(const SDL_Event& event, Input& input);
    /// Forgets held fingers (the caller also calls Input::ReleaseAll).
    void ReleaseAll();

private:
    bool EmulatesTouch(std::uint32_t mouseId) const;
    Vec2 MousePixels(int x, int y) const;
    Vec2 TouchPixels(float nx, float ny) const;
    /// A small id for an SDL finger: the lowest free slot, kept until lift.
    int AcquireFinger(std::int64_t sdlId);
    int FindFinger(std::int64_t sdlId) const;
    void ReleaseFinger(std::int64_t sdlId);

    bool touchFromMouse_ = false;
    bool mouseTouching_ = false;
    Vec2 scale_{1.0f, 1.0f};
    Vec2i output_{1280, 720};
    std::vector<std::int64_t> fingers_;  // slot index = our finger id; kFree when unused
};

}  // namespace dw
