#pragma once
// A sprite with its scenario reskins: the desert (`<name>_sand`) and winter
// (`<name>_snow`) variants, when the atlas has them. Resolved once against the
// atlas, so building the world looks up no names.
#include <string>

#include "engine/render/Sprite.h"
#include "game/core/Scenario.h"

namespace dw {

struct SpriteSet {
    std::string name;
    const Sprite* base = nullptr;
    const Sprite* sand = nullptr;
    const Sprite* snow = nullptr;

    /// The sprite to show in a scenario: the sand variant in the desert, the
    /// snow variant in winter, the base otherwise or when the variant is missing.
    const Sprite* For(Scenario scenario) const {
        if (scenario == Scenario::Desert && sand) return sand;
        if (scenario == Scenario::Winter && snow) return snow;
        return base;
    }
    bool HasVariant(Scenario scenario) const {
        return (scenario == Scenario::Desert && sand) || (scenario == Scenario::Winter && snow);
    }
};

}  // namespace dw
