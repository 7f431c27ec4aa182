/*
 * Turns an image's settings into textured quads and triangles on a UiDrawContext. Populate looks
 * up the sprite, or uses a plain white one when no name is set, then picks a draw helper by type
 * and fill. The fill helpers cut the shape and the texture by the same share, so a partial image
 * is uncovered, not squeezed. SetNativeSize is separate: it resizes the widget and draws nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSprite.h"

namespace dw {

namespace {

constexpr float kPi = 3.14159265f;

// Maps a point of `r` to the matching point of the texture rect `uv`.
Vec2 UvAt(const Rect& r, const Rect& uv, Vec2 p) {
    float fx = r.w != 0 ? (p.x - r.x) / r.w : 0.0f;
    float fy = r.h != 0 ? (p.y - r.y) / r.h : 0.0f;
    return {uv.x + fx * uv.w, uv.y + fy * uv.h};
}

Rect FitAspect(const Rect& r, const UiSprite& s) {
    if (s.pixels.w <= 0 || s.pixels.h <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = s.pixels.w / s.pixels.h;
    // A 64x64 sprite in a 200x100 rect has aspect 1 against 2, so it is 100 wide and moves right
    // by 50; a 2:1 sprite in a 100x100 rect is 50 high and moves down by 25.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

}  // namespace

bool Image::SetNativeSize(const UiSpriteLookup& sprites) {
    const UiSprite* s = sprites.FindSprite(activeSprite());
    RectTransform* rt = rectTransform();
    // Both are checked before anything changes, so a failure leaves the widget as it was.
    if (!s || !rt) return false;
    Vec2 size{s->pixels.w * pixelScale, s->pixels.h * pixelScale};
    rt->anchorMax = rt->anchorMin;  // a native size is a fixed size
    rt->sizeDelta = size;
    return true;
}

void Image::Populate(UiDrawContext& ctx) const {
    UiSprite plain;  // the white texture over the whole rect
    plain.pixels = {0, 0, 1, 1};
    const UiSprite* s = &plain;
    const std::string& name = activeSprite();
    if (!name.empty()) {
        s = ctx.sprites() ? ctx.sprites()->FindSprite(name) : nullptr;
        if (!s) {
            // A missing sprite draws nothing, not a white rect. Remembering the name stops
            // repeated draws from logging the same warning again; without a sprite lookup nothing
            // is logged.
            if (ctx.sprites() && reportedMissing_ != name) {
                reportedMissing_ = name;
                engine().log().Warningf("UI sprite '{}' not found (image on '{}')", name,
                                        gameObject().name);
            }
            return;
        }
    }

    const Color c = drawColor();
    Rect r = ctx.layout.rect;
    // A bordered slice returns before the aspect fit, so preserveAspect doesn't affect it; without
    // a border a sliced image is drawn like a Simple one.
    if (type == Type::Sliced && s->HasBorder()) return DrawSliced(ctx, r, *s, c);
    // The plain sprite counts as 1x1 pixels, so fitting it would turn the colour rect into a
    // square.
    if (preserveAspect && s != &plain) r = FitAspect(r, *s);
    if (type != Type::Filled) return DrawSimple(ctx, r, *s, c);

    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    if (fill >= 1.0f) return DrawSimple(ctx, r, *s, c);
    if (fillMethod == FillMethod::Radial360)
        DrawRadialFill(ctx, r, *s, c, fill);
    else
        DrawLinearFill(ctx, r, *s, c, fill);
}

void Image::DrawSimple(UiDrawContext& ctx, const Rect& r, const UiSprite& s, Color c) const {
    ctx.AddRect(s.texture, r, s.uvRect(), c);
}

void Image::DrawSliced(UiDrawContext& ctx, const Rect& r, const UiSprite& s, Color c) const {
    // Border insets in canvas units, shrunk together when the rect is too small for them.
    float left = s.border[0] * pixelScale, bottom = s.border[1] * pixelScale;
    float right = s.border[2] * pixelScale, top = s.border[3] * pixelScale;
    // Borders of 20 and 20 in a width of 30 give k = 0.75, so both become 15 and the middle column
    // is empty. Without this the side parts would overlap.
    if (left + right > r.w && left + right > 0) {
        float k = std::max(r.w, 0.0f) / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > r.h && top + bottom > 0) {
        float k = std::max(r.h, 0.0f) / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.y, r.y + top, r.yMax() - bottom, r.yMax()};

    const Rect& px = s.pixels;
    float tw = s.textureSize.x > 0 ? s.textureSize.x : 1.0f;
    float th = s.textureSize.y > 0 ? s.textureSize.y : 1.0f;
    // Texture cuts use the unscaled border in sprite pixels, so a shrunken edge shows its whole
    // border squeezed, not cropped. Rows run from the top, so vs starts with border[3], the top
    // inset, to match ys.
    const float us[4] = {px.x / tw, (px.x + s.border[0]) / tw, (px.xMax() - s.border[2]) / tw,
                         px.xMax() / tw};
    const float vs[4] = {px.y / th, (px.y + s.border[3]) / th, (px.yMax() - s.border[1]) / th,
                         px.yMax() / th};

    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Rect part = Rect::FromMinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            if (part.w <= 0 || part.h <= 0) continue;
            Rect uv = Rect::FromMinMax({us[col], vs[row]}, {us[col + 1], vs[row + 1]});
            ctx.AddRect(s.texture, part, uv, c);
        }
}

void Image::DrawLinearFill(UiDrawContext& ctx, const Rect& r, const UiSprite& s, Color c,
                           float fill) const {
    // With x 10, width 200 and fill 0.25 the part is 50 wide; from the right it starts at 210 - 50
    // = 160, and UvAt then gives the last quarter of the texture rect.
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.w = r.w * fill;
        if (fillOrigin == FillOrigin::Right) part.x = r.xMax() - part.w;
    } else {
        part.h = r.h * fill;
        if (fillOrigin != FillOrigin::Top) part.y = r.yMax() - part.h;  // grows up from the bottom
    }
    Rect uvFull = s.uvRect();
    Vec2 uvMin = UvAt(r, uvFull, {part.x, part.y});
    Vec2 uvMax = UvAt(r, uvFull, {part.xMax(), part.yMax()});
    ctx.AddRect(s.texture, part, Rect::FromMinMax(uvMin, uvMax), c);
}

void Image::DrawRadialFill(UiDrawContext& ctx, const Rect& r, const UiSprite& s, Color c,
                           float fill) const {
    // Sweep in a unit square around the centre, mapped onto the rect, so the
    // corners sit at eighths of the fill whatever the aspect. Between corners
    // the boundary is straight, so one triangle per segment covers it exactly.
    float start = 0.0f;  // angle of the start direction, y down
    switch (fillOrigin) {
        case FillOrigin::Right:
            start = 0.0f;
            break;
        case FillOrigin::Bottom:
            start = kPi * 0.5f;
            break;
        case FillOrigin::Left:
            start = kPi;
            break;
        case FillOrigin::Top:
            start = kPi * 1.5f;
            break;
    }
    const float sign = fillClockwise ? 1.0f : -1.0f;  // y down: a growing angle turns clockwise
    const Vec2 centre = r.Center();
    const Rect uvFull = s.uvRect();
    auto boundary = [&](float sweep) {
        float a = start + sign * sweep;
        Vec2 d{std::cos(a), std::sin(a)};
        // Stretches the direction until its longer component is 1, which puts it on the square's
        // edge: at 45 degrees (0.707, 0.707) times 1.414 gives the corner (1, 1).
        float t = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
        return Vec2{centre.x + d.x * t * r.w * 0.5f, centre.y + d.y * t * r.h * 0.5f};
    };

    const float end = fill * 2.0f * kPi;
    float prev = 0.0f;
    for (int k = 0; k <= 4; ++k) {
        // The sweep starts in the middle of a side, so corners come at 45, 135, 225 and 315
        // degrees, and k = 4 closes the turn. A fill of 0.5 ends at 180, giving slices 0 to 45, 45
        // to 135 and 135 to 180.
        float next = k < 4 ? kPi * (0.25f + 0.5f * k) : end;
        next = std::min(next, end);
        if (next > prev) {
            Vec2 tri[3] = {centre, boundary(prev), boundary(next)};
            if (!fillClockwise) std::swap(tri[1], tri[2]);  // keep a consistent winding
            Vec2 uv[3] = {UvAt(r, uvFull, tri[0]), UvAt(r, uvFull, tri[1]),
                          UvAt(r, uvFull, tri[2])};
            ctx.AddTriangle(s.texture, tri, uv, c);
        }
        prev = next;
        if (prev >= end) break;
    }
}

}  // namespace dw
