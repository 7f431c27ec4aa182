/*
 * Names opaque colours as compile-time constants, each built by Hex, which divides the bytes of
 * 0xRRGGBB by 255 and defaults alpha to 1. Translucent uses need WithAlpha on a copy. Being inline
 * constexpr, the constants need no source file and share one definition across the program.
 */
#pragma once
// The studio palette: dusty, warm-shifted colours shared by every drawer so
// characters, props and ground sit together in one picture.
#include "Image.h"

namespace dw::art::pal {

// Not pure black: the channels come to about 0.09, 0.08 and 0.11, a slightly blue dark.
inline constexpr Rgba kOutline = Hex(0x17151c);

inline constexpr Rgba kSkinLight = Hex(0xe3b48e);
inline constexpr Rgba kSkinMid = Hex(0xc48760);
inline constexpr Rgba kSkinDark = Hex(0x8a5a3e);
inline constexpr Rgba kHairDark = Hex(0x2e2520);
inline constexpr Rgba kHairBrown = Hex(0x5c3b24);
inline constexpr Rgba kHairBlond = Hex(0xb89253);

// Green is the strongest channel in these three skin tones, whereas red leads in the living ones
// above.
inline constexpr Rgba kZombieSkin = Hex(0x8c9f74);
inline constexpr Rgba kZombiePale = Hex(0xa9ad8b);
inline constexpr Rgba kZombieDark = Hex(0x66785a);
inline constexpr Rgba kBlood = Hex(0x7d1518);
inline constexpr Rgba kBloodBright = Hex(0xa8201f);
inline constexpr Rgba kBloodDry = Hex(0x4e1214);

inline constexpr Rgba kDenim = Hex(0x3f5674);
inline constexpr Rgba kOlive = Hex(0x5a6538);
inline constexpr Rgba kRust = Hex(0x8b3f2a);
inline constexpr Rgba kMaroon = Hex(0x7a2e2e);
inline constexpr Rgba kCharcoal = Hex(0x35363c);
inline constexpr Rgba kLeather = Hex(0x6b4426);

// The dark and light variants are separate values and not scaled from the base, so a change to
// kGrass must be carried over to them by hand.
inline constexpr Rgba kGrass = Hex(0x5b8a3a);
inline constexpr Rgba kGrassDark = Hex(0x3f6b2b);
inline constexpr Rgba kGrassLight = Hex(0x7ea64c);
inline constexpr Rgba kLeaf = Hex(0x4d7f34);
inline constexpr Rgba kLeafDark = Hex(0x2f5526);
inline constexpr Rgba kPine = Hex(0x2f5a3a);
inline constexpr Rgba kDirt = Hex(0x7d6045);
// Reskinned has its own sand and snow literals, so editing these two does not alter the reskinned
// tiles.
inline constexpr Rgba kSand = Hex(0xd3b27c);
inline constexpr Rgba kSnow = Hex(0xe9eef3);
inline constexpr Rgba kAsphalt = Hex(0x3b3c41);
inline constexpr Rgba kConcrete = Hex(0x9a9893);
inline constexpr Rgba kLaneWhite = Hex(0xe4e0d2);

inline constexpr Rgba kWood = Hex(0x8d5d36);
inline constexpr Rgba kWoodLight = Hex(0xb07e4b);
inline constexpr Rgba kWoodDark = Hex(0x5a3a22);
inline constexpr Rgba kBrick = Hex(0x9a4b36);
inline constexpr Rgba kPlaster = Hex(0xd6cbb4);
inline constexpr Rgba kMetal = Hex(0x8b9199);
inline constexpr Rgba kMetalDark = Hex(0x4d525a);
inline constexpr Rgba kSteel = Hex(0xb9bec4);
inline constexpr Rgba kBrass = Hex(0xc9a13e);
inline constexpr Rgba kGlass = Hex(0x6f95a8);
inline constexpr Rgba kGlassDark = Hex(0x2c3f4d);
inline constexpr Rgba kCardboard = Hex(0xb88b55);
inline constexpr Rgba kFabricRed = Hex(0x9b3a36);
inline constexpr Rgba kFabricBlue = Hex(0x3f5d86);
inline constexpr Rgba kFabricGreen = Hex(0x4f6e45);
inline constexpr Rgba kWhiteGoods = Hex(0xdcdcd6);

// Red is already at 1.0 in both, so Shade with a factor above 1 would push it out of range.
inline constexpr Rgba kWarmLight = Hex(0xffe6a6);
inline constexpr Rgba kFire = Hex(0xff9a2e);

}  // namespace dw::art::pal
