#pragma once
// A scrollable list: `content` (a child of `viewport`, usually taller or wider
// than it) moves under the viewport by dragging or the wheel and is kept
// clamped so it always covers the viewport; content smaller than the viewport
// sits at its top-left. The viewport clips with a RectMask. Positions 0..1 run
// from the top (or left) end to the bottom (or right) end.
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace dw {

class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ObjectRef<RectTransform> content;
    /// The clipping window; this object's own rect when unset.
    ObjectRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Canvas units moved per wheel step.
    float scrollSensitivity = 40.0f;
    /// Raised with the normalised position whenever the content moves.
    UiEvent<Vec2> onValueChanged;

    /// 0..1 on each axis (0 for an axis whose content fits in the viewport).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Moves the content by a viewport-space offset, then clamps it.
    void ScrollBy(Vec2 offset);
    /// Scrolls the least distance that brings `target` (a widget inside the
    /// content) wholly into the viewport, or its top-left end when it is larger.
    void ScrollIntoView(const RectTransform& target);
    /// Pulls the content back inside the limits (after rows are added or removed).
    void Clamp();
    bool isDragging() const { return dragging_; }

    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    const char* TypeName() const override { return "ScrollView"; }

private:
    RectTransform* view() const;
    /// The content's rect in the viewport's space, and the viewport's own rect.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;
    /// A viewport-space offset in the content's parent space, where anchoredPosition lives.
    Vec2 ToContentParent(Vec2 viewOffset) const;
    /// Puts the content at `anchoredPosition`, clamps it, and reports a move.
    void Place(Vec2 anchoredPosition);

    bool dragging_ = false;
    Vec2 dragStartPointer_;  // viewport space
    Vec2 dragStartContent_;  // content's anchoredPosition
};

}  // namespace dw
