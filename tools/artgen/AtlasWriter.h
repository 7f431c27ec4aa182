#pragma once
// Packs the sprite set page by page and writes assets/atlas/<page>.png with
// its <page>.json (frame rectangles, pivots, pixels per unit, 9-slice borders).
#include <string>

#include "SpriteSet.h"

namespace dw::art {

/// Writes every page into `atlasDir`; a page too full for 2048x2048 spills
/// into <page>_2, <page>_3... Returns false if any file failed.
bool WriteAtlases(const SpriteSet& set, const std::string& atlasDir);

}  // namespace dw::art
