/*
 * Draws text items onto a 128 by 64 offscreen target and judges the result by the pixels read
 * back, while measuring and line layout are checked directly on the fonts object. The fixture's
 * Draw replaces the UI part of a shared draw list with one text item and renders it; the ink
 * helpers then reduce the target's pixels to a count and a bounding box, so they describe the
 * latest Draw. The cache test drives a text renderer of its own, and the missing font test builds
 * its own objects around a bad path.
 */
#include "platform/sdl/SdlTextRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"

namespace dw {
namespace {

// The box starts inverted so that the first lit pixel sets all four bounds through min and max: a
// lone pixel at (7, 3) gives x 7..7 and y 3..3. With no ink it stays inverted, so check count
// before trusting the bounds.
struct Ink {
    int count = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

class SdlTextRendererTest : public ::testing::Test {
protected:
    void Draw(DrawText text) {
        UiDraw item;
        item.kind = UiDraw::Kind::Text;
        item.text = std::move(text);
        // Assigning the list drops the item of an earlier call, but the rest of it, such as the
        // camera background, carries over to the next Draw.
        list.ui = {item};
        target.Render(list, textures);
    }
    static DrawText Label(std::string s, Rect rect, float size = 12) {
        DrawText t;
        t.text = std::move(s);
        t.rect = rect;
        t.fontSize = size;
        return t;
    }
    // Pixels that differ from the black background, within `area`.
    Ink InkIn(Rect area) const {
        Ink ink;
        // The end bounds are exclusive: the rect {20, 10, 80, 30} covers x 20 to 99 and y 10 to
        // 39.
        for (int y = static_cast<int>(area.y); y < area.yMax(); ++y)
            for (int x = static_cast<int>(area.x); x < area.xMax(); ++x) {
                Color32 c = target.Pixel(x, y);
                // The sum cuts off the faintest antialiased edges: (19, 20, 20) adds up to 59 and
                // is skipped, (20, 20, 20) counts. On a lighter background every pixel would pass
                // as ink, which is why the colour test counts its pixels itself.
                if (c.r + c.g + c.b < 60) continue;
                ++ink.count;
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            }
        return ink;
    }
    Ink InkAll() const { return InkIn({0, 0, 128, 64}); }

    // Members are built in this order and destroyed in reverse; fonts takes log, and target takes
    // both, so the order must stay.
    Log log;
    SdlFonts fonts{log};
    SdlOffscreen target{{128, 64}, fonts, log};
    TextureRegistry textures;
    DrawList list;
};

TEST_F(SdlTextRendererTest, LatinCyrillicAndDegreeProduceInkInsideTheRect) {
    for (const char* s : {"Water", "Вода", "21 °C"}) {
        SCOPED_TRACE(s);
        Rect rect{20, 10, 80, 30};
        Draw(Label(s, rect, 16));
        Ink inside = InkIn(rect);
        EXPECT_GT(inside.count, 20);
        EXPECT_EQ(InkAll().count, inside.count) << "no ink outside the rect";
    }
    // Ink alone can't tell a letter from a placeholder box, so the font itself is asked for the
    // code points.
    TTF_Font* font = fonts.Get(16, false);
    ASSERT_NE(font, nullptr);
    for (Uint32 cp : {0x0412u, 0x0434u, 0x00B0u})  // В, д, °: real glyphs, not boxes
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << cp;
}

TEST_F(SdlTextRendererTest, BoldTextHasMoreInk) {
    DrawText t = Label("Hello", {0, 0, 128, 64}, 16);
    Draw(t);
    int regular = InkAll().count;
    t.bold = true;
    Draw(t);
    EXPECT_GT(InkAll().count, regular);
}

TEST_F(SdlTextRendererTest, AlignmentPlacesTheTextInTheRect) {
    struct Case {
        TextAlign align;
        TextVAlign valign;
    };
    const Case cases[] = {
        {TextAlign::Left, TextVAlign::Top},
        {TextAlign::Right, TextVAlign::Bottom},
        {TextAlign::Center, TextVAlign::Middle},
    };
    // This rect spans x 4 to 124 and y 4 to 60, so its centre is (64, 32). The limits below allow
    // a few pixels for the space around the glyphs.
    Rect rect{4, 4, 120, 56};
    for (const Case& c : cases) {
        DrawText t = Label("ab", rect);
        t.align = c.align;
        t.valign = c.valign;
        Draw(t);
        Ink ink = InkAll();
        // Stops here when nothing was drawn, since the bounds of an empty Ink would make the
        // midpoints meaningless.
        ASSERT_GT(ink.count, 0);
        SCOPED_TRACE(testing::Message() << "ink x " << ink.minX << ".." << ink.maxX << " y "
                                        << ink.minY << ".." << ink.maxY);
        double centreX = (ink.minX + ink.maxX) / 2.0, centreY = (ink.minY + ink.maxY) / 2.0;
        switch (c.align) {
            case TextAlign::Left:
                EXPECT_LT(ink.minX, 10);
                break;
            case TextAlign::Right:
                EXPECT_GT(ink.maxX, 116);
                break;
            case TextAlign::Center:
                EXPECT_NEAR(centreX, 64, 3);
                break;
        }
        switch (c.valign) {
            case TextVAlign::Top:
                EXPECT_LT(ink.minY, 12);
                break;
            case TextVAlign::Bottom:
                EXPECT_GT(ink.maxY, 50);
                break;
            case TextVAlign::Middle:
                EXPECT_NEAR(centreY, 32, 4);
                break;
        }
    }
}

TEST_F(SdlTextRendererTest, WrapsWordsToTheRectWidth) {
    const std::string text = "one two three four";
    Vec2 single = fonts.MeasureText(text, 12, false);
    Vec2 wrapped = fonts.MeasureText(text, 12, false, 40);
    EXPECT_LE(wrapped.x, 40);
    // Two lines would come to about twice the single height and three to about three times, so 2.5
    // separates them without relying on exact line spacing.
    EXPECT_GT(wrapped.y, 2.5f * single.y) << "at least three lines";

    DrawText t = Label(text, {0, 0, 40, 64});
    Draw(t);
    EXPECT_LE(InkAll().maxX, 40);
    t.wrap = false;
    Draw(t);
    EXPECT_GT(InkAll().maxX, 40) << "without wrapping the line runs on";
}

TEST_F(SdlTextRendererTest, LayoutSplitsParagraphsAndWraps) {
    struct Case {
        std::string text;
        int wrapWidth;
        std::vector<std::string> lines;
    };
    // A wrap width of 0 leaves only the explicit newlines as breaks, and empty text still gives
    // one empty line. At width 1 no letter fits, yet each line takes one character, so layout
    // always moves forward.
    const std::vector<Case> cases = {
        {"", 0, {""}},
        {"a\nb", 0, {"a", "b"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"aa bb", 1000, {"aa bb"}},
        {"aa  bb", 1000, {"aa  bb"}},         // spaces are kept inside a line...
        {"aa  bb", 1, {"a", "a", "b", "b"}},  // ...and dropped at a break
        {"aa bb cc", 1000, {"aa bb cc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines;
        for (const TextLine& l : fonts.Layout(c.text, 12, false, c.wrapWidth).lines)
            lines.push_back(l.text);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(SdlTextRendererTest, LongWordBreaksBetweenCharacters) {
    const std::string word = "ЖЖЖЖЖЖЖЖ";
    TextLayout layout = fonts.Layout(word, 12, false, 30);
    std::string joined;
    for (const TextLine& l : layout.lines) {
        EXPECT_LE(l.width, 30);
        joined += l.text;
    }
    // Joining the lines gives back the whole word, so a break inside a word adds no hyphen or
    // other mark.
    EXPECT_EQ(joined, word) << "no byte lost or split inside a character";
    EXPECT_GE(layout.lines.size(), 2u);
}

TEST_F(SdlTextRendererTest, ColourAndOutline) {
    // Mid grey, about 127 per channel, matches neither counter below: red needs r above 200 and
    // dark needs r below 30. Red edges blended into it keep r at 127 or more, so without an
    // outline nothing counts as dark.
    list.camera.background = Color{0.5f, 0.5f, 0.5f, 1};
    DrawText t = Label("O", {0, 0, 128, 64}, 40);
    t.color = Color::Red();
    Draw(t);
    int red = 0, dark = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            Color32 c = target.Pixel(x, y);
            if (c.r > 200 && c.g < 40) ++red;
            if (c.r < 30 && c.g < 30) ++dark;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(dark, 0);

    t.outline = true;
    Draw(t);
    dark = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            Color32 c = target.Pixel(x, y);
            if (c.r < 30 && c.g < 30) ++dark;
        }
    EXPECT_GT(dark, 30) << "a dark ring around the glyph";
}

TEST_F(SdlTextRendererTest, CacheReusesLabelsAcrossColoursAndEvicts) {
    // A separate renderer with a 64 KiB cache budget, so its miss count starts fresh and covers
    // only the draws made here.
    SdlTextRenderer text(target.renderer()->sdl(), fonts, 64 * 1024);
    DrawText t = Label("Cached label", {0, 0, 128, 64});
    text.Draw(t);
    t.color = Color::Green();
    text.Draw(t);
    EXPECT_EQ(text.misses(), 1u) << "a colour change reuses the texture";

    // Enough different labels to overrun the budget; fewer than 200 left in the cache shows that
    // some were evicted.
    for (int i = 0; i < 200; ++i) {
        t.text = "Label number " + std::to_string(i);
        text.Draw(t);
    }
    EXPECT_LE(text.cachedBytes(), 64u * 1024);
    EXPECT_LT(text.cachedLabels(), 200u);
    t.text = "Label number 199";
    std::size_t before = text.misses();
    text.Draw(t);
    EXPECT_EQ(text.misses(), before) << "the most recent label is still cached";
}

TEST(SdlFontsTest, MissingFontIsLoggedAndDrawsNothing) {
    Log log;
    SdlFonts fonts(log, "/nonexistent/font.ttf", "/nonexistent/font.ttf");
    EXPECT_EQ(fonts.Get(12, false), nullptr);
    EXPECT_EQ(fonts.MeasureText("abc", 12, false), Vec2{});
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
    SdlOffscreen target({32, 32}, fonts, log);
    DrawList list;
    UiDraw item;
    item.kind = UiDraw::Kind::Text;
    item.text.text = "abc";
    item.text.rect = {0, 0, 32, 32};
    list.ui.push_back(item);
    TextureRegistry textures;
    target.Render(list, textures);
    EXPECT_EQ(target.Pixel(5, 5), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace dw
