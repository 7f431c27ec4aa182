/*
 * Turns a list of tiles into world-space quads for the renderer. Add settles each tile's sprite
 * and turns and grows a box in local units. AppendQuads then puts every tile's corners through the
 * object's matrix and culls tile by tile, while WorldBounds transforms just the stored box.
 */
#include "game/world/TileBatchRenderer.h"

#include <algorithm>

#include "engine/render/QuadFill.h"
#include "engine/scene/TransformMatrix.h"

namespace dw {

namespace {

Rect BoundsOf(const Vec2 (&p)[4]) {
    float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    float maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    float maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    return Rect::FromMinMax({minX, minY}, {maxX, maxY});
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax())});
}

}  // namespace

void TileBatchRenderer::Add(BatchTile tile, Scenario scenario) {
    tile.sprite = tile.sprites ? tile.sprites->For(scenario) : nullptr;
    // The double modulo brings negative turns into 0..3 too: -1 % 4 is -1, plus 4 is 3.
    // LocalCorners loops this many times, so a negative count would not turn the tile at all.
    tile.quarterTurns = ((tile.quarterTurns % 4) + 4) % 4;
    Vec2 corners[4];
    LocalCorners(tile, corners);
    const Rect r = BoundsOf(corners);
    // The first tile replaces the box, so the initial value of localBounds_ never enters a union.
    localBounds_ = hasBounds_ ? Union(localBounds_, r) : r;
    hasBounds_ = true;
    tiles_.push_back(tile);
}

void TileBatchRenderer::UseScenario(Scenario scenario) {
    for (BatchTile& t : tiles_)
        if (t.sprites) t.sprite = t.sprites->For(scenario);
}

bool TileBatchRenderer::HasVariants(Scenario scenario) const {
    return std::any_of(tiles_.begin(), tiles_.end(), [scenario](const BatchTile& t) {
        return t.sprites && t.sprites->HasVariant(scenario);
    });
}

void TileBatchRenderer::LocalCorners(const BatchTile& tile, Vec2 out[4]) {
    Vec2 size = tile.size;
    if (size.x <= 0 || size.y <= 0) {
        const Sprite* s = tile.sprite ? tile.sprite : (tile.sprites ? tile.sprites->base : nullptr);
        // The sprite's size shrinks with the part drawn: half the frame (u0 = 0, u1 = 0.5) of a
        // sprite 2 units wide gives a tile 1 unit wide.
        const Vec2 own =
            s ? Vec2{s->size.x * (tile.u1 - tile.u0), s->size.y * (tile.v1 - tile.v0)} : Vec2{};
        if (size.x <= 0) size.x = own.x;
        if (size.y <= 0) size.y = own.y;
    }
    const Vec2 h = size * 0.5f;
    Vec2 offsets[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
        Vec2 o = offsets[i];
        // Each pass is a quarter turn about the tile's centre: (1, 0) becomes (0, 1). The corner
        // order is kept, so the texture turns with the tile.
        for (int q = 0; q < tile.quarterTurns; ++q)
            o = {-o.y, o.x};
        out[i] = tile.center + o;
    }
}

void TileBatchRenderer::AppendQuads(const Rect& view, std::vector<DrawQuad>& out) const {
    if (color.a <= 0.0f) return;
    const Affine2 m = WorldMatrix(transform());
    for (const BatchTile& t : tiles_) {
        const Sprite* s = t.sprite;
        if (!s) continue;
        Vec2 p[4];
        LocalCorners(t, p);
        for (Vec2& corner : p)
            corner = m.Apply(corner);
        if (!BoundsOf(p).Overlaps(view)) continue;
        const float du = s->u1 - s->u0, dv = s->v1 - s->v0;
        // v grows downwards in the texture: the bottom corners take the bottom row.
        const QuadUv uv{s->u0 + du * t.u0, s->u0 + du * t.u1, s->v0 + dv * t.v1, s->v0 + dv * t.v0};
        out.push_back(WorldQuad(p[0], p[1], p[2], p[3], uv, {s->texture, color, blend, lit}));
    }
}

bool TileBatchRenderer::WorldBounds(Rect& out) const {
    if (!hasBounds_) return false;
    const Affine2 m = WorldMatrix(transform());
    // All four corners are needed because a rotated object moves the extremes: a unit square
    // turned 45 degrees spans about 1.41.
    Vec2 c[4] = {m.Apply({localBounds_.x, localBounds_.y}),
                 m.Apply({localBounds_.xMax(), localBounds_.y}),
                 m.Apply({localBounds_.xMax(), localBounds_.yMax()}),
                 m.Apply({localBounds_.x, localBounds_.yMax()})};
    out = BoundsOf(c);
    return true;
}

}  // namespace dw
