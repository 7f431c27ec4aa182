#pragma once
// The full-screen tints laid over the world and under the HUD's widgets: heat,
// cold, blood, exhaustion (black) and falling asleep. Each has a strength 0..1
// that is its alpha; at 0 it is hidden. Until the player's needs own the cold
// and heat progress, TemperatureFeel below drives those two.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Image;
class Scene;

enum class Vignette { Hot, Cold, Blood, Black, Sleeping };

class Vignettes : public Component {
public:
    ObjectRef<Image> HotVignette, ColdVignette, BloodVignette, BlackVignette,
        BlackVignetteForSleeping;

    /// Shows `which` with alpha `strength` (clamped to 0..1); hides it at 0.
    void SetStrength(Vignette which, float strength);
    /// The same with an alpha byte (the needs give theirs as bytes).
    void SetAlphaByte(Vignette which, std::uint8_t alpha) { SetStrength(which, alpha / 255.0f); }
    /// The alpha shown, 0 while hidden.
    float strength(Vignette which) const;

    const char* TypeName() const override { return "Vignettes"; }

private:
    ObjectRef<Image>& ImageOf(Vignette which);
    const ObjectRef<Image>& ImageOf(Vignette which) const;
};

/// How cold or hot the player feels, as two progress values 0..1 that the cold
/// and heat vignettes show. A simple rule for now: each game minute the felt
/// temperature is below the comfortable range, cold rises by kColdStep, and
/// falls by it otherwise; heat the same above the range with kHeatStep.
struct TemperatureFeel {
    /// The comfortable range before worn clothes widen it, degrees Celsius.
    static constexpr float kMaxColdTemperature = 8.0f;
    static constexpr float kMaxHotTemperature = 42.0f;
    static constexpr float kColdStep = 0.01f;
    static constexpr float kHeatStep = 0.0085f;

    float cold = 0.0f;
    float heat = 0.0f;

    /// One game minute at `celsius`; `bonus` (the TemperatureBonus stat) widens
    /// the comfortable range on both sides.
    void Minute(float celsius, float bonus);
};

/// A canvas drawn under the HUD's (sort order −1) holding the five vignettes,
/// all hidden; returns its component.
Vignettes* CreateVignettes(Scene& scene);

}  // namespace dw
