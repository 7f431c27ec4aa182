#pragma once
// The player's counters for this game: what the death screen shows and the
// achievements read. A plain record on the game controller.
#include <cstdint>

namespace dw {

struct SurvivalStatistics {
    std::int32_t ZombiesKilled = 0;
    std::int32_t ZombiesKilledByCar = 0;
    std::int32_t ZombiesKilledMeleeWeap = 0;
    std::int32_t ZombiesKilledRangeWeap = 0;
    std::int32_t ZombiesKilledNoWeap = 0;
    std::int32_t ItemsFound = 0;
};

}  // namespace dw
