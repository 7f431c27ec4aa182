#pragma once
// A tiny 3x5 pixel font for labels printed on drawn things (ammo boxes,
// cans, pill bottles, signs): capitals, digits and a few marks.
#include <string>

#include "Image.h"

namespace dw::art {

/// Draws `text` with its top-left at (x, y), each font pixel `scale` px square.
void DrawPixelText(Image& img, const std::string& text, float x, float y, float scale, Rgba color);
/// Width in px of `text` at `scale` (3 px per glyph plus 1 px spacing).
float PixelTextWidth(const std::string& text, float scale);

}  // namespace dw::art
