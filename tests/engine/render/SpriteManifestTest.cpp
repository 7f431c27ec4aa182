// Atlas page manifests that must be refused, each with the located message a
// maintainer sees, and the sprite they break never reaching the game.
#include <gtest/gtest.h>

#include "engine/content/ContentSource.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureRegistry.h"
#include "support/ContentErrorsText.h"

namespace dw {
namespace {

// One case of the tables below. The name becomes part of the test's name, where GoogleTest takes
// only letters and digits and needs each one to be unique.
struct BrokenPage {
    const char* name;
    /// The "sprites" object, or the whole page when it starts with "{\"image\"".
    const char* json;
    /// Expected in one error, as ToString shows it.
    const char* message;
};

// Most cases damage a single sprite, so their text is wrapped in a sound 64x64 page and the fault
// stays the only one. Text that starts with the image key is a page of its own and passes
// unchanged, which lets a case break the page's size or image.
std::string PageOf(const BrokenPage& c) {
    std::string json = c.json;
    if (json.starts_with("{\"image\"")) return json;
    return R"({"image": "page.png", "width": 64, "height": 64, "sprites": )" + json + "}";
}

/// One damaged page (with its image) loaded into a fresh atlas.
class BrokenPageTest : public ::testing::TestWithParam<BrokenPage> {
protected:
    // Does the one load before the test body runs, so the bodies only inspect the errors and the
    // atlas. The source name and the folder together form the assets/atlas/page.json seen in the
    // messages. The image is added too; otherwise each page would be refused for lacking it.
    void SetUp() override {
        MemoryContentSource assets("assets");
        assets.Add("atlas/page.json", PageOf(GetParam()));
        assets.Add("atlas/page.png", "png");
        atlas.LoadFolder(assets, "atlas", errors);
    }

    Log log;
    TextureRegistry textures;
    // Takes references to the log and the registry, which therefore have to be declared first.
    SpriteAtlas atlas{textures, log};
    ContentErrors errors;
};

// Adds nothing to the fixture, but a suite of its own is needed: GoogleTest runs each TEST_P of a
// suite with all the cases given to that suite, and the two tables expect different outcomes.
class SpriteManifestRefusal : public BrokenPageTest {};

// Searches the joined text of all the errors, so a case holds whichever error carries its message.
// The sprite must be named s in each case, or the last check would pass without proving anything.
TEST_P(SpriteManifestRefusal, IsALocatedErrorAndTheSpriteIsNotAdded) {
    const BrokenPage& c = GetParam();
    ASSERT_FALSE(errors.empty());
    const std::string all = test::Joined(errors);
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
    EXPECT_NE(all.find("assets/atlas/page.json"), std::string::npos) << all;
    EXPECT_EQ(atlas.TryFind("s"), nullptr) << "a refused frame is never drawn";
}

// Faults that cost the sprite or its whole page. 4294967296 is 2 to the 32nd and would wrap to a
// valid x of 0 in 32 bits, so it must fail as out of range. 16e400 is beyond a double, which makes
// the whole file invalid JSON rather than one bad key. A frame without a width is refused by the
// same bounds check as a negative y. Page sides are limited to 1..16384, and both 0 and 70000 are
// tried.
INSTANTIATE_TEST_SUITE_P(
    Faults, SpriteManifestRefusal,
    ::testing::Values(
        // x + w passes any int: the bounds are checked in 64 bits.
        BrokenPage{"XAtTheLargestInt", R"({"s": {"x": 2147483647, "y": 0, "w": 16, "h": 16}})",
                   "sprite 's': /sprites/s: frame 2147483647,0 16x16 lies outside the 64x64 page"},
        BrokenPage{"WidthAtTheLargestInt", R"({"s": {"x": 1, "y": 0, "w": 2147483647, "h": 1}})",
                   "lies outside the 64x64 page"},
        BrokenPage{"XBeyondAnInt", R"({"s": {"x": 4294967296, "y": 0, "w": 16, "h": 16}})",
                   "/sprites/s/x: number out of range"},
        BrokenPage{"NegativeY", R"({"s": {"x": 0, "y": -1, "w": 16, "h": 16}})", "lies outside"},
        BrokenPage{"NoWidth", R"({"s": {"x": 0, "y": 0, "h": 16}})", "lies outside"},
        BrokenPage{"NumberBeyondADouble", R"({"s": {"x": 0, "y": 0, "w": 16, "h": 16e400}})",
                   "not valid JSON"},
        BrokenPage{"NotAnObject", R"({"s": [0, 0, 16, 16]})",
                   "sprite 's': /sprites/s: expected an object"},
        BrokenPage{"SpritesNotAnObject", R"([{"s": 1}])", "/sprites: expected an object"},
        BrokenPage{
            "ImageMissing",
            R"({"image": "page3.png", "width": 64, "height": 64, "sprites": {"s": {"w": 1, "h": 1}}})",
            "assets/atlas/page.json: /image: 'page3.png' is missing"},
        BrokenPage{
            "ImageInAnotherFolder",
            R"({"image": "../page.png", "width": 64, "height": 64, "sprites": {"s": {"w": 1, "h": 1}}})",
            "/image: '../page.png' must be a file in the page's folder"},
        BrokenPage{
            "PageWiderThanAnyTexture",
            R"({"image": "page.png", "width": 70000, "height": 64, "sprites": {"s": {"w": 1, "h": 1}}})",
            "/width: number out of range 1..16384"},
        BrokenPage{
            "PageOfNoHeight",
            R"({"image": "page.png", "width": 64, "height": 0, "sprites": {"s": {"w": 1, "h": 1}}})",
            "/height: number out of range 1..16384"},
        BrokenPage{"PageWithoutWidth",
                   R"({"image": "page.png", "height": 64, "sprites": {"s": {"w": 1, "h": 1}}})",
                   "/: missing key 'width'"}),
    [](const ::testing::TestParamInfo<BrokenPage>& info) { return info.param.name; });

// The keys that only shape a sprite: reported, and the sprite keeps its default.
class SpriteLookRefusal : public BrokenPageTest {};

// Exactly one error is allowed: a bad look key must not set off others, such as a refused frame.
// The key path in the message leads to the value to correct.
TEST_P(SpriteLookRefusal, IsReportedWithItsKeyPath) {
    const BrokenPage& c = GetParam();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].ToString().find(c.message), std::string::npos) << errors[0].ToString();
}

// Each frame lies well inside the page, so only the key under test can fail. Border sides are
// checked as a sum: 10 left and 10 right make 20, more than the 16 px frame, though each would fit
// alone. Pixels per unit have to be above 0 and at most 4096, and the pivot's 100 is far past its
// limit of 16.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SpriteLookRefusal,
    ::testing::Values(
        BrokenPage{"PixelsPerUnitAboveTheLimit",
                   R"({"s": {"x": 0, "y": 0, "w": 16, "h": 16, "ppu": 5000}})",
                   "/sprites/s/ppu: \"ppu\" must be a positive number up to 4096"},
        BrokenPage{"NegativePixelsPerUnit",
                   R"({"s": {"x": 0, "y": 0, "w": 16, "h": 16, "ppu": -1}})", "\"ppu\" must be"},
        BrokenPage{"PivotFarAway",
                   R"({"s": {"x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 100]}})",
                   "/sprites/s/pivot: \"pivot\" must be [x, y] within -16..16"},
        BrokenPage{"BorderWiderThanTheFrame",
                   R"({"s": {"x": 0, "y": 0, "w": 16, "h": 16, "border": [10, 0, 10, 0]}})",
                   "/sprites/s/border: \"border\" must be [left, bottom, right, top]"},
        BrokenPage{"NegativeBorder",
                   R"({"s": {"x": 0, "y": 0, "w": 16, "h": 16, "border": [-1, 0, 0, 0]}})",
                   "\"border\" must be"},
        BrokenPage{"UnknownKey", R"({"s": {"x": 0, "y": 0, "w": 16, "h": 16, "ppm": 32}})",
                   "sprite 's': /sprites/s: unknown key 'ppm'"}),
    [](const ::testing::TestParamInfo<BrokenPage>& info) { return info.param.name; });

// Both pages are sound alone: without x and y the 8x8 rock fills its 8x8 page exactly. The error
// has to name b.json, the page read second, since that is the definition being dropped. The whole
// text is compared, so rewording the message means changing it here too.
TEST(SpriteManifestTest, ASpriteDefinedOnTwoPagesIsAnError) {
    MemoryContentSource assets("assets");
    for (const char* page : {"a", "b"}) {
        assets.Add(std::string("atlas/") + page + ".json",
                   std::string(R"({"image": ")") + page +
                       R"(.png", "width": 8, "height": 8, "sprites": {"rock": {"w": 8, "h": 8}}})");
        assets.Add(std::string("atlas/") + page + ".png", "png");
    }
    Log log;
    TextureRegistry textures;
    SpriteAtlas atlas(textures, log);
    ContentErrors errors;
    EXPECT_EQ(atlas.LoadFolder(assets, "atlas", errors), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(),
              "assets/atlas/b.json: /sprites/rock: sprite 'rock' is defined twice; the first "
              "definition is kept");
}

// Nothing is loaded, so the lookup runs on an empty atlas. Two calls give null twice but one
// message, and that message names the sprite.
TEST(SpriteManifestTest, AnUnknownNameAtRunTimeIsLoggedOnceAndClearly) {
    Log log;
    TextureRegistry textures;
    SpriteAtlas atlas(textures, log);
    EXPECT_EQ(atlas.Find("car_sedan_red"), nullptr);
    EXPECT_EQ(atlas.Find("car_sedan_red"), nullptr);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains("Sprite 'car_sedan_red' is not in the atlas"));
}

}  // namespace
}  // namespace dw
