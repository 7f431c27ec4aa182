#pragma once
// The sprite families, one drawer per file; each adds its sprites to the set
// under its own page.
#include "../SpriteSet.h"

namespace dw::art {

void DrawCharacters(SpriteSet& set);  // page "characters": player, zombies, bodies
void DrawWornGear(SpriteSet& set);   // page "characters": worn overlays, hair, lamp beam
void DrawEffects(SpriteSet& set);     // page "characters": blood, shells, flashes, particles
void DrawGround(SpriteSet& set);      // page "ground": seamless ground tiles
void DrawRoads(SpriteSet& set);       // page "ground": road pieces and curbs
void DrawBuildings(SpriteSet& set);   // page "buildings": walls, doors, windows, fences
void DrawRoofs(SpriteSet& set);       // page "roofs": tileable roof pieces
void DrawNature(SpriteSet& set);      // page "nature": trees, bushes, rocks
void DrawVehicles(SpriteSet& set);    // page "vehicles"
void DrawProps(SpriteSet& set);       // page "props": furniture and containers
void DrawItemIcons(SpriteSet& set);   // page "items": inventory icons
void DrawUi(SpriteSet& set);          // page "ui": panels, buttons, slots, bars, HUD icons
void DrawCover(SpriteSet& set);       // page "cover": loading screen and title logo

}  // namespace dw::art
