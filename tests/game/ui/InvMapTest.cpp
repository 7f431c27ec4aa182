/*
 * Checks the inventory map: how a cell grid and tree positions become texture pixels, how world
 * positions become offsets on the map, and how marks count down by the hour. The fixture sets the
 * shared map length before it builds a canvas, a page and the map on it, and puts the old length
 * back afterwards. Redrawing with a grid also changes the scale of the position conversion, so the
 * grid's length matters to both.
 */
#include "game/ui/InvMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../support/SceneFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/world/MapController.h"
#include "game/world/MapGrid.h"

namespace dw {
namespace {

class InvMapTest : public test::SceneFixture {
protected:
    static constexpr int kMapLength = 400;

    void SetUp() override {
        SceneFixture::SetUp();
        saved = MapController::statics.MapLength;
        MapController::statics.MapLength = kMapLength;
        engine.eventSystem().SetScreen({1280, 720});
        canvas = CreateCanvas(*scene, "Canvas");
        page = CreateWidget(canvas->gameObject(), "Page");
        page->SetFixedSize({0, 0}, {900, 560}, {120, 80});
        map = CreateInvMap(page->gameObject());
        engine.Frame(0.02f);
    }
    // The shared length goes back only after the scene fixture has torn down, so the map keeps the
    // length it was built with until then.
    void TearDown() override {
        SceneFixture::TearDown();
        MapController::statics.MapLength = saved;
    }
    static Vec2 Anchored(const ObjectRef<GameObject>& object) {
        return object->GetComponent<RectTransform>()->anchoredPosition;
    }
    // Follows the handle the image draws with into the render registry, so the test sees the
    // texture on screen and not merely the one the map holds; null when the handle has no entry.
    const Texture* ShownTexture() {
        const auto* entry = engine.render().textures().Get(map->InvMapMaterial->texture);
        return entry ? entry->writable.get() : nullptr;
    }

    int saved = 0;
    Canvas* canvas = nullptr;
    RectTransform* page = nullptr;
    InvMap* map = nullptr;
};

TEST_F(InvMapTest, PaintsOnePixelPerCellWithNorthAtTheTop) {
    MapGrid grid;
    grid.Reset(3);
    GameObject* road = Make("Road");
    GameObject* tree = Make("Tree");
    // The tag picks the tree colour; the road and the city block carry no such tag and both paint
    // as RoadPresentColor.
    tree->tag = "TreeBlock";
    GameObject* block = Make("CityBlock");
    GameObject* gone = Make("Gone");
    grid.Set({0, 0}, road);   // south-west corner
    grid.Set({2, 2}, tree);   // north-east corner
    grid.Set({1, 2}, block);  // north edge
    grid.Set({2, 0}, gone);
    scene->Destroy(gone);
    engine.Frame(0.02f);

    map->RedrawInvMap(grid);
    // A grid of another size than the page was made for gets a texture of its own size.
    const Texture* texture = ShownTexture();
    ASSERT_NE(texture, nullptr);
    // Comparing pointers proves that the image was switched to the map's new texture and not left
    // on an earlier one.
    ASSERT_EQ(texture, map->InvMapTexture.get());
    ASSERT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->filter, TextureFilter::Point);
    const Color32 expected[3][3] = {
        // Row 0 is the top of the picture: the north edge, cells (i, 2).
        {RoadAbsentColor, RoadPresentColor, TreeColor},
        {RoadAbsentColor, RoadAbsentColor, RoadAbsentColor},
        // The destroyed object's cell reads empty.
        {RoadPresentColor, RoadAbsentColor, RoadAbsentColor},
    };
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(texture->GetPixel(x, row), expected[row][x]) << x << ", " << row;
    // The same conversion now runs over the 3-cell map.
    EXPECT_NEAR(map->ConvertWorldPosToMapUnclamped({3, 0}).x, 355.0f, 1e-3f);
}

TEST_F(InvMapTest, TreesPaintTheForestOnlyOnEmptyCells) {
    MapGrid grid;
    grid.Reset(4);
    grid.Set({0, 0}, Make("Road"));
    Texture texture(4, 4, RoadAbsentColor);
    PaintInvMap(texture, grid);
    // World (x, y) lies in cell ((x + 4) div 2, (y + 4) div 2); (0, 0) marks a failed attempt.
    const std::vector<Vec2i> trees{{-4, -4}, {2, 2}, {0, 0}};
    // Cell (0, 0) lands on pixel row 4 - 1 - 0 = 3 because rows run from the north. The tree at
    // (2, 2) gives (2 + 4) div 2 = 3, so row 0; the failed attempt would have hit cell (2, 2),
    // which is row 1.
    PaintTreesOnInvMap(texture, grid, trees);
    EXPECT_EQ(texture.GetPixel(0, 3), RoadPresentColor);  // the road keeps its cell
    EXPECT_EQ(texture.GetPixel(3, 0), TreeColor);         // cell (3, 3), the north-east
    EXPECT_EQ(texture.GetPixel(2, 1), RoadAbsentColor);   // cell (2, 2): no tree there
}

TEST_F(InvMapTest, PlayerDotStopsAtTheEdgeWhileAMarkThereIsDrawnOutside) {
    // With 355 map units for a length of 400, 1000 * 355 / 400 = 887.5 and -2000 * 355 / 400 =
    // -1775. The dot is held at 355 on both axes while the mark keeps the full offset.
    const Vec2 farAway{1000.0f, -2000.0f};
    map->UpdatePlayerPoint(farAway);
    map->DrawCross(farAway, 1.0f, Color::White(), 5);
    // Map-local +y is north; on screen (y down) it is the negative offset.
    EXPECT_EQ(map->PlayerPoint->anchoredPosition, (Vec2{355.0f, 355.0f}));
    ASSERT_EQ(map->AllMapSigns.size(), 1u);
    EXPECT_EQ(Anchored(map->AllMapSigns[0].SignObj), (Vec2{887.5f, 1775.0f}));
    EXPECT_EQ(map->ConvertWorldPosToMapUnclamped(farAway), (Vec2{887.5f, -1775.0f}));
}

struct ScreenCase {
    Vec2 screen;
    Vec2 pageSize;
};

TEST_F(InvMapTest, PlayerDotSitsOnThePixelOfThePlayersCellAtAnyScreenAndPageSize) {
    MapGrid grid;
    grid.Reset(kMapLength);
    map->RedrawInvMap(grid);
    // Fractions clear of the cell edges: (trunc(x) + L) div 2 = 261, 75.
    const Vec2 player{123.4f, -249.3f};
    // Rows count from the north, so cell row 75 is picture row 399 - 75 = 324.
    const int column = 261, row = kMapLength - 1 - 75;
    for (const ScreenCase& c :
         {ScreenCase{{1280, 720}, {900, 560}}, ScreenCase{{2400, 1080}, {600, 700}},
          ScreenCase{{2400, 1080}, {1280, 720}}}) {
        engine.eventSystem().SetScreen(c.screen);
        page->sizeDelta = c.pageSize;
        // Placed before the frame that follows the new page size, so the dot has to keep its cell
        // through the map's resizing without being moved again.
        map->UpdatePlayerPoint(player);
        engine.Frame(0.02f);

        const Rect shown = map->InvMapMaterial->rectTransform()->screenRect();
        EXPECT_NEAR(shown.w, shown.h, 0.5f) << "the map stays square";
        const Rect bounds = page->screenRect();
        EXPECT_GE(shown.x, bounds.x);
        EXPECT_GE(shown.y, bounds.y);
        EXPECT_LE(shown.xMax(), bounds.xMax());
        EXPECT_LE(shown.yMax(), bounds.yMax());

        const Vec2 dot = map->PlayerPoint->screenRect().Center();
        const float pixelW = shown.w / kMapLength, pixelH = shown.h / kMapLength;
        const Rect pixel{shown.x + column * pixelW, shown.y + row * pixelH, pixelW, pixelH};
        EXPECT_TRUE(pixel.Contains(dot))
            << "screen " << c.screen.x << "x" << c.screen.y << ": dot at " << dot.x << ", " << dot.y
            << ", pixel from " << pixel.x << ", " << pixel.y;
    }
}

// Two neighbouring marks run out on the same update; removing the first must not make the pass
// skip the second. The third, made with 3 hours, has 1 left by then.
TEST_F(InvMapTest, MarksThatExpireInTheSameHourAllGoInThatHour) {
    map->DrawCircle({0, 0}, 1.0f, Color(1, 0, 0, 1), 2);
    map->DrawWarn({10, 0}, 2.0f, Color::White(), 2);
    map->DrawQuestion({20, 0}, 1.0f, Color::White(), 3);
    const ObjectRef<GameObject> first = map->AllMapSigns[0].SignObj;
    const ObjectRef<GameObject> second = map->AllMapSigns[1].SignObj;
    EXPECT_EQ(second->transform.localScale, (Vec2{2.0f, 2.0f}));

    map->UpdateMapSigns();
    EXPECT_EQ(map->AllMapSigns.size(), 3u);
    map->UpdateMapSigns();
    ASSERT_EQ(map->AllMapSigns.size(), 1u);
    EXPECT_EQ(map->AllMapSigns[0].HoursToDelete, 1);
    engine.Frame(0.02f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    map->UpdateMapSigns();
    EXPECT_TRUE(map->AllMapSigns.empty());
}

// From 0 the count behaves like a byte that is lowered before it is tested: it wraps to 255, is
// down to 1 after 255 updates, and runs out on the 256th.
TEST_F(InvMapTest, AMarkMadeWithNoHoursLeftStays256Hours) {
    map->DrawCircle({0, 0}, 1.0f, Color::White(), 0);
    for (int hour = 1; hour < 256; ++hour)
        map->UpdateMapSigns();
    ASSERT_EQ(map->AllMapSigns.size(), 1u);
    EXPECT_EQ(map->AllMapSigns[0].HoursToDelete, 1);
    map->UpdateMapSigns();
    EXPECT_TRUE(map->AllMapSigns.empty());
}

}  // namespace
}  // namespace dw
