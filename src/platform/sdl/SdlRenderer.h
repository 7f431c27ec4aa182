#pragma once
// Draws a DrawList on an SDL renderer (a window or an offscreen surface): the
// lit world through the camera, the light map multiplied over it (when no light
// shows, the ambient colour alone, or on a GPU the lit quads tinted by it; when
// the ambient is white, nothing), unlit quads and the world overlay, then the UI
// in screen pixels with clip rects and text.
// Presenting is the caller's job.
#include <SDL.h>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"
#include "platform/sdl/QuadBatcher.h"
#include "platform/sdl/SdlLightMap.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/sdl/SdlTextures.h"

namespace dw {

class Log;
class SdlFonts;
class TextureRegistry;
struct ViewTransform;

struct RenderStats {
    int worldQuads = 0;    // drawn (after skipping those off screen)
    int skippedQuads = 0;  // off screen, or with a texture that is missing
    int drawCalls = 0;     // geometry batches
    int lights = 0;
    int texts = 0;
};

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, Log& log);

    /// Draws the whole list into the renderer's current output.
    void Render(const DrawList& list, const TextureRegistry& textures);
    /// Renderer output size in pixels (the size the UI should lay out for).
    Vec2i OutputSize() const;
    /// See SdlLightMap::SetDownscale.
    void SetLightMapDownscale(int factor) { lights_.SetDownscale(factor); }
    const RenderStats& stats() const { return stats_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    /// `tint` multiplies the quad's colour (white for none), see LightPass::Tint.
    void DrawWorldQuad(const DrawQuad& q, const TextureRegistry& textures,
                       const ViewTransform& view, Vec2i output, Color32 tint);
    void DrawUi(const DrawList& list, const TextureRegistry& textures, Vec2i output);

    SDL_Renderer* renderer_;
    SdlTextures textures_;
    QuadBatcher batch_;
    SdlLightMap lights_;
    SdlTextRenderer text_;
    RenderStats stats_;
};

}  // namespace dw
