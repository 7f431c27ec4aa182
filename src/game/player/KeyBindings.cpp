/*
 * Holds the current key of each action and runs the bound handlers when a key, mouse button or pad
 * button goes down. Bind fills slots_, SetKey, ResetKeys and ApplySaved change rows_, and Dispatch
 * reads both once per call. Both arrays are indexed by the action's enum value, as are KeyTable
 * and kActionNames, so the enum, the table and the names must keep the same order. Saved and
 * ApplySaved carry the changed keys to and from the settings by name.
 */
#include "game/player/KeyBindings.h"

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "game/persistence/SaveRecords.h"
#include "game/player/GamepadActions.h"

namespace dw {

namespace {
using A = PlayerAction;
constexpr std::size_t Index(PlayerAction a) {
    return static_cast<std::size_t>(a);
}
// In the order of PlayerAction.
constexpr std::array<std::string_view, Index(PlayerAction::Count)> kActionNames{
    "ToggleMenu",    "ToggleDebug", "PickUp",       "VehicleOrDoor",   "VehicleLights",
    "VehicleEngine", "VehicleHorn", "VehiclePanel", "ToggleInventory", "NextWeapon",
    "Shoot",         "Scope",       "Reload"};
}  // namespace

const std::array<KeyBinding, Index(PlayerAction::Count)>& KeyTable() {
    static const std::array<KeyBinding, Index(PlayerAction::Count)> table{{
        {A::ToggleMenu, Key::Escape, false, MouseButton::Left, true},
        {A::ToggleDebug, Key::F1},
        {A::PickUp, Key::E},
        {A::VehicleOrDoor, Key::F},
        {A::VehicleLights, Key::V},
        {A::VehicleEngine, Key::X},
        {A::VehicleHorn, Key::Space},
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
    // Count is the number of actions, so using it as an index would run past the end of slots_.
    if (action == PlayerAction::Count) return;
    slots_[Index(action)] = {std::move(handler), std::move(when)};
}

bool KeyBindings::IsBound(PlayerAction action) const {
    return action != PlayerAction::Count && static_cast<bool>(slots_[Index(action)].handler);
}

int KeyBindings::Dispatch(const Input& input, bool menuOpen, bool padConfirmTaken,
                          bool padBackTaken) const {
    // A pad button the interface has this frame does not also act in the world.
    auto taken = [&](PlayerAction action) {
        // An action without a pad button gives nullopt, which equals neither interface button and
        // so is never taken. Only the pad press is held back; the same action's key still works.
        const std::optional<GamepadButton> button = GamepadButtonFor(action);
        return (padConfirmTaken && button == kInterfaceConfirmButton) ||
               (padBackTaken && button == kInterfaceBackButton);
    };
    int ran = 0;
    for (const KeyBinding& row : rows_) {
        const Slot& slot = slots_[Index(row.action)];
        if (!slot.handler || (menuOpen && !row.evenWithMenuOpen)) continue;
        const bool pressed =
            (row.mouse ? input.GetMouseButtonDown(row.button) : input.GetKeyDown(row.key)) ||
            (PressedOnGamepad(input, row.action) && !taken(row.action));
        // The condition is asked only after a press, and after the handlers of earlier rows have
        // run, so it sees their effects. menuOpen, in contrast, stays fixed for the whole call.
        if (!pressed || (slot.when && !slot.when())) continue;
        slot.handler();
        ++ran;
    }
    return ran;
}

std::string_view ActionName(PlayerAction action) {
    return action == PlayerAction::Count ? std::string_view{} : kActionNames[Index(action)];
}

std::optional<PlayerAction> ActionFromName(std::string_view name) {
    for (std::size_t i = 0; i < kActionNames.size(); ++i)
        if (kActionNames[i] == name) return static_cast<PlayerAction>(i);
    return std::nullopt;
}

bool IsRebindable(PlayerAction action) {
    return action != PlayerAction::Count && action != PlayerAction::ToggleMenu &&
           !KeyTable()[Index(action)].mouse;
}

const KeyBinding& KeyBindings::Row(PlayerAction action) const {
    // Count has no row of its own, so it falls back to the menu's and the reference stays valid.
    return rows_[Index(action == PlayerAction::Count ? PlayerAction::ToggleMenu : action)];
}

bool KeyBindings::SetKey(PlayerAction action, Key key) {
    // Escape stays the menu's (and closes windows); it is not given away.
    if (!IsRebindable(action) || key == Key::Unknown || key == Key::Count || key == Key::Escape)
        return false;
    KeyBinding& row = rows_[Index(action)];
    // The keys are swapped: giving PickUp (E) the key R leaves Reload on E. Mouse rows are skipped
    // because their key is unused. Setting the key a row already has changes nothing and still
    // returns true.
    for (KeyBinding& other : rows_)
        if (&other != &row && !other.mouse && other.key == key) other.key = row.key;
    row.key = key;
    return true;
}

void KeyBindings::ResetKeys() {
    rows_ = KeyTable();
}

void KeyBindings::ApplySaved(const std::vector<SavedKeyBinding>& saved) {
    // Entries go through SetKey on top of the present rows, so each may swap keys with another
    // row, and rows not named keep what they have unless swapped.
    for (const SavedKeyBinding& entry : saved)
        if (std::optional<PlayerAction> action = ActionFromName(entry.Action))
            SetKey(*action, KeyFromName(entry.Key));
}

std::vector<SavedKeyBinding> KeyBindings::Saved() const {
    std::vector<SavedKeyBinding> out;
    // A swap changes two rows, so both are written out.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].key != KeyTable()[i].key)
            out.push_back({std::string(kActionNames[i]), std::string(KeyName(rows_[i].key))});
    return out;
}

}  // namespace dw
