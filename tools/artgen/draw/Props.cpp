// Furniture, containers and street props from above. Box-like pieces show
// their top with a sliver of the front face (toward the bottom of the sprite)
// so their kind reads; containers that can be searched get an `_open` look.
#include <string>

#include "Drawers.h"
#include "Tiles.h"

namespace dw::art {

namespace {
// This constant and the one of the same name in Roads.cpp sit in unnamed namespaces, so each
// drawer file keeps its own page without a clash at link time.
const char* kPage = "props";

// Drawing code measures every offset from origin, not from the image corner, so the margin can
// change in Canvas alone without touching the pieces.
struct Piece {
    Image img;
    V2 origin;  // top-left of the piece inside the canvas (canvas has a margin for the shadow)
};

// Takes the size of the body, not of the image. Canvas(32, 32) gives a 44 x 44 image with the body
// at 4 to 36, leaving 4 px free on the left and top and 8 px on the right and bottom. Parts that
// stick out of the body, such as flaps or hoses, must fit in that margin. Fractional sizes are
// truncated.
Piece Canvas(float w, float h) {
    return {Image(static_cast<int>(w + 12), static_cast<int>(h + 12)), {4, 4}};
}

/// A box's top surface with a front face `front` px tall under it.
void TopBox(Image& img, float x, float y, float w, float h, const Paint& top, Rgba side,
            float front = 4, float r = 1.5f) {
    // The whole footprint is laid down in the side colour first, then the shorter top covers all
    // but the last `front` pixels. With h = 32 and front = 3 the top is 29 px tall and a 3 px
    // strip of side shows below it. Swapping the two fills would hide the top, and front must stay
    // smaller than h.
    FillOutlined(img, Shape::Rect(x, y, w, h, r), side, pal::kOutline, 1.2f);
    Fill(img, Shape::Rect(x, y, w, h - front, r), top);
    // The highlight is inset by 1 px at both ends so it does not run over the outline or the
    // rounded corners.
    Fill(img, Shape::Rect(x + 1, y + 0.5f, w - 2, 1), WithAlpha(Hex(0xffffff), 0.18f));
}

// Builds planks 6 px wide. By default they run left to right, since `across` is then p.y;
// planksAcross = true turns them to run up and down the sprite. The lambda captures by value
// because the returned paint outlives this call's arguments.
Paint WoodTop(Rgba base, unsigned seed, bool planksAcross = false) {
    return [=](V2 p) {
        float along = planksAcross ? p.y : p.x, across = planksAcross ? p.x : p.y;
        int plank = static_cast<int>(across / 6);
        // Noise is sampled slowly along the plank and quickly across it, which stretches it into
        // grain lines. Adding the plank index to the seed stops the grain from continuing over a
        // seam into the next board.
        float g = Fbm(along / 10, across / 1.2f, seed + plank, 3, 0);
        Rgba c = Shade(base, 0.85f + g * 0.25f + Hash01(plank, 0, seed) * 0.1f);
        // One pixel row in six becomes a dark seam: across = 12.4 truncates to 12 and is a seam,
        // 13.4 truncates to 13 and keeps the grain colour. Positions are canvas coordinates, so
        // with the 4 px margin the first seam lies 2 px inside the body.
        if (static_cast<int>(across) % 6 == 0) c = Shade(base, 0.6f);
        return c;
    };
}

// Callers place c up and left of the middle of the shape, so the dome shading falls off-centre in
// the same direction on every piece. The grain settings are fixed, so all plain surfaces share one
// texture strength.
Paint Plain(Rgba base, V2 c, float r) {
    return Grain(Dome(c, r, base, 0.25f), 4, 0.05f, 3);
}

// Must be the last step: the shadow is worked out from the finished image, and anything drawn
// afterwards would have none. The explicit move is needed because a member of a parameter is not
// moved on return by itself and would be copied. Callers pass 2 to 4 for the shadow.
Image Finish(Piece p, float shadow = 3) {
    CastShadow(p.img, shadow, 2, 0.5f);
    return std::move(p.img);
}

// Side, frame and brace colours are all derived from `wood`, so the military version only swaps
// the base colour and adds a label. The label belongs to the closed lid, which leaves the two open
// crates differing in wood colour alone.
Image Crate(bool open, bool military) {
    Piece p = Canvas(32, 32);
    float x = p.origin.x, y = p.origin.y;
    Rgba wood = military ? Hex(0x5d6a3c) : pal::kWoodLight;
    TopBox(p.img, x, y, 32, 32, WoodTop(wood, 11), Shade(wood, 0.55f), 3);
    if (open) {
        // The top face is 32 - 3 = 29 px tall, so a hollow from 3 to 26 leaves the same 3 px rim
        // at the bottom as on the other sides.
        Fill(p.img, Shape::Rect(x + 3, y + 3, 26, 23, 1), Hex(0x2a1e14));
        // The fixed seed gives the same straw on every run. Adding or reordering Rng calls changes
        // every strand after that point; inside braces the values are drawn left to right, so x
        // comes before y.
        Rng rng(5);
        for (int i = 0; i < 30; ++i) {
            // Strands start inside the hollow but may run up to 4 px sideways, so one that starts
            // at 28 can end at 32 and hang over the rim.
            V2 a{x + rng.Range(4, 28), y + rng.Range(4, 25)};
            Fill(p.img, Shape::Capsule(a, a + V2{rng.Range(-4, 4), rng.Range(-3, 3)}, 0.5f),
                 Hex(0xc8a850, 0.8f));
        }
    } else {
        Stroke(p.img, Shape::Rect(x + 2.5f, y + 2.5f, 27, 24, 1), 2, Shade(wood, 0.7f));
        Fill(p.img, Shape::Capsule({x + 4, y + 4}, {x + 28, y + 25}, 1.6f), Shade(wood, 0.8f));
        // The brace passes almost exactly through the middle of the label, so the label has to be
        // painted after it to stay readable.
        if (military) Fill(p.img, Shape::Rect(x + 11, y + 11, 10, 6), Hex(0xd8d0a0, 0.8f));
    }
    return Finish(std::move(p));
}

Image Cardboard(bool open) {
    Piece p = Canvas(28, 24);
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, 28, 24, Plain(pal::kCardboard, {x + 8, y + 6}, 20),
           Shade(pal::kCardboard, 0.6f), 3, 0.8f);
    if (open) {
        // The top face is 24 - 3 = 21 px tall; the hollow ends at 19 and so leaves a 2 px rim on
        // all four sides.
        Fill(p.img, Shape::Rect(x + 2, y + 2, 24, 17), Hex(0x4a3420));
        // The raised flap starts at the upper edge of the hollow and widens to 3 px beyond the box
        // on the left, right and top. The canvas margin there is 4 px, so a larger flap would have
        // its outline cut off.
        FillOutlined(
            p.img,
            Shape::Polygon({{x + 2, y + 2}, {x - 3, y - 3}, {x + 31, y - 3}, {x + 26, y + 2}}),
            Shade(pal::kCardboard, 1.1f), pal::kOutline, 0.8f);
    } else {
        // The tape is 21 px long so that it stops where the front face begins, and (28 - 4) / 2 =
        // 12 centres it. The flap seam is drawn after it and crosses over it.
        Fill(p.img, Shape::Rect(x + 12, y, 4, 21), Hex(0xc9b48a, 0.85f));
        Fill(p.img, Shape::Rect(x, y + 10, 28, 1), Shade(pal::kCardboard, 0.75f));
    }
    return Finish(std::move(p));
}

// Serves both the low cabinet and the wardrobe; `tall` only deepens the body from 18 to 22 px.
// Body and front face are the same whether open or not, and the doors are drawn over them bay by
// bay.
Image Cabinet(float w, bool open, Rgba wood, bool tall) {
    float h = tall ? 22 : 18;
    // Open doors swing toward the viewer, below the body. A leaf starts at h - 1 and is 10 px
    // long, so it ends at h + 9, inside the 10 extra pixels.
    Piece p = Canvas(w, h + (open ? 10 : 0));
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, w, h, WoodTop(wood, 21), Shade(wood, 0.55f), 5);
    // Gives one door per full 22 px of width: 44 gives 2, and 64 also gives 2 because 2.9 is
    // truncated. The lower limit of 1 keeps narrow pieces from dividing by zero below.
    int doors = std::max(1, static_cast<int>(w / 22));
    for (int i = 0; i < doors; ++i) {
        // Centre of the door's bay. For w = 44 with two doors the bays are 22 px wide and the
        // centres fall at x + 11 and x + 33.
        float dx = x + (i + 0.5f) * w / doors;
        if (open) {
            FillOutlined(p.img, Shape::Rect(dx - w / doors / 2 + 1, y + h - 1, 3, 10),
                         Shade(wood, 0.8f), pal::kOutline, 0.8f);
            // The dark opening sits in the 5 px front face. For the first 22 px bay it spans x + 3
            // to x + 21, leaving 1 px of wood before the next bay.
            Fill(p.img, Shape::Rect(dx - w / doors / 2 + 3, y + h - 5, w / doors - 4, 4),
                 Hex(0x1e1712));
        } else {
            Fill(p.img, Shape::Circle({dx + 2, y + h - 2.5f}, 0.9f), pal::kBrass);
            // The gap line marks the right end of each bay and is 5 px tall to match the front
            // face. For the last door it falls on the cabinet's right edge.
            Fill(p.img, Shape::Rect(dx + w / doors / 2 - 0.5f, y + h - 5, 1, 5), Shade(wood, 0.4f));
        }
    }
    return Finish(std::move(p));
}

Image Fridge(bool open) {
    // The body keeps its place relative to the top-left corner, but the image grows from 42 x 38
    // to 60 x 44 when open. Code that aligns the two states by their centres would see the fridge
    // shift.
    Piece p = Canvas(30 + (open ? 18 : 0), 26 + (open ? 6 : 0));
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, 30, 26, Plain(pal::kWhiteGoods, {x + 8, y + 6}, 26),
           Shade(pal::kWhiteGoods, 0.7f), 4, 2.5f);
    Fill(p.img, Shape::Rect(x + 4, y + 4, 22, 2, 1), Hex(0x9aa0a6));
    if (open) {
        // The door starts at x + 29, 1 px inside the 30 px body, so no gap shows at the hinge. It
        // ends at x + 47, within the 18 px added for it.
        FillOutlined(p.img, Shape::Rect(x + 29, y + 20, 18, 4, 1), Hex(0xe8ecee), pal::kOutline, 1);
        Fill(p.img, Shape::Rect(x + 2, y + 21, 26, 3), Hex(0xf4f0d8));
    } else {
        Fill(p.img, Shape::Rect(x + 24, y + 22, 3, 1.2f), Hex(0x80868c));
    }
    return Finish(std::move(p));
}

Image Shelf(bool stocked) {
    Piece p = Canvas(64, 16);
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, 64, 16, Plain(pal::kMetal, {x + 20, y + 4}, 40), pal::kMetalDark, 3, 0.5f);
    if (stocked) {
        Rng rng(7);
        // The colour index below is drawn with an upper bound of 5, the length of this array, so
        // the two have to be changed together.
        const Rgba goods[] = {Hex(0xb04a3a), Hex(0xd8b048), Hex(0x4a7aa8), Hex(0x6a9a4a),
                              Hex(0xd8d0c0)};
        // Steps of 5 to 9 px put between 7 and 12 goods on the shelf. An item can be up to 6 px
        // wide, so after a short step it overlaps its left neighbour by as much as 1 px, and the
        // later one lies on top.
        for (float gx = x + 2; gx < x + 60; gx += rng.Range(5, 9)) {
            float gw = rng.Range(3.5f, 6);
            FillOutlined(p.img, Shape::Rect(gx, y + 2 + rng.Range(0, 3), gw, rng.Range(5, 8), 1),
                         goods[rng.Int(0, 5)], pal::kOutline, 0.7f);
        }
    }
    return Finish(std::move(p));
}

// The two forms differ in more than outline: the round table is a flat disc with no front face and
// nothing on it, while the rectangular one goes through TopBox and carries a note and a plate.
Image Table(bool round) {
    Piece p = round ? Canvas(40, 40) : Canvas(64, 40);
    float x = p.origin.x, y = p.origin.y;
    if (round) {
        V2 c{x + 20, y + 20};
        FillOutlined(p.img, Shape::Circle(c, 19), WoodTop(pal::kWood, 31), pal::kOutline, 1.3f);
        Stroke(p.img, Shape::Circle(c, 17), 0.8f, Shade(pal::kWood, 0.6f));
    } else {
        TopBox(p.img, x, y, 64, 40, WoodTop(pal::kWood, 32), Shade(pal::kWood, 0.55f), 2, 2);
        // The note turns about a point near its own centre, so it tilts in place instead of
        // swinging away from x + 40.
        FillOutlined(p.img, Shape::Rect(x + 40, y + 8, 12, 9, 1).Rotated({x + 46, y + 12}, 12),
                     Hex(0xece6d6), pal::kOutline, 0.7f);
        FillOutlined(p.img, Shape::Circle({x + 16, y + 26}, 4), Hex(0xe8e8e8), pal::kOutline, 0.8f);
        Fill(p.img, Shape::Circle({x + 16, y + 26}, 2.5f), Hex(0x6a3a20));
    }
    return Finish(std::move(p), 4);
}

Image Chair(Rgba seat) {
    Piece p = Canvas(20, 22);
    float x = p.origin.x, y = p.origin.y;
    FillOutlined(p.img, Shape::Rect(x + 1, y + 4, 18, 17, 2), Dome({x + 8, y + 10}, 14, seat, 0.3f),
                 pal::kOutline, 1.1f);
    // The backrest comes after the seat and ends at y + 5, 1 px past the seat's upper edge at y +
    // 4, which hides the joint.
    FillOutlined(p.img, Shape::Rect(x, y, 20, 5, 1.5f), Shade(pal::kWood, 0.8f), pal::kOutline,
                 1.1f);
    return Finish(std::move(p), 2);
}

Image Bed(bool dbl, Rgba blanket) {
    float w = dbl ? 64 : 38;
    Piece p = Canvas(w, 72);
    float x = p.origin.x, y = p.origin.y;
    FillOutlined(p.img, Shape::Rect(x, y, w, 72, 2), WoodTop(pal::kWoodDark, 41, true),
                 pal::kOutline, 1.2f);
    // The mattress leaves the wooden frame visible as a rim of 2 px at the sides and foot and 4 px
    // at the head.
    Fill(p.img, Shape::Rect(x + 2, y + 4, w - 4, 66, 3), Hex(0xe8e4da));
    int pillows = dbl ? 2 : 1;
    for (int i = 0; i < pillows; ++i) {
        // Pillows share the width left after the side margins, with 4 px between them. In a double
        // bed pw = 56 / 2 - 2 = 26, so they span x + 4 to x + 30 and x + 34 to x + 60. A single
        // bed gets one pillow of 28 px.
        float pw = (w - 8) / pillows - 2;
        V2 pc{x + 4 + pw / 2 + i * (pw + 4), y + 11};
        FillOutlined(p.img, Shape::RoundRect(pc, {pw / 2, 5}, 4), Dome(pc, pw, Hex(0xf4f2ec), 0.3f),
                     Hex(0x8a867c), 0.8f);
    }
    // The blanket ends at y + 70, exactly where the mattress ends, so both lengths must change
    // together. The lighter fold is painted over its upper edge afterwards.
    Shape cover = Shape::Rect(x + 2, y + 24, w - 4, 46, 3);
    Fill(p.img, cover, Grain(Dome({x + w * 0.3f, y + 36}, w, blanket, 0.35f), 2.5f, 0.1f, 4));
    Fill(p.img, Shape::Rect(x + 2, y + 24, w - 4, 5, 2), Tint(blanket, 0.25f));
    Fill(p.img, Shape::Capsule({x + 6, y + 40}, {x + w - 10, y + 46}, 0.7f),
         WithAlpha(Shade(blanket, 0.6f), 0.6f));
    return Finish(std::move(p));
}

Image Sofa(float w, Rgba fabric) {
    Piece p = Canvas(w, 32);
    float x = p.origin.x, y = p.origin.y;
    FillOutlined(p.img, Shape::Rect(x, y, w, 32, 5), Shade(fabric, 0.75f), pal::kOutline, 1.3f);
    // Any width above 40 gets three cushions, otherwise one. After 6 px for each arm, a 72 px sofa
    // has cushions of 60 / 3 = 20 px and the 34 px armchair has one of 22 px.
    int seats = w > 40 ? 3 : 1;
    float sw = (w - 12) / seats;
    for (int i = 0; i < seats; ++i) {
        V2 c{x + 6 + sw * (i + 0.5f), y + 18};
        // Half a pixel is taken off each side of a cushion, so neighbours stay 1 px apart and the
        // darker base shows between them. Passing i to Grain gives each cushion a different
        // texture.
        FillOutlined(p.img, Shape::RoundRect(c, {sw / 2 - 0.5f, 10}, 3),
                     Grain(Dome(c, sw, fabric, 0.35f), 2, 0.08f, i), Shade(fabric, 0.45f), 0.8f);
    }
    Fill(p.img, Shape::Rect(x + 2, y + 1, w - 4, 6, 3), Tint(Shade(fabric, 0.85f), 0.1f));
    return Finish(std::move(p));
}

// `sink` and `stove` are meant to be used one at a time. The basin reaches x + 56, which fits the
// 64 px counter but not the 32 px stove body. With neither set, the top gets a board and a round
// red item instead.
Image Counter(bool sink, bool stove) {
    Piece p = Canvas(stove ? 32 : 64, 24);
    float w = stove ? 32 : 64, x = p.origin.x, y = p.origin.y;
    Rgba top = stove ? Hex(0xd8d8d4) : Hex(0xb8b0a0);
    TopBox(p.img, x, y, w, 24, Grain(Solid(top), 3, 0.06f, 9), Hex(0x7a6a58), 4, 1);
    if (sink) {
        // Both gradient points share the same x, so the colour changes only from top to bottom; it
        // ends at y + 17, the lower edge of the basin.
        FillOutlined(p.img, Shape::Rect(x + 34, y + 3, 22, 14, 3),
                     Linear({0, y}, {0, y + 17}, pal::kSteel, Shade(pal::kSteel, 0.7f)),
                     pal::kOutline, 0.9f);
        Fill(p.img, Shape::Circle({x + 45, y + 10}, 1.2f), pal::kOutline);
        Fill(p.img, Shape::Capsule({x + 45, y + 2}, {x + 45, y + 6}, 1), pal::kSteel);
    }
    if (stove) {
        for (int i = 0; i < 4; ++i) {
            // Integer division and remainder turn i into a 2 x 2 grid: i = 0 lands at x + 9, y + 5
            // and i = 3 at x + 23, y + 14. The lower burners reach y + 18, just inside the 20 px
            // top face.
            V2 c{x + 9 + (i % 2) * 14, y + 5 + (i / 2) * 9};
            Fill(p.img, Shape::Circle(c, 4), Hex(0x2a2a2e));
            Stroke(p.img, Shape::Circle(c, 2.5f), 0.7f, Hex(0x5a5a60));
        }
    }
    if (!sink && !stove) {
        FillOutlined(p.img, Shape::Rect(x + 8, y + 5, 10, 8, 1), Hex(0xe8e2d0), pal::kOutline,
                     0.7f);
        Fill(p.img, Shape::Circle({x + 46, y + 9}, 3), Hex(0xb03a2a));
    }
    return Finish(std::move(p), 2);
}

Image Toilet() {
    Piece p = Canvas(20, 28);
    float x = p.origin.x, y = p.origin.y;
    FillOutlined(p.img, Shape::Rect(x + 1, y, 18, 8, 2), Plain(Hex(0xeeeeea), {x + 6, y + 2}, 14),
                 pal::kOutline, 1);
    // The bowl spans y + 7 to y + 27 and is drawn after the cistern, so it covers that part's last
    // pixel and the two look joined.
    FillOutlined(p.img, Shape::Ellipse({x + 10, y + 17}, 8, 10),
                 Plain(Hex(0xeeeeea), {x + 7, y + 13}, 12), pal::kOutline, 1);
    Fill(p.img, Shape::Ellipse({x + 10, y + 18}, 5, 7),
         Linear({0, y + 11}, {0, y + 25}, Hex(0x9ab0c0), Hex(0xc8d8e0)));
    return Finish(std::move(p), 2);
}

Image Bathtub() {
    Piece p = Canvas(32, 64);
    float x = p.origin.x, y = p.origin.y;
    FillOutlined(p.img, Shape::Rect(x, y, 32, 64, 6), Plain(Hex(0xeceae4), {x + 10, y + 10}, 40),
                 pal::kOutline, 1.2f);
    // The inside runs from darker on the left to lighter on the right, which makes the flat shape
    // read as a hollow with its left wall in shade.
    Fill(p.img, Shape::Rect(x + 4, y + 4, 24, 56, 10),
         Linear({x + 4, 0}, {x + 28, 0}, Hex(0xc8ccd0), Hex(0xf4f4f0)));
    Fill(p.img, Shape::Circle({x + 16, y + 52}, 1.5f), pal::kMetalDark);
    Fill(p.img, Shape::Rect(x + 14, y + 1, 4, 5, 1), pal::kSteel);
    return Finish(std::move(p), 2);
}

Image Sink() {
    Piece p = Canvas(24, 20);
    float x = p.origin.x, y = p.origin.y;
    FillOutlined(p.img, Shape::Rect(x, y, 24, 20, 3), Plain(Hex(0xeceae4), {x + 6, y + 4}, 20),
                 pal::kOutline, 1);
    // The gradient ends match the ellipse, 11 - 6 = 5 and 11 + 6 = 17, so the full colour range is
    // used; the darker end on top makes the basin look sunken.
    Fill(p.img, Shape::Ellipse({x + 12, y + 11}, 8, 6),
         Linear({0, y + 5}, {0, y + 17}, Hex(0xb8c0c8), Hex(0xe8ecee)));
    Fill(p.img, Shape::Capsule({x + 12, y + 1}, {x + 12, y + 5}, 1), pal::kSteel);
    return Finish(std::move(p), 2);
}

Image Desk() {
    Piece p = Canvas(56, 32);
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, 56, 32, WoodTop(Hex(0x7a5a3c), 51), Hex(0x4a3422), 3);
    FillOutlined(p.img, Shape::Rect(x + 18, y + 3, 20, 5, 1), Hex(0x2a2c30), pal::kOutline, 0.8f);
    FillOutlined(p.img, Shape::Rect(x + 20, y + 12, 16, 6, 1), Hex(0x4a4c52), pal::kOutline, 0.7f);
    // Tilted by -10 degrees about a point near the middle of the sheet, the opposite way to the
    // note on the table.
    FillOutlined(p.img, Shape::Rect(x + 4, y + 6, 10, 13, 0.5f).Rotated({x + 9, y + 12}, -10),
                 Hex(0xf0ece0), pal::kOutline, 0.6f);
    Fill(p.img, Shape::Ellipse({x + 44, y + 16}, 2.5f, 3.5f), Hex(0x3a3c40));
    return Finish(std::move(p));
}

Image Locker(bool open) {
    Piece p = Canvas(24, 20 + (open ? 8 : 0));
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, 24, 20, Plain(Hex(0x6a7a86), {x + 6, y + 4}, 20), Hex(0x3e4a54), 5, 1);
    if (open) {
        FillOutlined(p.img, Shape::Rect(x + 1, y + 19, 3, 9), Hex(0x6a7a86), pal::kOutline, 0.8f);
        // The front face begins at 20 - 5 = 15, so the dark opening lies wholly inside it and ends
        // where the open door leaf starts.
        Fill(p.img, Shape::Rect(x + 4, y + 15, 18, 4), Hex(0x15181c));
    } else {
        for (int i = 0; i < 3; ++i)
            Fill(p.img, Shape::Rect(x + 6, y + 16.0f, 12, 0.8f), Hex(0x2a323a));
        Fill(p.img, Shape::Rect(x + 19, y + 15.5f, 1.5f, 2.5f), pal::kSteel);
    }
    return Finish(std::move(p), 2);
}

// The centre of the disc replaces the usual corner offsets here, and the ring and cap are placed
// relative to it. The cap, including its radius, ends about 8.4 px from the centre, clear of the
// ring at 10.5.
Image Barrel(Rgba col, bool rusty) {
    Piece p = Canvas(28, 28);
    V2 c{p.origin.x + 14, p.origin.y + 14};
    Paint body = Dome(c, 14, col, 0.45f);
    // The grain wraps the dome paint instead of replacing it, so a rusty barrel keeps its round
    // shading under the texture.
    if (rusty) body = Grain(body, 3, 0.3f, 61);
    FillOutlined(p.img, Shape::Circle(c, 13.5f), body, pal::kOutline, 1.3f);
    Stroke(p.img, Shape::Circle(c, 10.5f), 1.2f, Shade(col, 0.65f));
    Fill(p.img, Shape::Circle(c + V2{5, -4}, 2), Shade(col, 0.5f));
    Stroke(p.img, Shape::Circle(c + V2{5, -4}, 2), 0.7f, Tint(col, 0.3f));
    if (rusty) Fill(p.img, Blob(c + V2{-4, 3}, 5, 0.4f, 62), WithAlpha(pal::kRust, 0.7f), 2);
    return Finish(std::move(p));
}

Image Bin(bool open) {
    Piece p = Canvas(24, 24);
    V2 c{p.origin.x + 12, p.origin.y + 12};
    FillOutlined(p.img, Shape::Circle(c, 11.5f), Dome(c, 12, Hex(0x5d6a70), 0.45f), pal::kOutline,
                 1.2f);
    if (open) {
        // A hole of radius 9.5 in a body of 11.5 leaves a 2 px rim. The rubbish is drawn after it
        // because the hole would otherwise cover it.
        Fill(p.img, Shape::Circle(c, 9.5f), Hex(0x1a1c1e));
        Fill(p.img, Blob(c + V2{1, 1}, 6, 0.4f, 71), Hex(0x4a4a3a));
        Fill(p.img, Shape::Rect(c.x - 3, c.y - 2, 5, 4, 1), Hex(0xd8d0b0));
    } else {
        Stroke(p.img, Shape::Circle(c, 8), 0.9f, Shade(Hex(0x5d6a70), 0.6f));
        Fill(p.img, Shape::Rect(c.x - 4, c.y - 1, 8, 2, 1), Shade(Hex(0x5d6a70), 0.55f));
    }
    return Finish(std::move(p), 2);
}

Image Dumpster(bool open) {
    Piece p = Canvas(64, 40);
    float x = p.origin.x, y = p.origin.y;
    Rgba green = Hex(0x3e6a48);
    TopBox(p.img, x, y, 64, 40, Grain(Dome({x + 20, y + 10}, 60, green, 0.3f), 3, 0.15f, 81),
           Shade(green, 0.55f), 5, 2);
    if (open) {
        // The top face is 40 - 5 = 35 px tall, so an inside from 3 to 32 leaves a 3 px rim all
        // round.
        Fill(p.img, Shape::Rect(x + 3, y + 3, 58, 29, 1), Hex(0x1c1e1a));
        // Bag centres stay between 10 and 54 across, so a bag of the largest radius, 6, spans 4 to
        // 60 before its edge is roughened. Each bag gets its own seed, and odd and even ones
        // alternate in colour.
        Rng rng(9);
        for (int i = 0; i < 9; ++i)
            FillOutlined(
                p.img,
                Blob({x + rng.Range(10, 54), y + rng.Range(8, 28)}, rng.Range(3, 6), 0.4f, 90 + i),
                i % 2 ? Hex(0x2a2a2c) : Hex(0x8a7a5a), pal::kOutline, 0.6f);
    } else {
        Fill(p.img, Shape::Rect(x + 31.5f, y + 1, 1, 33), Shade(green, 0.5f));
        // The lid is split down the middle, and each 16 px grip is centred on its 32 px half, at x
        // + 8 and x + 40.
        for (int i = 0; i < 2; ++i)
            Fill(p.img, Shape::Rect(x + 8 + i * 32, y + 33, 16, 1.5f), Shade(green, 0.4f));
    }
    return Finish(std::move(p));
}

Image Bench() {
    Piece p = Canvas(64, 20);
    float x = p.origin.x, y = p.origin.y;
    // Slats 5 px deep are set 6.5 px apart, so 1.5 px gaps stay transparent and the ground shows
    // through. The metal straps are drawn last and tie the three slats together.
    for (int i = 0; i < 3; ++i)
        FillOutlined(p.img, Shape::Rect(x, y + i * 6.5f, 64, 5, 1),
                     WoodTop(pal::kWoodLight, 91 + i), pal::kOutline, 0.9f);
    Fill(p.img, Shape::Rect(x + 6, y, 3, 19), pal::kMetalDark);
    Fill(p.img, Shape::Rect(x + 55, y, 3, 19), pal::kMetalDark);
    return Finish(std::move(p));
}

Image StreetLamp() {
    // Seen from above: the base, the arm reaching over the road, the lamp head.
    Image img(32, 72);
    V2 base{16, 64};
    FillOutlined(img, Shape::Circle(base, 4), Dome(base, 4, pal::kMetalDark), pal::kOutline, 1);
    // The arm ends at y = 14, under the lamp head that spans 2 to 18 and is painted next, so its
    // rounded tip never shows.
    FillOutlined(img, Shape::Capsule(base, {16, 14}, 1.6f), pal::kMetalDark, pal::kOutline, 0.9f);
    FillOutlined(img, Shape::RoundRect({16, 10}, {6, 8}, 4), Dome({16, 10}, 8, pal::kMetal, 0.4f),
                 pal::kOutline, 1.1f);
    Fill(img, Shape::RoundRect({16, 10}, {3.5f, 5}, 3), Hex(0xfff2c8));
    CastShadow(img, 4, 2, 0.45f);
    return img;
}

// Kind 0 is stop and 1 is yield; any other value falls through to the speed limit sign. The post
// is drawn first so that the sign face covers its upper end.
Image RoadSign(int kind) {
    Image img(32, 40);
    V2 c{16, 16};
    Fill(img, Shape::Capsule({16, 24}, {16, 36}, 1.2f), pal::kMetalDark);
    if (kind == 0) {  // stop: octagon
        std::vector<V2> oct;
        for (int i = 0; i < 8; ++i) {
            // The angles are in radians: a start of 22.5 degrees and steps of 45 put flat sides at
            // the top, bottom, left and right. Starting at 0 would stand the octagon on a corner.
            // The first corner lands near (27.1, 20.6).
            float a = 0.3927f + i * 0.7854f;
            oct.push_back(c + V2{std::cos(a), std::sin(a)} * 12);
        }
        FillOutlined(img, Shape::Polygon(oct), Hex(0xb8282a), pal::kOutline, 1.2f);
        Stroke(img, Shape::Polygon(oct).Expanded(-1.8f), 1, Hex(0xf0f0f0));
        Fill(img, Shape::Rect(9, 14.5f, 14, 3, 1), Hex(0xf0f0f0));
    } else if (kind == 1) {  // yield: triangle
        Shape tri = Shape::Polygon({{4, 6}, {28, 6}, {16, 27}});
        FillOutlined(img, tri, Hex(0xb8282a), pal::kOutline, 1.2f);
        Fill(img, Shape::Polygon({{9, 9}, {23, 9}, {16, 21}}), Hex(0xf0f0f0));
    } else {  // speed limit: round
        FillOutlined(img, Shape::Circle(c, 12), Hex(0xf0f0f0), pal::kOutline, 1.2f);
        Stroke(img, Shape::Circle(c, 10), 2.4f, Hex(0xb8282a));
        Fill(img, Shape::Rect(11, 12, 3, 8, 1), pal::kOutline);
        Stroke(img, Shape::RoundRect({19, 16}, {2.5f, 4}, 2), 1.6f, pal::kOutline);
    }
    CastShadow(img, 3, 2, 0.45f);
    return img;
}

Image GasPump() {
    Piece p = Canvas(28, 36);
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, 28, 36, Plain(Hex(0xc03a30), {x + 8, y + 8}, 30), Hex(0x7a2420), 6, 2);
    FillOutlined(p.img, Shape::Rect(x + 4, y + 4, 20, 10, 1), Hex(0x1e2a30), pal::kOutline, 0.8f);
    Fill(p.img, Shape::Rect(x + 6, y + 6, 10, 3), Hex(0x8ae0a0));
    Fill(p.img, Shape::Rect(x + 4, y + 18, 20, 6, 1), Hex(0xe8e4d8));
    // The hose is centred on the pump's right edge and bulges almost 7 px past it, using up most
    // of the 8 px margin on that side.
    Stroke(p.img, Shape::Arc({x + 28, y + 22}, 6, 1.5f, 270, 90), 1.5f, Hex(0x1a1a1a));
    return Finish(std::move(p));
}

Image Sandbags() {
    Piece p = Canvas(64, 24);
    float x = p.origin.x, y = p.origin.y;
    Rgba bag = Hex(0xa8966a);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            // The second row is shifted by 6 px, about half the 12.5 px spacing, so its bags sit
            // over the joints of the first like bricks.
            V2 c{x + 7 + i * 12.5f + row * 6, y + 6 + row * 11};
            // Drops the bag that would stick out on the right. The last centre in the first row is
            // x + 57 and stays; in the second row it would be x + 63 and is skipped, which makes
            // nine bags in all.
            if (c.x > x + 58) continue;
            Shape s = Shape::RoundRect(c, {6.5f, 5}, 4.5f);
            FillOutlined(p.img, s, Grain(Dome(c, 8, bag, 0.45f), 1.5f, 0.15f, 100 + i + row * 5),
                         pal::kOutline, 1);
            Fill(p.img, Shape::Capsule(c + V2{-5, 0}, c + V2{-3, 0}, 0.5f), Shade(bag, 0.6f));
        }
    return Finish(std::move(p));
}

// The guy lines start at the tent's centre and go down first, so the fly hides their inner ends.
// Both halves meet at x = 36, where the ridge line covers their outlines, and the dark entrance is
// added last across both.
Image Tent(Rgba col) {
    Image img(72, 72);
    V2 c{36, 36};
    // A ridge tent: two lit and shaded halves of the fly, guy lines to pegs.
    for (V2 peg : {V2{6, 6}, V2{66, 6}, V2{6, 66}, V2{66, 66}})
        Fill(img, Shape::Capsule(c, peg, 0.4f), Hex(0xd8d0b8, 0.8f));
    FillOutlined(img, Shape::Polygon({{12, 10}, {36, 8}, {36, 64}, {12, 62}}),
                 Dome({20, 30}, 30, Tint(col, 0.1f), 0.2f), pal::kOutline, 1.2f);
    FillOutlined(img, Shape::Polygon({{36, 8}, {60, 10}, {60, 62}, {36, 64}}), Shade(col, 0.7f),
                 pal::kOutline, 1.2f);
    Fill(img, Shape::Capsule({36, 8}, {36, 64}, 1), Shade(col, 0.5f));
    FillOutlined(img, Shape::Polygon({{28, 64}, {36, 58}, {44, 64}}), Hex(0x1a1a1a), pal::kOutline,
                 0.8f);
    CastShadow(img, 3, 2, 0.45f);
    return img;
}

Image Tv() {
    Piece p = Canvas(40, 14);
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, 40, 6, Solid(Hex(0x2a2a2e)), Hex(0x151518), 2, 1);
    FillOutlined(p.img, Shape::Rect(x + 14, y + 6, 12, 6, 1), Hex(0x3a3a40), pal::kOutline, 0.8f);
    return Finish(std::move(p), 2);
}

Image Bookshelf() {
    Piece p = Canvas(56, 16);
    float x = p.origin.x, y = p.origin.y;
    // A front of 10 px out of 16 leaves only 6 px of top, because the books stand against the
    // front face that starts at y + 6.
    TopBox(p.img, x, y, 56, 16, WoodTop(pal::kWoodDark, 111), Shade(pal::kWoodDark, 0.6f), 10, 1);
    Rng rng(3);
    const Rgba spines[] = {Hex(0x7a2e2e), Hex(0x2e4a6a), Hex(0x4a6a3a), Hex(0xb89a50),
                           Hex(0xd8ccb0)};
    // Spines 3 px wide every 3.5 px give 15 books. The last runs from x + 51 to x + 54, leaving
    // the same 2 px margin as on the left.
    for (float bx = x + 2; bx < x + 53; bx += 3.5f)
        Fill(p.img, Shape::Rect(bx, y + 6, 3, 8 - rng.Range(0, 2)), spines[rng.Int(0, 5)]);
    return Finish(std::move(p), 2);
}

Image WashingMachine() {
    Piece p = Canvas(26, 26);
    float x = p.origin.x, y = p.origin.y;
    TopBox(p.img, x, y, 26, 26, Plain(pal::kWhiteGoods, {x + 6, y + 6}, 24),
           Shade(pal::kWhiteGoods, 0.7f), 4, 2);
    Fill(p.img, Shape::Rect(x + 3, y + 2, 20, 4, 1), Hex(0xb8bcc0));
    Fill(p.img, Shape::Circle({x + 19, y + 4}, 1.2f), Hex(0x3a8ad0));
    return Finish(std::move(p), 2);
}

// Takes the image by value and moves it on, so the temporaries returned by the drawing functions
// are not copied here.
void Add(SpriteSet& set, const std::string& name, Image img, const std::string& meaning) {
    set.Add(kPage, name, std::move(img), meaning);
}
}  // namespace

// The sizes follow a scale of 32 px to the metre: a 32 px crate is 1 m and the 64 x 40 table is 2
// x 1.25 m. Searchable pieces come from one function called twice, with the `open` flag and the
// `_open` suffix changed together.
void DrawProps(SpriteSet& set) {
    Add(set, "crate", Crate(false, false), "Wooden crate, 1 m");
    Add(set, "crate_open", Crate(true, false), "Wooden crate, searched (lid off, straw inside)");
    Add(set, "crate_military", Crate(false, true), "Military supply crate (air drop)");
    Add(set, "crate_military_open", Crate(true, true), "Military supply crate, searched");
    Add(set, "box_cardboard", Cardboard(false), "Cardboard box, taped");
    Add(set, "box_cardboard_open", Cardboard(true), "Cardboard box, opened");
    Add(set, "cabinet", Cabinet(44, false, pal::kWood, false), "Low wooden cabinet, 1.4 m");
    Add(set, "cabinet_open", Cabinet(44, true, pal::kWood, false),
        "Low wooden cabinet, doors open");
    Add(set, "wardrobe", Cabinet(64, false, pal::kWoodDark, true), "Wardrobe, 2 m");
    Add(set, "wardrobe_open", Cabinet(64, true, pal::kWoodDark, true), "Wardrobe, doors open");
    Add(set, "fridge", Fridge(false), "Fridge");
    Add(set, "fridge_open", Fridge(true), "Fridge, door open");
    Add(set, "shelf", Shelf(true), "Metal shelf with goods, 2 m");
    Add(set, "shelf_empty", Shelf(false), "Metal shelf, empty");
    Add(set, "bookshelf", Bookshelf(), "Bookshelf, 1.75 m");
    Add(set, "table", Table(false), "Wooden table, 2 x 1.25 m, with a plate and a note");
    Add(set, "table_round", Table(true), "Round table, 1.25 m");
    Add(set, "chair", Chair(pal::kWood), "Wooden chair, back at the top");
    Add(set, "chair_padded", Chair(pal::kFabricRed), "Padded chair, back at the top");
    Add(set, "bed_single", Bed(false, pal::kFabricBlue), "Single bed, head at the top");
    Add(set, "bed_double", Bed(true, pal::kFabricRed), "Double bed, head at the top");
    Add(set, "bed_single_green", Bed(false, pal::kFabricGreen), "Single bed, green blanket");
    Add(set, "sofa", Sofa(72, Hex(0x6a5a48)), "Three-seat sofa, back at the top");
    Add(set, "sofa_blue", Sofa(72, pal::kFabricBlue), "Three-seat sofa, blue");
    Add(set, "armchair", Sofa(34, Hex(0x7a4a3a)), "Armchair");
    Add(set, "counter_kitchen", Counter(false, false), "Kitchen counter, 2 m");
    Add(set, "counter_sink", Counter(true, false), "Kitchen counter with a sink");
    Add(set, "stove", Counter(false, true), "Stove with four burners");
    Add(set, "toilet", Toilet(), "Toilet, cistern at the top");
    Add(set, "bathtub", Bathtub(), "Bathtub, 1 x 2 m");
    Add(set, "sink", Sink(), "Wash basin");
    Add(set, "washing_machine", WashingMachine(), "Washing machine");
    Add(set, "desk", Desk(), "Office desk with a computer");
    Add(set, "tv", Tv(), "Television on a stand");
    Add(set, "locker", Locker(false), "Metal locker");
    Add(set, "locker_open", Locker(true), "Metal locker, open");
    Add(set, "barrel", Barrel(Hex(0x3e6a8a), false), "Steel barrel");
    Add(set, "barrel_rusty", Barrel(Hex(0x8a4a30), true), "Rusty barrel");
    Add(set, "barrel_fuel", Barrel(Hex(0xb8302a), false), "Red fuel barrel");
    Add(set, "bin", Bin(false), "Trash bin, lid on");
    Add(set, "bin_open", Bin(true), "Trash bin, open");
    Add(set, "dumpster", Dumpster(false), "Dumpster, 2 x 1.25 m");
    Add(set, "dumpster_open", Dumpster(true), "Dumpster, lids open");
    Add(set, "bench", Bench(), "Park bench, 2 m");
    Add(set, "street_lamp", StreetLamp(), "Street lamp: base at the bottom, lamp head at the top");
    Add(set, "road_sign_stop", RoadSign(0), "Stop sign");
    Add(set, "road_sign_yield", RoadSign(1), "Yield sign");
    Add(set, "road_sign_speed", RoadSign(2), "Speed limit sign");
    Add(set, "gas_pump", GasPump(), "Fuel pump");
    Add(set, "sandbags", Sandbags(), "Sandbag wall, 2 m");
    Add(set, "tent", Tent(Hex(0x5a7040)), "Ridge tent, 2 m, green");
    Add(set, "tent_orange", Tent(Hex(0xc0662a)), "Ridge tent, orange");
}

}  // namespace dw::art
