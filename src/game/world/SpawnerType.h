#pragma once
// Who parents what a spawner creates: Road, the road piece among the spawner's
// ancestors; Buildings, the spawner itself; Default, the game's map container.
#include <cstdint>

namespace dw {

enum class SpawnerType : std::uint8_t { Default = 0, Road = 1, Buildings = 2 };

}  // namespace dw
