/*
 * Turns the movement of a slider between two calls of StatBarUpdate into one of six arrow objects.
 * Start records the first reading, and each update compares with the stored reading, shows the
 * matching arrow and stores the new one. Differences are per call, not per second, so the
 * thresholds depend on how often updates are made.
 */
#include "game/ui/StatBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"

namespace dw {

TrendArrow ChooseTrendArrow(float difference, float value, float maxValue, float medium,
                            float high) {
    // A bar going from 0.9 to a maximum of 1 shows nothing, although it rose.
    if (!(value < maxValue) || difference == 0.0f) return TrendArrow::None;
    if (difference < 0.0f) {
        // The larger threshold is tested first, since a big drop passes both tests. With limits
        // 0.125 and 0.3, a change of -0.2 gives MediumDown.
        if (difference < -high) return TrendArrow::HighDown;
        if (difference < -medium) return TrendArrow::MediumDown;
        return TrendArrow::LowDown;
    }
    if (difference > high) return TrendArrow::HighUp;
    if (difference > medium) return TrendArrow::MediumUp;
    return TrendArrow::LowUp;
}

// Without this reading the first update would measure from 0, and a bar at 0.8 would show HighUp.
void StatBar::Start() {
    if (dw::Slider* bar = Slider.Get()) lastValue = bar->value();
}

void StatBar::StatBarUpdate() {
    // The order must match TrendArrow without None: HighDown is 3 and so picks index 2.
    const ObjectRef<GameObject>* arrows[] = {&LowTrendDown, &MediumTrendDown, &HighTrendDown,
                                             &LowTrendUp,   &MediumTrendUp,   &HighTrendUp};
    for (const auto* arrow : arrows)
        if (*arrow) (*arrow)->SetActive(false);
    shown_ = TrendArrow::None;
    dw::Slider* bar = Slider.Get();
    // Without a bar the arrows stay hidden, and lastValue is kept for the next comparison.
    if (!bar) return;

    const float value = bar->value();
    difference = value - lastValue;
    shown_ = ChooseTrendArrow(difference, value, bar->maxValue(), MediumThreshhold, HighThreshhold);
    // The enum lists the arrows in the order of `arrows`, after None.
    if (shown_ != TrendArrow::None)
        if (const auto& arrow = *arrows[static_cast<int>(shown_) - 1]) arrow->SetActive(true);
    lastValue = value;
}

}  // namespace dw
