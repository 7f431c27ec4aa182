/*
 * Covers loading sprite atlases from a real folder: page manifests are written to a temporary
 * directory, read through the atlas, and then looked up by name. Load passes the errors on to the
 * log, so the tests check both the sprites that arrived and the messages about those that did not.
 * Most of them follow the same path of writing a manifest, loading it and finding a sprite. The
 * others add sprites by hand to check resizing and that pointers stay valid.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/content/ContentSource.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "platform/storage/FolderContentSource.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

using test::TempFolder;

// The walk frames are 32x64 px at 32 pixels per unit, so 1x2 units each, and are numbered from 0
// without a gap. The panel uses another scale and an uneven border, so a mixed-up border index or
// a shared scale would show.
const char* kCharacters = R"({
  "image": "characters.png", "width": 256, "height": 128,
  "sprites": {
    "zombie_walk_0": {"x": 0,  "y": 0, "w": 32, "h": 64, "pivot": [0.5, 0.25], "ppu": 32},
    "zombie_walk_1": {"x": 32, "y": 0, "w": 32, "h": 64, "pivot": [0.5, 0.25], "ppu": 32},
    "zombie_walk_2": {"x": 64, "y": 0, "w": 32, "h": 64, "pivot": [0.5, 0.25], "ppu": 32},
    "ui_panel":      {"x": 128, "y": 64, "w": 48, "h": 48, "pivot": [0.5, 0.5], "ppu": 100, "border": [8, 6, 8, 10]}
  }})";

// Each test gets an empty folder, log and atlas of its own; only the page images are in place
// beforehand.
class SpriteAtlasTest : public ::testing::Test {
protected:
    // A page whose image is missing is refused, so the images exist before any manifest is
    // written. Their content is no real picture, which loading does not mind.
    SpriteAtlasTest() {
        // The page images the manifests below name (their pixels are the backend's).
        for (const char* image : {"characters.png", "a.png", "b.png", "c.png", "p.png"})
            folder.Write(image, "png");
    }

    /// Loads the pages of `root` (the temporary folder by default); the errors
    /// are logged as the game logs them.
    int Load(const std::string& root = "") {
        FolderContentSource assets(root.empty() ? folder.path() : root);
        // Errors are dropped before each load, but the log keeps growing. A test that loads twice
        // has to look for text that only its latest load can produce.
        errors.clear();
        const int added = atlas.LoadFolder(assets, "", errors);
        LogContentErrors(errors, log);
        return added;
    }

    Log log;
    TextureRegistry textures;
    // Built from the two members above, so it has to be declared after them: members are
    // initialised in declaration order.
    SpriteAtlas atlas{textures, log};
    TempFolder folder;
    ContentErrors errors;
};

// Texture coordinates are pixels over page size: x 32 to 64 of 256 gives u 0.125 to 0.25, and 64
// rows of 128 give v 0 to 0.5. World size is pixels over pixels per unit: 32/32 by 64/32.
TEST_F(SpriteAtlasTest, LoadsFramesWithUvPivotAndWorldSize) {
    folder.Write("characters.json", kCharacters);
    ASSERT_EQ(Load(), 4);

    const Sprite* s = atlas.Find("zombie_walk_1");
    ASSERT_NE(s, nullptr);
    const TextureRegistry::Entry* page = textures.Get(s->texture);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->imagePath, folder.path() + "/characters.png");
    EXPECT_EQ(page->width, 256);
    EXPECT_EQ(page->height, 128);
    EXPECT_EQ(s->x, 32);
    EXPECT_EQ(s->w, 32);
    EXPECT_FLOAT_EQ(s->u0, 32.0f / 256);
    EXPECT_FLOAT_EQ(s->u1, 64.0f / 256);
    EXPECT_FLOAT_EQ(s->v0, 0.0f);
    EXPECT_FLOAT_EQ(s->v1, 64.0f / 128);
    EXPECT_EQ(s->pivot, Vec2(0.5f, 0.25f));
    EXPECT_EQ(s->size, Vec2(1.0f, 2.0f));

    const Sprite* panel = atlas.Find("ui_panel");
    ASSERT_NE(panel, nullptr);
    // 48 px at 100 pixels per unit; the page's other sprites use 32.
    EXPECT_FLOAT_EQ(panel->size.x, 0.48f);
    EXPECT_FLOAT_EQ(panel->border[1], 6.0f);
    EXPECT_FLOAT_EQ(panel->border[3], 10.0f);
    EXPECT_EQ(panel->texture, s->texture);  // one page, one texture
    EXPECT_TRUE(log.Messages().empty());
}

// World size is divided by the metres per unit: the 1x2 frame becomes 0.5x1 at 2. The setting also
// applies to sprites added later, where 64 px at the default 32 pixels per unit gives 2, halved to
// 1. Zero would mean a division by zero, so it is refused and the 2 stays.
TEST_F(SpriteAtlasTest, MetresPerUnitResizesLoadedAndLaterSprites) {
    folder.Write("characters.json", kCharacters);
    Load();
    const Sprite* s = atlas.Find("zombie_walk_0");
    atlas.SetMetresPerUnit(2.0f);
    EXPECT_EQ(s->size, Vec2(0.5f, 1.0f));  // the same pointer, resized in place
    Sprite extra;
    extra.name = "extra";
    extra.w = extra.h = 64;
    EXPECT_EQ(atlas.Add(extra, 64, 64)->size, Vec2(1.0f, 1.0f));
    atlas.SetMetresPerUnit(0.0f);
    EXPECT_FLOAT_EQ(atlas.metresPerUnit(), 2.0f);
    EXPECT_TRUE(log.Contains("must be positive"));
}

// Frames are looked up as the name plus _0, _1 and so on until one is absent; here zombie_walk_3
// ends the run at three. A name without a frame 0 gives an empty list, not null entries.
TEST_F(SpriteAtlasTest, FramesStopAtTheFirstGap) {
    folder.Write("characters.json", kCharacters);
    Load();
    std::vector<const Sprite*> frames = atlas.Frames("zombie_walk");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2]->name, "zombie_walk_2");
    EXPECT_TRUE(atlas.Frames("player_walk").empty());
}

// Three lookups make two messages: repeats of a name still return null but stay quiet, so a lookup
// made each frame cannot flood the log.
TEST_F(SpriteAtlasTest, UnknownNameIsNullAndLoggedOncePerName) {
    folder.Write("characters.json", kCharacters);
    Load();
    EXPECT_EQ(atlas.Find("car_sedan_red"), nullptr);
    EXPECT_EQ(atlas.Find("car_sedan_red"), nullptr);
    EXPECT_EQ(atlas.Find("tree_oak_0"), nullptr);
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_TRUE(log.Contains("car_sedan_red"));
    EXPECT_TRUE(log.Contains("tree_oak_0"));
}

// One bad file or entry must not take the others with it. The outside frame ends at 60 + 16 = 76
// on a 64 px page and is dropped, as is the fractional x. A misspelt key is reported and its
// sprite stays.
TEST_F(SpriteAtlasTest, BadPagesAndEntriesAreLoggedAndSkipped) {
    folder.Write("a_broken.json", "{ not json");
    folder.Write("b_nosize.json", R"({"image": "b.png", "sprites": {}})");
    folder.Write("c_page.json", R"({"image": "c.png", "width": 64, "height": 64, "sprites": {
        "fine":     {"x": 0, "y": 0, "w": 16, "h": 16},
        "outside":  {"x": 60, "y": 0, "w": 16, "h": 16},
        "typo":     {"x": 16, "y": 0, "w": 16, "h": 16, "pivto": [0, 0]},
        "fraction": {"x": 0.5, "y": 0, "w": 16, "h": 16}}})");
    EXPECT_EQ(Load(), 2);  // "fine", and "typo" with its key reported
    // Find would log a missing name itself, and that message could satisfy the 'outside' and
    // 'fraction' checks below. TryFind keeps those checks about the load.
    EXPECT_NE(atlas.TryFind("fine"), nullptr);
    EXPECT_NE(atlas.TryFind("typo"), nullptr);
    EXPECT_EQ(atlas.TryFind("outside"), nullptr);
    EXPECT_EQ(atlas.TryFind("fraction"), nullptr);
    for (const char* fragment :
         {"a_broken.json", "b_nosize.json", "'outside'", "unknown key 'pivto'", "'fraction'"})
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
}

// 1e300 is a valid JSON number and fits a double, but a float ends near 3.4e38. Each sprite is
// named after the key it breaks; the key is reported and the sprite itself is still added.
TEST_F(SpriteAtlasTest, NumbersBeyondAFloatAreReportedAndKeepTheirDefaults) {
    folder.Write("p.json", R"({"image": "p.png", "width": 64, "height": 64, "sprites": {
        "ppu":    {"x": 0, "y": 0, "w": 16, "h": 16, "ppu": 1e300},
        "pivot":  {"x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 1e300]},
        "border": {"x": 0, "y": 0, "w": 16, "h": 16, "border": [1, 1, 1, -1e300]}}})");
    Load();
    for (const char* fragment : {"\"ppu\" must be", "\"pivot\" must be", "\"border\" must be"})
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
    // A default-made sprite supplies the expected values, so the test keeps holding when the
    // defaults change.
    const Sprite fresh;
    ASSERT_NE(atlas.TryFind("ppu"), nullptr);
    EXPECT_EQ(atlas.TryFind("ppu")->pixelsPerUnit, fresh.pixelsPerUnit);
    EXPECT_EQ(atlas.TryFind("pivot")->pivot, fresh.pivot);
    EXPECT_EQ(atlas.TryFind("border")->border[3], fresh.border[3]);
}

// Both a path climbing out of the folder and an absolute one refuse the page with all its sprites.
TEST_F(SpriteAtlasTest, AnImageOutsideTheAtlasFolderRefusesThePage) {
    for (const char* image : {"../elsewhere.png", "/tmp/elsewhere.png"}) {
        std::string page = kCharacters;
        // 14 is the length of "characters.png"; the two have to change together.
        page.replace(page.find("characters.png"), 14, image);
        folder.Write("characters.json", page);
        // Counted before the load to show that a refused page leaves no texture registered.
        const int texturesBefore = textures.Count();
        EXPECT_EQ(Load(), 0) << image;
        EXPECT_EQ(textures.Count(), texturesBefore) << image;
        EXPECT_TRUE(log.Contains(image)) << image;
    }
}

// The x values tell the pages apart: 0 comes from a.json and 8 from b.json. The second rock
// neither replaces the first nor counts as added.
TEST_F(SpriteAtlasTest, DuplicateAcrossPagesKeepsTheFirst) {
    folder.Write(
        "a.json",
        R"({"image": "a.png", "width": 32, "height": 32, "sprites": {"rock": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    folder.Write(
        "b.json",
        R"({"image": "b.png", "width": 32, "height": 32, "sprites": {"rock": {"x": 8, "y": 8, "w": 8, "h": 8}}})");
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(atlas.Find("rock")->x, 0);
    EXPECT_TRUE(log.Contains("'rock' is defined twice"));
}

// Callers keep plain Sprite pointers, so the atlas may not move its sprites when it grows. Both
// the address and the content read through the old pointer are checked after 2000 additions.
TEST_F(SpriteAtlasTest, PointersSurviveLaterLoads) {
    folder.Write("characters.json", kCharacters);
    Load();
    const Sprite* first = atlas.Find("zombie_walk_0");
    // Enough new sprites to make any hashed or contiguous store grow.
    for (int i = 0; i < 2000; ++i) {
        Sprite s;
        s.name = "generated_" + std::to_string(i);
        s.w = s.h = 1;
        atlas.Add(s, 1, 1);
    }
    EXPECT_EQ(atlas.Find("zombie_walk_0"), first);
    EXPECT_EQ(first->name, "zombie_walk_0");
}

// A folder that does not exist is an error with a message and a count of 0, not an empty atlas
// without a word.
TEST_F(SpriteAtlasTest, MissingFolderIsLogged) {
    EXPECT_EQ(Load(folder.path() + "/nowhere"), 0);
    EXPECT_TRUE(log.Contains("cannot be read"));
}

}  // namespace
}  // namespace dw
