#pragma once
// Game controllers through SDL's game-controller API: controllers are opened
// as they are plugged in (and closed as they go), and their buttons, triggers
// and sticks are fed into the engine's input model. Every open controller
// drives the same gamepad of the model.
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/input/Gamepad.h"

namespace dw {

class Input;
class Log;

/// The model's button for an SDL controller button; nullopt for ones the game does not use.
std::optional<GamepadButton> MapSdlControllerButton(std::uint8_t button);
/// A raw SDL axis (-32768..32767, triggers 0..32767) as -1..1, y flipped to grow upwards.
float SdlAxisValue(std::uint8_t axis, std::int16_t raw);

class SdlGamepads {
public:
    explicit SdlGamepads(Log& log) : log_(log) {}
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    /// Starts SDL's controller subsystem; without it (no support) gamepads are simply absent.
    void Open();
    /// Applies one controller event to `input`; returns true when it was one.
    bool Handle(const SDL_Event& event, Input& input);

private:
    void Add(int deviceIndex);
    void Remove(SDL_JoystickID id, Input& input);

    Log& log_;
    bool up_ = false;
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace dw
