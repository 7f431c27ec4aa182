/*
 * Resolves widget geometry on demand: a query climbs the parents to the root canvas, then composes
 * each widget's rect and transform on the way back down. Nothing is cached here, so a changed
 * anchor or size shows in the next query, and each query costs a walk up the tree. Screen queries
 * either map the rect's corners forward or map a screen point back through the inverse.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace dw {

namespace {

// A plain object between widgets passes its parent's layout through.
UiLayout LayoutOf(const GameObject* go) {
    if (!go) return {};
    // The canvas is tested first, so a RectTransform on the root canvas object has no say in its
    // layout.
    if (const Canvas* canvas = ui_kinds::First<Canvas>(*go); canvas && canvas->isRootCanvas())
        return canvas->RootLayout();
    if (const RectTransform* rt = ui_kinds::First<RectTransform>(*go))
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

Rect ScreenBounds(const Rect& r, const Affine2& toScreen) {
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
    // Stretched anchors make sizeDelta a correction to the parent's size. In a parent 200 wide,
    // margins left 10 and right 30 give width 160 and a centre at 90, so the rect spans 10 to 170.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::SetFixedSize(Vec2 anchor, Vec2 size, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = offset;
}

Vec2 RectTransform::PivotInParent(const Rect& p, Vec2& size) const {
    Vec2 minCorner{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
    Vec2 maxCorner{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
    // With equal anchors the span is zero and sizeDelta is the whole size; otherwise it is added
    // to the span.
    size = (maxCorner - minCorner) + sizeDelta;
    Vec2 anchorPoint{minCorner.x + (maxCorner.x - minCorner.x) * pivot.x,
                     minCorner.y + (maxCorner.y - minCorner.y) * pivot.y};
    return anchorPoint + anchoredPosition;
}

UiLayout RectTransform::LayoutIn(const UiLayout& parent) const {
    Vec2 size;
    Vec2 pivotInParent = PivotInParent(parent.rect, size);
    const Transform& t = gameObject().transform;
    UiLayout out;
    // The pivot is the local origin, which makes rotation and scale act about it. A 100 by 40 rect
    // with a centred pivot starts at (-50, -20).
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Translation * ScreenRotation * Scaling in one map; most widgets are not
    // rotated, so the trigonometry is skipped for them.
    const float degrees = t.localRotation;
    const Vec2 scale = t.localScale;
    float c = 1.0f, s = 0.0f;
    if (degrees != 0.0f) {
        const float r = degrees * kDegToRad;
        c = std::cos(r);
        s = std::sin(r);
    }
    // Because y points down, the sine is negated in the x axis's image: at 90 degrees local x
    // points up the screen, a counter-clockwise turn.
    const Affine2 local{{c * scale.x, -s * scale.x}, {s * scale.y, c * scale.y}, pivotInParent};
    out.toScreen = parent.toScreen * local;
    return out;
}

UiLayout RectTransform::Layout() const {
    return LayoutOf(&gameObject());
}

UiLayout RectTransform::ParentLayout() const {
    // A root canvas starts the layout chain, so it gets a default layout instead of one from
    // objects above it.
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
    if (!l.toScreen.IsInvertible()) return std::nullopt;
    return l.toScreen.Inverse().Apply(screen);
}

std::optional<Vec2> RectTransform::ScreenToParentLocal(Vec2 screen) const {
    UiLayout l = ParentLayout();
    if (!l.toScreen.IsInvertible()) return std::nullopt;
    return l.toScreen.Inverse().Apply(screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    UiLayout l = Layout();
    if (!l.toScreen.IsInvertible()) return false;
    return l.rect.Contains(l.toScreen.Inverse().Apply(screen));
}

void RectTransform::SetScreenPosition(Vec2 screen) {
    UiLayout parent = ParentLayout();
    if (!parent.toScreen.IsInvertible()) return;
    Vec2 size;
    // Adding the gap between the wanted and current pivot leaves the anchors as they are. `size`
    // only satisfies the out parameter.
    anchoredPosition += parent.toScreen.Inverse().Apply(screen) - PivotInParent(parent.rect, size);
}

}  // namespace dw
