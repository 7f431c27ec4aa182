#pragma once
// The full-screen tints laid over the world and under the HUD's widgets: heat,
// cold, blood, exhaustion (black) and falling asleep. Each has a strength 0..1
// that is its alpha; at 0 it is hidden. The player's needs drive them.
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

/// A canvas drawn under the HUD's (sort order −1) holding the five vignettes,
/// all hidden; returns its component.
Vignettes* CreateVignettes(Scene& scene);

}  // namespace dw
