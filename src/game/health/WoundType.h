#pragma once
// How bad a wound is: the five outside grades a hit can leave, and an inside
// illness that has no mark on the body figure. Stored as a byte in saves.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dw {

enum class WoundType : std::uint8_t {
    Outside_Bruise = 0,
    Outside_Light = 1,
    Outside_Medium = 2,
    Outside_Heavy = 3,
    Outside_Deadly = 4,
    Inside_Illness = 5,
};

/// The outside grades, which have wound marks on the figure.
inline constexpr std::size_t kWoundMarkTypes = 5;

/// Names as the content files write them: the enumerator names, and the short
/// mark names ("bruise", "light", "medium", "heavy", "deadly").
inline constexpr std::array<std::string_view, 6> kWoundTypeNames = {
    "Outside_Bruise", "Outside_Light",  "Outside_Medium",
    "Outside_Heavy",  "Outside_Deadly", "Inside_Illness"};
inline constexpr std::array<std::string_view, kWoundMarkTypes> kWoundMarkNames = {
    "bruise", "light", "medium", "heavy", "deadly"};

inline std::optional<WoundType> ParseWoundType(std::string_view name) {
    for (std::size_t i = 0; i < kWoundTypeNames.size(); ++i)
        if (name == kWoundTypeNames[i]) return static_cast<WoundType>(i);
    return std::nullopt;
}

inline std::optional<WoundType> ParseWoundMark(std::string_view name) {
    for (std::size_t i = 0; i < kWoundMarkNames.size(); ++i)
        if (name == kWoundMarkNames[i]) return static_cast<WoundType>(i);
    return std::nullopt;
}

}  // namespace dw
