#pragma once
// Writes an Image as an 8-bit RGBA PNG (or an uncompressed BMP, the copy the
// game loads fast), and the dithering that keeps soft gradients from banding
// when the floats are rounded.
#include <string>

#include "Image.h"

namespace dw::art {

/// Rounds every channel to an 8-bit level with ordered dithering, so soft
/// gradients keep no bands; done per frame, the result no longer depends on
/// where the frame lands on a page.
void Dither(Image& img);
/// Writes 8-bit RGBA, rounding each channel to the nearest level. Returns
/// false (and prints why) when the file cannot be written.
bool WritePng(const Image& img, const std::string& path);
/// The same pixels as an uncompressed 32-bit BMP with alpha: a page the game
/// reads in a few milliseconds where decoding its PNG takes tens.
bool WriteBmp(const Image& img, const std::string& path);

}  // namespace dw::art
