#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/QuadFill.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TransformMatrix.h"

namespace dw {

namespace {

// The local rectangle [left, right] x [bottom, top] of a sprite of `size` about
// its pivot, mirrored about the pivot when flipped.
struct LocalRect {
    float left, bottom, right, top;
};

LocalRect PivotRect(Vec2 size, Vec2 pivot, bool flipX, bool flipY) {
    LocalRect r{-pivot.x * size.x, -pivot.y * size.y, 0, 0};
    r.right = r.left + size.x;
    r.top = r.bottom + size.y;
    if (flipX) r = {-r.right, r.bottom, -r.left, r.top};
    if (flipY) r = {r.left, -r.top, r.right, -r.bottom};
    return r;
}

// floor(v) as an int within [lo, hi]; NaN gives `lo`. Bounded before the cast, as
// a huge size or a view far along a strip is beyond an int.
int FloorWithin(float v, float lo, float hi) {
    const float f = std::floor(v);
    return static_cast<int>(f >= lo ? std::min(f, hi) : lo);
}

Rect Bounds(const Vec2 (&p)[4]) {
    float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    float maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    float maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    return Rect::FromMinMax({minX, minY}, {maxX, maxY});
}

bool Intersects(const Vec2 (&p)[4], const Rect& view) {
    const Rect b = Bounds(p);
    return b.xMax() >= view.x && b.x <= view.xMax() && b.yMax() >= view.y && b.y <= view.yMax();
}

}  // namespace

bool SpriteRenderer::SetSprite(const std::string& name) {
    sprite = engine().render().sprites().Find(name);
    return sprite != nullptr;
}

bool SpriteRenderer::GetWorldCorners(Vec2 out[4]) const {
    if (!sprite) return false;
    const Affine2 m = WorldMatrix(transform());
    const LocalRect r = PivotRect(sprite->size, sprite->pivot, flipX, flipY);
    out[0] = m.Apply({r.left, r.bottom});
    out[1] = m.Apply({r.right, r.bottom});
    out[2] = m.Apply({r.right, r.top});
    out[3] = m.Apply({r.left, r.top});
    return true;
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
    if (!sprite) return false;
    Vec2 p[4];
    if (drawMode == SpriteDrawMode::Tiled) {
        const Affine2 m = WorldMatrix(transform());
        const LocalRect area = PivotRect(size, sprite->pivot, false, false);
        p[0] = m.Apply({area.left, area.bottom});
        p[1] = m.Apply({area.right, area.bottom});
        p[2] = m.Apply({area.right, area.top});
        p[3] = m.Apply({area.left, area.top});
    } else {
        GetWorldCorners(p);
    }
    out = Bounds(p);
    return true;
}

void SpriteRenderer::AppendQuads(const Rect& view, std::vector<DrawQuad>& out) const {
    if (!sprite || color.a <= 0.0f) return;
    if (drawMode == SpriteDrawMode::Tiled) {
        AppendTiled(view, out);
        return;
    }
    Vec2 p[4];
    GetWorldCorners(p);
    if (!Intersects(p, view)) return;
    // v0 is the top row of the frame, so the bottom corners take v1.
    QuadUv uv{sprite->u0, sprite->u1, sprite->v1, sprite->v0};
    if (flipX) std::swap(uv.left, uv.right);
    if (flipY) std::swap(uv.bottom, uv.top);
    out.push_back(WorldQuad(p[0], p[1], p[2], p[3], uv, {sprite->texture, color, blend, lit}));
}

void SpriteRenderer::AppendTiled(const Rect& view, std::vector<DrawQuad>& out) const {
    const float tileW = sprite->size.x, tileH = sprite->size.y;
    if (tileW < 1e-4f || tileH < 1e-4f || size.x <= 0 || size.y <= 0) return;
    const Affine2 m = WorldMatrix(transform());
    const LocalRect area = PivotRect(size, sprite->pivot, false, false);
    // Far more tiles than any view shows; the cap only keeps the counts ints.
    constexpr float kMostTiles = 1 << 30;
    const float columns = std::min(std::ceil(size.x / tileW - 1e-4f), kMostTiles);
    const float rows = std::min(std::ceil(size.y / tileH - 1e-4f), kMostTiles);

    // Only the tiles under the view: bound the view in local space.
    const Affine2 inv = m.Inverse();
    Vec2 c[4] = {inv.Apply({view.x, view.y}), inv.Apply({view.xMax(), view.y}),
                 inv.Apply({view.xMax(), view.yMax()}), inv.Apply({view.x, view.yMax()})};
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    const int i0 = FloorWithin((minX - area.left) / tileW, 0, columns);
    const int i1 = FloorWithin((maxX - area.left) / tileW, -1, columns - 1);
    const int j0 = FloorWithin((minY - area.bottom) / tileH, 0, rows);
    const int j1 = FloorWithin((maxY - area.bottom) / tileH, -1, rows - 1);

    const float du = sprite->u1 - sprite->u0, dv = sprite->v1 - sprite->v0;
    const QuadLook look{sprite->texture, color, blend, lit};
    for (int j = j0; j <= j1; ++j) {
        const float y0 = area.bottom + j * tileH, y1 = std::min(y0 + tileH, area.top);
        // Cropped rows keep the bottom of the frame (v grows downwards).
        float vb = sprite->v1, vt = sprite->v1 - dv * (y1 - y0) / tileH;
        if (flipY) std::swap(vb, vt);
        for (int i = i0; i <= i1; ++i) {
            const float x0 = area.left + i * tileW, x1 = std::min(x0 + tileW, area.right);
            float ul = sprite->u0, ur = sprite->u0 + du * (x1 - x0) / tileW;
            if (flipX) std::swap(ul, ur);
            const Vec2 p[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}),
                               m.Apply({x0, y1})};
            if (!Intersects(p, view)) continue;
            out.push_back(WorldQuad(p[0], p[1], p[2], p[3], {ul, ur, vb, vt}, look));
        }
    }
}

}  // namespace dw
