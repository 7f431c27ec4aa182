#pragma once
// An on-screen stick for touch (or the mouse): a press inside its area and the
// drag that follows give a direction relative to the area's centre, measured in
// radii with y up. direction() is clamped to length 1 and zero inside the dead
// zone; rawInput() is unclamped for games that read deflections beyond the
// rim. Release (or disabling the stick) returns both to zero. One pointer at a time.
// A floating stick measures from where the press landed (its background moves
// there), so a thumb anywhere on its area steers from its own spot.
#include <functional>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace dw {

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    /// Canvas units from the centre to the rim; half the area's smaller side when <= 0.
    float radius = 0.0f;
    /// Fraction of the radius inside which the direction is zero.
    float deadZone = 0.15f;
    /// Optional knob (a child anchored at the centre) moved with the pointer, up
    /// to `handleRange` radii from the centre.
    ObjectRef<RectTransform> handle;
    float handleRange = 1.0f;
    /// Centre on the press instead of the area's centre.
    bool floating = false;
    /// Optional: moved to the press point of a floating stick, back to where it
    /// was on release.
    ObjectRef<RectTransform> background;
    /// Called after every change of rawInput (a press, a drag, the release).
    std::function<void(Vec2 rawInput)> onChanged;

    /// Each axis −1..1, length at most 1; zero in the dead zone or when released.
    Vec2 direction() const;
    float Horizontal() const { return direction().x; }
    float Vertical() const { return direction().y; }
    /// Offset from the centre in radii, y up, not clamped; zero when released.
    Vec2 rawInput() const { return raw_; }
    bool isHeld() const { return pointerId_ != kNoPointer; }

    void OnDisable() override { Reset(); }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    const char* TypeName() const override { return "Joystick"; }

private:
    static constexpr int kNoPointer = -1000;
    void Track(Vec2 screen);
    void Reset();
    float EffectiveRadius() const;

    Vec2 raw_{};
    int pointerId_ = kNoPointer;
    Vec2 origin_{};  // local point deflections are measured from
    Vec2 backgroundRest_{};
};

}  // namespace dw
