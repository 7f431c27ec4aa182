#pragma once
// Shared pieces of the 64x64 item icons: the canvas, the finishing pass that
// makes them read on a dark slot, and recurring objects (bottles, cans, boxes).
#include <string>

#include "../PixelFont.h"
#include "Common.h"

namespace dw::art {

inline constexpr int kIcon = 64;
inline constexpr Rgba kIconLine = pal::kOutline;

/// Dark outline, a faint light rim and a small shadow, then adds it to the items page.
void AddIcon(SpriteSet& set, const std::string& name, Image img, const std::string& meaning);

/// Standing bottle centred at x, bottom at `bottom`; `level` 0..1 of liquid.
void DrawBottle(Image& img, float x, float bottom, float w, float h, Rgba glass, Rgba liquid,
                float level, Rgba cap, Rgba label = {});
/// Standing tin can with a coloured label and short text on it.
void DrawCan(Image& img, float x, float bottom, float w, float h, Rgba label,
             const std::string& text, Rgba textColor);
/// A box seen at three-quarters: front face, top face; returns nothing.
void DrawBox3d(Image& img, float x, float y, float w, float h, float depth, Rgba front, Rgba top);

void DrawFoodIcons(SpriteSet& set);
void DrawWeaponIcons(SpriteSet& set);
void DrawGearIcons(SpriteSet& set);
void DrawMiscIcons(SpriteSet& set);

}  // namespace dw::art
