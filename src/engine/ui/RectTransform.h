#pragma once
// The anchored rectangle of a UI widget. Layout space is y down with (0, 0) at
// the parent's top-left: anchors are fractions of the parent rect, the pivot a
// fraction of the own rect, anchoredPosition the pivot's offset from its anchor
// point and sizeDelta what the size adds to the anchors' span, all in canvas
// units. The object's Transform gives rotation (degrees, counter-clockwise on
// screen) and scale about the pivot; its localPosition is not used by the UI.
#include <optional>

#include "engine/core/Affine2.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiKinds.h"

namespace dw {

/// A widget's resolved geometry: its rect in its own space (origin at the
/// pivot) and the transform from that space to screen pixels.
struct UiLayout {
    Rect rect;
    Affine2 toScreen;
};

class RectTransform : public Component, public KindTag<ui_kinds::kRectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    /// Fills the parent, inset by the given margins (canvas units).
    void StretchToParent(float left = 0, float top = 0, float right = 0, float bottom = 0);
    /// A fixed size whose pivot sits on `anchor` of the parent, moved by `offset`.
    /// The pivot becomes the anchor, so (1, 1) keeps the rect inside the bottom-right corner.
    void SetFixedSize(Vec2 anchor, Vec2 size, Vec2 offset = {});

    /// Resolves the layout through the parents up to the canvas (a widget
    /// outside any canvas gets an empty parent rect at the screen origin).
    UiLayout Layout() const;
    /// The layout given the parent's; used by tree walks that already have it.
    UiLayout LayoutIn(const UiLayout& parent) const;
    /// The layout this widget is placed in (its parent's, or the canvas').
    UiLayout ParentLayout() const;

    /// The rect in its own space (origin at the pivot), canvas units.
    Rect rect() const { return Layout().rect; }
    /// Screen-pixel bounding box (exact when nothing above is rotated).
    Rect screenRect() const;
    /// Screen corners clockwise from the top-left.
    void GetScreenCorners(Vec2 out[4]) const;
    /// Screen pixels to this widget's own space; nullopt for a degenerate (zero-scale) widget.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    /// Screen pixels to the parent's space, where anchoredPosition lives.
    std::optional<Vec2> ScreenToParentLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    /// Moves anchoredPosition so the pivot lands on a screen point (drag images).
    void SetScreenPosition(Vec2 screen);

    const char* TypeName() const override { return "RectTransform"; }

private:
    /// Where the pivot sits in a parent rect; also gives the own size.
    Vec2 PivotInParent(const Rect& parentRect, Vec2& size) const;
};

/// Corners of a rect in its own space, clockwise from the top-left.
void RectCorners(const Rect& r, Vec2 out[4]);
/// Bounding box of `r` carried to the screen by `toScreen`.
Rect ScreenBounds(const Rect& r, const Affine2& toScreen);

}  // namespace dw
