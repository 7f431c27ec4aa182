#pragma once
// Many sprites of one static object drawn by one renderer: the floor of a
// building, its walls and roof, a location's ground and streets, fences. One
// component instead of hundreds keeps a large world cheap to build and to walk.
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "game/world/SpriteSet.h"

namespace dw {

/// One sprite of a batch, centred on `center` (local units).
struct BatchTile {
    const SpriteSet* sprites = nullptr;
    /// The sprite drawn now (one of `sprites`); nullptr draws nothing.
    const Sprite* sprite = nullptr;
    Vec2 center;
    /// Drawn size in world units; a zero component takes the sprite's own size
    /// in that axis (a wall piece sets only its length).
    Vec2 size;
    /// Counter-clockwise quarter turns, 0..3.
    int quarterTurns = 0;
    /// The part of the frame drawn, 0..1 from the frame's left and top edges
    /// (a 1 m quarter of a 2 m floor tile keeps floors seamless).
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// A whole-frame tile of `sprites` at `center` (`size` zero: the sprite's own size).
inline BatchTile MakeTile(const SpriteSet* sprites, Vec2 center, Vec2 size = {},
                          int quarterTurns = 0) {
    BatchTile t;
    t.sprites = sprites;
    t.center = center;
    t.size = size;
    t.quarterTurns = quarterTurns;
    return t;
}

class TileBatchRenderer : public Renderer {
public:
    Color color = Color::White();

    /// Adds a tile showing the set's sprite for `scenario`.
    void Add(BatchTile tile, Scenario scenario);
    const std::vector<BatchTile>& tiles() const { return tiles_; }
    /// Shows every tile's variant for `scenario` (see SpriteSet::For).
    void UseScenario(Scenario scenario);
    /// True when some tile has a reskin for `scenario`.
    bool HasVariants(Scenario scenario) const;

    void AppendQuads(const Rect& view, std::vector<DrawQuad>& out) const override;
    bool WorldBounds(Rect& out) const override;
    const char* TypeName() const override { return "TileBatchRenderer"; }

private:
    /// Corners of a tile in local units, counter-clockwise from its bottom-left.
    static void LocalCorners(const BatchTile& tile, Vec2 out[4]);

    std::vector<BatchTile> tiles_;
    Rect localBounds_;
    bool hasBounds_ = false;
};

}  // namespace dw
