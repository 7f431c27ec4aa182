#include "engine/ui/UiDrawContext.h"

#include <algorithm>

namespace dw {

bool UiDrawContext::Culled(const Rect& b) const {
    if (!hasClip) return false;
    if (clip.w <= 0 || clip.h <= 0) return true;
    return !(b.x < clip.xMax() && clip.x < b.xMax() && b.y < clip.yMax() && clip.y < b.yMax());
}

UiDraw& UiDrawContext::Push(UiDraw::Kind kind) {
    UiDraw& d = out_.emplace_back();
    d.kind = kind;
    if (hasClip) d.clip = clip;
    return d;
}

void UiDrawContext::AddRect(TextureId texture, const Rect& local, const Rect& uv, Color color) {
    Vec2 corners[4];
    RectCorners(local, corners);
    Vec2 uvs[4];
    RectCorners(uv, uvs);
    AddQuad(texture, corners, uvs, color);
}

void UiDrawContext::AddQuad(TextureId texture, const Vec2 local[4], const Vec2 uv[4], Color color) {
    color.a *= alpha;
    if (color.a <= 0.0f) return;
    DrawQuad q;
    q.texture = texture;
    q.color = color;
    q.lit = false;
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (int i = 0; i < 4; ++i) {
        q.pos[i] = layout.toScreen.Apply(local[i]);
        q.uv[i] = uv[i];
        lo = {std::min(lo.x, q.pos[i].x), std::min(lo.y, q.pos[i].y)};
        hi = {std::max(hi.x, q.pos[i].x), std::max(hi.y, q.pos[i].y)};
    }
    if (Culled(Rect::FromMinMax(lo, hi))) return;
    Push(UiDraw::Kind::Quad).quad = q;
}

void UiDrawContext::AddTriangle(TextureId texture, const Vec2 local[3], const Vec2 uv[3],
                                Color color) {
    const Vec2 corners[4] = {local[0], local[1], local[2], local[2]};
    const Vec2 uvs[4] = {uv[0], uv[1], uv[2], uv[2]};
    AddQuad(texture, corners, uvs, color);
}

void UiDrawContext::AddText(DrawText text, const Rect& local) {
    text.color.a *= alpha;
    if (text.color.a <= 0.0f || text.text.empty()) return;
    text.rect = ScreenBounds(local, layout.toScreen);
    text.fontSize *= layout.toScreen.UniformScale();
    if (Culled(text.rect)) return;
    Push(UiDraw::Kind::Text).text = std::move(text);
}

}  // namespace dw
