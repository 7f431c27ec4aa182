/*
 * Decides how a frame's light reaches the picture and carries out the passes that need their own
 * drawing. Plan picks the pass for a frame; Apply and ApplyAmbient then multiply whatever the
 * current target holds, so quads still waiting in a batch must be flushed first, while a tint is
 * left to the caller through TintColor. Plan and Apply share Ambient, MapSize and Shows, so a
 * light that made Plan choose the map is also drawn into it. The map texture and the gradients
 * outlive the frame and are reused.
 */
#include "platform/sdl/SdlLightMap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace dw {
namespace {

constexpr int kGradientSize = 128;
constexpr int kShapeSteps = 8;  // quantisation of inner ratio and falloff for the cache
constexpr int kMaxLightPasses = 4;

float Smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

int Quantise(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * kShapeSteps));
}

}  // namespace

// The distance is rescaled to run from 0 to 1 across the ring outside `innerRatio`, then faded
// over its last `falloff` part. With both at 0.5, t = 0.875 gives s = 0.75, halfway through the
// fade, so 0.5. The clamps keep both divisors, here and in Smoothstep, above zero.
float LightProfile(float t, float innerRatio, float falloff) {
    if (t >= 1.0f) return 0.0f;
    innerRatio = std::clamp(innerRatio, 0.0f, 0.999f);
    if (t <= innerRatio) return 1.0f;
    float s = (t - innerRatio) / (1.0f - innerRatio);
    float soft = std::clamp(falloff, 0.02f, 1.0f);
    return 1.0f - Smoothstep(1.0f - soft, 1.0f, s);
}

SDL_Color TintColor(SDL_Color color, Color32 light) {
    // Adding 127 before dividing rounds to nearest: 200 × 128 gives 100. A light of 255 returns
    // the channel unchanged, so a white tint is no tint.
    auto times = [](Uint8 a, std::uint8_t b) { return static_cast<Uint8>((a * b + 127) / 255); };
    return {times(color.r, light.r), times(color.g, light.g), times(color.b, light.b), color.a};
}

SdlLightMap::SdlLightMap(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query leaves this false, which keeps Plan from choosing Tint.
    gpu_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

Color32 SdlLightMap::Ambient(const DrawList& list) {
    return (list.ambient * list.ambientIntensity).ToBytes();
}

Vec2i SdlLightMap::MapSize(Vec2i output) const {
    // The floor of 1 matters for tiny outputs: one pixel halved would be 0, no valid texture size.
    return {std::max(1, output.x / downscale_), std::max(1, output.y / downscale_)};
}

bool SdlLightMap::Shows(const PointLightDraw& light, const ViewTransform& view, Vec2i size,
                        float scale, Vec2& c, float& r) {
    // The negated comparison also turns away a NaN intensity. `c` and `r` are not written on this
    // path.
    if (light.outerRadius <= 0.0f || !(light.intensity > 0.0f)) return false;
    c = view.ToScreen(light.position) * scale;
    r = light.outerRadius * view.pixelsPerUnit * scale;
    // Tests the light's bounding square, not its circle, so a light just off a corner can still
    // count as showing.
    return !(c.x + r < 0 || c.y + r < 0 || c.x - r > size.x || c.y - r > size.y);
}

LightPass SdlLightMap::Plan(const DrawList& list, const ViewTransform& view, Vec2i output) const {
    Color32 ambient = Ambient(list);
    if (ambient.r == 255 && ambient.g == 255 && ambient.b == 255) return LightPass::None;
    Vec2i size = MapSize(output);
    // `output.y` must not be 0. An output 1080 high with the default downscale gives a map 540
    // high and a scale of 0.5.
    float scale = static_cast<float>(size.y) / output.y;
    Vec2 c;
    float r = 0.0f;
    for (const PointLightDraw& light : list.lights)
        if (Shows(light, view, size, scale, c, r)) return LightPass::LightMap;
    if (!gpu_) return LightPass::AmbientOnly;
    for (const DrawQuad& q : list.world)
        if (q.lit && q.blend == BlendMode::Additive) return LightPass::AmbientOnly;
    return LightPass::Tint;
}

bool SdlLightMap::EnsureTarget(Vec2i size) {
    if (target_ && targetSize_ == size) return true;
    // One failure is final for this object: later frames neither try again nor repeat the log
    // line, even at another size.
    if (targetFailed_) return false;
    target_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    size.x, size.y));
    if (!target_) {
        // Without render targets the world is drawn unlit rather than not at all.
        log_.Errorf("Lighting is off: no render target ({})", SDL_GetError());
        targetFailed_ = true;
        return false;
    }
    SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeLinear);
    // With this mode, copying the map in Apply multiplies the picture instead of covering it.
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_MOD);
    targetSize_ = size;
    return true;
}

SDL_Texture* SdlLightMap::Gradient(float innerRatio, float falloff) {
    int qi = Quantise(innerRatio), qf = Quantise(falloff);
    // Both values run from 0 to 8, so a factor of 9 keeps keys distinct: an inner ratio of 0.5 and
    // a falloff of 1 give 4 × 9 + 8 = 44.
    int key = qi * (kShapeSteps + 1) + qf;
    if (auto it = gradients_.find(key); it != gradients_.end()) return it->second.get();

    // Built from the quantised values, not the arguments, so the cached picture does not depend on
    // which light asked first: 0.3 becomes 2 steps, then 0.25.
    float inner = static_cast<float>(qi) / kShapeSteps, soft = static_cast<float>(qf) / kShapeSteps;
    std::vector<Color32> pixels(kGradientSize * kGradientSize);
    float half = kGradientSize * 0.5f;
    for (int y = 0; y < kGradientSize; ++y)
        for (int x = 0; x < kGradientSize; ++x) {
            // Samples pixel centres, which keeps the gradient symmetric: the columns run from
            // -63.5 / 64 to 63.5 / 64.
            float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            float v = LightProfile(std::sqrt(dx * dx + dy * dy), inner, soft);
            // Brightness goes into alpha over white: additive blending scales by alpha, and the
            // colour modulation is then free to carry the light's tint.
            pixels[y * kGradientSize + x] = {255, 255, 255, ChannelToByte(v)};
        }
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, kGradientSize, kGradientSize));
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kGradientSize * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_ADD);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // A texture that could not be made is stored as null too, so it is not tried again and Apply
    // skips lights of that shape.
    return gradients_.emplace(key, std::move(texture)).first->second.get();
}

void SdlLightMap::ApplyAmbient(const DrawList& list) {
    Color32 ambient = Ambient(list);
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    // The draw blend mode belongs to the shared renderer, so it is put back after the fill; the
    // draw colour is not.
    SDL_GetRenderDrawBlendMode(renderer_, &previous);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer_, ambient.r, ambient.g, ambient.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, previous);
}

void SdlLightMap::Apply(const DrawList& list, const ViewTransform& view, Vec2i output) {
    Vec2i size = MapSize(output);
    if (!EnsureTarget(size)) return;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_.get());

    Color32 ambient = Ambient(list);
    SDL_SetRenderDrawColor(renderer_, ambient.r, ambient.g, ambient.b, 255);
    SDL_RenderClear(renderer_);

    float scale = static_cast<float>(size.y) / output.y;
    for (const PointLightDraw& light : list.lights) {
        Vec2 c;
        float r = 0.0f;
        if (!Shows(light, view, size, scale, c, r)) continue;
        // Shows has already rejected radii of 0 or less, so the divisor is positive.
        SDL_Texture* gradient = Gradient(light.innerRadius / light.outerRadius, light.falloff);
        if (!gradient) continue;
        // A colour modulation tops out at 1, so brighter lights add in several passes.
        // Bounded as a float: a huge intensity is beyond an int.
        int passes = static_cast<int>(
            std::min(std::ceil(light.intensity), static_cast<float>(kMaxLightPasses)));
        // The intensity is split evenly: 2.5 takes three passes of about 0.83 each. Shows lets
        // only positive intensities through, so `passes` is at least 1.
        Color32 tint = (light.color * (light.intensity / passes)).ToBytes();
        // Lights of the same shape share one texture, so the tint has to be set again for each
        // light.
        SDL_SetTextureColorMod(gradient, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(gradient, 255);
        SDL_FRect dst{c.x - r, c.y - r, 2 * r, 2 * r};
        for (int i = 0; i < passes; ++i)
            SDL_RenderCopyF(renderer_, gradient, nullptr, &dst);
    }

    // The map must stop being the target before it can be copied from. The copy then stretches it
    // over the whole output.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderCopy(renderer_, target_.get(), nullptr, nullptr);
}

}  // namespace dw
