#pragma once
// The 2D lighting pass: a light map (a render target) is cleared to the
// ambient light, each point light adds a tinted radial gradient, then the map
// multiplies everything drawn so far. Gradients are cached per shape. The pass
// is only run when it can change the picture (see Plan).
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

/// How a frame's light reaches the picture.
enum class LightPass {
    /// The ambient is white: lights added to it saturate, so the map is white
    /// and multiplying by it changes nothing.
    None,
    /// No light shows on screen: the map would be the ambient colour alone, so
    /// one fill multiplies the picture by it (ApplyAmbient), exactly as the map
    /// would. The software renderer takes this: tinted quads would leave its
    /// fast blits there.
    AmbientOnly,
    /// No light shows on a GPU renderer: the lit quads' colours and the
    /// background are multiplied by the ambient instead (TintColor), which
    /// spares the fill's pass over the screen; it rounds a little differently
    /// (a channel level or two on a few pixels). Not taken when a lit quad
    /// adds: it saturates before the map would darken it, which no tint copies.
    Tint,
    /// Lights show over a coloured ambient: build the map and multiply.
    LightMap,
};

/// `color` multiplied by `light`, a byte each, rounded (alpha is kept).
SDL_Color TintColor(SDL_Color color, Color32 light);

class SdlLightMap {
public:
    /// `renderer` may be null: Plan then answers as for a software renderer.
    SdlLightMap(SDL_Renderer* renderer, Log& log);

    /// The light map has 1 ÷ `factor` of the screen's width and height (1 = full,
    /// the default 2 = a quarter of the pixels: lights are soft and the map is
    /// filtered, so it looks the same at a fraction of the fill cost).
    void SetDownscale(int factor) { downscale_ = factor < 1 ? 1 : factor; }
    /// The global light as bytes: ambient × intensity.
    static Color32 Ambient(const DrawList& list);
    /// Which pass `list` needs on an output of `outputPixels`.
    LightPass Plan(const DrawList& list, const ViewTransform& view, Vec2i outputPixels) const;
    /// Builds the light map for `list` and multiplies it over the current target.
    void Apply(const DrawList& list, const ViewTransform& view, Vec2i outputPixels);
    /// Multiplies the current target by the ambient light alone.
    void ApplyAmbient(const DrawList& list);

private:
    /// The map's size for an output, and the scale from output to map pixels.
    Vec2i MapSize(Vec2i output) const;
    /// Whether `light` adds anything to a map of `size` (`scale` map pixels per
    /// output pixel); its centre and radius in map pixels go to `center`, `radius`.
    static bool Shows(const PointLightDraw& light, const ViewTransform& view, Vec2i size,
                      float scale, Vec2& center, float& radius);
    bool EnsureTarget(Vec2i size);
    SDL_Texture* Gradient(float innerRatio, float falloff);

    SDL_Renderer* renderer_;
    Log& log_;
    bool gpu_ = false;  // not SDL's software renderer
    int downscale_ = 2;
    TexturePtr target_;
    Vec2i targetSize_;
    bool targetFailed_ = false;
    std::map<int, TexturePtr> gradients_;  // key: quantised inner ratio and falloff
};

}  // namespace dw
