#pragma once
// Compiles a building's ASCII floor plan into its template: floor tiles, outer
// and inner walls, windows, doors, furniture, spawn points, lights, spawners and
// the roof over the whole footprint.
//
// The plan is a lattice at half-metre steps: a footprint of W x H slot units
// (2 m each) is drawn as (4W + 1) columns by (4H + 1) rows. Characters at odd
// column and odd row are the 1 m floor cells; at even column and odd row the
// vertical wall segments between them; at odd column and even row the horizontal
// ones; at even-even the posts, which are drawn where walls meet. Objects and
// markers may stand anywhere: they are placed at their character's point.
#include <string>
#include <vector>

#include "game/world/WorldLegend.h"

namespace dw {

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

/// The roof pieces of a footprint (in slot units) for a roof style, centred on
/// the building; `span` is the roof's size in world units.
std::vector<BatchTile> RoofTiles(const std::string& style, int width, int height, Vec2 span,
                                 WorldContent& content);

}  // namespace dw
