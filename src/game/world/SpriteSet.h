#pragma once
// A sprite with its scenario reskins: the desert (`<name>_sand`) and winter
// (`<name>_snow`) variants, when the atlas has them. Resolved once against the
// atlas, so building the world looks up no names.
#include <string>

#include "engine/render/Sprite.h"

namespace dw {

struct SpriteSet {
    std::string name;
    const Sprite* base = nullptr;
    const Sprite* sand = nullptr;
    const Sprite* snow = nullptr;

    /// The sprite to show in a scenario: the sand variant in the desert (1), the
    /// snow variant in winter (2), the base otherwise or when the variant is missing.
    const Sprite* For(int scenario) const {
        if (scenario == 1 && sand) return sand;
        if (scenario == 2 && snow) return snow;
        return base;
    }
    bool HasVariant(int scenario) const {
        return (scenario == 1 && sand) || (scenario == 2 && snow);
    }
};

}  // namespace dw
