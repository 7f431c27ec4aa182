// Icons for furniture and other placeable objects, seen from the front at
// three-quarters, so they read in a slot better than their top-down world sprites.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
// Passed as both colours of the fridge and washing machine boxes, so the two appliances stay
// matched when it changes.
const Rgba kWhite = pal::kWhiteGoods;

// Only the colour and the seed vary between callers, which keeps the grain settings the same on
// the wooden parts of these icons. A different seed is what sets one board's grain apart from its
// neighbour's.
Paint WoodGrain(Rgba base, unsigned seed) {
    return Grain(Solid(base), 2.5f, 0.12f, seed, 4, 0.8f);
}

void Knob(Image& img, V2 p) {
    FillOutlined(img, Shape::Circle(p, 1.6f), pal::kBrass, kIconLine, 0.7f);
}

// Takes the middle of the leg's upper edge: the rectangle is 3 wide and starts 1.5 to the left, so
// a top of {20, 40} spans x 18.5 to 21.5. The colour is shaded again here, so rear legs that
// arrive already shaded come out darker than the front ones.
void Leg(Image& img, V2 top, float len, Rgba col) {
    FillOutlined(img, Shape::Rect(top.x - 1.5f, top.y, 3, len, 0.5f), Shade(col, 0.8f), kIconLine,
                 1.1f);
}

// Later fills cover earlier ones, so the legs come first and the seat hides their upper ends. The
// front pair reaches y 40 + 18 = 58 and the rear pair only 36 + 16 = 52, which is what sets the
// rear legs further back.
Image Chair() {
    Image img = BlankIcon();
    Rgba wood = pal::kWood;
    Leg(img, {20, 40}, 18, wood);
    Leg(img, {44, 40}, 18, wood);
    Leg(img, {26, 36}, 16, Shade(wood, 0.8f));
    Leg(img, {48, 36}, 16, Shade(wood, 0.8f));
    // Back posts with slats, then the seat in perspective.
    for (float x : {22.0f, 46.0f})
        FillOutlined(img, Shape::Rect(x - 2, 6, 4, 32, 1), WoodGrain(wood, 501), kIconLine, 1.2f);
    // The slats start at x 24 and are 20 wide, exactly filling the space between the posts, which
    // cover 20 to 24 and 44 to 48. Their tops fall at y 9, 16 and 23, clear of the seat that
    // starts at 32.
    for (int i = 0; i < 3; ++i)
        FillOutlined(img, Shape::Rect(24, 9.0f + i * 7, 20, 3.5f, 0.5f),
                     WoodGrain(pal::kWoodLight, 502), kIconLine, 0.9f);
    // The back edge is moved to the right of the front edge to give the three-quarters view. The
    // strip drawn after it repeats the front edge, x 16 to 48 at y 40, so the two must be moved
    // together.
    Shape seat = Shape::Polygon({{16, 40}, {24, 32}, {52, 32}, {48, 40}});
    FillOutlined(img, seat, WoodGrain(pal::kWoodLight, 503), kIconLine, 1.3f);
    FillOutlined(img, Shape::Rect(16, 40, 32, 3), Shade(wood, 0.85f), kIconLine, 1);
    return img;
}

// Built like the chair: legs first, then the top over their upper ends. Front legs end at y 56 and
// rear legs at 46, and the rear ones start at y 26, inside the area that the top covers.
Image Table() {
    Image img = BlankIcon();
    Rgba wood = pal::kWood;
    Leg(img, {14, 30}, 26, wood);
    Leg(img, {50, 30}, 26, wood);
    Leg(img, {20, 26}, 20, Shade(wood, 0.75f));
    Leg(img, {56, 26}, 20, Shade(wood, 0.75f));
    Shape top = Shape::Polygon({{4, 30}, {14, 18}, {62, 18}, {56, 30}});
    FillOutlined(img, top, WoodGrain(pal::kWoodLight, 504), kIconLine, 1.4f);
    FillOutlined(img, Shape::Rect(4, 30, 52, 4), Shade(wood, 0.85f), kIconLine, 1.1f);
    return img;
}

Image Wardrobe() {
    Image img = BlankIcon();
    DrawBox3d(img, 10, 4, 36, 50, 7, pal::kWood, pal::kWoodLight);
    // Doors 15 wide at a step of 17 leave a gap of 2, from x 27 to 29. Adding the index to the
    // seed gives the two doors different grain.
    for (int i = 0; i < 2; ++i)
        FillOutlined(img, Shape::Rect(12.0f + i * 17, 14, 15, 36, 1),
                     WoodGrain(Tint(pal::kWood, 0.08f), 505 + i), kIconLine, 0.9f);
    // The knobs sit 1 inside the inner edges of the doors, at x 27 and 29, and go on after the
    // doors so that these don't cover them.
    Knob(img, {26, 32});
    Knob(img, {30, 32});
    FillOutlined(img, Shape::Rect(10, 55, 4, 4), pal::kWoodDark, kIconLine, 0.8f);
    FillOutlined(img, Shape::Rect(42, 55, 4, 4), pal::kWoodDark, kIconLine, 0.8f);
    return img;
}

Image Bed() {
    Image img = BlankIcon();
    // A bed seen from its foot: headboard behind, mattress and blanket in perspective.
    FillOutlined(img, Shape::Rect(12, 8, 44, 22, 3), WoodGrain(pal::kWood, 507), kIconLine, 1.4f);
    // Drawn over the headboard, whose lower part from y 22 to 30 disappears behind the mattress.
    Shape mattress = Shape::Polygon({{4, 46}, {14, 22}, {54, 22}, {60, 46}});
    FillOutlined(img, mattress, Hex(0xf0ece4), kIconLine, 1.3f);
    FillOutlined(img, Shape::RoundRect({34, 25}, {14, 4}, 3),
                 Dome({30, 23}, 12, Hex(0xf8f6f0), 0.4f), kIconLine, 1);
    // Starts at y 30, just below the pillow, which ends at 25 + 4 = 29, so the pillow stays
    // visible.
    Shape blanket = Shape::Polygon({{6, 46}, {12, 30}, {56, 30}, {60, 46}});
    FillOutlined(img, blanket, Fabric(Hex(0x3f5d86), {20, 32}, 508), kIconLine, 1.2f);
    // A turned-down sheet edge in the mattress colour. It lies on the top 3 units of the blanket,
    // so it has to follow the blanket fill.
    Fill(img, Shape::Polygon({{11, 33}, {12, 30}, {56, 30}, {57, 33}}), Hex(0xf0ece4));
    FillOutlined(img, Shape::Rect(4, 46, 56, 8, 1), WoodGrain(pal::kWoodDark, 509), kIconLine,
                 1.3f);
    return img;
}

// Draws sofa and armchair from one layout centred on x 32, working from the back cushion forwards
// to the feet. One seat gives a width of 40 and another count gives 58; seats must be at least 1
// because the inner width is divided by it. The call uses the seeds from seed to seed + 1 + seats,
// so 516 with three seats runs up to 520.
Image Seat(int seats, Rgba fabric, unsigned seed) {
    Image img = BlankIcon();
    float w = seats == 1 ? 40 : 58, x = 32 - w / 2;
    FillOutlined(img, Shape::RoundRect({32, 26}, {w / 2 - 4, 12}, 5),
                 Fabric(Shade(fabric, 0.9f), {24, 18}, seed), kIconLine, 1.5f);
    // The side value of -1 or 1 mirrors the armrest about x 32. For the sofa the centres are 32 -
    // 26 = 6 and 32 + 26 = 58.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::RoundRect({32 + side * (w / 2 - 3), 40}, {4, 12}, 3),
                     Fabric(fabric, {20, 30}, seed + 1), kIconLine, 1.4f);
    // Takes 7 off each side for the armrests and splits the rest evenly. A sofa has 58 - 14 = 44
    // to share, about 14.7 per cushion, and the half unit taken from each half width leaves a gap
    // of 1 between neighbours.
    float inner = w - 14, cw = inner / seats;
    for (int i = 0; i < seats; ++i)
        FillOutlined(img, Shape::RoundRect({x + 7 + cw * (i + 0.5f), 41}, {cw / 2 - 0.5f, 6}, 3),
                     Fabric(Tint(fabric, 0.08f), {24, 36}, seed + 2 + i), kIconLine, 1.1f);
    // Starts at y 47, where the cushions end (41 + 6), so the base closes the front below them.
    FillOutlined(img, Shape::Rect(x + 5, 47, w - 10, 5, 1), Shade(fabric, 0.7f), kIconLine, 1.1f);
    for (float lx : {x + 7, x + w - 9})
        FillOutlined(img, Shape::Rect(lx, 52, 3, 5), pal::kWoodDark, kIconLine, 0.8f);
    return img;
}

Image Bookshelf() {
    Image img = BlankIcon();
    DrawBox3d(img, 12, 4, 34, 52, 6, pal::kWood, pal::kWoodLight);
    // The fixed seed gives the same books on each run. Width, height and colour come from one
    // sequence, so adding or reordering a draw changes the books that follow, on later shelves
    // too.
    Rng rng(511);
    const Rgba spines[] = {Hex(0xb8302a), Hex(0x3a5a8a), Hex(0x4a6a3a),
                           Hex(0xd8a030), Hex(0x6a3a6a), Hex(0xe0d8c8)};
    // An opening of 13 plus a board of 2 makes the shelf step of 15, so the openings start at y
    // 13, 28 and 43.
    for (int shelf = 0; shelf < 3; ++shelf) {
        float y0 = 13.0f + shelf * 15;
        Fill(img, Shape::Rect(14, y0, 30, 13), Hex(0x2a1c12));
        float x = 15;
        // A book is at least 2.5 wide plus a gap of 0.6, so x keeps growing and the loop ends.
        // Subtracting the height from the floor at y0 + 13 makes the books stand on the shelf,
        // with the difference showing at the top.
        while (x < 41) {
            float bw = rng.Range(2.5f, 4.5f), bh = rng.Range(9, 12.5f);
            Fill(img, Shape::Rect(x, y0 + 13 - bh, bw, bh, 0.4f), spines[rng.Int(0, 6)]);
            x += bw + 0.6f;
        }
        Fill(img, Shape::Rect(12, y0 + 13, 34, 2), pal::kWoodDark);
    }
    return img;
}

// The worktop covers x 6 to 52 while the box below covers 8 to 50, so it overhangs by 2 on both
// sides. It is drawn over the box, and its front strip hides the joint.
Image KitchenCabinet() {
    Image img = BlankIcon();
    DrawBox3d(img, 8, 18, 42, 36, 6, Hex(0xd8d0bc), Hex(0xd8d0bc));
    FillOutlined(img, Shape::Polygon({{6, 25}, {13, 16}, {58, 16}, {52, 25}}), Hex(0x6a6e76),
                 kIconLine, 1.3f);  // worktop
    FillOutlined(img, Shape::Rect(6, 24, 46, 4), Hex(0x4d525a), kIconLine, 1);
    FillOutlined(img, Shape::Rect(10, 30, 38, 7, 1), Hex(0xe0d8c4), kIconLine, 0.9f);
    // Doors 18.5 wide at a step of 19.5 leave a gap of 1 between them, and together they end at x
    // 48, level with the drawer above.
    for (int i = 0; i < 2; ++i)
        FillOutlined(img, Shape::Rect(10.0f + i * 19.5f, 39, 18.5f, 16, 1), Hex(0xe0d8c4),
                     kIconLine, 0.9f);
    Fill(img, Shape::Rect(25, 33, 8, 1.5f), pal::kMetalDark);
    Fill(img, Shape::Rect(25, 41, 1.5f, 6), pal::kMetalDark);
    Fill(img, Shape::Rect(32, 41, 1.5f, 6), pal::kMetalDark);
    return img;
}

Image OfficeDesk() {
    Image img = BlankIcon();
    // A monitor on the desk top, a drawer pedestal under one side.
    FillOutlined(img, Shape::Rect(28, 8, 22, 15, 1), Hex(0x2a2c30), kIconLine, 1.3f);
    Fill(img, Shape::Rect(30, 10, 18, 11),
         Linear({30, 10}, {48, 21}, Hex(0x5a8ab0), Hex(0x1e3a5a)));
    FillOutlined(img, Shape::Rect(37, 23, 4, 4), Hex(0x2a2c30), kIconLine, 0.8f);
    // Covers the lower end of the monitor's stand, which reaches y 27 while the desk top begins at
    // 26, so the monitor looks as if it stands on the surface. The monitor must therefore be drawn
    // first.
    Shape top = Shape::Polygon({{4, 34}, {12, 26}, {62, 26}, {56, 34}});
    FillOutlined(img, top, WoodGrain(Hex(0x9a7a58), 512), kIconLine, 1.4f);
    FillOutlined(img, Shape::Rect(4, 34, 52, 3), Shade(Hex(0x9a7a58), 0.8f), kIconLine, 1);
    FillOutlined(img, Shape::Rect(36, 37, 18, 20, 1), Hex(0x8a8e94), kIconLine, 1.2f);
    // Divides the pedestal into drawers at a step of 6: lines at y 43, 49 and 55, with a handle 4
    // above each line.
    for (int i = 0; i < 3; ++i) {
        Fill(img, Shape::Rect(37, 43.0f + i * 6, 16, 0.8f), Hex(0x4d525a));
        Fill(img, Shape::Rect(43, 39.0f + i * 6, 4, 1.3f), Hex(0x2a2c30));
    }
    // Ends at y 37 + 20 = 57, the same floor level as the pedestal.
    Leg(img, {8, 37}, 20, Hex(0x8a8e94));
    return img;
}

Image Fridge() {
    Image img = BlankIcon();
    DrawBox3d(img, 14, 2, 30, 54, 6, kWhite, kWhite);
    // The seam at y 24 separates the doors; the handles, at y 13 to 22 and 32 to 41, fall one on
    // each side of it.
    Fill(img, Shape::Rect(14, 24, 30, 1.3f), Hex(0x8a8e94));
    for (float y : {13.0f, 32.0f})
        FillOutlined(img, Shape::Rect(38, y, 2.5f, 9, 1), Hex(0x8a8e94), kIconLine, 0.8f);
    // Half-transparent and drawn last, so the reflection runs over both doors and the seam.
    Fill(img, Shape::Capsule({18, 12}, {18, 52}, 1.2f), Hex(0xffffff, 0.5f));
    return img;
}

Image WashingMachine() {
    Image img = BlankIcon();
    DrawBox3d(img, 10, 10, 40, 44, 7, kWhite, kWhite);
    Fill(img, Shape::Rect(10, 17, 40, 8), Hex(0xc8ccd0));
    FillOutlined(img, Shape::Circle({42, 21}, 2.5f), pal::kMetal, kIconLine, 0.8f);
    Fill(img, Shape::Rect(14, 19, 14, 4), Hex(0x2a3a4a));
    V2 c{30, 40};
    FillOutlined(img, Shape::Circle(c, 12), pal::kMetal, kIconLine, 1.2f);
    // A radius of 9.5 inside the metal disc of 12 leaves a ring of 2.5. The gradient centre is
    // moved up and left to match the highlight arc drawn next.
    Fill(img, Shape::Circle(c, 9.5f), Radial(c + V2{-3, -3}, 12, Hex(0x9ac0d8), Hex(0x2c3f4d)));
    Fill(img, Shape::Arc(c, 7, 1.5f, 200, 260), Hex(0xffffff, 0.6f));
    return img;
}

Image Television() {
    Image img = BlankIcon();
    FillOutlined(img, Shape::Rect(4, 10, 56, 36, 2), Hex(0x1e1e22), kIconLine, 1.5f);
    // The gradient runs between the screen's own corners, {7, 13} and {57, 43}; moving the screen
    // means moving these too.
    Fill(img, Shape::Rect(7, 13, 50, 30), Linear({7, 13}, {57, 43}, Hex(0x3a4a5a), Hex(0x101418)));
    Fill(img, Shape::Polygon({{10, 15}, {26, 15}, {14, 40}, {10, 40}}), Hex(0xffffff, 0.12f));
    FillOutlined(img, Shape::Rect(28, 46, 8, 4), Hex(0x2a2a2e), kIconLine, 0.9f);
    FillOutlined(img, Shape::Rect(16, 50, 32, 4, 1), Hex(0x2a2a2e), kIconLine, 1.1f);
    Fill(img, Shape::Circle({54, 44}, 0.9f), Hex(0xd84a3a));
    return img;
}

Image CardboardBox() {
    Image img = BlankIcon();
    DrawBox3d(img, 6, 14, 42, 34, 10, pal::kCardboard, Tint(pal::kCardboard, 0.1f));
    // Tape along the lid seam and down the front.
    Fill(img, Shape::Polygon({{14, 24}, {20, 14}, {28, 14}, {22, 24}}), Hex(0xd8c8a0, 0.9f));
    // Continues the lid tape from its lower edge, x 14 to 22 at y 24, so the two pieces meet at
    // the box's front edge.
    Fill(img, Shape::Rect(14, 24, 8, 12), Hex(0xd8c8a0, 0.9f));
    // Clipping the lid outline to a strip 1 high makes a seam that ends on the slanted sides, near
    // x 11 and 53, without working out those points by hand.
    Fill(img,
         Shape::Polygon({{6, 24}, {16, 14}, {58, 14}, {48, 24}})
             .Intersect(Shape::Rect(0, 18.5f, 64, 1)),
         Shade(pal::kCardboard, 0.6f));
    DrawPixelText(img, "THIS", 30, 30, 1, Shade(pal::kCardboard, 0.5f));
    Fill(img, Shape::Polygon({{34, 38}, {36, 36}, {38, 38}}), Shade(pal::kCardboard, 0.5f));
    Fill(img, Shape::Rect(35.4f, 38, 1.2f, 4), Shade(pal::kCardboard, 0.5f));
    return img;
}

// The front shape repeats the box's numbers: x 6, width 42 and height 38, with y 21 being the
// box's 12 plus its 9. Change the two together or the planks and brace leave the face.
Image WoodenCrate() {
    Image img = BlankIcon();
    DrawBox3d(img, 6, 12, 42, 38, 9, pal::kWood, pal::kWoodLight);
    Shape front = Shape::Rect(6, 21, 42, 38);
    // Three lines at a step of 9.5 split the height of 38 into four equal planks.
    for (int i = 1; i < 4; ++i)
        Fill(img, Shape::Rect(6, 21.0f + i * 9.5f, 42, 0.8f), pal::kWoodDark);
    Fill(img, front.Intersect(Shape::Capsule({9, 56}, {45, 24}, 3)),
         WoodGrain(pal::kWoodLight, 513));
    // The outline is inset by 1.5, half the stroke width, on each side, which is why the size is
    // 39 by 35 and not 42 by 38.
    Stroke(img, Shape::Rect(7.5f, 22.5f, 39, 35), 3, Shade(pal::kWoodLight, 0.9f));
    for (V2 p : {V2{9, 24}, V2{45, 24}, V2{9, 56}, V2{45, 56}})
        Fill(img, Shape::Circle(p, 0.9f), Hex(0x2a2a2a));
    return img;
}

// Joining the bottom ellipse to the straight sides before filling gives one outline with a curved
// base and no line across it. The lid ellipse has the same half width of 20 and is drawn later,
// hiding the body's flat top.
Image MetalBarrel() {
    Image img = BlankIcon();
    Rgba blue = Hex(0x2a5a8a);
    Shape body = Shape::Rect(12, 10, 40, 44).Union(Shape::Ellipse({32, 54}, 20, 5));
    FillOutlined(img, body, Rounded({12, 0}, {52, 0}, blue), kIconLine, 1.6f);
    for (float y : {24.0f, 40.0f})
        Fill(img, Shape::Rect(12, y - 1.2f, 40, 2.4f), Shade(blue, 0.6f));
    FillOutlined(img, Shape::Ellipse({32, 10}, 20, 5),
                 Linear({12, 6}, {52, 14}, Tint(blue, 0.2f), Shade(blue, 0.7f)), kIconLine, 1.3f);
    FillOutlined(img, Shape::Circle({42, 10}, 2), pal::kSteel, kIconLine, 0.7f);
    Fill(img, Blob({22, 46}, 4, 0.4f, 514), WithAlpha(pal::kRust, 0.7f), 2);
    return img;
}

Image TrashCan() {
    Image img = BlankIcon();
    Shape body = Shape::Polygon({{14, 18}, {50, 18}, {46, 56}, {18, 56}});
    FillOutlined(img, body,
                 Linear({14, 0}, {50, 0}, Tint(pal::kMetal, 0.3f), Shade(pal::kMetal, 0.6f)),
                 kIconLine, 1.6f);
    // Ribs stand at x 20 to 45 in steps of 5. The sides taper, so the clip matters for the last
    // one: it reaches x 46.4, while the body is only about 46.2 wide at the rib's lower end.
    for (float x = 20; x < 46; x += 5)
        Fill(img, body.Intersect(Shape::Rect(x, 20, 1.4f, 34)), Shade(pal::kMetal, 0.55f));
    FillOutlined(img, Shape::Ellipse({32, 16}, 21, 5), Steel({11, 11}, {53, 21}), kIconLine, 1.4f);
    Stroke(img, Shape::Arc({32, 12}, 5, 1.5f, 180, 360), 2.5f, kIconLine);
    return img;
}

Image FallenBranch() {
    Image img = BlankIcon();
    Rgba bark = Hex(0x5a4030);
    Paint barkPaint = Grain(Solid(bark), 1.5f, 0.25f, 515, 1, 3);
    FillOutlined(img, Shape::Capsule({6, 50}, {54, 22}, 4.5f), barkPaint, kIconLine, 1.4f);
    FillOutlined(img, Shape::Capsule({28, 38}, {30, 12}, 2.2f), barkPaint, kIconLine, 1.2f);
    FillOutlined(img, Shape::Capsule({42, 29}, {58, 38}, 1.8f), barkPaint, kIconLine, 1.1f);
    // The same centre and radius as the end of the main branch, so the disc covers its rounded tip
    // exactly and reads as a cut face.
    FillOutlined(img, Shape::Circle({6, 50}, 4.5f), Hex(0xc8a070), kIconLine, 1);
    Stroke(img, Shape::Circle({6, 50}, 2.5f), 0.7f, Hex(0x8a6a40));
    const V2 leaves[] = {{30, 10}, {24, 14}, {58, 40}, {52, 18}};
    // Each leaf turns about its own centre, at -30, 10, 50 and 90 degrees, and the colours
    // alternate with the index.
    for (int i = 0; i < 4; ++i)
        FillOutlined(img, Shape::Ellipse(leaves[i], 4, 2).Rotated(leaves[i], -30.0f + i * 40),
                     Dome(leaves[i], 4, i % 2 ? pal::kLeaf : Hex(0x8a7a30)), kIconLine, 0.8f);
    return img;
}
}  // namespace

// Each drawer starts from a blank icon and uses fixed seeds, so no drawing depends on the one
// before it. The sofa and armchair differ only in the arguments to Seat.
void DrawFurnitureIcons(SpriteSet& set) {
    AddIcon(set, "icon_furniture_chair", Chair(), "Wooden chair");
    AddIcon(set, "icon_furniture_table", Table(), "Wooden table");
    AddIcon(set, "icon_furniture_wardrobe", Wardrobe(), "Wardrobe");
    AddIcon(set, "icon_furniture_bed", Bed(), "Wooden bed");
    AddIcon(set, "icon_furniture_sofa", Seat(3, Hex(0x6a5a48), 516), "Sofa");
    AddIcon(set, "icon_furniture_armchair", Seat(1, Hex(0x8a3a30), 520), "Armchair");
    AddIcon(set, "icon_furniture_bookshelf", Bookshelf(), "Bookshelf");
    AddIcon(set, "icon_furniture_kitchen_cabinet", KitchenCabinet(),
            "Kitchen cabinet with a worktop");
    AddIcon(set, "icon_furniture_office_desk", OfficeDesk(), "Office desk with a monitor");
    AddIcon(set, "icon_furniture_fridge", Fridge(), "Fridge");
    AddIcon(set, "icon_furniture_washing_machine", WashingMachine(), "Washing machine");
    AddIcon(set, "icon_furniture_television", Television(), "Television");
    AddIcon(set, "icon_furniture_cardboard_box", CardboardBox(), "Cardboard box");
    AddIcon(set, "icon_furniture_wooden_crate", WoodenCrate(), "Wooden crate");
    AddIcon(set, "icon_furniture_metal_barrel", MetalBarrel(), "Metal barrel");
    AddIcon(set, "icon_furniture_trash_can", TrashCan(), "Trash can");
    AddIcon(set, "icon_furniture_fallen_branch", FallenBranch(), "Fallen branch");
}

}  // namespace dw::art
