/*
 * Turns a draw list into SDL calls, back to front: background, world, overlay, then UI. Quads
 * collect in `batch_`, while light passes, text and clip changes go straight to the SDL renderer,
 * so the batch is flushed before each of those to keep the drawing order. The light pass is
 * planned before the clear, because a tint has to colour the background as well. The statistics
 * start afresh with each Render.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ViewTransform.h"

namespace dw {
namespace {

// Compares the corners' bounding box with the output, so a rotated quad may be kept though none of
// it shows, but one that shows is not dropped. Touching the edge counts as on screen.
bool OffScreen(const Vec2 (&p)[4], Vec2i output) {
    float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    float maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    float maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    return maxX < 0 || maxY < 0 || minX > output.x || minY > output.y;
}

constexpr Color32 kNoTint{255, 255, 255, 255};

SDL_Rect ToSdlRect(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, Log& log)
    : renderer_(renderer),
      textures_(renderer, log),
      batch_(renderer),
      lights_(renderer, log),
      text_(renderer, fonts) {}

Vec2i SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlRenderer::Render(const DrawList& list, const TextureRegistry& textures) {
    stats_ = {};
    batch_.ResetStats();
    Vec2i output = OutputSize();
    // An empty output has to stop here, since Plan divides by its height.
    if (output.x <= 0 || output.y <= 0) return;
    ViewTransform view = ViewTransform::For(list.camera, output);

    SDL_RenderSetClipRect(renderer_, nullptr);
    const LightPass pass = lights_.Plan(list, view, output);
    // White for the other passes, which makes every TintColor below leave its colour as it is.
    const Color32 tint = pass == LightPass::Tint ? SdlLightMap::Ambient(list) : kNoTint;
    Color32 bg = list.camera.background.ToBytes();
    SDL_Color clear = TintColor({bg.r, bg.g, bg.b, 255}, tint);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);

    // Whenever the frame has lights or a coloured ambient, lit quads go under the
    // unlit ones, as a light map between them needs: a frame looks the same
    // whichever pass it takes.
    if (pass != LightPass::None || !list.lights.empty()) {
        for (const DrawQuad& q : list.world)
            if (q.lit) DrawWorldQuad(q, textures, view, output, tint);
        // Lit quads must reach the target before the light multiplies it; any still queued would
        // be drawn later at full brightness.
        batch_.Flush();
        if (pass == LightPass::AmbientOnly) lights_.ApplyAmbient(list);
        if (pass == LightPass::LightMap) lights_.Apply(list, view, output);
        // Counts the lights in the list, including those off screen.
        stats_.lights = static_cast<int>(list.lights.size());
        for (const DrawQuad& q : list.world)
            if (!q.lit) DrawWorldQuad(q, textures, view, output, kNoTint);
    } else {
        // Under plain white light, lit and unlit look alike: keep list order.
        for (const DrawQuad& q : list.world)
            DrawWorldQuad(q, textures, view, output, kNoTint);
    }
    for (const DrawQuad& q : list.worldOverlay)
        DrawWorldQuad(q, textures, view, output, kNoTint);
    batch_.Flush();

    DrawUi(list, textures, output);
    // Read after DrawUi, so that the interface's batches are included.
    stats_.drawCalls = batch_.drawCalls();
}

void SdlRenderer::DrawWorldQuad(const DrawQuad& q, const TextureRegistry& textures,
                                const ViewTransform& view, Vec2i output, Color32 tint) {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = view.ToScreen(q.pos[i]);
    std::optional<SDL_Texture*> texture = textures_.Find(textures, q.texture);
    // A fully transparent quad also counts as skipped.
    if (!texture || q.color.a <= 0.0f || OffScreen(p, output)) {
        ++stats_.skippedQuads;
        return;
    }
    // A multiplying quad scales what is under it, which already carries the tint.
    SDL_Color color = ToSdlColor(q.color);
    // Under a half-bright ambient, tinting such a quad as well would darken the picture twice, to
    // a quarter.
    if (q.blend != BlendMode::Multiply) color = TintColor(color, tint);
    batch_.Add(*texture, q.blend, p, q.uv, color);
    ++stats_.worldQuads;
}

void SdlRenderer::DrawUi(const DrawList& list, const TextureRegistry& textures, Vec2i output) {
    Rect clip;  // the clip in force; width 0 means none
    for (const UiDraw& item : list.ui) {
        // Clips without a width all become the same empty rectangle, so moving between unclipped
        // items costs no flush.
        Rect want = item.clip.w > 0 ? item.clip : Rect{};
        if (!(want == clip)) {
            // Quads already queued belong to the old clip and must be drawn before it changes.
            batch_.Flush();
            clip = want;
            if (clip.w > 0) {
                SDL_Rect r = ToSdlRect(clip);
                SDL_RenderSetClipRect(renderer_, &r);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
        }
        if (item.kind == UiDraw::Kind::Text) {
            // Text is drawn at once, so quads listed before it have to go first or they would
            // cover it.
            batch_.Flush();
            text_.Draw(item.text);
            ++stats_.texts;
            continue;
        }
        const DrawQuad& q = item.quad;
        std::optional<SDL_Texture*> texture = textures_.Find(textures, q.texture);
        // Unlike world quads, interface quads dropped here are not counted in the statistics.
        if (!texture || q.color.a <= 0.0f || OffScreen(q.pos, output)) continue;
        batch_.Add(*texture, q.blend, q.pos, q.uv, ToSdlColor(q.color));
    }
    batch_.Flush();
    // Leaves no clip behind for whatever draws next on this renderer.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace dw
