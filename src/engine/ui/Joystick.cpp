/*
 * Turns one pointer's position into a stick value. raw_ is the offset from the centre, or from the
 * touch point when floating, divided by the radius; it is stored without a limit, and direction()
 * applies the dead zone and the maximum length of 1 on reading. pointerId_ ties drag and release
 * events to the pointer that took the stick, and Reset frees it.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace dw {

Vec2 Joystick::direction() const {
    float m = raw_.Length();
    if (m <= deadZone || m <= 0.0f) return {};
    return m > 1.0f ? raw_ / m : raw_;
}

float Joystick::EffectiveRadius() const {
    if (radius > 0) return radius;
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return 1.0f;
    Rect r = rt->rect();
    float half = std::min(r.w, r.h) * 0.5f;
    // Track divides by this result, so an empty rect gives 1 instead of 0.
    return half > 0 ? half : 1.0f;
}

void Joystick::Track(Vec2 screen) {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    std::optional<Vec2> local = rt->ScreenToLocal(screen);
    if (!local) return;
    Vec2 offset = *local - (floating ? origin_ : rt->rect().Center());
    float r = EffectiveRadius();
    // With r = 50, an offset of (30, -40) gives (0.6, 0.8).
    raw_ = {offset.x / r, -offset.y / r};  // y up, like the movement axes
    if (RectTransform* h = handle.Get()) {
        float m = raw_.Length();
        Vec2 shown = m > handleRange ? raw_ * (handleRange / m) : raw_;
        h->anchoredPosition = {shown.x * r, -shown.y * r};
    }
    if (onChanged) onChanged(raw_);
}

void Joystick::Reset() {
    // Read before pointerId_ is cleared: only a held stick has a moved background to put back and
    // a change to report.
    const bool wasHeld = isHeld();
    raw_ = {};
    pointerId_ = kNoPointer;
    if (RectTransform* h = handle.Get()) h->anchoredPosition = {};
    if (RectTransform* b = background.Get(); b && floating && wasHeld)
        b->anchoredPosition = backgroundRest_;
    if (wasHeld && onChanged) onChanged(raw_);
}

void Joystick::OnPointerDown(PointerEventData& data) {
    if (isHeld() || data.button != MouseButton::Left) return;
    pointerId_ = data.pointerId;
    // Lets UpdateDrag begin the drag in the press frame, so small movements count.
    data.useDragThreshold = false;
    if (floating) {
        const RectTransform* rt = gameObject().GetComponent<RectTransform>();
        std::optional<Vec2> local = rt ? rt->ScreenToLocal(data.position) : std::nullopt;
        if (local) {
            origin_ = *local;
            if (RectTransform* b = background.Get()) {
                backgroundRest_ = b->anchoredPosition;
                b->anchoredPosition = origin_ - rt->rect().Center();
            }
        }
    }
    Track(data.position);
}

void Joystick::OnDrag(PointerEventData& data) {
    if (data.pointerId == pointerId_) Track(data.position);
}

void Joystick::OnPointerUp(PointerEventData& data) {
    if (data.pointerId == pointerId_) Reset();
}

void Joystick::OnEndDrag(PointerEventData& data) {
    // A release while dragging sends the up event first; that Reset clears pointerId_, so this one
    // is skipped and onChanged isn't called twice.
    if (data.pointerId == pointerId_) Reset();
}

}  // namespace dw
