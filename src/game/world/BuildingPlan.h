#pragma once
// Compiles a building's ASCII floor plan into its template: floor tiles, outer
// and inner walls, windows, doors, furniture, spawn points, lights, spawners and
// the roof over the whole footprint.
//
// The plan is a lattice at quarter-unit steps: a footprint of W x H slot units
// (2 world units each) is drawn as (8W + 1) columns by (8H + 1) rows. Characters
// at odd column and odd row are the floor cells, half a unit square; at even
// column and odd row the vertical wall segments between them; at odd column and
// even row the horizontal ones; at even-even the posts, which are drawn where
// walls meet. Objects and markers may stand anywhere: at their character's point.
#include <string>
#include <vector>

#include "game/world/WorldLegend.h"

namespace dw {

/// Side of a plan's floor cell, world units.
inline constexpr float kCellSize = 0.5f;
/// Walls and closed door leaves are this thick, world units (the doorway areas
/// rely on a leaf standing half of it to each side of the wall's line).
inline constexpr float kWallThickness = 0.12f;

struct BuildingStyle {
    /// Wall material: brick, plaster, wood or concrete.
    std::string walls = "brick";
    /// The floor of cells marked with the default floor.
    const SpriteSet* floor = nullptr;
    /// Roof: tiled_<colour>, flat_<colour> or metal_<colour>.
    std::string roof = "tiled_red";
};

/// Fills the geometry of `out` (its footprint included); problems go to `context`.
void CompileBuildingPlan(const std::vector<std::string>& plan, const Legend& legend,
                         const BuildingStyle& style, LegendContext& context, BuildingTemplate& out);

/// The roof pieces (columns x rows) of a roof style, centred on the building;
/// `span` is the roof's size in world units.
std::vector<BatchTile> RoofTiles(const std::string& style, int width, int height, Vec2 span,
                                 WorldContent& content);

}  // namespace dw
