#pragma once
// Shared pieces of the 64x64 item icons: the canvas, the finishing pass that
// makes them read on a dark slot, the material paints, fitting long things
// onto the diagonal, and recurring objects (bottles, cans, boxes).
#include <string>

#include "../PixelFont.h"
#include "Common.h"

namespace dw::art {

inline constexpr int kIcon = 64;
inline constexpr Rgba kIconLine = pal::kOutline;

inline Image BlankIcon() {
    return Image(kIcon, kIcon);
}

/// Dark outline, a faint light rim and a small shadow, then adds it to the items page.
void AddIcon(SpriteSet& set, const std::string& name, Image img, const std::string& meaning);

// Material paints, lit from the top-left like everything else. `a` is the lit end.
Paint Steel(V2 a, V2 b);
Paint Gunmetal(V2 a, V2 b);
Paint WoodTone(V2 a, V2 b);
/// A colour rounded across from `a` to `b` (cylinders, tubes, limbs).
Paint Rounded(V2 a, V2 b, Rgba base);
/// Cloth: soft dome lighting and a fine weave noise.
Paint Fabric(Rgba base, V2 light, unsigned seed);
/// Three-colour blotches; `cell` sets the blotch size (desert patterns are larger).
Paint Camo(Rgba a, Rgba b, Rgba c, unsigned seed, float cell = 7);
Paint Plaid(Rgba base, Rgba line);
/// Knitted wool: vertical rows of small stitches.
Paint Knit(Rgba base, unsigned seed);

/// Crops `src` to its visible pixels, turns it by `degrees` (clockwise) and
/// scales it so its turned box fits `extent` px, centred on the icon at
/// `centre`. Long things (weapons, tools) are drawn flat, pointing right,
/// then laid across the icon with this. Never scales up past `maxScale`.
Image FitTurned(const Image& src, float degrees, float extent = 58, float maxScale = 1.0f,
                V2 centre = {32, 32});

/// Pixel text centred on `cx`, at scale 2 when it fits `maxWidth`, else at scale 1.
void DrawLabel(Image& img, const std::string& text, float cx, float y, float maxWidth, Rgba color);

/// Standing bottle centred at x, bottom at `bottom`; `level` 0..1 of liquid.
void DrawBottle(Image& img, float x, float bottom, float w, float h, Rgba glass, Rgba liquid,
                float level, Rgba cap, Rgba label = {});
/// Standing tin can with a coloured label and short text on it.
void DrawCan(Image& img, float x, float bottom, float w, float h, Rgba label,
             const std::string& text, Rgba textColor);
/// An icon of one standing tin can (see DrawCan), centred.
Image CanIcon(Rgba label, const std::string& text, Rgba ink, float w, float h);
/// A box seen at three-quarters: front face, top face and right side.
void DrawBox3d(Image& img, float x, float y, float w, float h, float depth, Rgba front, Rgba top);

void DrawFoodIcons(SpriteSet& set);
void DrawDrinkIcons(SpriteSet& set);
void DrawMedicineIcons(SpriteSet& set);
void DrawMeleeIcons(SpriteSet& set);
void DrawGunIcons(SpriteSet& set);
void DrawAmmoIcons(SpriteSet& set);
void DrawHeadwearIcons(SpriteSet& set);
void DrawTopIcons(SpriteSet& set);
void DrawLegwearIcons(SpriteSet& set);
void DrawVestAndBagIcons(SpriteSet& set);
void DrawMaterialIcons(SpriteSet& set);
void DrawToolIcons(SpriteSet& set);
void DrawPowerIcons(SpriteSet& set);
void DrawVehiclePartIcons(SpriteSet& set);
void DrawFurnitureIcons(SpriteSet& set);

}  // namespace dw::art
