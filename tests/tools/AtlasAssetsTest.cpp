// Checks the atlas pages the art generator wrote into the build's assets
// folder: the format the renderer reads, the names the game looks up, and
// pixel properties (seamless tiles, extruded padding) that are easy to break.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
// The path is fixed when the test is compiled, so the art generator must have written its pages
// there before these tests run.
const fs::path kAtlasDir = fs::path(DUSTWARD_BUILD_DIR) / "assets" / "atlas";

// Steps down by pitch because SDL may pad a row beyond its pixels. The factor 4 holds only for
// four-byte pixels, which is why pages are converted before they get here. Nothing checks x and y,
// so callers must keep them inside the surface.
const Uint8* PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

// One sprite's rectangle in page pixels, with the file stem of its page. The pivot is a fraction
// of the frame, 0 to 1 on both axes, and border records only that the entry has one, not its
// widths.
struct Frame {
    std::string page;
    int x, y, w, h;
    double px, py;
    int ppu;
    bool border;
};

// SetUp reads the JSON indexes into the maps, while images are decoded only when a test asks Page
// for one. gtest builds a new fixture for each test, so the indexes are read again each time and
// no cached image outlives its test.
class AtlasAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The iterator throws if the folder is missing, which fails the test. An existing folder
        // without indexes leaves the maps empty instead, so tests that loop over them need a check
        // of their own that something was there.
        for (const auto& e : fs::directory_iterator(kAtlasDir)) {
            // The same folder holds the .png and .bmp images and SPRITES.md, which must not reach
            // the JSON parser.
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            nlohmann::json doc = nlohmann::json::parse(in);
            pages_[e.path().stem().string()] = doc;
            // at() throws on a missing key, so an entry without a size, pivot or ppu fails the
            // test instead of passing as zero.
            for (const auto& [name, s] : doc.at("sprites").items()) {
                names_.insert(name);
                // A name found on a second page replaces the first frame here, so frames_ holds
                // one entry for each name.
                frames_[name] = {e.path().stem().string(),
                                 s.at("x"),
                                 s.at("y"),
                                 s.at("w"),
                                 s.at("h"),
                                 s.at("pivot")[0],
                                 s.at("pivot")[1],
                                 s.at("ppu"),
                                 s.contains("border")};
                // Counts entries, not names: a sprite listed on two pages adds 2 here but 1 to
                // names_, and the uniqueness test looks for that difference.
                ++nameCount_;
            }
        }
    }
    // Loads a page on first use and keeps it until the fixture goes. The fixture owns the surface,
    // so callers must not free it. A failed load is cached as null too, so each caller has to
    // check the result, and asking again doesn't retry the file.
    SDL_Surface* Page(const std::string& page) {
        auto it = images_.find(page);
        if (it != images_.end()) return it->second.get();
        SDL_Surface* raw = IMG_Load((kAtlasDir / (page + ".png")).string().c_str());
        // One fixed format lets the tests compare pixels byte by byte whatever the file stored. On
        // a little-endian machine ABGR8888 puts the bytes in the order R, G, B, A.
        SDL_Surface* rgba =
            raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        // The conversion returns a new surface and leaves its source alone, so the loaded one has
        // to be freed here even when the conversion fails.
        if (raw) SDL_FreeSurface(raw);
        images_[page].reset(rgba);
        return rgba;
    }

    std::map<std::string, nlohmann::json> pages_;
    // Keyed by sprite name over all pages. The map is sorted, so a test that samples every few
    // entries picks the same sprites on each run with the same assets.
    std::map<std::string, Frame> frames_;
    std::set<std::string> names_;
    int nameCount_ = 0;
    // unique_ptr doesn't call its deleter for null, so cached failed loads need no special case.
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::map<std::string, std::unique_ptr<SDL_Surface, SurfaceFree>> images_;
};

// The game reads the uncompressed copy when it is there: it must hold the
// PNG's pixels exactly, alpha included.
TEST_F(AtlasAssets, EveryPageHasAnUncompressedCopyWithTheSamePixels) {
    // With no pages the loop below would check nothing and the test would pass.
    ASSERT_FALSE(pages_.empty());
    for (const auto& [page, doc] : pages_) {
        SCOPED_TRACE(page);
        SDL_Surface* png = Page(page);
        ASSERT_NE(png, nullptr);
        SDL_Surface* raw = SDL_LoadBMP((kAtlasDir / (page + ".bmp")).string().c_str());
        ASSERT_NE(raw, nullptr) << SDL_GetError();
        // A BMP can load with another channel order or depth than the PNG, so it goes through the
        // same conversion before its bytes are compared.
        std::unique_ptr<SDL_Surface, SurfaceFree> bmp(
            SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0));
        SDL_FreeSurface(raw);
        // The sizes must be settled before the row loop, which walks both images with the PNG's
        // width and height and would read past the end of a smaller BMP.
        ASSERT_EQ(bmp->w, png->w);
        ASSERT_EQ(bmp->h, png->h);
        int differingRows = 0;
        // Compares width * 4 bytes of a row and not the pitch, since bytes after the last pixel
        // carry no image data. Counting the rows gives one failure per page that also shows how
        // much differs.
        for (int y = 0; y < png->h; ++y)
            if (std::memcmp(PixelAt(png, 0, y), PixelAt(bmp.get(), 0, y), png->w * 4) != 0)
                ++differingRows;
        EXPECT_EQ(differingRows, 0);
    }
}

TEST_F(AtlasAssets, PagesMatchTheirImagesAndStayWithinTheSizeLimit) {
    ASSERT_FALSE(pages_.empty()) << "no atlas pages in " << kAtlasDir;
    for (const auto& [page, doc] : pages_) {
        // Page loads the image by the stem of the index file, so the index must name that same
        // file; otherwise the size checks would describe a different image from the one a reader
        // of the index opens.
        EXPECT_EQ(doc.at("image"), page + ".png");
        SDL_Surface* img = Page(page);
        ASSERT_NE(img, nullptr) << page;
        EXPECT_EQ(img->w, doc.at("width").get<int>()) << page;
        EXPECT_EQ(img->h, doc.at("height").get<int>()) << page;
        // The lines above tie the index to the real image size, so this limit holds for both.
        EXPECT_LE(img->w, 2048) << page;
        EXPECT_LE(img->h, 2048) << page;
    }
}

TEST_F(AtlasAssets, NamesAreUniqueAcrossPages) {
    EXPECT_EQ(static_cast<int>(names_.size()), nameCount_);
}

// Each frame keeps 2 pixels of padding on every side, inside the page. On a page 256 wide, a frame
// 32 wide may have x from 2 to 222, as 222 + 32 + 2 is 256.
TEST_F(AtlasAssets, FramesLieInsideTheirPageWithoutOverlapping) {
    // Frames on different pages may share coordinates, so overlap is tested only within a page.
    std::map<std::string, std::vector<std::pair<std::string, Frame>>> byPage;
    for (const auto& [name, f] : frames_) {
        const auto& doc = pages_.at(f.page);
        EXPECT_GE(f.x, 2) << name;
        EXPECT_GE(f.y, 2) << name;
        EXPECT_LE(f.x + f.w + 2, doc.at("width").get<int>()) << name;
        EXPECT_LE(f.y + f.h + 2, doc.at("height").get<int>()) << name;
        EXPECT_GE(f.px, 0.0) << name;
        EXPECT_LE(f.px, 1.0) << name;
        EXPECT_GE(f.py, 0.0) << name;
        EXPECT_LE(f.py, 1.0) << name;
        EXPECT_GT(f.ppu, 0) << name;
        byPage[f.page].emplace_back(name, f);
    }
    // Starting j after i visits each pair once and never compares a frame with itself. The work
    // grows with the square of the frames on a page.
    for (const auto& [page, list] : byPage)
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                // Two rectangles are apart when one ends at or before the start of the other on
                // either axis. If a has x = 2 and w = 16, its padding ends at 20, so b passes from
                // x = 22, where its own padding starts at 20.
                const Frame &a = list[i].second, &b = list[j].second;
                // Padding belongs to each frame, so padded rectangles must not meet.
                bool apart = a.x + a.w + 2 <= b.x - 2 || b.x + b.w + 2 <= a.x - 2 ||
                             a.y + a.h + 2 <= b.y - 2 || b.y + b.h + 2 <= a.y - 2;
                EXPECT_TRUE(apart) << list[i].first << " overlaps " << list[j].first;
            }
}

TEST_F(AtlasAssets, PaddingRepeatsTheFrameEdges) {
    // Counts the skipped frames as well. It is raised before the remainder is taken, so the 7th,
    // 14th and 21st names are compared, and so on.
    int checked = 0;
    for (const auto& [name, f] : frames_) {
        if (++checked % 7) continue;  // a spread sample keeps the test quick
        SDL_Surface* img = Page(f.page);
        ASSERT_NE(img, nullptr);
        // The max keeps the step at 1 for frames under 5 pixels high, where f.h / 5 is 0 and the
        // loop would never end. A frame 32 high steps by 6 and checks rows 0, 6, 12, 18, 24 and
        // 30.
        for (int y = f.y; y < f.y + f.h; y += std::max(1, f.h / 5)) {
            // Compares the padding pixel next to the edge, alpha included. With linear filtering,
            // a sample at the frame's border blends in that neighbour, so another colour there
            // would show as a fringe.
            EXPECT_EQ(0, std::memcmp(PixelAt(img, f.x - 1, y), PixelAt(img, f.x, y), 4))
                << name << " left edge";
            EXPECT_EQ(0, std::memcmp(PixelAt(img, f.x + f.w, y), PixelAt(img, f.x + f.w - 1, y), 4))
                << name << " right edge";
        }
    }
}

TEST_F(AtlasAssets, TheGameFindsTheSpritesItNames) {
    // A name may be on whichever page the generator chose, since names_ merges them all.
    const char* required[] = {"player_walk_0",
                              "player_melee_walk_0",
                              "player_gun_walk_0",
                              "player_dead",
                              "zombie_walker_walk_0",
                              "zombie_runner_walk_0",
                              "zombie_fat_walk_0",
                              "zombie_bomber_walk_0",
                              "zombie_soldier_walk_0",
                              "zombie_walker_dead",
                              "zombie_walker_attack_0",
                              "blood_0",
                              "bullet_shell",
                              "muzzle_flash_0",
                              "grass_0",
                              "grass_0_sand",
                              "grass_0_snow",
                              "dirt_0",
                              "sand_0",
                              "snow_0",
                              "asphalt_0",
                              "road_straight",
                              "road_cross",
                              "road_turn",
                              "road_end",
                              "road_crossing",
                              "road_edge",
                              "curb",
                              "floor_tile_0",
                              "wood_floor_0",
                              "carpet_red",
                              "concrete_0",
                              "pavement_0",
                              "wall_brick_h",
                              "wall_plaster_v",
                              "wall_wood_corner",
                              "wall_concrete_h",
                              "door_wood_closed",
                              "door_wood_open",
                              "door_wood_locked",
                              "window_intact",
                              "window_broken",
                              "roof_tiled_red_ridge_mid",
                              "roof_flat_grey_c",
                              "roof_metal_rust_c",
                              "fence_wood_h",
                              "fence_chain_corner",
                              "fence_metal_v",
                              "gate_wood_open",
                              "tree_oak_0",
                              "tree_pine_0",
                              "tree_birch_0",
                              "tree_dead_0",
                              "tree_pine_0_snow",
                              "bush_0",
                              "rock_0",
                              "grass_tuft_0",
                              "flowers_0",
                              "stump",
                              "log",
                              "car_sedan_red",
                              "car_pickup_blue",
                              "car_hatchback_yellow",
                              "car_van_white",
                              "car_sedan_wreck",
                              "crate",
                              "crate_open",
                              "box_cardboard",
                              "cabinet",
                              "wardrobe",
                              "fridge",
                              "shelf",
                              "table",
                              "chair",
                              "bed_single",
                              "sofa",
                              "counter_kitchen",
                              "stove",
                              "toilet",
                              "bathtub",
                              "desk",
                              "locker",
                              "barrel",
                              "bin",
                              "dumpster",
                              "bench",
                              "street_lamp",
                              "road_sign_stop",
                              "gas_pump",
                              "sandbags",
                              "tent",
                              "ui_panel",
                              "ui_button_normal",
                              "ui_button_hover",
                              "ui_button_pressed",
                              "ui_button_disabled",
                              "ui_slot_empty",
                              "ui_slot_highlight",
                              "ui_slot_error",
                              "ui_bar_bg",
                              "ui_bar_fill_health",
                              "ui_bar_fill_hunger",
                              "ui_bar_fill_thirst",
                              "ui_bar_fill_tiredness",
                              "ui_bar_fill_endurance",
                              "ui_joystick_base",
                              "ui_joystick_knob",
                              "ui_icon_inventory",
                              "ui_icon_map",
                              "ui_icon_health",
                              "ui_icon_skills",
                              "ui_icon_crafting",
                              "ui_icon_door",
                              "ui_icon_grab",
                              "ui_icon_car",
                              "ui_icon_settings",
                              "ui_icon_menu",
                              "ui_icon_close",
                              "ui_icon_arrow_up",
                              "ui_weather_cloudy",
                              "ui_weather_very_cloudy",
                              "ui_weather_rain_light",
                              "ui_weather_rain_normal",
                              "ui_weather_rain_heavy",
                              "ui_weather_snowfall",
                              "ui_weather_dust_storm",
                              "ui_weather_snow_storm",
                              "ui_weather_day",
                              "ui_weather_night",
                              "ui_weather_wind_arrow",
                              "ui_weather_wind_shelter",
                              "cover_loading",
                              "logo_title"};
    for (const char* name : required)
        EXPECT_TRUE(names_.count(name)) << name;
    // count comes first because at() throws for a missing name; this way a missing sprite is
    // reported like one without a border.
    for (const char* sliced :
         {"ui_panel", "ui_button_normal", "ui_slot_empty", "ui_bar_bg", "ui_bar_fill_health"})
        EXPECT_TRUE(frames_.count(sliced) && frames_.at(sliced).border)
            << sliced << " needs a 9-slice border";
    // Stops here if the cover is missing, so that at() below can't throw.
    ASSERT_TRUE(frames_.count("cover_loading"));
    EXPECT_EQ(frames_.at("cover_loading").w, 1280);
    EXPECT_EQ(frames_.at("cover_loading").h, 720);
}

// Takes each walk or attack name ending in _0 as the reference for frames 1 to 3: player_walk_1
// must match player_walk_0. A different size or pivot would make the sprite shift as the animation
// advances.
TEST_F(AtlasAssets, AnimationFramesShareSizeAndPivot) {
    for (const auto& [name, f] : frames_) {
        // Only animations share a frame layout; numbered variants (blood_0..) differ on purpose.
        auto pos = name.rfind("_0");
        // The last _0 must end the name. In tree_pine_0_snow it is at 9, and 9 + 2 is not the
        // length 16, so that name is skipped.
        if (pos == std::string::npos || pos + 2 != name.size()) continue;
        // 7 is the length of "_walk_0". The size test comes first because size() - 7 is unsigned
        // and would wrap to a huge position for a shorter name.
        bool walk = name.size() > 7 && name.compare(name.size() - 7, 7, "_walk_0") == 0;
        if (!walk && name.find("_attack_0") == std::string::npos) continue;
        std::string base = name.substr(0, pos);
        for (int i = 1; i < 4; ++i) {
            auto it = frames_.find(base + "_" + std::to_string(i));
            if (it == frames_.end()) {
                // A walk needs all four frames, so a gap is a failure. Attack animations may have
                // fewer, and their missing numbers are passed over.
                if (walk) ADD_FAILURE() << base << " lacks frame " << i;
                continue;
            }
            EXPECT_EQ(it->second.w, f.w) << it->first;
            EXPECT_EQ(it->second.h, f.h) << it->first;
            EXPECT_DOUBLE_EQ(it->second.px, f.px) << it->first;
            EXPECT_DOUBLE_EQ(it->second.py, f.py) << it->first;
        }
    }
}

TEST_F(AtlasAssets, ScenarioReskinsMatchTheirBaseSprite) {
    int pairs = 0;
    for (const auto& [name, f] : frames_) {
        // The length test below keeps the unsigned subtraction from wrapping and also drops a name
        // that is nothing but the suffix.
        for (const char* suffix : {"_sand", "_snow"}) {
            std::string s = suffix;
            if (name.size() <= s.size() || name.compare(name.size() - s.size(), s.size(), s) != 0)
                continue;
            // Cutting the suffix gives the base name: grass_0_sand is compared with grass_0. The
            // assert has to stop the test when there is none, because the next lines read through
            // the iterator.
            auto base = frames_.find(name.substr(0, name.size() - s.size()));
            ASSERT_NE(base, frames_.end()) << name << " has no base sprite";
            EXPECT_EQ(base->second.w, f.w) << name;
            EXPECT_EQ(base->second.h, f.h) << name;
            ++pairs;
        }
    }
    // Fails when no name carries a suffix, as the loop would then have compared nothing.
    EXPECT_GT(pairs, 0);
}

// Mean colour difference across the wrap (last column to first) against the
// mean difference between neighbouring columns inside the tile.
double SeamRatio(SDL_Surface* img, const Frame& f, bool horizontal) {
    // Sums the absolute R, G and B differences between lines a and b of the frame, which are
    // columns when horizontal is true and rows otherwise. Alpha is left out. The sum isn't divided
    // by the line's length, since both sides of the ratio cover the same number of pixels.
    auto diff = [&](int a, int b) {
        double sum = 0;
        for (int k = 0; k < (horizontal ? f.h : f.w); ++k) {
            const Uint8* p =
                horizontal ? PixelAt(img, f.x + a, f.y + k) : PixelAt(img, f.x + k, f.y + a);
            const Uint8* q =
                horizontal ? PixelAt(img, f.x + b, f.y + k) : PixelAt(img, f.x + k, f.y + b);
            for (int c = 0; c < 3; ++c)
                sum += std::abs(p[c] - q[c]);
        }
        return sum;
    };
    // The loop covers the pairs (1, 2) to (n - 2, n - 1), so the divisor is n - 2: 62 pairs for a
    // tile of 64. The frame must be more than 2 pixels long in this direction.
    int n = horizontal ? f.w : f.h;
    double inner = 0;
    for (int i = 1; i < n - 1; ++i)
        inner += diff(i, i + 1);
    inner /= (n - 2);
    // The floor of 1.0 avoids dividing by zero on a flat tile. If neighbours differ by 400 on
    // average and the wrap by 600, the result is 1.5; a value near 1 means the wrap looks like any
    // other step.
    return diff(n - 1, 0) / std::max(inner, 1.0);
}

TEST_F(AtlasAssets, GroundTilesAreSeamless) {
    int tiles = 0;
    for (const auto& [name, f] : frames_) {
        // Noise-textured tiles; patterned floors repeat exactly by construction and have
        // joints on their edges on purpose.
        bool tile = false;
        // rfind with start 0 can match only at the beginning, so this is a starts-with test, and
        // one prefix takes in variants such as grass_0 and grass_0_snow.
        for (const char* prefix : {"grass", "dirt", "sand", "snow", "asphalt", "gravel",
                                   "road_straight", "road_plain", "road_edge", "road_crossing"})
            tile = tile || name.rfind(prefix, 0) == 0;
        if (!tile) continue;
        SDL_Surface* img = Page(f.page);
        ASSERT_NE(img, nullptr);
        // Straight roads wrap only along their length.
        bool road = name.rfind("road_", 0) == 0;
        if (!road) {
            // Noise makes some steps larger than the average even without a seam, so the wrap may
            // reach just under 2.5 times the mean.
            EXPECT_LT(SeamRatio(img, f, true), 2.5) << name << " shows a seam left-right";
        }
        EXPECT_LT(SeamRatio(img, f, false), 2.5) << name << " shows a seam top-bottom";
        ++tiles;
    }
    // Guards against a change of names that would leave the seam checks with few or no tiles.
    EXPECT_GT(tiles, 20);
}

TEST_F(AtlasAssets, CommittedIndexIsCurrent) {
    // A file that can't be opened reads as an empty string. The assert below catches that for the
    // built index, and a missing committed one shows up as a mismatch.
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    std::string built = read(kAtlasDir / "SPRITES.md");
    ASSERT_FALSE(built.empty());
    // Comparing inside EXPECT_TRUE keeps both whole files out of the failure message.
    EXPECT_TRUE(built == read(fs::path(DUSTWARD_SOURCE_DIR) / "tools" / "artgen" / "SPRITES.md"))
        << "tools/artgen/SPRITES.md is stale: run build/dustward_artgen --index "
           "tools/artgen/SPRITES.md";
}

}  // namespace
