#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/ListLayout.h"

namespace dw {

namespace {

// How far a span [start, start + size] must move to lie inside [viewStart,
// viewStart + viewSize]; a span larger than the window lines up with its start.
float RevealOffset(float start, float size, float viewStart, float viewSize) {
    if (start < viewStart || size > viewSize) return viewStart - start;
    float end = start + size, viewEnd = viewStart + viewSize;
    return end > viewEnd ? viewEnd - end : 0.0f;
}

// How far content of `size` at `start` may move along one axis to stay over a
// window [viewStart, viewStart + viewSize]: the offset that clamps it.
float ClampOffset(float start, float size, float viewStart, float viewSize) {
    if (size <= viewSize) return viewStart - start;  // small content sits at the start
    if (start > viewStart) return viewStart - start;
    float end = start + size, viewEnd = viewStart + viewSize;
    if (end < viewEnd) return viewEnd - end;
    return 0.0f;
}

}  // namespace

RectTransform* ScrollView::view() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

bool ScrollView::Bounds(Rect& contentRect, Rect& viewRect) const {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!c || !v) return false;
    UiLayout vl = v->Layout();
    UiLayout cl = c->Layout();
    if (!vl.toScreen.IsInvertible()) return false;
    contentRect = ScreenBounds(cl.rect, vl.toScreen.Inverse() * cl.toScreen);
    viewRect = vl.rect;
    return true;
}

Vec2 ScrollView::ToContentParent(Vec2 viewOffset) const {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!c || !v) return {};
    return (c->ParentLayout().toScreen.Inverse() * v->Layout().toScreen).ApplyVector(viewOffset);
}

void ScrollView::Place(Vec2 anchoredPosition) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 before = c->anchoredPosition;
    c->anchoredPosition = anchoredPosition;
    Rect cr, vr;
    if (Bounds(cr, vr)) {
        Vec2 offset{horizontal ? ClampOffset(cr.x, cr.w, vr.x, vr.w) : 0.0f,
                    vertical ? ClampOffset(cr.y, cr.h, vr.y, vr.h) : 0.0f};
        c->anchoredPosition += ToContentParent(offset);
    }
    Vec2 moved = c->anchoredPosition - before;
    if (std::abs(moved.x) > 1e-4f || std::abs(moved.y) > 1e-4f)
        onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::LateUpdate() {
    // Rows added or removed this frame: size the content before clamping it.
    if (RectTransform* c = content.Get())
        if (ListLayout* list = c->gameObject().GetComponent<ListLayout>()) list->Arrange();
    Clamp();
}

void ScrollView::Clamp() {
    if (RectTransform* c = content.Get()) Place(c->anchoredPosition);
}

void ScrollView::ScrollBy(Vec2 offset) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    Place(c->anchoredPosition + ToContentParent(offset));
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
    RectTransform* v = view();
    if (!v || !content.Get()) return;
    UiLayout vl = v->Layout();
    if (!vl.toScreen.IsInvertible()) return;
    UiLayout tl = target.Layout();
    Rect t = ScreenBounds(tl.rect, vl.toScreen.Inverse() * tl.toScreen);
    ScrollBy({RevealOffset(t.x, t.w, vl.rect.x, vl.rect.w),
              RevealOffset(t.y, t.h, vl.rect.y, vl.rect.h)});
}

Vec2 ScrollView::normalizedPosition() const {
    Rect cr, vr;
    if (!Bounds(cr, vr)) return {};
    auto axis = [](float start, float size, float viewStart, float viewSize) {
        float range = size - viewSize;
        return range > 0 ? std::clamp((viewStart - start) / range, 0.0f, 1.0f) : 0.0f;
    };
    return {axis(cr.x, cr.w, vr.x, vr.w), axis(cr.y, cr.h, vr.y, vr.h)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Rect cr, vr;
    if (!Bounds(cr, vr)) return;
    auto target = [](float p, float size, float viewStart, float viewSize) {
        return viewStart - std::clamp(p, 0.0f, 1.0f) * std::max(size - viewSize, 0.0f);
    };
    Vec2 offset{horizontal ? target(position.x, cr.w, vr.x, vr.w) - cr.x : 0.0f,
                vertical ? target(position.y, cr.h, vr.y, vr.h) - cr.y : 0.0f};
    Place(content->anchoredPosition + ToContentParent(offset));
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (data.button != MouseButton::Left || !c || !v) return;
    // From the press, so the content stays under the finger rather than lagging by the threshold.
    std::optional<Vec2> at = v->ScreenToLocal(data.pressPosition);
    if (!at) return;
    dragging_ = true;
    dragStartPointer_ = *at;
    dragStartContent_ = c->anchoredPosition;
}

void ScrollView::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!dragging_ || !c || !v) return;
    std::optional<Vec2> at = v->ScreenToLocal(data.position);
    if (!at) return;
    Vec2 moved = *at - dragStartPointer_;
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    Place(dragStartContent_ + ToContentParent(moved));
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
    // Wheel up reveals what is above: the content moves down (y grows downwards).
    float step = data.scrollDelta.y * scrollSensitivity;
    ScrollBy(vertical ? Vec2{0, step} : Vec2{step, 0});
}

}  // namespace dw
