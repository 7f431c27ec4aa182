#pragma once
// Names of the world's enumerations as the content files spell them.
#include <array>
#include <optional>
#include <string_view>

#include "game/items/ItemEnums.h"
#include "game/world/MapTypes.h"
#include "game/world/SpawnerType.h"
#include "game/world/WorldObject.h"

namespace dw {

template <>
struct EnumNames<Direction> {
    static constexpr std::array<std::string_view, 6> names = {"Top",  "Right",  "Bottom",
                                                              "Left", "Finish", "None"};
};

template <>
struct EnumNames<SpawnerType> {
    static constexpr std::array<std::string_view, 3> names = {"Default", "Road", "Buildings"};
};

template <>
struct EnumNames<SleepingQuality> {
    static constexpr std::array<std::string_view, 4> names = {"VeryBad", "Bad", "Medium", "Good"};
};

/// A city size by name ("Small", "Large", ...); its values are radii, not indices.
inline std::optional<CitySize> ParseCitySize(std::string_view name) {
    if (name == "UltraSmall") return CitySize::UltraSmall;
    if (name == "Small") return CitySize::Small;
    if (name == "Medium") return CitySize::Medium;
    if (name == "Large") return CitySize::Large;
    if (name == "UltraLarge") return CitySize::UltraLarge;
    return std::nullopt;
}

inline std::string_view DirectionName(Direction d) {
    const auto i = static_cast<std::size_t>(d);
    return i < EnumNames<Direction>::names.size() ? EnumNames<Direction>::names[i] : "?";
}

}  // namespace dw
