#pragma once
// Where the character screen puts things, in canvas units of the 1280×720
// reference canvas; the window also fits the 644-unit-high canvas of a wide
// phone. Positions are top-left corners inside the window.
#include <optional>
#include <string_view>

#include "engine/core/Vec2.h"

namespace dw::charlayout {

inline constexpr Vec2 kWindowSize{1248, 628};
inline constexpr float kTop = 56;      // below the header
inline constexpr float kBottom = 616;  // the content's lower edge

// Left column: the player, the carried weight, the weapons, the craft button.
inline constexpr float kInfoLeft = 16, kInfoWidth = 220;
// Middle: the figure with the worn slots around it.
inline constexpr float kFigureLeft = 248, kFigureWidth = 380;
inline constexpr Vec2 kWornSlot{56, 56};
inline constexpr float kSlotCaption = 15;
// Right of it: the containers' storage.
inline constexpr float kStorageLeft = 640, kStorageWidth = 372;
inline constexpr Vec2 kStorageSlot{54, 54};
inline constexpr float kStoragePitch = 58;
inline constexpr int kStoragePerRow = 6;
inline constexpr float kGroupCaption = 22, kGroupGap = 4;
// The side column the ground items fill.
inline constexpr float kSideLeft = 1024, kSideWidth = 208;

/// A worn or weapon slot's rect, by its layout name; nullopt for a name the
/// screen has no place for (it goes to the row of extra slots).
struct SlotPlace {
    Vec2 topLeft;
    Vec2 size;
};
std::optional<SlotPlace> EquipmentSlotPlace(std::string_view name);
/// The n-th slot without a place of its own, along the figure's lower edge.
SlotPlace ExtraSlotPlace(int n);

}  // namespace dw::charlayout
