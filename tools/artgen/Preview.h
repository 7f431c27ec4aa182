#pragma once
// A small composed scene (grass, road, a house, trees, a car, the player and
// zombies) drawn from the finished sprites, to judge the art as a whole.
#include <string>

#include "SpriteSet.h"

namespace dw::art {

bool WritePreview(const SpriteSet& set, const std::string& path);

}  // namespace dw::art
