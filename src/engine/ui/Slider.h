#pragma once
// A value between min and max set by pressing on or dragging along its track.
// The fill rect is stretched (or a filled Image's fillAmount set) and the
// handle moved to show it. The track is the handle's parent rect (else the
// fill's parent, else the slider's own rect); pressing on the handle keeps the
// handle under the pointer instead of jumping.
#include <optional>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace dw {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    /// Raised with the new value whenever it changes (not by the *WithoutNotify setters).
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Rounds (ties to even) when wholeNumbers, then clamps to the range.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    /// Range and rounding changes re-clamp the value, raising onValueChanged if it moves.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    /// 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    /// Places the fill and handle for the current value.
    void UpdateVisuals();

    /// The fill and handle may be wired after creation: show the value once they are.
    void Start() override { UpdateVisuals(); }
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    const char* TypeName() const override { return "Slider"; }

private:
    void Set(float v, bool notify);
    bool horizontal() const;
    bool reversed() const;
    RectTransform* track() const;
    /// The pointer's position along the track, 0..1 in the slider's direction.
    std::optional<float> TrackPosition(Vec2 screen) const;

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool wholeNumbers_ = false;
    float grabOffset_ = 0.0f;  // track fraction between the pointer and the handle centre
};

}  // namespace dw
