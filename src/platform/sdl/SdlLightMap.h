#pragma once
// The 2D lighting pass: a light map (a render target) is cleared to the
// ambient light, each point light adds a tinted radial gradient, then the map
// multiplies everything drawn so far. Gradients are cached per shape.
#include <map>

#include <SDL.h>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/ViewTransform.h"

namespace dw {

class Log;

/// Brightness of a point light at `t` = distance ÷ outer radius (0 centre, 1
/// edge): 1 inside `innerRatio`, then down to 0 at the edge, over the whole
/// ring when `falloff` is 1 and only at the very edge when it is 0.
float LightProfile(float t, float innerRatio, float falloff);

class SdlLightMap {
public:
    SdlLightMap(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

    /// The light map has 1 ÷ `factor` of the screen's width and height (1 = full,
    /// the default 2 = a quarter of the pixels: lights are soft and the map is
    /// filtered, so it looks the same at a fraction of the fill cost).
    void SetDownscale(int factor) { downscale_ = factor < 1 ? 1 : factor; }
    /// False when the list is lit by plain white light only (the pass is a no-op).
    static bool Needed(const DrawList& list);
    /// Builds the light map for `list` and multiplies it over the current target.
    void Apply(const DrawList& list, const ViewTransform& view, Vec2i outputPixels);

private:
    bool EnsureTarget(Vec2i size);
    SDL_Texture* Gradient(float innerRatio, float falloff);

    SDL_Renderer* renderer_;
    Log& log_;
    int downscale_ = 2;
    TexturePtr target_;
    Vec2i targetSize_;
    bool targetFailed_ = false;
    std::map<int, TexturePtr> gradients_;  // key: quantised inner ratio and falloff
};

}  // namespace dw
