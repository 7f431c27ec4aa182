#pragma once
// Compiles a location's two grids into its template, and turns a template to
// face another road direction.
//
// Both grids are square, one character per 2 x 2 cell of the map, radius / 2 * 2 + 1
// cells wide, centred on the location (so cells sit on the map's even
// coordinates). The ground grid holds ground tiles, streets (auto-joined), road
// stubs at the exits (^ > v <) and the entry where the road that leads to the
// location arrives. The layout grid holds building slots (a rectangle of one
// capital letter each), fences (auto-joined), world objects, spawner markers and
// drifts. Nothing may lie outside the location's radius.
#include <string>
#include <vector>

#include "game/world/WorldLegend.h"

namespace dw {

struct LocationGrids {
    std::vector<std::string> ground;
    std::vector<std::string> layout;
    const Legend* groundLegend = nullptr;
    const Legend* layoutLegend = nullptr;
    /// The tags of the road stubs (those of the horizontal and vertical pieces).
    std::string horizontalTag = "RoadHorizontal";
    std::string verticalTag = "RoadVertical";
};

/// Fills the geometry of `out` (citySize and faces already set).
void CompileLocationPlan(const LocationGrids& grids, LegendContext& context, LocationTemplate& out);

/// A copy of `source` turned `quarterTurns` counter-clockwise (its prefab left empty).
std::unique_ptr<LocationTemplate> TurnLocation(const LocationTemplate& source, int quarterTurns,
                                               const LocationGrids& tags);

/// The sprite and quarter turns of a street cell by the neighbours it joins
/// (top, right, bottom, left).
struct StreetPiece {
    const char* sprite;
    int quarterTurns;
};
StreetPiece StreetPieceFor(bool top, bool right, bool bottom, bool left);

}  // namespace dw
