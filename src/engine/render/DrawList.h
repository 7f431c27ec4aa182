#pragma once
// What one frame shows, in a form any backend can draw: the camera, the global
// light, world quads sorted back to front, point lights, and the UI on top in
// screen pixels. Producers: the render model (world), the UI module (ui).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace dw {

/// Index into the TextureRegistry; kWhiteTexture draws the vertex colour alone.
using TextureId = int;
inline constexpr TextureId kWhiteTexture = -1;

enum class BlendMode : std::uint8_t { Alpha, Additive, Multiply };

/// A textured quad (or a triangle when two corners coincide). Corners go
/// counter-clockwise from the bottom-left in world units, or clockwise from the
/// top-left in screen pixels for UI; uv are normalised texture coordinates.
struct DrawQuad {
    TextureId texture = kWhiteTexture;
    Vec2 pos[4];
    Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color color = Color::White();
    BlendMode blend = BlendMode::Alpha;
    /// False for sprites that ignore the light map (glowing screens, muzzle flashes).
    bool lit = true;
};

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVAlign : std::uint8_t { Top, Middle, Bottom };

/// A text label laid out by the backend inside `rect` (screen pixels, UTF-8).
struct DrawText {
    std::string text;
    Rect rect;
    float fontSize = 16.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = true;
    bool bold = false;
    /// A dark outline one pixel wide, for labels over the world.
    bool outline = false;
};

/// A UI item: either a quad or a text, drawn in list order; `clip` (when its
/// width is > 0) limits drawing to a scroll view's viewport.
struct UiDraw {
    enum class Kind : std::uint8_t { Quad, Text } kind = Kind::Quad;
    DrawQuad quad;
    DrawText text;
    Rect clip;
};

struct PointLightDraw {
    Vec2 position;  // world units
    float outerRadius = 3.0f;
    float innerRadius = 0.0f;  // full intensity inside this radius
    float intensity = 1.0f;
    Color color = Color::White();
    /// 0 (hard edge) .. 1 (soft): how the light falls off between the radii.
    float falloff = 0.5f;
};

struct CameraView {
    Vec2 center;
    /// Half the visible height in world units.
    float orthographicSize = 5.0f;
    Color background = Color::Black();
};

struct DrawList {
    CameraView camera;
    /// The global light: the world is multiplied by ambient × intensity, then
    /// point lights add to it.
    Color ambient = Color::White();
    float ambientIntensity = 1.0f;
    std::vector<DrawQuad> world;         // back to front
    std::vector<DrawQuad> worldOverlay;  // after lighting (unlit effects), back to front
    std::vector<PointLightDraw> lights;
    std::vector<UiDraw> ui;  // back to front

    void Clear() {
        world.clear();
        worldOverlay.clear();
        lights.clear();
        ui.clear();
    }
};

}  // namespace dw
