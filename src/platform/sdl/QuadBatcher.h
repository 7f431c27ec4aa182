#pragma once
// Collects quads into one SDL_RenderGeometry call per run of the same texture
// and blend mode, keeping list order (a change of either flushes the batch).
#include <array>
#include <vector>

#include <SDL.h>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace dw {

SDL_BlendMode ToSdlBlend(BlendMode mode);
SDL_Color ToSdlColor(const Color& c);

/// True when the quad's corners (screen pixels, in order round the quad) make an
/// upright rectangle whose first edge is horizontal (a sprite turned a quarter
/// does not count: its texture is turned too, which no rectangle copy does).
bool IsAxisAligned(const Vec2 (&pixels)[4]);
/// The two triangles of a quad as corner indices. SDL's software renderer
/// copies an axis-aligned quad split along its top-left to bottom-right
/// diagonal as a rectangle (about six times faster than two triangles), so
/// such a quad is split there when `rectangleCopy`; when not, along the other
/// diagonal, which keeps it off that path. Any other quad splits along 0–2.
std::array<int, 6> QuadTriangles(const Vec2 (&pixels)[4], bool rectangleCopy);
/// Whether SDL's rectangle path draws a quad as its triangles would: it fills
/// an untextured rectangle with alpha blending whatever the blend mode.
bool RectangleCopyKeeps(SDL_Texture* texture, BlendMode blend);

class QuadBatcher {
public:
    explicit QuadBatcher(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Queues a quad whose corners are already in screen pixels; `texture`
    /// nullptr draws the vertex colour alone.
    void Add(SDL_Texture* texture, BlendMode blend, const Vec2 (&pixels)[4], const Vec2 (&uv)[4],
             SDL_Color color);
    /// Draws what is queued; call before any other drawing on the renderer.
    void Flush();
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace dw
