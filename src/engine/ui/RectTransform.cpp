#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace dw {

namespace {

// A plain object between widgets passes its parent's layout through.
UiLayout LayoutOf(const GameObject* go) {
    if (!go) return {};
    if (const Canvas* canvas = go->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->RootLayout();
    if (const RectTransform* rt = go->GetComponent<RectTransform>())
        return rt->LayoutIn(LayoutOf(go->parent()));
    return LayoutOf(go->parent());
}

}  // namespace

void RectCorners(const Rect& r, Vec2 out[4]) {
    out[0] = {r.x, r.y};
    out[1] = {r.xMax(), r.y};
    out[2] = {r.xMax(), r.yMax()};
    out[3] = {r.x, r.yMax()};
}

Rect ScreenBounds(const Rect& r, const UiAffine& toScreen) {
    Vec2 c[4];
    RectCorners(r, c);
    Vec2 lo = toScreen.Apply(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = toScreen.Apply(c[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

void RectTransform::StretchToParent(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::SetFixedSize(Vec2 anchor, Vec2 size, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = offset;
}

UiLayout RectTransform::LayoutIn(const UiLayout& parent) const {
    const Rect& p = parent.rect;
    Vec2 minCorner{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
    Vec2 maxCorner{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
    Vec2 size = (maxCorner - minCorner) + sizeDelta;
    Vec2 anchorPoint{minCorner.x + (maxCorner.x - minCorner.x) * pivot.x,
                     minCorner.y + (maxCorner.y - minCorner.y) * pivot.y};
    Vec2 pivotInParent = anchorPoint + anchoredPosition;

    const Transform& t = gameObject().transform;
    UiLayout out;
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    out.toScreen = parent.toScreen * UiAffine::Translate(pivotInParent) *
                   UiAffine::Rotate(t.localRotation) * UiAffine::Scale(t.localScale);
    return out;
}

UiLayout RectTransform::Layout() const {
    return LayoutOf(&gameObject());
}

UiLayout RectTransform::ParentLayout() const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>();
        canvas && canvas->isRootCanvas())
        return {};
    return LayoutOf(gameObject().parent());
}

Rect RectTransform::screenRect() const {
    UiLayout l = Layout();
    return ScreenBounds(l.rect, l.toScreen);
}

void RectTransform::GetScreenCorners(Vec2 out[4]) const {
    UiLayout l = Layout();
    RectCorners(l.rect, out);
    for (int i = 0; i < 4; ++i)
        out[i] = l.toScreen.Apply(out[i]);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
    UiLayout l = Layout();
    if (std::abs(l.toScreen.Determinant()) < 1e-12f) return std::nullopt;
    return l.toScreen.Inverse().Apply(screen);
}

std::optional<Vec2> RectTransform::ScreenToParentLocal(Vec2 screen) const {
    UiLayout l = ParentLayout();
    if (std::abs(l.toScreen.Determinant()) < 1e-12f) return std::nullopt;
    return l.toScreen.Inverse().Apply(screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    std::optional<Vec2> local = ScreenToLocal(screen);
    return local && rect().Contains(*local);
}

void RectTransform::SetScreenPosition(Vec2 screen) {
    std::optional<Vec2> target = ScreenToParentLocal(screen);
    if (!target) return;
    // The pivot's parent-space position is the translation of LayoutIn's chain.
    UiLayout parent = ParentLayout();
    Vec2 current = parent.toScreen.Inverse().Apply(LayoutIn(parent).toScreen.Apply({0, 0}));
    anchoredPosition += *target - current;
}

}  // namespace dw
