/*
 * Translates between keys and their names through one table indexed by the enumeration value.
 * KeyName reads it directly, and KeyFromName scans it ignoring case, so a name from KeyName leads
 * back to its key. A change to the Key enumeration needs the same change at the same place in the
 * table.
 */
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace dw {

namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

// In the order of the Key enumeration.
constexpr std::array<std::string_view, kKeys> kNames{
    "",          "A",          "B",        "C",         "D",      "E",          "F",
    "G",         "H",          "I",        "J",         "K",      "L",          "M",
    "N",         "O",          "P",        "Q",         "R",      "S",          "T",
    "U",         "V",          "W",        "X",         "Y",      "Z",          "0",
    "1",         "2",          "3",        "4",         "5",      "6",          "7",
    "8",         "9",          "Up",       "Down",      "Left",   "Right",      "Space",
    "Return",    "Escape",     "Tab",      "Backspace", "Delete", "Left Shift", "Right Shift",
    "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt", "F1",     "F2",         "F3",
    "F4",        "F5",         "F6",       "F7",        "F8",     "F9",         "F10",
    "F11",       "F12"};
// These catch a table that has slipped against the enumeration: a name missing before F12 would
// shift F12 off its slot.
static_assert(kNames[static_cast<std::size_t>(Key::F12)] == "F12");
static_assert(kNames[static_cast<std::size_t>(Key::LeftShift)] == "Left Shift");

// Sizes are compared first because std::equal reads as many characters from b as a has. The casts
// matter because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view KeyName(Key key) {
    // A negative value becomes huge as size_t, so one comparison covers both ends.
    const auto i = static_cast<std::size_t>(key);
    return i < kKeys ? kNames[i] : std::string_view{};
}

Key KeyFromName(std::string_view name) {
    if (name.empty()) return Key::Unknown;
    // Starts at 1 to pass over the unnamed entry at index 0.
    for (std::size_t i = 1; i < kKeys; ++i)
        if (SameName(kNames[i], name)) return static_cast<Key>(i);
    return Key::Unknown;
}

}  // namespace dw
