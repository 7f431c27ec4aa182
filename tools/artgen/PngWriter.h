#pragma once
// Writes an Image as an 8-bit RGBA PNG, with ordered dithering so soft
// gradients do not band when the floats are rounded.
#include <string>

#include "Image.h"

namespace dw::art {

/// Returns false (and prints why) when the file cannot be written.
bool WritePng(const Image& img, const std::string& path);

}  // namespace dw::art
