// Icons for hand tools, key cards and the recipe books.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
// Draws the tool, key card and recipe book icons as stacks of simple shapes. Each drawing function
// starts from a blank icon, paints from back to front and returns the image, which DrawToolIcons
// registers with a name and a description. The order of the calls is the depth order, because a
// later shape covers an earlier one. Keycard and Book take colours and a choice of emblem, so one
// layout serves several icons. The functions share no changing state, so one icon can be altered
// without touching the others.
Image Multitool() {
    Image img = BlankIcon();
    // Folded handles with a blade, a saw and a screwdriver fanned out of one end.
    V2 pivot{22, 42};
    // The root is relative to the pivot but the tip is absolute, so moving the pivot stretches the
    // blade instead of shifting it.
    FillOutlined(img, Shape::Polygon({pivot + V2{-2, -4}, {48, 20}, {50, 12}, pivot + V2{2, -8}}),
                 Steel({30, 14}, {50, 30}), kIconLine, 1.2f);  // blade
    std::vector<V2> saw = {pivot + V2{0, -2}, {54, 30}};
    // Walks back from the tip and lowers every second point by 2 px to form teeth, while i * 0.7
    // slopes the whole edge. The first points are (54, 33), (50, 35.7) and (46, 34.4), and the
    // last has x = 30.
    for (int i = 0; i < 7; ++i)
        saw.push_back({54.0f - i * 4, 33.0f + (i % 2) * 2 + i * 0.7f});
    FillOutlined(img, Shape::Polygon(saw), Steel({30, 26}, {54, 40}), kIconLine, 1.1f);
    FillOutlined(img, Shape::Capsule(pivot, {40, 54}, 1.4f), pal::kSteel, kIconLine, 1);
    // Drawn after the blades so that the handle hides their roots.
    Shape body = Shape::RoundRect({16, 48}, {13, 6}, 4).Rotated({16, 48}, 40);
    FillOutlined(img, body, Linear({6, 40}, {26, 58}, Hex(0x9aa0a8), Hex(0x4d525a)), kIconLine,
                 1.5f);
    // The grip marks are laid out on the unrotated handle, then turned about the same centre by
    // the same 40 as the body. Change both together or the marks slide off it.
    for (int i = 0; i < 3; ++i)
        Fill(img,
             Shape::Capsule(Rotate({8.0f + i * 6, 47}, {16, 48}, 40),
                            Rotate({10.0f + i * 6, 49}, {16, 48}, 40), 0.7f),
             Hex(0x2a2a2e));
    FillOutlined(img, Shape::Circle(pivot, 3), pal::kSteel, kIconLine, 1);
    return img;
}

Image Torch() {
    Image img = BlankIcon();
    // A stick with rags wound round its head, burning.
    FillOutlined(img, Shape::Capsule({22, 56}, {38, 24}, 3.2f),
                 Linear({20, 0}, {40, 0}, pal::kWoodLight, pal::kWoodDark), kIconLine, 1.4f);
    FillOutlined(img, Shape::RoundRect({39, 22}, {8, 6}, 3).Rotated({39, 22}, -62),
                 Linear({32, 16}, {46, 28}, Hex(0xd8c8a0), Hex(0x8a7a5a)), kIconLine, 1.3f);
    // The flame reaches from y 1 to 23 and is drawn after the rags, so its translucent lower end
    // tints them.
    Fill(img, Shape::Ellipse({42, 12}, 8, 11),
         Radial({42, 15}, 11, Hex(0xffd060, 0.95f), Hex(0xe04010, 0.55f)), 1.5f);
    Fill(img, Shape::Ellipse({42, 15}, 3.5f, 6), Hex(0xfff4c0, 0.95f), 1);
    return img;
}

Image SewingKit() {
    Image img = BlankIcon();
    // An open round tin: spools of thread, a needle and a thimble inside.
    FillOutlined(img, Shape::Ellipse({32, 38}, 26, 18),
                 Linear({6, 20}, {58, 56}, Hex(0x8aa8c8), Hex(0x3a5a7a)), kIconLine, 1.6f);
    Fill(img, Shape::Ellipse({32, 37}, 22, 14), Hex(0xf0e8d8));
    const Rgba threads[] = {Hex(0xb8302a), Hex(0x3a7a3a), Hex(0xd8a030)};
    // Spool centres are (20, 34), (30, 38) and (40, 34), the middle one being set lower. The 10 px
    // step equals the width of the wooden ends, so neighbours touch in x without overlapping.
    for (int i = 0; i < 3; ++i) {
        V2 c{20.0f + i * 10, 34.0f + (i == 1 ? 4 : 0)};
        FillOutlined(img, Shape::Rect(c.x - 4, c.y - 6, 8, 12, 1),
                     Rounded({c.x - 4, 0}, {c.x + 4, 0}, threads[i]), kIconLine, 1);
        // The ends are painted after the thread and reach 1 px beyond it on each side, which
        // covers its outline at top and bottom.
        Fill(img, Shape::Rect(c.x - 5, c.y - 7, 10, 2), pal::kWoodLight);
        Fill(img, Shape::Rect(c.x - 5, c.y + 5, 10, 2), pal::kWoodLight);
    }
    FillOutlined(img, Shape::Capsule({42, 30}, {52, 44}, 0.8f), pal::kSteel, kIconLine, 0.7f);
    FillOutlined(img, Shape::Circle({46, 42}, 3.5f), Dome({45, 41}, 4, pal::kSteel, 0.5f),
                 kIconLine, 0.8f);
    return img;
}

Image Lighter() {
    Image img = BlankIcon();
    FillOutlined(img, Shape::RoundRect({30, 40}, {11, 17}, 3),
                 Linear({19, 0}, {41, 0}, Hex(0x4a8ad0), Hex(0x2a4a7a)), kIconLine, 1.5f);
    // The metal top ends at y 24 while the body starts at y 23, so the 1 px overlap leaves no gap.
    FillOutlined(img, Shape::Rect(21, 16, 18, 8, 1), Steel({0, 16}, {0, 24}), kIconLine, 1.2f);
    Fill(img, Shape::Ellipse({30, 11}, 3.5f, 6),
         Radial({30, 12}, 6, Hex(0xfff0b0), Hex(0xff8a20, 0.7f)), 1.5f);
    return img;
}

Image Matches() {
    Image img = BlankIcon();
    DrawBox3d(img, 10, 26, 38, 22, 8, Hex(0xc0302a), Hex(0xd85a3a));
    DrawPixelText(img, "FIRE", 17, 33, 2, Hex(0xf8e8c0));
    // Each match is finished, stick then head, before the next one, and the head sits on the
    // stick's upper end. The heads are 5 px apart with a radius of 2.2, so they stay separate.
    for (int i = 0; i < 3; ++i) {
        FillOutlined(img, Shape::Capsule({40.0f + i * 5, 24}, {34.0f + i * 5, 6}, 1),
                     pal::kWoodLight, kIconLine, 0.8f);
        Fill(img, Shape::Circle({34.0f + i * 5, 6}, 2.2f), Hex(0xa8201a));
    }
    return img;
}

Image CanOpener() {
    Image img = BlankIcon();
    // Two handles meeting at the cutting head, with the turning key on top.
    Rgba red = Hex(0xb8302a);
    // The step of 2 skips 0, so side is -1 and then 1. Both handles start at (32, 24) and end at x
    // 22 and 42.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Capsule({32, 24}, {32 + side * 10.0f, 58}, 4),
                     Rounded({22, 0}, {42, 0}, red), kIconLine, 1.4f);
    // Painted after the handles to cover the point where they meet.
    FillOutlined(img, Shape::Circle({32, 22}, 8), Steel({24, 14}, {40, 30}), kIconLine, 1.4f);
    Fill(img, Shape::Circle({32, 22}, 2), kIconLine);
    FillOutlined(img, Shape::Rect(30, 6, 4, 10), pal::kSteel, kIconLine, 1);
    FillOutlined(img, Shape::Ellipse({32, 6}, 10, 4), Steel({22, 2}, {42, 10}), kIconLine, 1.3f);
    return img;
}

Image WrenchSet() {
    Image img = BlankIcon();
    // An open case: a ratchet on top, a row of sockets of rising size below.
    FillOutlined(img, Shape::RoundRect({32, 36}, {28, 20}, 3),
                 Linear({0, 16}, {0, 56}, Hex(0xc03a30), Hex(0x7a1e1a)), kIconLine, 1.6f);
    Fill(img, Shape::RoundRect({32, 36}, {25, 17}, 2), Hex(0x1e1e22));
    FillOutlined(img, Shape::Capsule({14, 26}, {44, 26}, 2.5f), Steel({0, 23}, {0, 29}), kIconLine,
                 1.1f);
    FillOutlined(img, Shape::Circle({48, 26}, 5), Steel({43, 21}, {53, 31}), kIconLine, 1.1f);
    Fill(img, Shape::Rect(46.5f, 24.5f, 3, 3), kIconLine);
    // Radii grow from 2.6 to 4.85 while the centres stay 7.2 px apart, from x 12 to 48. From the
    // third socket on, neighbours overlap and the larger one is painted over the smaller.
    for (int i = 0; i < 6; ++i) {
        float r = 2.6f + i * 0.45f, x = 12.0f + i * 7.2f;
        FillOutlined(img, Shape::Rect(x - r, 36, r * 2, 12, 1),
                     Rounded({x - r, 0}, {x + r, 0}, pal::kSteel), kIconLine, 0.9f);
        Fill(img, Shape::Ellipse({x, 37}, r - 0.8f, 1), Hex(0x2a2a2e));
    }
    return img;
}

Image Keycard(Rgba from, Rgba to, Rgba stripe, bool star) {
    Image img = BlankIcon();
    V2 c{32, 34};
    // Every part is laid out on an upright card spanning x 8 to 56 and y 19 to 49, then turned
    // about c by -12. A new detail needs the same rotation or it will sit crooked.
    Shape card = Shape::RoundRect(c, {24, 15}, 3).Rotated(c, -12);
    FillOutlined(img, card, Linear({8, 20}, {56, 48}, from, to), kIconLine, 1.5f);
    Fill(img, Shape::Rect(8, 24, 48, 5).Rotated(c, -12), stripe);
    Fill(img, Shape::Rect(14, 36, 10, 8, 1).Rotated(c, -12), pal::kBrass);
    if (star) {
        std::vector<V2> pts;
        for (int i = 0; i < 10; ++i) {
            // Each step is a tenth of a turn, starting straight up since y grows downward. Even
            // points lie at radius 7 and odd ones at 3, which makes five tips: i = 0 gives (43,
            // 31) and i = 5 gives (43, 41).
            float a = i * 0.6283f - 1.5708f, r = i % 2 ? 3.0f : 7.0f;
            pts.push_back(V2{43, 38} + V2{std::cos(a), std::sin(a)} * r);
        }
        Fill(img, Shape::Polygon(pts).Rotated(c, -12), Hex(0xe8d8a0));
    } else {
        Fill(img, Shape::Rect(34, 34, 14, 10, 1).Rotated(c, -12), Hex(0x8aa0b8));  // photo
        Fill(img, Shape::Circle({41, 37}, 2.5f), Hex(0xe8e0d8));
    }
    return img;
}

// Each value has its own case in Book. That switch has no default, so a value added here without a
// case gives a cover with no emblem.
enum class Symbol { Tent, Hammer, Cross, Needle, Gear, Cartridge };

Image Book(Rgba cover, Symbol symbol) {
    Image img = BlankIcon();
    // The pages are the same size as the cover but sit 4 px right and 2 px down, so a strip stays
    // visible at the right and bottom once the cover is painted.
    FillOutlined(img, Shape::Rect(14, 8, 38, 50, 2), Hex(0xf0ead8), kIconLine, 1.5f);
    FillOutlined(img, Shape::Rect(10, 6, 38, 50, 2),
                 Grain(Dome({20, 16}, 50, cover, 0.3f), 3, 0.06f, 190), kIconLine, 1.5f);
    Fill(img, Shape::Rect(10, 6, 5, 50), Shade(cover, 0.65f));
    // All the emblems are offsets from this point and can be moved together by changing it. The
    // bar near the bottom does not follow.
    V2 c{31, 28};
    Rgba ink = Hex(0xf0e6c8);
    switch (symbol) {
        case Symbol::Tent:
            Fill(img, Shape::Polygon({c + V2{-11, 8}, c + V2{0, -10}, c + V2{11, 8}}), ink);
            // Painting in the cover colour makes the tent's opening look cut out, so it must come
            // after the tent.
            Fill(img, Shape::Polygon({c + V2{-3, 8}, c + V2{0, 2}, c + V2{3, 8}}), cover);
            break;
        case Symbol::Hammer:
            Fill(img, Shape::Capsule(c + V2{-8, 9}, c + V2{4, -3}, 2), ink);
            Fill(img, Shape::RoundRect(c + V2{5, -5}, {8, 3.5f}, 1).Rotated(c + V2{5, -5}, 45),
                 ink);
            break;
        case Symbol::Cross:
            Fill(img, Shape::Rect(c.x - 3, c.y - 9, 6, 18), ink);
            Fill(img, Shape::Rect(c.x - 9, c.y - 3, 18, 6), ink);
            break;
        case Symbol::Needle:
            Fill(img, Shape::Capsule(c + V2{-8, 9}, c + V2{8, -9}, 1.2f), ink);
            Stroke(img, Shape::Ellipse(c + V2{6, -6}, 1.6f, 1).Rotated(c + V2{6, -6}, -45), 0.8f,
                   cover);
            Stroke(img, Shape::Arc(c + V2{-2, 2}, 8, 0.1f, 120, 330), 1.4f, ink);
            break;
        case Symbol::Gear:
            Stroke(img, Shape::Circle(c, 7), 3, ink);
            // Eight steps of 0.785 make about one full turn. The teeth are centred at radius 10
            // and reach in to 8, where they join the 3 px ring drawn at radius 7.
            for (int i = 0; i < 8; ++i) {
                float a = i * 0.785f;
                Fill(img, Shape::Circle(c + V2{std::cos(a), std::sin(a)} * 10, 2), ink);
            }
            break;
        case Symbol::Cartridge:
            Fill(img, Shape::Rect(c.x - 3.5f, c.y - 2, 7, 12, 0.5f), ink);
            // The case starts at c.y - 2 and the bullet ends at c.y - 3, which leaves a 1 px line
            // of cover between them.
            Fill(img,
                 Shape::Polygon(
                     {c + V2{-3.5f, -3}, c + V2{-1, -11}, c + V2{1, -11}, c + V2{3.5f, -3}}),
                 ink);
            break;
    }
    // Shared by all the books. It starts at y 46, clear of the emblems, whose lowest points are
    // near y 40.
    Fill(img, Shape::Rect(16, 46, 28, 3), WithAlpha(ink, 0.6f));
    return img;
}
}  // namespace

void DrawToolIcons(SpriteSet& set) {
    AddIcon(set, "icon_tool_multitool", Multitool(), "Multitool (blade and saw folded out)");
    AddIcon(set, "icon_tool_sewing_kit", SewingKit(), "Sewing kit (tin of spools and a needle)");
    AddIcon(set, "icon_tool_lighter", Lighter(), "Lighter");
    AddIcon(set, "icon_tool_torch", Torch(), "Torch: a stick wound with burning rags");
    AddIcon(set, "icon_tool_matches", Matches(), "Box of matches");
    AddIcon(set, "icon_tool_can_opener", CanOpener(), "Can opener");
    AddIcon(set, "icon_tool_wrench_set", WrenchSet(), "Socket wrench set in a case");
    // The last argument picks the emblem: false draws the photo, true the star in the same area.
    AddIcon(set, "icon_key_office_card",
            Keycard(Hex(0xe8e8ea), Hex(0xa8acb2), Hex(0x2a5a9a), false),
            "Office key card with a photo");
    AddIcon(set, "icon_key_military_card",
            Keycard(Hex(0x6a7448), Hex(0x3a4228), Hex(0x1e1e1a), true),
            "Military key card with a star");
    AddIcon(set, "icon_book_survival_handbook", Book(Hex(0x4a6a3a), Symbol::Tent),
            "Recipe book: survival handbook");
    AddIcon(set, "icon_book_carpentry_basics", Book(Hex(0x8a5a2a), Symbol::Hammer),
            "Recipe book: carpentry basics");
    AddIcon(set, "icon_book_field_medicine", Book(Hex(0xb8302a), Symbol::Cross),
            "Recipe book: field medicine");
    AddIcon(set, "icon_book_tailoring", Book(Hex(0x7a3a6a), Symbol::Needle),
            "Recipe book: tailoring");
    AddIcon(set, "icon_book_mechanics_manual", Book(Hex(0x2a4a7a), Symbol::Gear),
            "Recipe book: mechanic's manual");
    AddIcon(set, "icon_book_reloading_guide", Book(Hex(0x3a3e34), Symbol::Cartridge),
            "Recipe book: reloading guide");
}

}  // namespace dw::art
