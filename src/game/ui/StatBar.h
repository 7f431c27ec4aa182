#pragma once
// The trend arrow beside one of the character's bars (health, hunger, thirst,
// tiredness, endurance): each update shows how far the bar's value moved since
// the previous update, as one of six arrows, or none.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class Slider;

/// Which arrow a change of the bar's value shows.
enum class TrendArrow { None, LowDown, MediumDown, HighDown, LowUp, MediumUp, HighUp };

/// The arrow for a change of `difference` of a bar now at `value` of `maxValue`:
/// none at the maximum (even after rising to it) or without change; otherwise
/// high beyond `high`, medium beyond `medium` (both strict), else low.
TrendArrow ChooseTrendArrow(float difference, float value, float maxValue, float medium,
                            float high);

class StatBar : public Component {
public:
    float MediumThreshhold = 0.125f;
    float HighThreshhold = 0.3f;
    /// The bar whose value is watched.
    ObjectRef<dw::Slider> Slider;
    ObjectRef<GameObject> LowTrendDown, MediumTrendDown, HighTrendDown;
    ObjectRef<GameObject> LowTrendUp, MediumTrendUp, HighTrendUp;
    /// The last measured change.
    float difference = 0.0f;
    /// The bar's value at the previous update.
    float lastValue = 0.0f;

    /// Takes the bar's value as the starting point (no arrow for what it had before).
    void Start() override;
    /// Hides every arrow, measures the change since the last update and shows its arrow.
    void StatBarUpdate();
    /// The arrow shown now.
    TrendArrow shown() const { return shown_; }

    const char* TypeName() const override { return "StatBar"; }

private:
    TrendArrow shown_ = TrendArrow::None;
};

}  // namespace dw
