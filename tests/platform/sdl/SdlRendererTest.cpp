/*
 * Draws small lists into an offscreen target and reads single pixels back to check placement,
 * blending, lighting, clipping and batching. A test fills the fixture's list with world quads,
 * overlay quads, lights or UI items, calls Render, and compares At with colours worked out by
 * hand. The world is in units with y up, while UI items and the pixels read back have y down.
 * Lighting darkens the lit world only; the overlay and the UI are drawn over the result. The list
 * is kept between Render calls, so a test can change one thing and draw again.
 */
#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

// World quad corners counter-clockwise from the bottom-left.
DrawQuad Box(Vec2 min, Vec2 max, Color color, TextureId texture = kWhiteTexture) {
    // With the default white texture the quad shows its own colour unchanged; with another texture
    // the colour tints it.
    DrawQuad q;
    q.texture = texture;
    q.pos[0] = {min.x, min.y};
    q.pos[1] = {max.x, min.y};
    q.pos[2] = {max.x, max.y};
    q.pos[3] = {min.x, max.y};
    q.color = color;
    return q;
}

// UI quad corners clockwise from the top-left, in pixels.
UiDraw UiBox(Rect r, Color color, Rect clip = {}) {
    UiDraw item;
    item.quad.pos[0] = {r.x, r.y};
    item.quad.pos[1] = {r.xMax(), r.y};
    item.quad.pos[2] = {r.xMax(), r.yMax()};
    item.quad.pos[3] = {r.x, r.yMax()};
    item.quad.color = color;
    // An empty clip rectangle means no clipping, not that everything is cut away.
    item.clip = clip;
    return item;
}

// The colours read back are opaque, so alpha is 255 in each expected value, the untouched
// background included.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

// A 64×64 offscreen target; the default camera (centre 0,0, half-height 4)
// gives 8 pixels per unit with the origin at pixel (32, 32).
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops a test here when no target could be made, before anything draws to it or reads
        // from it.
        ASSERT_TRUE(target.ok());
        list.camera.orthographicSize = 4.0f;
    }
    void Render() { target.Render(list, textures); }
    Color32 At(int x, int y) const { return target.Pixel(x, y); }

    Log log;
    SdlFonts fonts{log};
    // Takes the fonts and the log, so it is declared after both: it is built after them and
    // destroyed before them.
    SdlOffscreen target{{64, 64}, fonts, log};
    TextureRegistry textures;
    DrawList list;
};

TEST_F(SdlRendererTest, QuadColoursItsPixelsOnly) {
    // World (1,1)..(2,2) is pixels x 40..48, y 16..24 (y flips).
    list.world.push_back(Box({1, 1}, {2, 2}, Color::Red()));
    Render();
    EXPECT_EQ(At(44, 20), kRed);
    EXPECT_EQ(At(41, 17), kRed);
    // The quad is off centre on both axes, so a picture flipped in x or y would colour one of
    // these two pixels instead.
    EXPECT_EQ(At(44, 44), kBlack) << "mirrored in y";
    EXPECT_EQ(At(20, 20), kBlack) << "mirrored in x";
    EXPECT_EQ(At(50, 20), kBlack);
    EXPECT_EQ(At(44, 26), kBlack);
}

TEST_F(SdlRendererTest, CameraCentreAndSizeMoveTheWorld) {
    struct Case {
        Vec2 center;
        float halfHeight;
        Vec2 quadMin, quadMax;
        int inX, inY;    // a pixel that must be red
        int outX, outY;  // a pixel that must stay background
    };
    // The first quad is one unit wide around the camera centre, so it covers pixels 28..36 on both
    // axes: 32 is inside and 40 outside. In the other two cases the outside pixel (44, 20) is
    // where the quad would be at the default size, so a camera size that is ignored fails there.
    const Case cases[] = {
        // Centred on the quad: it sits in the middle of the screen.
        {{10, -5}, 4, {9.5f, -5.5f}, {10.5f, -4.5f}, 32, 32, 40, 32},
        // Twice the half-height: 4 px per unit, so (1,1)..(2,2) is x 36..40, y 24..28.
        {{0, 0}, 8, {1, 1}, {2, 2}, 38, 26, 44, 20},
        // Half the half-height: 16 px per unit, (1,1)..(2,2) is x 48..64, y 0..16.
        {{0, 0}, 2, {1, 1}, {2, 2}, 56, 8, 44, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "half-height " << c.halfHeight);
        // Replaces the list, so that the quad of the case before cannot colour this one's pixels.
        list.world = {Box(c.quadMin, c.quadMax, Color::Red())};
        list.camera.center = c.center;
        list.camera.orthographicSize = c.halfHeight;
        Render();
        EXPECT_EQ(At(c.inX, c.inY), kRed);
        EXPECT_EQ(At(c.outX, c.outY), kBlack);
    }
}

TEST_F(SdlRendererTest, BackgroundAndListOrder) {
    list.camera.background = Color::Green();
    list.world.push_back(Box({-1, -1}, {1, 1}, Color::Red()));
    // Covers the right half of the red quad, pixels 32..40, so red is left only at 24..32.
    list.world.push_back(Box({0, -1}, {1, 1}, Color{0, 0, 1, 1}));  // later, on top
    Render();
    EXPECT_EQ(At(2, 2), kGreen);
    EXPECT_EQ(At(28, 32), kRed);
    EXPECT_EQ(At(36, 32), (Color32{0, 0, 255, 255}));
}

TEST_F(SdlRendererTest, QuadsFarOffScreenAreSkipped) {
    // Lands near pixel (832, -768), far outside the 64×64 target. A skipped quad is counted on its
    // own and not among the drawn world quads.
    list.world.push_back(Box({100, 100}, {101, 101}, Color::Red()));
    list.world.push_back(Box({-1, -1}, {1, 1}, Color::Red()));
    Render();
    EXPECT_EQ(target.renderer()->stats().worldQuads, 1);
    EXPECT_EQ(target.renderer()->stats().skippedQuads, 1);
}

TEST_F(SdlRendererTest, QuadsOfOneTextureShareOneDrawCall) {
    auto tex = std::make_shared<Texture>(2, 2, Color32{255, 255, 255, 255});
    TextureId a = textures.AddWritable(tex);
    // The pixels equal those of a, but it is another texture id and so breaks the batch.
    TextureId b =
        textures.AddWritable(std::make_shared<Texture>(2, 2, Color32{255, 255, 255, 255}));
    for (int i = 0; i < 10; ++i)
        list.world.push_back(Box({-2, -2}, {2, 2}, Color::White(), a));
    list.world.push_back(Box({-2, -2}, {2, 2}, Color::White(), b));
    // The same texture as the first ten, yet it may not join them: it overlaps b and has to be
    // drawn over it. Merging by texture alone would give two calls and the wrong picture.
    list.world.push_back(Box({-2, -2}, {2, 2}, Color::White(), a));
    Render();
    EXPECT_EQ(target.renderer()->stats().drawCalls, 3) << "a×10, b, a: order is kept";
}

TEST_F(SdlRendererTest, WritableTextureIsUploadedAgainWhenItChanges) {
    auto tex = std::make_shared<Texture>(1, 1, Color32{255, 0, 0, 255});
    TextureId id = textures.AddWritable(tex);
    // A white quad leaves the texel's colour as it is, so the pixel shows what was last uploaded.
    list.world.push_back(Box({-1, -1}, {1, 1}, Color::White(), id));
    Render();
    EXPECT_EQ(At(32, 32), kRed);

    // Changes the texture's own pixels only; the renderer uploads them again once Apply has been
    // called.
    tex->SetPixel(0, 0, {0, 255, 0, 255});
    Render();
    EXPECT_EQ(At(32, 32), kRed) << "not applied yet";
    tex->Apply();
    Render();
    EXPECT_EQ(At(32, 32), kGreen);
}

TEST_F(SdlRendererTest, MissingImageIsLoggedOnceAndSkipped) {
    TextureId id = textures.AddImage("/nonexistent/page.png", 16, 16);
    list.world.push_back(Box({-1, -1}, {1, 1}, Color::Red(), id));
    Render();
    // The second render meets the same missing file, and must neither log it again nor draw a
    // plain red quad in its place.
    Render();
    EXPECT_EQ(At(32, 32), kBlack);
    int errors = 0;
    for (const LogMessage& m : log.Messages())
        if (m.text.find("/nonexistent/page.png") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

TEST_F(SdlRendererTest, UiQuadIsClippedToItsRect) {
    // The item fills the screen but its clip leaves pixels 16..32 on both axes: (31, 31) is just
    // inside and 33 just outside.
    list.ui.push_back(UiBox({0, 0, 64, 64}, Color::Red(), {16, 16, 16, 16}));
    list.ui.push_back(UiBox({40, 40, 10, 10}, Color::Green()));  // no clip after a clipped item
    Render();
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(31, 31), kRed);
    EXPECT_EQ(At(8, 8), kBlack);
    EXPECT_EQ(At(33, 20), kBlack);
    EXPECT_EQ(At(20, 33), kBlack);
    // This pixel lies outside the first item's clip, so green appears only if that clip was lifted
    // for the next item.
    EXPECT_EQ(At(45, 45), kGreen);
}

TEST_F(SdlRendererTest, UiDrawsOverTheLitWorld) {
    list.ambient = Color::Black();
    list.world.push_back(Box({-4, -4}, {4, 4}, Color::White()));
    list.ui.push_back(UiBox({0, 0, 8, 8}, Color::Red()));
    Render();
    EXPECT_EQ(At(4, 4), kRed);
    EXPECT_EQ(At(32, 32), kBlack) << "the world is dark";
}

TEST_F(SdlRendererTest, PointLightBrightensItsCentreNotAFarCorner) {
    // Ambient alone leaves white at 0.1 × 255 = 25.5, hence the 26 expected in the far corner.
    list.ambient = Color{0.1f, 0.1f, 0.1f, 1};
    list.world.push_back(Box({-4, -4}, {4, 4}, Color::White()));
    PointLightDraw light;
    light.position = {-2, 2};  // pixel (16, 16)
    // Reaches 12 pixels around (16, 16), far short of the corner at (60, 60).
    light.outerRadius = 1.5f;
    light.color = Color{1, 0.5f, 0, 1};
    list.lights.push_back(light);
    Render();
    Color32 centre = At(16, 16), corner = At(60, 60);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 110);
    // The light has no blue, so blue stays near the ambient's 26 while red and green rise.
    EXPECT_LT(centre.b, 40) << "tinted by the light's colour";
    EXPECT_NEAR(corner.r, 26, 2) << "ambient alone";
    EXPECT_NEAR(corner.b, 26, 2);
}

TEST_F(SdlRendererTest, FalloffShapesTheLightBetweenItsRadii) {
    list.ambient = Color::Black();
    list.world.push_back(Box({-4, -4}, {4, 4}, Color::White()));
    PointLightDraw light;
    light.outerRadius = 3.0f;  // 24 px
    light.innerRadius = 1.0f;  // 8 px
    light.falloff = 1.0f;
    list.lights.push_back(light);
    Render();
    // Distances from the centre at pixel 32 are 4, 12 and 22 pixels: inside the inner radius of 8,
    // between the radii, and just short of the outer 24. The last check, at 28, is beyond it.
    int inner = At(36, 32).r, middle = At(44, 32).r, rim = At(54, 32).r;
    EXPECT_GT(inner, 240) << "full inside the inner radius";
    EXPECT_GT(inner, middle);
    EXPECT_GT(middle, rim);
    EXPECT_LT(At(60, 32).r, 5) << "dark beyond the outer radius";
}

TEST_F(SdlRendererTest, IntensityAboveOneBrightensTheRing) {
    list.ambient = Color::Black();
    list.world.push_back(Box({-4, -4}, {4, 4}, Color::White()));
    PointLightDraw light;
    light.outerRadius = 3.0f;
    light.falloff = 1.0f;
    list.lights = {light};
    Render();
    // The pixel is 16 of the light's 24 pixels out.
    int single = At(48, 32).r;  // two thirds out: partly lit
    list.lights[0].intensity = 2.0f;
    Render();
    int twice = At(48, 32).r;
    ASSERT_GT(single, 20);
    // Below 120 the doubled value stays under 240 and cannot saturate; at 255 the comparison would
    // no longer measure a doubling. The lower bound makes sure there is light to double.
    ASSERT_LT(single, 120);
    EXPECT_NEAR(twice, 2 * single, 12);
}

TEST_F(SdlRendererTest, AHugeIntensityLightsAsFullyAsTheBrightestPasses) {
    list.ambient = Color::Black();
    list.world.push_back(Box({-4, -4}, {4, 4}, Color::White()));
    PointLightDraw light;
    light.outerRadius = 3.0f;
    light.falloff = 1.0f;
    light.intensity = 4.0f;
    list.lights = {light};
    Render();
    int bright = At(48, 32).r;
    // Far beyond what an int can hold. The pixel must stay at least as bright as at intensity 4,
    // so the value has to be limited rather than overflow and leave the light dark.
    list.lights[0].intensity = 1e30f;
    Render();
    EXPECT_GE(At(48, 32).r, bright);
}

TEST_F(SdlRendererTest, UnlitQuadsAndOverlayIgnoreTheDark) {
    list.ambient = Color::Black();
    DrawQuad unlit = Box({-4, -4}, {-2, -2}, Color::Red());
    unlit.lit = false;
    list.world.push_back(Box({-4, -4}, {4, 4}, Color::White()));
    // Pushed after the white quad that covers the whole screen, so it is on top at pixels x 0..16,
    // y 48..64. The overlay takes the opposite corner, and the middle shows that the lit quad did
    // go dark.
    list.world.push_back(unlit);
    list.worldOverlay.push_back(Box({2, 2}, {4, 4}, Color::Green()));
    Render();
    EXPECT_EQ(At(4, 60), kRed);
    EXPECT_EQ(At(60, 4), kGreen);
    EXPECT_EQ(At(32, 32), kBlack);
}

TEST_F(SdlRendererTest, BlendModes) {
    list.camera.background = Color{0.5f, 0.5f, 0.5f, 1};
    DrawQuad half = Box({-4, 0}, {-2, 4}, Color{1, 0, 0, 0.5f});
    DrawQuad add = Box({-2, 0}, {0, 4}, Color{0.25f, 0, 0, 1});
    add.blend = BlendMode::Additive;
    DrawQuad mul = Box({0, 0}, {2, 4}, Color{0.5f, 1, 1, 1});
    mul.blend = BlendMode::Multiply;
    // Three strips side by side, at pixels x 0..16, 16..32 and 32..48, so each blends with the
    // grey background alone. Red comes to 0.5 × 1 + 0.5 × 0.5 = 0.75 or 191 for alpha, 0.5 + 0.25
    // = 0.75 for additive, and 0.5 × 0.5 = 0.25 or 64 for multiply.
    list.world = {half, add, mul};
    Render();
    EXPECT_NEAR(At(8, 8).r, 191, 3);  // alpha: halfway from grey to red
    EXPECT_NEAR(At(8, 8).g, 64, 3);
    EXPECT_NEAR(At(24, 8).r, 191, 3);  // additive: grey + a quarter
    EXPECT_NEAR(At(24, 8).g, 128, 3);
    EXPECT_NEAR(At(40, 8).r, 64, 3);  // multiply: half the red
    EXPECT_NEAR(At(40, 8).g, 128, 3);
}

// SDL copies an axis-aligned textured quad as a rectangle only when its two
// triangles are split one way; the copy samples the texture differently from
// two triangles, so the pixels show which path drew the sprite.
TEST_F(SdlRendererTest, AxisAlignedSpriteIsDrawnAsARectangleCopy) {
    // Red grows with x and green with y, so no two texels are alike and sampling even one texel
    // off changes the picture.
    auto tex = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tex->SetPixel(x, y,
                          {static_cast<std::uint8_t>(x * 32), static_cast<std::uint8_t>(y * 32),
                           static_cast<std::uint8_t>((x ^ y) * 32), 255});
    tex->Apply();
    list.world.push_back(Box({-1, -1}, {1, 2}, Color::White(), textures.AddWritable(tex)));
    Render();  // world (-1,-1)..(1,2) is pixels x 24..40, y 16..40

    // The same picture made by calling SDL's rectangle copy directly, to compare with what the
    // batcher drew.
    SdlOffscreen reference{{64, 64}, fonts, log};
    SDL_Renderer* sdl = reference.renderer()->sdl();
    // Declared after the target whose renderer owns it, so it is destroyed first; an SDL texture
    // must not outlive its renderer.
    TexturePtr copy(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8));
    // The last argument is the length of a row in bytes: 8 texels of 4 bytes.
    SDL_UpdateTexture(copy.get(), nullptr, tex->pixels().data(), 8 * 4);
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // Two units by three at 8 pixels a unit: 16 wide and 24 high, with its top at y = 32 - 2 × 8 =
    // 16.
    SDL_Rect dst{24, 16, 16, 24};
    SDL_RenderCopy(sdl, copy.get(), nullptr, &dst);
    // SDL may hold draw commands back in a batch; flushing carries them out before the pixels are
    // read.
    SDL_RenderFlush(sdl);

    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (!(At(x, y) == reference.Pixel(x, y))) ++differing;
    // Exact equality is the point: two triangles would sample some texels differently, and a
    // tolerance could hide that.
    EXPECT_EQ(differing, 0);
}

TEST_F(SdlRendererTest, UntexturedUiQuadsKeepTheirBlendMode) {
    list.camera.background = Color{0.5f, 0.5f, 0.5f, 1};
    UiDraw add = UiBox({0, 0, 32, 64}, Color{0.25f, 0, 0, 1});
    add.quad.blend = BlendMode::Additive;
    UiDraw mul = UiBox({32, 0, 32, 64}, Color{0.5f, 1, 1, 1});
    mul.quad.blend = BlendMode::Multiply;
    // Neither item has a texture. A rectangle copy keeps the blend of such a quad only for alpha,
    // as QuadBatcherTest checks, so these two must be drawn another way or they would lose their
    // additive and multiply effect.
    list.ui = {add, mul};
    Render();
    EXPECT_NEAR(At(16, 32).r, 191, 3);  // grey + a quarter
    EXPECT_NEAR(At(16, 32).g, 128, 3);
    EXPECT_NEAR(At(48, 32).r, 64, 3);  // half the red
    EXPECT_NEAR(At(48, 32).g, 128, 3);
}

TEST_F(SdlRendererTest, ScreenshotRoundTrips) {
    list.world.push_back(Box({1, 1}, {2, 2}, Color::Red()));
    Render();
    test::TempFolder folder;
    std::string path = folder.path() + "/shot.png";
    ASSERT_TRUE(target.SavePng(path));
    // Reading the file back with SDL_image proves that it is a real PNG of the target's size;
    // IMG_Load gives null when it cannot decode one.
    SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 64);
    // A folder that does not exist makes the save fail with false, and the log names the path so
    // that the cause can be found.
    EXPECT_FALSE(target.SavePng("/nonexistent/dir/shot.png"));
    EXPECT_TRUE(log.Contains("/nonexistent/dir/shot.png"));
}

}  // namespace
}  // namespace dw
