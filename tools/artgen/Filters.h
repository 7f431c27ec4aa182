#pragma once
// Whole-image passes that give sprites their finished look: blur, a dark
// outline around the silhouette, a soft drop shadow, and reskins for the
// desert and winter scenarios.
#include <string>

#include "Image.h"

namespace dw::art {

/// Box blur of all channels (premultiplied), `radius` in pixels, three passes ≈ gaussian.
Image Blurred(const Image& img, int radius);
/// Puts a `width`-pixel outline of `color` behind the silhouette.
void AddOutline(Image& img, Rgba color, float width = 1.0f);
/// Puts a blurred, offset silhouette of the sprite behind it.
void AddDropShadow(Image& img, float dx, float dy, int blur, float opacity);

enum class Reskin { Sand, Snow };
/// Sand drifts or snow caps over an existing sprite; `wrap` keeps tiles seamless.
Image Reskinned(const Image& img, Reskin kind, unsigned seed, bool wrap);

class SpriteSet;
/// Adds a seamless tile as `name` plus its "_sand" and "_snow" reskins.
void AddTileWithReskins(SpriteSet& set, const std::string& page, const std::string& name,
                        const Image& img, const std::string& meaning, unsigned seed);

}  // namespace dw::art

namespace dw::art {
/// Spreads edge colours into fully transparent pixels (alpha stays 0), so
/// filtered sampling at silhouettes does not pull in black.
void BleedColor(Image& img, int iterations = 3);
}  // namespace dw::art
