/*
 * Gives the icon drawers listed here empty bodies: each ignores the sprite set it receives and
 * adds no icon to it.
 */
#include "IconKit.h"
namespace dw::art {
void DrawGunIcons(SpriteSet&) {}
void DrawAmmoIcons(SpriteSet&) {}
void DrawHeadwearIcons(SpriteSet&) {}
void DrawTopIcons(SpriteSet&) {}
void DrawLegwearIcons(SpriteSet&) {}
void DrawVestAndBagIcons(SpriteSet&) {}
void DrawMaterialIcons(SpriteSet&) {}
void DrawToolIcons(SpriteSet&) {}
void DrawPowerIcons(SpriteSet&) {}
void DrawVehiclePartIcons(SpriteSet&) {}
void DrawFurnitureIcons(SpriteSet&) {}
}  // namespace dw::art
