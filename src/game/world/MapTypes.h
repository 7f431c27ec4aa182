#pragma once
// The vocabulary of the map: directions, city sizes (radii in world units), the
// saved record of a placed city and of a generated building.
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"

namespace dw {

/// Top is +y, Right +x, Bottom -y, Left -x. Finish marks a road piece that only
/// closes its open ends; None a starting city that hangs on no road.
enum class Direction : std::uint8_t {
    Top = 0,
    Right = 1,
    Bottom = 2,
    Left = 3,
    Finish = 4,
    None = 5
};

/// The radius of a location in world units.
enum class CitySize : std::uint8_t {
    UltraSmall = 2,
    Small = 8,
    Medium = 14,
    Large = 20,
    UltraLarge = 30,
};

inline float Radius(CitySize size) {
    return static_cast<float>(size);
}

/// The unit step of a direction; (0, 0) for Finish, None and unknown values.
inline Vec2 DirectionVector(Direction d) {
    switch (d) {
        case Direction::Top:
            return {0, 1};
        case Direction::Right:
            return {1, 0};
        case Direction::Bottom:
            return {0, -1};
        case Direction::Left:
            return {-1, 0};
        default:
            return {};
    }
}

inline bool IsRoadDirection(Direction d) {
    return static_cast<std::uint8_t>(d) <= 3;
}

/// Turns a road direction counter-clockwise by `quarterTurns` (other values stay).
inline Direction RotateDirection(Direction d, int quarterTurns) {
    if (!IsRoadDirection(d)) return d;
    // Top, Right, Bottom, Left run clockwise, so a counter-clockwise turn counts down.
    int turned = (static_cast<int>(d) - quarterTurns) % 4;
    return static_cast<Direction>(turned < 0 ? turned + 4 : turned);
}

/// One placed location, as saved with the game.
struct CityData {
    Vec2 position;
    /// Index of the template in the array of the direction it was placed in.
    std::uint8_t index = 0;
    CitySize citySizeToSave = CitySize::Large;
    /// The length given to the road of each road spawner, in spawner order.
    std::vector<std::uint8_t> SpawnersSaveList;
};

/// One building created by a building slot, as saved with the game.
struct SaveBuilding {
    int Width = 0;
    int Height = 0;
    /// Index of the template in its footprint's array.
    int Type = 0;
    Vec2 Pos;
    /// How many world-object slots the building had when saved (its share of
    /// the indoor state stream); -1 when unknown (files of before it was kept).
    int Slots = -1;
};

}  // namespace dw
