#pragma once
// Writes SPRITES.md: every sprite name by page with its size and meaning, so
// developers can find a sprite without opening the atlas.
#include <string>

#include "SpriteSet.h"

namespace dw::art {

bool WriteSpriteIndex(const SpriteSet& set, const std::string& path);

}  // namespace dw::art
