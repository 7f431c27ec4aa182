#pragma once
// One frame of an atlas page (or of a writable texture): where it sits in the
// texture, how big it is in the world and where its pivot is.
#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace dw {

struct Sprite {
    std::string name;
    TextureId texture = kWhiteTexture;
    /// Pixel rectangle in the texture; x, y is the top-left pixel.
    int x = 0, y = 0, w = 0, h = 0;
    /// Normalised texture coordinates: (u0, v0) top-left, (u1, v1) bottom-right.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    /// Normalised from the bottom-left of the frame.
    Vec2 pivot{0.5f, 0.5f};
    /// As authored: pixels per metre of art.
    float pixelsPerUnit = 32.0f;
    /// Frame size in world units: pixels / (pixelsPerUnit × the atlas's metres per unit).
    Vec2 size{};
    /// 9-slice insets in pixels: left, bottom, right, top (all 0 when not sliced).
    float border[4] = {0, 0, 0, 0};
};

}  // namespace dw
