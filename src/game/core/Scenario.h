#pragma once
// The scenario a game is played in. It picks the ground's reskins, the weather
// codes 4 and 5, the temperature's swing, the sun and the mist. The values are
// the numbers the game stores (GameStatics::ScenarioNumber).
#include <cstdint>

namespace dw {

enum class Scenario : std::uint8_t { Normal = 0, Desert = 1, Winter = 2, Darkness = 3, Mist = 4 };

}  // namespace dw
