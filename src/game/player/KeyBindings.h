#pragma once
// The keyboard-and-mouse scheme's table: which key does what, and when. Each
// row names an action; a feature plugs in by giving the action a handler (and,
// where the table says so, a condition). Rows without a handler do nothing, so
// the table can list the whole scheme before every feature exists. Movement
// (the raw axes) and sprinting (Left Shift held) are read by the player itself.
#include <array>
#include <functional>

#include "engine/input/Key.h"

namespace dw {

class Input;

enum class PlayerAction {
    ToggleMenu,       // Escape: open or close the in-game menu (always)
    ToggleDebug,      // F1: the debug panel, with debug mode on
    PickUp,           // E: pick up or loot, on foot
    VehicleOrDoor,    // F: enter or leave a near vehicle, else the nearest door
    VehicleLights,    // V: in a vehicle
    VehicleEngine,    // X: in a vehicle
    VehiclePanel,     // C: on foot with a vehicle near
    ToggleInventory,  // Tab (always)
    NextWeapon,       // G (always)
    Shoot,            // left mouse button, ranged weapon active
    Scope,            // right mouse button, ranged weapon active
    Reload,           // R, ranged weapon active
    Count
};

struct KeyBinding {
    PlayerAction action;
    Key key = Key::Unknown;
    /// Mouse rows: the button instead of a key.
    bool mouse = false;
    MouseButton button = MouseButton::Left;
    /// False: only while the in-game menu is closed.
    bool evenWithMenuOpen = false;
};

/// The scheme's rows, in the order they are checked each frame.
const std::array<KeyBinding, static_cast<std::size_t>(PlayerAction::Count)>& KeyTable();

class KeyBindings {
public:
    using Handler = std::function<void()>;
    using Condition = std::function<bool()>;

    /// Gives `action` its behaviour; `when` (optional) is the table's condition.
    void Bind(PlayerAction action, Handler handler, Condition when = {});
    bool IsBound(PlayerAction action) const;

    /// Runs the handler of every row pressed this frame whose condition holds;
    /// with `menuOpen` only the rows allowed then. Returns how many ran.
    int Dispatch(const Input& input, bool menuOpen) const;

private:
    struct Slot {
        Handler handler;
        Condition when;
    };
    std::array<Slot, static_cast<std::size_t>(PlayerAction::Count)> slots_;
};

}  // namespace dw
