/*
 * Keeps a list of open SDL controllers and translates their events into the engine's Input. Open
 * starts the subsystem, after which device events passed to Handle add and remove controllers, and
 * button and axis events update the model. Sticks become axis values, while triggers, which SDL
 * reports as axes, become buttons by a threshold. Nothing is polled, so the model changes only as
 * events are handed in.
 */
#include "platform/sdl/SdlGamepads.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace dw {

namespace {
// A trigger counts as a button once pulled this far.
constexpr float kTriggerPressed = 0.5f;
}  // namespace

// The triggers have no case here because SDL sends them as axis motion; Handle turns those into
// LeftTrigger and RightTrigger.
std::optional<GamepadButton> MapSdlControllerButton(std::uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

float SdlAxisValue(std::uint8_t axis, std::int16_t raw) {
    // The negative side has one step more than the positive: -32768 / 32767 falls just below -1,
    // so it is clamped.
    float value = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    // SDL's sticks grow downwards; the model's grow upwards like the keys' "Vertical".
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
    return value;
}

SdlGamepads::~SdlGamepads() {
    // Controllers are closed before their subsystem goes down. The subsystem is quit only if Open
    // started it, since SDL counts each init and quit.
    for (SDL_GameController* c : controllers_)
        SDL_GameControllerClose(c);
    if (up_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open() {
    // A second call must not add another init, because the destructor quits once. After a failure
    // up_ stays false, so calling again retries.
    if (up_) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log_.Warningf("Gamepads are unavailable: {}", SDL_GetError());
        return;
    }
    up_ = true;
    // Controllers already plugged in arrive as device-added events too.
}

void SdlGamepads::Add(int deviceIndex) {
    // Joysticks for which SDL has no controller mapping are skipped.
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    if (std::find(controllers_.begin(), controllers_.end(), c) != controllers_.end()) return;
    controllers_.push_back(c);
    const char* name = SDL_GameControllerName(c);
    // SDL may have no name for a device, and a null pointer must not reach the formatter as a
    // string.
    log_.Infof("Gamepad connected: {}", name ? name : "unnamed");
}

void SdlGamepads::Remove(SDL_JoystickID id, Input& input) {
    // The lookup by instance id works only while the controller is open, so it comes before the
    // close. It gives null for a device that was never opened, and then the model is left alone.
    SDL_GameController* c = SDL_GameControllerFromInstanceID(id);
    auto it = std::find(controllers_.begin(), controllers_.end(), c);
    if (!c || it == controllers_.end()) return;
    SDL_GameControllerClose(c);
    controllers_.erase(it);
    // Nothing stays held by a controller that went away.
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        input.SetGamepadButton(static_cast<GamepadButton>(b), false);
    // Both sweeps rely on the enumerators running from 0 up to Count without gaps. Triggers are
    // released by the button sweep, as they are buttons in the model.
    for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a)
        input.SetGamepadAxis(static_cast<GamepadAxis>(a), 0.0f);
    log_.Info("Gamepad disconnected");
}

bool SdlGamepads::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL puts a device index in `which`, but for a removed one it is
            // the instance id; the two are not interchangeable.
            Add(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = MapSdlControllerButton(e.cbutton.button))
                input.SetGamepadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
            // Buttons without a counterpart in the model still count as handled.
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            const float value = SdlAxisValue(e.caxis.axis, e.caxis.value);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    input.SetGamepadAxis(GamepadAxis::LeftX, value);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    input.SetGamepadAxis(GamepadAxis::LeftY, value);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    input.SetGamepadAxis(GamepadAxis::RightX, value);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    input.SetGamepadAxis(GamepadAxis::RightY, value);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // The state is sent on every motion event, not just when it changes. A raw
                    // 16384 gives 0.50002 and is pressed; 16383 gives 0.49998 and is released.
                    input.SetGamepadButton(GamepadButton::LeftTrigger, value >= kTriggerPressed);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    input.SetGamepadButton(GamepadButton::RightTrigger, value >= kTriggerPressed);
                    break;
                default:
                    break;
            }
            return true;
        }
        // False leaves the event for the caller to offer elsewhere.
        default:
            return false;
    }
}

}  // namespace dw
