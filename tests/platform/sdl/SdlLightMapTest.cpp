// Which light pass a frame takes: none under a white ambient, the ambient
// alone when no light shows, the light map otherwise; and the ambient alone
// draws exactly what the light map would.
#include "platform/sdl/SdlLightMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"

namespace dw {
namespace {

constexpr Vec2i kOutput{64, 64};

// White is not set here: colour, intensity and the other light fields keep their defaults, and
// tests change them afterwards.
PointLightDraw LightAt(Vec2 position, float radius = 1.0f) {
    PointLightDraw light;
    light.position = position;
    light.outerRadius = radius;
    return light;
}

struct PlanCase {
    std::string name;
    Color ambient;
    std::vector<PointLightDraw> lights;
    // The pass Plan should pick for this ambient and these lights.
    LightPass expected;
};

class LightPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(LightPlanTest, PicksTheCheapestPassThatDrawsTheSame) {
    const PlanCase& c = GetParam();
    Log log;
    // Planning only decides and draws nothing, so no renderer is needed.
    SdlLightMap map(nullptr, log);
    DrawList list;
    list.camera.orthographicSize = 4.0f;  // 8 px a unit: the screen spans -4..4
    list.ambient = c.ambient;
    list.lights = c.lights;
    list.world.push_back(DrawQuad{});
    EXPECT_EQ(map.Plan(list, ViewTransform::For(list.camera, kOutput), kOutput), c.expected);
}

// Whether a light counts depends on its reach and not on its centre. At x = 9 with radius 1 it
// reaches in to 8, well outside the edge at 4; at 4.5 it reaches 3.5, so it lights a strip of the
// screen though its centre is outside. The day case shows that even a blue of 0.98 is not white
// enough to skip the pass.
INSTANTIATE_TEST_SUITE_P(
    Frames, LightPlanTest,
    ::testing::Values(
        PlanCase{"WhiteWithoutLights", Color::White(), {}, LightPass::None},
        // Lights added to white saturate: the map stays white.
        PlanCase{"WhiteWithALight", Color::White(), {LightAt({0, 0})}, LightPass::None},
        PlanCase{"DayWithoutLights", Color{1, 1, 0.98f, 1}, {}, LightPass::AmbientOnly},
        PlanCase{"NightWithALightOffScreen",
                 Color{0.1f, 0.1f, 0.2f, 1},
                 {LightAt({9, 0})},
                 LightPass::AmbientOnly},
        PlanCase{"NightWithALightOverTheEdge",
                 Color{0.1f, 0.1f, 0.2f, 1},
                 {LightAt({4.5f, 0})},
                 LightPass::LightMap}),
    [](const auto& info) { return info.param.name; });

// The light sits in the middle of the view throughout, so only its intensity can change the
// answer.
TEST(LightPlanTest, ALightOfNoIntensityDoesNotCount) {
    Log log;
    SdlLightMap map(nullptr, log);
    DrawList list;
    list.ambient = Color{0.5f, 0.5f, 0.5f, 1};
    list.lights = {LightAt({0, 0})};
    list.lights[0].intensity = 0.0f;
    ViewTransform view = ViewTransform::For(list.camera, kOutput);
    EXPECT_EQ(map.Plan(list, view, kOutput), LightPass::AmbientOnly);
    list.lights[0].intensity = 1.0f;
    EXPECT_EQ(map.Plan(list, view, kOutput), LightPass::LightMap);
}

// Overlapping half-transparent, additive (saturating), multiplying and unlit
// quads on a coloured background under a coloured ambient: drawn with the
// ambient alone, and with the light map (a black light on screen forces the map
// and adds nothing to it).
TEST(AmbientOnlyTest, DrawsExactlyWhatTheLightMapDraws) {
    Log log;
    SdlFonts fonts(log);
    // Two separate targets of the same size, so that both pictures still exist when they are
    // compared.
    SdlOffscreen ambientOnly(kOutput, fonts, log), mapped(kOutput, fonts, log);
    ASSERT_TRUE(ambientOnly.ok() && mapped.ok());
    TextureRegistry textures;
    // The texels differ in red, blue and alpha, with alpha from 80 to 80 + 50 × 3 = 230. None is
    // fully opaque or fully clear, so each textured quad mixes with what lies under it and a
    // rounding difference would show.
    auto pattern = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pattern->SetPixel(
                x, y,
                {static_cast<std::uint8_t>(60 * x), 200, static_cast<std::uint8_t>(60 * y),
                 static_cast<std::uint8_t>(80 + 50 * x)});
    pattern->Apply();
    TextureId id = textures.AddWritable(pattern);

    DrawList list;
    list.camera.orthographicSize = 4.0f;
    list.camera.background = Color{0.3f, 0.6f, 0.9f, 1};
    list.ambient = Color{0.9f, 0.55f, 0.3f, 1};
    list.ambientIntensity = 0.8f;
    auto box = [&](Vec2 min, Vec2 max, Color color, TextureId texture,
                   BlendMode blend = BlendMode::Alpha) {
        DrawQuad q;
        q.texture = texture;
        // Corners run counter-clockwise from the bottom-left, in world units.
        q.pos[0] = min, q.pos[1] = {max.x, min.y}, q.pos[2] = max, q.pos[3] = {min.x, max.y};
        q.color = color;
        q.blend = blend;
        return q;
    };
    list.world.push_back(box({-4, -4}, {2, 2}, Color{1, 1, 1, 1}, id));
    list.world.push_back(box({-2, -2}, {4, 4}, Color{0.8f, 0.4f, 1, 0.6f}, id));
    list.world.push_back(box({-3, 0}, {3, 1}, Color{0.2f, 0.9f, 0.5f, 0.5f}, kWhiteTexture));
    // This bright quad is added onto colours already there, which pushes channels to their limit;
    // the two ways must agree on clamped values too.
    list.world.push_back(box({-4, 2}, {4, 3}, Color{1, 0.8f, 0.6f, 1}, id, BlendMode::Additive));
    list.world.push_back(
        box({0, -3}, {1, 3}, Color{0.5f, 1, 0.7f, 1}, kWhiteTexture, BlendMode::Multiply));
    // Pushed last, so nothing covers it. At 8 pixels a unit it fills x 24..32 and y 32..40, and
    // the pixel (28, 36) checked at the end is its middle.
    DrawQuad unlit = box({-1, -1}, {0, 0}, Color{1, 0.5f, 0, 1}, kWhiteTexture);
    unlit.lit = false;
    list.world.push_back(unlit);

    // Must come before the light joins the list, since both renders use the same list and this one
    // has to take the ambient-only pass.
    ambientOnly.Render(list, textures);
    PointLightDraw dark = LightAt({0, 0}, 2.0f);
    dark.color = Color::Black();
    list.lights = {dark};
    mapped.Render(list, textures);

    int differing = 0;
    for (int y = 0; y < kOutput.y; ++y)
        for (int x = 0; x < kOutput.x; ++x)
            if (!(ambientOnly.Pixel(x, y) == mapped.Pixel(x, y))) ++differing;
    // No tolerance: the cheaper pass may be chosen freely only if not one of the 4096 pixels
    // changes.
    EXPECT_EQ(differing, 0);
    // Green is 0.5 × 255 = 127.5, rounded up to 128. This also guards against both targets being
    // equally wrong, for instance both empty.
    EXPECT_EQ(ambientOnly.Pixel(28, 36), (Color32{255, 128, 0, 255})) << "unlit, so not darkened";
}

}  // namespace
}  // namespace dw
