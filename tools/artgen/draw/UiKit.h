#pragma once
// Adding UI sprites (pixel-sized, optional 9-slice border) and the HUD icons.
#include <string>

#include "Common.h"

namespace dw::art {

inline Sprite& AddUi(SpriteSet& set, const std::string& name, Image img,
                     const std::string& meaning) {
    Sprite& s = set.Add("ui", name, std::move(img), meaning);
    s.ppu = 100;
    return s;
}

/// A 9-slice UI sprite with the same inset on all four sides.
inline Sprite& AddUiSliced(SpriteSet& set, const std::string& name, Image img, int border,
                           const std::string& meaning) {
    Sprite& s = AddUi(set, name, std::move(img), meaning);
    s.hasBorder = true;
    s.border = {border, border, border, border};
    return s;
}

void DrawUiIcons(SpriteSet& set);

}  // namespace dw::art
