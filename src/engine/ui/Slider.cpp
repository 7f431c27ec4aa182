#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace dw {

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    if (wholeNumbers_) v = std::nearbyint(v);
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    SetRange(v, max_);
}
void Slider::SetMaxValue(float v) {
    SetRange(min_, v);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetRange(min_, max_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

bool Slider::horizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
}

// Layout is y down, so a bar that grows upwards runs against the axis.
bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::BottomToTop;
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = fillRect.Get()) {
        auto* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = n;
            setAxis(fill->anchorMin, 0.0f);
            setAxis(fill->anchorMax, 1.0f);
        } else {
            setAxis(fill->anchorMin, reversed() ? 1.0f - n : 0.0f);
            setAxis(fill->anchorMax, reversed() ? 1.0f : n);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = reversed() ? 1.0f - n : n;
        setAxis(handle->anchorMin, at);
        setAxis(handle->anchorMax, at);
    }
}

RectTransform* Slider::track() const {
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part && part->gameObject().parent())
            if (auto* rt = part->gameObject().parent()->GetComponent<RectTransform>()) return rt;
    return gameObject().GetComponent<RectTransform>();
}

std::optional<float> Slider::TrackPosition(Vec2 screen) const {
    RectTransform* t = track();
    if (!t) return std::nullopt;
    std::optional<Vec2> local = t->ScreenToLocal(screen);
    Rect r = t->rect();
    float length = horizontal() ? r.w : r.h;
    if (!local || length <= 0) return std::nullopt;
    float f = horizontal() ? (local->x - r.x) / length : (local->y - r.y) / length;
    return reversed() ? 1.0f - f : f;
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != MouseButton::Left || !IsInteractable()) return;
    data.useDragThreshold = false;  // the value follows the pointer from the first pixel
    grabOffset_ = 0.0f;
    std::optional<float> at = TrackPosition(data.position);
    if (!at) return;
    if (RectTransform* handle = handleRect.Get();
        handle && handle->ContainsScreenPoint(data.position))
        grabOffset_ = *at - normalizedValue();
    else
        SetNormalizedValue(*at);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != MouseButton::Left || !IsInteractable()) return;
    if (std::optional<float> at = TrackPosition(data.position))
        SetNormalizedValue(*at - grabOffset_);
}

}  // namespace dw
