/*
 * Builds a fixed demonstration scene whose motion depends only on the time passed in. The
 * constructor paints and registers one checker texture; Build then sets the camera and ambient
 * light and appends world quads, lights and UI items to the caller's draw list. Build changes no
 * state of its own, so equal arguments append equal items. It does not clear the list, so reusing
 * one without emptying it piles up copies.
 */
#include "platform/sdl/TestPattern.h"

#include <cmath>

#include "engine/render/TextureRegistry.h"

namespace dw {
namespace {

// Half extents, so {2, 2} makes a 4x4 quad. Corners run from minimum x and y, along x first, and
// are rotated about the origin before the centre is added, which turns the quad about its own
// middle.
DrawQuad WorldQuad(Vec2 center, Vec2 half, float degrees, Color color) {
    DrawQuad q;
    const Vec2 corners[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i)
        q.pos[i] = center + corners[i].Rotated(degrees);
    q.color = color;
    return q;
}

// Uses the same corner order as WorldQuad: minimum x and y first, then along x.
UiDraw UiQuad(Rect r, Color color) {
    UiDraw item;
    item.quad.pos[0] = {r.x, r.y};
    item.quad.pos[1] = {r.xMax(), r.y};
    item.quad.pos[2] = {r.xMax(), r.yMax()};
    item.quad.pos[3] = {r.x, r.yMax()};
    item.quad.color = color;
    return item;
}

UiDraw UiText(const char* text, Rect r, float size, TextAlign align, bool bold, bool outline) {
    UiDraw item;
    item.kind = UiDraw::Kind::Text;
    item.text.text = text;
    item.text.rect = r;
    item.text.fontSize = size;
    item.text.align = align;
    item.text.valign = TextVAlign::Middle;
    item.text.bold = bold;
    item.text.outline = outline;
    return item;
}

}  // namespace

TestPattern::TestPattern(TextureRegistry& textures)
    : checker_(std::make_shared<Texture>(32, 32)), checkerId_(textures.AddWritable(checker_)) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Cells are 8 pixels wide: pixel (9, 0) gives 1 + 0, odd, so it is light. Four cells
            // per side, an even number, let copies side by side continue the pattern.
            bool dark = (x / 8 + y / 8) % 2 == 0;
            checker_->SetPixel(x, y, dark ? Color32{70, 90, 60, 255} : Color32{110, 130, 80, 255});
        }
    checker_->Apply();
}

void TestPattern::Build(DrawList& list, float t, Vec2i output) const {
    list.camera.center = {std::sin(t * 0.3f) * 0.5f, 0.0f};
    list.camera.orthographicSize = 5.0f;
    list.camera.background = Color::FromBytes(20, 24, 32);
    list.ambient = Color{0.45f, 0.5f, 0.7f, 1.0f};
    list.ambientIntensity = 0.6f;

    // Tile centres run from -10 to 10 in x and -6 to 6 in y, covering 24 by 16 units. At 16:9 the
    // view reaches about 8.9 units sideways plus 0.5 of camera sway, so the floor still fills it.
    for (int ty = -2; ty < 2; ++ty)
        for (int tx = -3; tx < 3; ++tx) {
            DrawQuad tile = WorldQuad({tx * 4.0f + 2, ty * 4.0f + 2}, {2, 2}, 0, Color::White());
            tile.texture = checkerId_;
            list.world.push_back(tile);
        }

    list.world.push_back(WorldQuad({-4, 1.5f}, {1, 1}, 0, Color::FromBytes(200, 60, 50)));
    // Turns 45 degrees per second, a full turn in 8 seconds.
    list.world.push_back(WorldQuad({0, 1.5f}, {1, 1}, t * 45.0f, Color::FromBytes(60, 180, 80)));
    list.world.push_back(WorldQuad({4, 1.5f}, {1, 1}, 0, Color::FromBytes(60, 90, 210, 200)));
    for (int i = 0; i < 24; ++i) {
        // 0.2618 radians is about 15 degrees, so 24 sparks close one full ellipse, which rotates
        // with t.
        float a = i * 0.2618f + t;
        DrawQuad spark = WorldQuad({std::cos(a) * 2.5f, -2 + std::sin(a) * 1.2f}, {0.08f, 0.08f},
                                   45, Color{1.0f, 0.6f, 0.2f, 0.8f});
        spark.blend = BlendMode::Additive;
        list.world.push_back(spark);
    }
    DrawQuad glow = WorldQuad({-4, -2.5f}, {0.6f, 0.3f}, 0, Color{0.3f, 1.0f, 0.9f, 1});
    glow.lit = false;
    list.world.push_back(glow);

    PointLightDraw lamp;
    lamp.position = {std::cos(t) * 3.0f, std::sin(t) * 2.0f};
    lamp.outerRadius = 3.5f;
    lamp.innerRadius = 0.5f;
    lamp.color = Color{1.0f, 0.85f, 0.6f, 1};
    lamp.intensity = 1.2f;
    list.lights.push_back(lamp);
    PointLightDraw cold{{4, -2}, 2.0f, 0.0f, 0.8f, Color{0.4f, 0.6f, 1.0f, 1}, 1.0f};
    list.lights.push_back(cold);

    float w = static_cast<float>(output.x), h = static_cast<float>(output.y);
    // At 1440 pixels high the factor is 2, so a 16-unit margin becomes 32 pixels.
    float s = h / 720.0f;  // UI laid out for 720 pixels high
    list.ui.push_back(UiQuad({16 * s, 16 * s, 420 * s, 96 * s}, Color{0, 0, 0, 0.55f}));
    list.ui.push_back(UiText("Dustward: test pattern", {28 * s, 20 * s, 400 * s, 44 * s}, 28 * s,
                             TextAlign::Left, true, false));
    list.ui.push_back(UiText("Вода 21 °C — вечер", {28 * s, 64 * s, 400 * s, 40 * s}, 22 * s,
                             TextAlign::Left, false, false));
    UiDraw clipped =
        UiQuad({w - 140 * s, h - 140 * s, 200 * s, 200 * s}, Color{0.9f, 0.8f, 0.2f, 1});
    // At 1280x720 the quad starts at (1140, 580) and would run to (1340, 780), past the screen.
    // The clip ends it at (1260, 700), leaving a visible 20-pixel margin that shows clipping at
    // work.
    clipped.clip = {w - 140 * s, h - 140 * s, 120 * s, 120 * s};
    list.ui.push_back(clipped);
    list.ui.push_back(UiText("Outlined label over the world", {0, h - 60 * s, w, 40 * s}, 20 * s,
                             TextAlign::Center, false, true));
}

}  // namespace dw
