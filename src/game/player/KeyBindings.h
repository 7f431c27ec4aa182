#pragma once
// The keyboard-and-mouse scheme's table: which key does what, and when. Each
// row names an action; a feature plugs in by giving the action a handler (and,
// where the table says so, a condition). Rows without a handler do nothing, so
// the table can list the whole scheme before every feature exists. Movement
// (the raw axes) and sprinting (Left Shift held) are read by the player itself.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace dw {

class Input;
struct SavedKeyBinding;

enum class PlayerAction {
    ToggleMenu,       // Escape: open or close the in-game menu (always)
    ToggleDebug,      // F1: the debug panel, with debug mode on
    PickUp,           // E: pick up or loot, on foot
    VehicleOrDoor,    // F: enter or leave a near vehicle, else the nearest door
    VehicleLights,    // V: in a vehicle
    VehicleEngine,    // X: in a vehicle
    VehicleHorn,      // Space: in a vehicle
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

/// The scheme's rows with their default keys, in the order they are checked each frame.
const std::array<KeyBinding, static_cast<std::size_t>(PlayerAction::Count)>& KeyTable();

/// The action's name in the settings file ("PickUp"); "" for Count.
std::string_view ActionName(PlayerAction action);
std::optional<PlayerAction> ActionFromName(std::string_view name);
/// Keyboard rows other than the menu's Escape may take another key.
bool IsRebindable(PlayerAction action);

class KeyBindings {
public:
    using Handler = std::function<void()>;
    using Condition = std::function<bool()>;

    /// Gives `action` its behaviour; `when` (optional) is the table's condition.
    void Bind(PlayerAction action, Handler handler, Condition when = {});
    bool IsBound(PlayerAction action) const;

    /// Runs the handler of every row pressed this frame whose condition holds;
    /// with `menuOpen` only the rows allowed then. With `padConfirmTaken` the
    /// interface has the pad's confirm button, and its row is not run by it;
    /// with `padBackTaken` the same for the back button. Returns how many ran.
    int Dispatch(const Input& input, bool menuOpen, bool padConfirmTaken = false,
                 bool padBackTaken = false) const;

    /// The action's row as it stands (its key may be rebound).
    const KeyBinding& Row(PlayerAction action) const;
    /// Gives a rebindable action `key`; an action that had it takes the old
    /// key, so no key does two things. False (nothing changed) otherwise.
    bool SetKey(PlayerAction action, Key key);
    /// Every row back to its default key.
    void ResetKeys();
    /// Applies the saved keys; unknown actions, unknown keys and actions that
    /// cannot be rebound are passed over.
    void ApplySaved(const std::vector<SavedKeyBinding>& saved);
    /// The keys that differ from the defaults, for the settings record.
    std::vector<SavedKeyBinding> Saved() const;

private:
    struct Slot {
        Handler handler;
        Condition when;
    };
    std::array<Slot, static_cast<std::size_t>(PlayerAction::Count)> slots_;
    std::array<KeyBinding, static_cast<std::size_t>(PlayerAction::Count)> rows_ = KeyTable();
};

}  // namespace dw
