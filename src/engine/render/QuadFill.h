#pragma once
// Filling a world quad from its corners and its part of the texture: shared by
// the sprite renderer (whole and tiled sprites) and the game's tile batches, so
// every world quad lists its corners and texture corners alike. Inline on
// purpose: it runs once per visible quad in the frame's hottest loop.
#include "engine/render/DrawList.h"

namespace dw {

/// The part of the texture a quad shows: u at its left and right edges, v at
/// its bottom and top edges. The texture's v grows downwards, so an upright
/// quad's bottom takes the larger v.
struct QuadUv {
    float left = 0.0f, right = 1.0f, bottom = 1.0f, top = 0.0f;
};

/// How a quad is drawn, apart from where and which part of its texture.
struct QuadLook {
    TextureId texture = kWhiteTexture;
    Color color = Color::White();
    BlendMode blend = BlendMode::Alpha;
    bool lit = true;
};

/// A world quad with corners counter-clockwise from the bottom-left (world
/// units) and the matching texture corners.
inline DrawQuad WorldQuad(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topRight, Vec2 topLeft, QuadUv uv,
                          const QuadLook& look) {
    return DrawQuad{
        look.texture,
        {bottomLeft, bottomRight, topRight, topLeft},
        {{uv.left, uv.bottom}, {uv.right, uv.bottom}, {uv.right, uv.top}, {uv.left, uv.top}},
        look.color,
        look.blend,
        look.lit,
    };
}

}  // namespace dw
