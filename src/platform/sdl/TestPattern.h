#pragma once
// A small scene drawn straight into a draw list (a textured floor, coloured and
// rotating quads, additive sparks, a moving light, unlit glow, a UI panel with
// Latin and Cyrillic text) to check the window and screenshots end to end
// before the game's own scenes are wired in.
#include <memory>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace dw {

class Texture;
class TextureRegistry;

class TestPattern {
public:
    /// Registers the pattern's checker texture in `textures`.
    explicit TestPattern(TextureRegistry& textures);
    /// Fills `list` for time `seconds` and an output of `outputPixels`.
    void Build(DrawList& list, float seconds, Vec2i outputPixels) const;

private:
    std::shared_ptr<Texture> checker_;
    TextureId checkerId_;
};

}  // namespace dw
