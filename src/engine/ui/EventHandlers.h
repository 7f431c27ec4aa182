#pragma once
// Interfaces a component implements to receive UI pointer events. Each is
// marked with a kind bit (UiKinds.h), so the event system finds them on the
// enabled components of an object without casting the others;
// click, down, up, drop, scroll and the drag events bubble to the nearest
// ancestor that handles them, enter and exit go to each object in the chain.
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiKinds.h"

namespace dw {

struct IPointerEnterHandler : KindTag<ui_kinds::kPointerEnter> {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

struct IPointerExitHandler : KindTag<ui_kinds::kPointerExit> {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

struct IPointerDownHandler : KindTag<ui_kinds::kPointerDown> {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

/// Sent to the object that took the press, when released or when a drag takes over.
struct IPointerUpHandler : KindTag<ui_kinds::kPointerUp> {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

/// Press and release on the same object without a drag in between.
struct IPointerClickHandler : KindTag<ui_kinds::kPointerClick> {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

struct IBeginDragHandler : KindTag<ui_kinds::kBeginDrag> {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

/// Implementing this makes an object draggable: a press on it or a child
/// starts a drag of it once the pointer moves past the threshold.
struct IDragHandler : KindTag<ui_kinds::kDrag> {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

/// Sent to the dragged object after the drop (also when dropped on nothing).
struct IEndDragHandler : KindTag<ui_kinds::kEndDrag> {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// Sent to the handler under the pointer when a drag is released over it;
/// `data.pointerDrag` is the dragged object.
struct IDropHandler : KindTag<ui_kinds::kDrop> {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

struct IScrollHandler : KindTag<ui_kinds::kScroll> {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace dw
