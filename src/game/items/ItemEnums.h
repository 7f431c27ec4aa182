/*
 * Defines the item enumerations and turns their members into text and back. Each enumeration has
 * an `EnumNames` specialisation whose array is indexed by the member's value, so both must list
 * the same members in the same order. `EnumName` indexes that array and `ParseEnum` searches it.
 * The primary template is only declared, so using either function on an enumeration without names
 * fails to compile.
 */
#pragma once
// The item enumerations, stored as bytes. Their names are shown to the player as
// they stand (tooltip) and are the spellings the content files use.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dw {

// A new member needs its name at the same position in `EnumNames<EquipmentType>`. Inserting one in
// the middle shifts the values after it, so a value kept as a number would then mean another
// member.
enum class EquipmentType : std::uint8_t {
    Helmet,
    TShirt,
    Shirt,
    Coat,
    Trousers,
    Socks,
    Armor,
    BackPack,
    Gloves,
    // The spelling is also the text that `ParseEnum` accepts, so changing it in the names changes
    // what content files must say.
    Granade,
    Boots,
    Eyes,
    HeadPhones,
    Mask,
    // The enumeration is scoped, so this member does not clash with the class `Melee` in the same
    // namespace.
    Melee,
    MainRangedWeapon,
    SecondaryRangedWeapon,
    // Stands last with value 17, not 0: a zeroed byte means Helmet, so "no slot" has to be set
    // explicitly.
    None,
};

// An identifier cannot start with a digit, hence the leading x. The name strings carry it too, so
// content files have to write "x9x19", not "9x19".
enum class AmmoCaliber : std::uint8_t {
    x22LR,
    x45ACP,
    x9x18,
    x9x19,
    x57x28,
    x357Magnum,
    x545x39,
    x556x45,
    x762x39,
    x300Blackout,
    x762x51,
    x762x54R,
    x3006SPRINGFIELD,
    x50BMG,
    x12Gauge,
    xArrow,
    x9x39,
    xGranadeFragment,
};

enum class AmmoType : std::uint8_t { Default, AP, HP };

enum class MeleeType : std::uint8_t { Blunt, ShortSharp, LongSharp, Spear, Axe };

enum class PowerItemType : std::uint8_t { AAA, AA, V9, FlyerFuel };

enum class VehiclePartType : std::uint8_t {
    Wheel,
    Break,
    Engine,
    FuelTank,
    CarBattery,
    Door,
    SidePanel,
    Bumper,
    Trunk,
    Heater,
    Cooler,
};

/// Names of an enumeration's members, indexed by value (all are contiguous from 0).
template <class E>
struct EnumNames;

template <>
struct EnumNames<EquipmentType> {
    // The count is written out: one name too many fails to compile, but one too few leaves an
    // empty name at the end, which would also make `ParseEnum` accept an empty string. Change the
    // count together with the enumeration.
    static constexpr std::array<std::string_view, 18> names = {"Helmet",
                                                               "TShirt",
                                                               "Shirt",
                                                               "Coat",
                                                               "Trousers",
                                                               "Socks",
                                                               "Armor",
                                                               "BackPack",
                                                               "Gloves",
                                                               "Granade",
                                                               "Boots",
                                                               "Eyes",
                                                               "HeadPhones",
                                                               "Mask",
                                                               "Melee",
                                                               "MainRangedWeapon",
                                                               "SecondaryRangedWeapon",
                                                               "None"};
};
template <>
struct EnumNames<AmmoCaliber> {
    // The compiler does not compare the order with the enumeration. With "x9x18" and "x9x19"
    // swapped, content asking for one would load the other, and `EnumName` would show the same
    // wrong text.
    static constexpr std::array<std::string_view, 18> names = {"x22LR",
                                                               "x45ACP",
                                                               "x9x18",
                                                               "x9x19",
                                                               "x57x28",
                                                               "x357Magnum",
                                                               "x545x39",
                                                               "x556x45",
                                                               "x762x39",
                                                               "x300Blackout",
                                                               "x762x51",
                                                               "x762x54R",
                                                               "x3006SPRINGFIELD",
                                                               "x50BMG",
                                                               "x12Gauge",
                                                               "xArrow",
                                                               "x9x39",
                                                               "xGranadeFragment"};
};
template <>
struct EnumNames<AmmoType> {
    static constexpr std::array<std::string_view, 3> names = {"Default", "AP", "HP"};
};
template <>
struct EnumNames<MeleeType> {
    static constexpr std::array<std::string_view, 5> names = {"Blunt", "ShortSharp", "LongSharp",
                                                              "Spear", "Axe"};
};
template <>
struct EnumNames<PowerItemType> {
    static constexpr std::array<std::string_view, 4> names = {"AAA", "AA", "V9", "FlyerFuel"};
};
template <>
struct EnumNames<VehiclePartType> {
    static constexpr std::array<std::string_view, 11> names = {
        "Wheel",     "Break",  "Engine", "FuelTank", "CarBattery", "Door",
        "SidePanel", "Bumper", "Trunk",  "Heater",   "Cooler"};
};

/// The member's name; "?" for a value outside the enumeration (a damaged save).
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto& names = EnumNames<E>::names;
    auto i = static_cast<std::size_t>(value);
    // The bound is tested before indexing, because a cast byte can hold a value without a member:
    // EquipmentType 17 gives "None", 18 gives "?".
    return i < names.size() ? names[i] : std::string_view("?");
}

/// The member with exactly this name, or nothing.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index becomes the value, which is right only while members run from 0 without gaps:
        // "V9" is found at i = 2 and gives PowerItemType::V9. Case counts, so "v9" gives nothing.
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace dw
