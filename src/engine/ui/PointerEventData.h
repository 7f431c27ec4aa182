#pragma once
// The state of one pointer (the mouse, or one finger) as UI handlers see it.
// One record lives per pointer for as long as the pointer does, so handlers of
// a drag see the same press and drag objects from begin to end.
#include "engine/core/Vec2.h"
#include "engine/input/Key.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

/// The mouse's pointerId; fingers use their finger id (0 and up).
inline constexpr int kMousePointerId = -1;

struct PointerEventData {
    int pointerId = kMousePointerId;
    /// Left for the mouse's main button and for every finger.
    MouseButton button = MouseButton::Left;
    /// Screen pixels, origin top-left, y down.
    Vec2 position;
    /// Movement since the previous frame, pixels.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel movement this frame; positive y scrolls up.
    Vec2 scrollDelta;

    /// The top-most raycast target under the pointer now.
    ObjectRef<GameObject> pointerCurrentRaycast;
    /// The object the pointer is over, as last told by enter/exit.
    ObjectRef<GameObject> pointerEnter;
    /// The raycast target under the pointer when it was pressed.
    ObjectRef<GameObject> pointerPressRaycast;
    /// The object that took the press (its down or click handler).
    ObjectRef<GameObject> pointerPress;
    /// The object being dragged (nearest drag handler from the press), or nothing.
    ObjectRef<GameObject> pointerDrag;

    bool pressed = false;   // held down
    bool dragging = false;  // begin-drag was sent
    /// A down handler may clear this to start a drag at once (sliders, sticks).
    bool useDragThreshold = true;

    GameObject* currentRaycast() const { return pointerCurrentRaycast.Get(); }
    GameObject* press() const { return pointerPress.Get(); }
    GameObject* drag() const { return pointerDrag.Get(); }
};

}  // namespace dw
