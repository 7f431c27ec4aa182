#include "game/items/CharacterScreenLayout.h"

#include <array>

namespace dw::charlayout {

namespace {

// Columns of worn slots either side of the figure and the head row above it.
constexpr float kLeftColumn = 262, kRightColumn = 558, kCentre = 410;
constexpr float kRowPitch = kWornSlot.y + kSlotCaption + 5;
constexpr float kFirstRow = 150;
constexpr Vec2 kWeaponWide{148, 64}, kWeaponSquare{64, 64};
constexpr float kWeaponsTop = 346;

constexpr float Row(int n) {
    return kFirstRow + kRowPitch * static_cast<float>(n);
}

struct NamedPlace {
    std::string_view name;
    SlotPlace place;
};

constexpr std::array kPlaces = {
    // The head: the helmet on top, eyes and face either side.
    NamedPlace{"Helmet", {{kCentre, 62}, kWornSlot}},
    NamedPlace{"Eyes", {{kCentre - 80, 66}, kWornSlot}},
    NamedPlace{"Mask", {{kCentre + 80, 66}, kWornSlot}},
    // Left of the body, top to bottom.
    NamedPlace{"HeadPhones", {{kLeftColumn, Row(0)}, kWornSlot}},
    NamedPlace{"TShirt", {{kLeftColumn, Row(1)}, kWornSlot}},
    NamedPlace{"Shirt", {{kLeftColumn, Row(2)}, kWornSlot}},
    NamedPlace{"Coat", {{kLeftColumn, Row(3)}, kWornSlot}},
    NamedPlace{"Gloves", {{kLeftColumn, Row(4)}, kWornSlot}},
    // Right of the body.
    NamedPlace{"Armor", {{kRightColumn, Row(0)}, kWornSlot}},
    NamedPlace{"BackPack", {{kRightColumn, Row(1)}, kWornSlot}},
    NamedPlace{"Trousers", {{kRightColumn, Row(2)}, kWornSlot}},
    NamedPlace{"Socks", {{kRightColumn, Row(3)}, kWornSlot}},
    // The feet.
    NamedPlace{"Boots", {{kCentre, 536}, kWornSlot}},
    // The weapons sit apart, in the left column under the weight.
    NamedPlace{"Melee", {{kInfoLeft, kWeaponsTop}, kWeaponSquare}},
    NamedPlace{"MainRangedWeapon", {{kInfoLeft + 72, kWeaponsTop}, kWeaponWide}},
    NamedPlace{"Granade", {{kInfoLeft, kWeaponsTop + 86}, kWeaponSquare}},
    NamedPlace{"SecondaryRangedWeapon", {{kInfoLeft + 72, kWeaponsTop + 86}, kWeaponWide}},
};

}  // namespace

std::optional<SlotPlace> EquipmentSlotPlace(std::string_view name) {
    for (const NamedPlace& entry : kPlaces)
        if (entry.name == name) return entry.place;
    return std::nullopt;
}

SlotPlace ExtraSlotPlace(int n) {
    return {{kRightColumn - static_cast<float>(n) * 64, Row(4)}, kWornSlot};
}

}  // namespace dw::charlayout
