#include "game/player/KeyBindings.h"

#include "engine/input/Input.h"
#include "game/player/GamepadActions.h"

namespace dw {

namespace {
using A = PlayerAction;
constexpr std::size_t Index(PlayerAction a) {
    return static_cast<std::size_t>(a);
}
}  // namespace

const std::array<KeyBinding, Index(PlayerAction::Count)>& KeyTable() {
    static const std::array<KeyBinding, Index(PlayerAction::Count)> table{{
        {A::ToggleMenu, Key::Escape, false, MouseButton::Left, true},
        {A::ToggleDebug, Key::F1},
        {A::PickUp, Key::E},
        {A::VehicleOrDoor, Key::F},
        {A::VehicleLights, Key::V},
        {A::VehicleEngine, Key::X},
        {A::VehiclePanel, Key::C},
        {A::ToggleInventory, Key::Tab},
        {A::NextWeapon, Key::G},
        {A::Shoot, Key::Unknown, true, MouseButton::Left},
        {A::Scope, Key::Unknown, true, MouseButton::Right},
        {A::Reload, Key::R},
    }};
    return table;
}

void KeyBindings::Bind(PlayerAction action, Handler handler, Condition when) {
    if (action == PlayerAction::Count) return;
    slots_[Index(action)] = {std::move(handler), std::move(when)};
}

bool KeyBindings::IsBound(PlayerAction action) const {
    return action != PlayerAction::Count && static_cast<bool>(slots_[Index(action)].handler);
}

int KeyBindings::Dispatch(const Input& input, bool menuOpen) const {
    int ran = 0;
    for (const KeyBinding& row : KeyTable()) {
        const Slot& slot = slots_[Index(row.action)];
        if (!slot.handler || (menuOpen && !row.evenWithMenuOpen)) continue;
        const bool pressed =
            (row.mouse ? input.GetMouseButtonDown(row.button) : input.GetKeyDown(row.key)) ||
            PressedOnGamepad(input, row.action);
        if (!pressed || (slot.when && !slot.when())) continue;
        slot.handler();
        ++ran;
    }
    return ran;
}

}  // namespace dw
