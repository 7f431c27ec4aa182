// Icons for ranged weapons: every gun its own silhouette (pistols flat, long
// guns across the icon), and the two bows.
#include <cmath>

#include "GunParts.h"

namespace dw::art {

namespace {
using namespace gun;

// Draws each weapon as a flat side view in canvas pixels, muzzle to the right and y downward, then
// has FitTurned tilt and scale it into an icon. Long guns start from Strip and end in LayLong,
// handguns use a small canvas and LayPistol, and the bows call FitTurned themselves. Parts are
// painted back to front, so later ones cover the joints of earlier ones. They fit together only
// through matching numbers: move one part and its neighbours must follow. DrawGunIcons runs the
// painters and registers their results under fixed names.
constexpr float kBore = 30;  // the barrel line on the strip

// extent sets how much of the icon the gun takes, so short weapons pass less than 64 to look
// smaller beside full rifles: Smg and Pdw 54, Carbine 56, Rifle22 60.
Image LayLong(const Image& strip, float extent = 64) {
    return FitTurned(strip, -36, extent);
}

// Tilts far less than LayLong, -8 against -36. PistolCompact asks for extent 44 and Revolver for
// 56, which sets their sizes against the default.
Image LayPistol(const Image& strip, float extent = 54) {
    return FitTurned(strip, -8, extent, 1.0f, {32, 33});
}

/// A sporting stock: butt at x 4, wrist down to a pistol grip, fore-end up to `foreEnd`.
void SporterStock(Image& img, float foreEnd, Rgba wood, bool cheekpiece) {
    // The points go round once: along the top, around the fore-end tip, back along the underside,
    // down and up the grip between x 36 and 52, and out to the butt. With a cheekpiece the second
    // point is (30, 24), so the comb stays level with the butt's top at y 24; without it the line
    // slopes straight to (36, 28).
    std::vector<V2> pts = {{4, 24},           {cheekpiece ? 30.f : 36.f, cheekpiece ? 24.f : 28.f},
                           {48, 28},          {foreEnd, 29},
                           {foreEnd + 2, 33}, {foreEnd - 4, 38},
                           {62, 38},          {50, 38},
                           {46, 52},          {36, 52},
                           {36, 42},          {4, 50}};
    FillOutlined(img, Shape::Polygon(pts), Walnut(24, 52, wood), kIconLine, 1.5f);
    Fill(img, Shape::Rect(3, 24, 4, 26, 1), Hex(0x1a1a1c));  // butt pad
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Capsule({38.0f + i * 3, 41}, {40.0f + i * 3, 50}, 0.5f),
             Hex(0x000000, 0.25f));
}

// (x, y) is where the handle leaves the receiver; it hangs 8 px down and 3 px towards the butt.
// The knob's centre is at y + 9 with radius 3, hence its gradient from y + 6 to y + 12.
void BoltHandle(Image& img, float x, float y) {
    FillOutlined(img, Shape::Capsule({x, y}, {x - 3, y + 8}, 1.3f), kBlack, kIconLine, 1.4f);
    FillOutlined(img, Shape::Circle({x - 3, y + 9}, 3), Dark(y + 6, y + 12), kIconLine, 1.4f);
}

Image Rifle22() {
    Image img = Strip();
    // The barrel goes first so that the receiver, which ends at x 86, covers its start at 84. The
    // stock stops near 112, leaving the barrel bare from there to 150.
    Barrel(img, 84, 150, kBore - 2, 2.2f);
    SporterStock(img, 112, Hex(0xb07a48), false);
    FillOutlined(img, Shape::Rect(50, 22, 36, 9, 2), Dark(22, 31), kIconLine, 1.4f);
    Magazine(img, 66, 37, 9, 8, 0, Dark(37, 45));
    TriggerGuard(img, 62, 38, 12);
    BoltHandle(img, 58, 28);
    FrontPost(img, 147, kBore - 4, 4);
    RearSight(img, 100, kBore - 4);
    return LayLong(img, 60);
}

Image Pistol45() {
    Image img(80, 64);
    Rgba blued = Hex(0x3a3e48);
    FillOutlined(img, Shape::Rect(14, 14, 52, 11, 1), Dark(14, 25, blued), kIconLine, 1.6f);
    for (float x = 17; x < 27; x += 2.5f)
        Fill(img, Shape::Rect(x, 15, 1, 9), Hex(0x15161a));
    FillOutlined(img, Shape::Rect(16, 25, 38, 5, 1), Dark(25, 30, blued), kIconLine, 1.4f);
    // Shape and paint share numbers: the grip starts at y 27 and is 26 long, so Walnut spans 27 to
    // 53. Change the length and the gradient must change with it; the same sum holds for the grips
    // of the other guns that get their own paint.
    PistolGrip(img, 16, 27, 26, 6, Walnut(27, 53, Hex(0x7a4a2a)), 13);
    FillOutlined(img, Shape::Polygon({{10, 13}, {15, 12}, {16, 18}, {12, 19}}), blued, kIconLine,
                 1.2f);
    TriggerGuard(img, 42, 29, 12);
    FillOutlined(img, Shape::Rect(61, 16, 5, 7, 1), Shade(blued, 0.8f), kIconLine, 1);
    FrontPost(img, 62, 14, 2.5f);
    return LayPistol(img);
}

Image PistolCompact() {
    Image img(80, 64);
    Rgba steel = Hex(0x4a4e56);
    FillOutlined(img, Shape::Rect(16, 16, 40, 11, 4), Dark(16, 27, steel), kIconLine, 1.6f);
    for (float x = 19; x < 27; x += 2.5f)
        Fill(img, Shape::Rect(x, 17, 1, 9), Hex(0x15161a));
    // Here the grip is painted before the frame, so the frame covers its top edge; Pistol45 does
    // it the other way round.
    PistolGrip(img, 18, 27, 21, 4, Walnut(27, 48, Hex(0x5a2e22)), 12);
    Fill(img, Shape::Circle({24, 36}, 2.5f), Hex(0x9a2a24));
    FillOutlined(img, Shape::Rect(18, 26, 30, 4, 1), Dark(26, 30, steel), kIconLine, 1.4f);
    TriggerGuard(img, 42, 29, 12);
    return LayPistol(img, 44);
}

Image Pistol9mm() {
    Image img(80, 64);
    FillOutlined(img, Shape::Rect(12, 13, 54, 12, 2), Dark(13, 25), kIconLine, 1.6f);
    for (float x = 15; x < 26; x += 3)
        Fill(img, Shape::Rect(x, 14, 1.2f, 10), Hex(0x15161a));
    FillOutlined(img, Shape::Rect(14, 25, 48, 6, 1), Dark(25, 31, kPolymer), kIconLine, 1.4f);
    for (float x = 46; x < 60; x += 4)
        Fill(img, Shape::Rect(x, 27, 2, 3), Hex(0x15161a));
    PistolGrip(img, 14, 28, 25, 5, Dark(28, 53, kPolymer), 14);
    TriggerGuard(img, 43, 30, 14);
    FrontPost(img, 62, 13, 2.5f);
    RearSight(img, 16, 13);
    return LayPistol(img);
}

Image Revolver() {
    Image img(88, 64);
    Rgba stainless = Hex(0x9aa0a8);
    // One gradient in canvas coordinates serves barrel, frame and hammer, so the light falls at
    // the same height on them and they look like one piece of metal.
    Paint steel = Steel({0, 12}, {0, 30});
    // Union makes one shape of the barrel and the bar under it, so the outline runs round both;
    // drawn apart, a dark line would split them near y 19.
    FillOutlined(img, Shape::Rect(36, 13, 46, 7, 1).Union(Shape::Rect(38, 19, 44, 5, 2)), steel,
                 kIconLine, 1.6f);
    FillOutlined(img, Shape::Rect(18, 11, 20, 20, 2), steel, kIconLine, 1.6f);
    FillOutlined(img, Shape::RoundRect({29, 21}, {9, 8.5f}, 3),
                 Linear({0, 12}, {0, 30}, Tint(stainless, 0.3f), Shade(stainless, 0.6f)), kIconLine,
                 1.5f);
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Rect(22, 15.5f + i * 4.5f, 14, 1.3f), Shade(stainless, 0.55f));
    FillOutlined(img, Shape::Polygon({{14, 10}, {20, 9}, {21, 16}, {16, 16}}), steel, kIconLine,
                 1.2f);
    Shape grip = Shape::Polygon({{16, 28}, {26, 28}, {22, 52}, {8, 52}, {10, 38}});
    FillOutlined(img, grip, Walnut(28, 52, Hex(0x7a4a2a)), kIconLine, 1.4f);
    TriggerGuard(img, 36, 30, 12);
    FrontPost(img, 80, 13, 3);
    return LayPistol(img, 56);
}

Image Smg() {
    Image img = Strip();
    // The stock reaches x 46, two pixels into the receiver painted next, which begins at 44. At
    // the other end the barrel starts at 104, inside the receiver's end at 106, and the sleeve
    // then covers that joint.
    SkeletonStock(img, 8, 46, kBore, 14);
    FillOutlined(img, Shape::Rect(44, 20, 62, 16, 2), Dark(20, 36), kIconLine, 1.5f);
    FillOutlined(img, Shape::Rect(74, 16, 12, 5, 1), kBlack, kIconLine, 1.4f);  // cocking handle
    Barrel(img, 104, 128, kBore - 2, 3);
    FillOutlined(img, Shape::Rect(104, 22, 8, 12, 2), kBlack, kIconLine, 1.5f);
    PistolGrip(img, 56, 35, 20, 5, Dark(35, 55, kPolymer), 11);
    TriggerGuard(img, 76, 36, 12);
    Magazine(img, 86, 36, 9, 30, 1, Dark(36, 66));
    FrontPost(img, 124, kBore - 5, 4);
    return LayLong(img, 54);
}

Image Pdw() {
    Image img = Strip();
    // One moulded body: the stock, grip and fore-grip are all holes in it.
    Rgba tan = Hex(0x3e4034);
    Shape body = Shape::Polygon({{8, 20},
                                 {118, 18},
                                 {132, 26},
                                 {132, 36},
                                 {120, 40},
                                 {112, 58},
                                 {100, 58},
                                 {94, 42},
                                 {70, 42},
                                 {64, 60},
                                 {52, 60},
                                 {50, 44},
                                 {8, 48}});
    Shape thumbhole = Shape::RoundRect({60, 34}, {14, 6}, 5);
    Shape foreHole = Shape::RoundRect({104, 42}, {4, 7}, 3);
    // Subtracting the holes leaves them transparent and lets the outline follow their rims.
    // Painting them over the body would put a solid colour where the icon's background should
    // show.
    FillOutlined(img, body.Subtract(thumbhole).Subtract(foreHole), Dark(18, 60, tan), kIconLine,
                 1.5f);
    // The clear magazine lies along the top.
    FillOutlined(img, Shape::Rect(36, 12, 80, 8, 2), Hex(0x8a8f78, 0.85f), kIconLine, 1.6f);
    // Cartridges every 4 px from x 40 to 112, 19 in all. They are painted over the translucent
    // magazine, not under it, so their brass keeps its full strength.
    for (float x = 40; x < 114; x += 4)
        Fill(img, Shape::Rect(x, 14, 2.2f, 4, 0.8f), pal::kBrass);
    Barrel(img, 130, 142, 31, 2.5f);
    Fill(img, Shape::Rect(10, 22, 4, 24, 1), Shade(tan, 0.5f));
    return LayLong(img, 54);
}

// Builds three rifles from one receiver, grip, guard and magazine recipe. A kind outside 0 to 2 is
// not rejected: it takes the branches for a rifle that is not 1, with kPolymer furniture and the
// slanted muzzle piece of kind 2.
Image AssaultRifle(int kind) {
    // 0: plum furniture, lightly curved mag, muzzle brake; 1: black, carry handle, tube stock;
    // 2: wood furniture, deeply curved mag.
    Image img = Strip();
    Rgba furniture = kind == 0 ? kPlum : (kind == 2 ? pal::kWood : kPolymer);
    Paint furn = kind == 2 ? Walnut(20, 52, furniture) : Dark(20, 52, furniture);
    if (kind == 1) {
        TubeStock(img, 4, 48, kBore, Dark(24, 42, kPolymer));
    } else {
        Shape stock = Shape::Polygon({{4, 26}, {46, 24}, {48, 34}, {4, 48}});
        FillOutlined(img, stock, furn, kIconLine, 1.5f);
        Fill(img, Shape::Rect(3, 26, 4, 22, 1), Hex(0x1a1a1c));
    }
    // The handguard, gas tube and start of the barrel are placed from recvEnd, but the front
    // sights and muzzle devices have fixed x values and don't follow it. The handguard covers 94
    // to 130 for kind 1 and 98 to 130 for the others.
    float recvEnd = kind == 1 ? 94 : 98;
    FillOutlined(img, Shape::Rect(44, 22, recvEnd - 44, 14, 2), Dark(22, 36), kIconLine, 1.5f);
    if (kind == 1) {
        // The carry handle with its sight, and a round ribbed handguard.
        Shape handle = Shape::Rect(50, 10, 30, 13, 2).Subtract(Shape::Rect(56, 15, 20, 6, 1));
        FillOutlined(img, handle, kBlack, kIconLine, 1.6f);
        FillOutlined(img, Shape::Rect(recvEnd, 23, 36, 13, 5), Dark(23, 36, kPolymer), kIconLine,
                     1.8f);
        for (float x = recvEnd + 4; x < recvEnd + 34; x += 4)
            Fill(img, Shape::Rect(x, 24, 1.3f, 11), Hex(0x15161a));
        Barrel(img, recvEnd + 36, 160, kBore - 1, 2.2f);
        FillOutlined(img, Shape::Polygon({{136, 28}, {138, 14}, {142, 14}, {144, 28}}), kBlack,
                     kIconLine, 1.5f);
        // The numbers fit when the brake's x is its front end: 166 - 8 = 158, just behind the
        // barrel's end at 160. Kind 0 has 166 - 11 = 155 against a barrel end at 156.
        MuzzleBrake(img, 166, kBore - 1, 3, 8);
    } else {
        FillOutlined(img, Shape::Rect(recvEnd, 20, 34, 4, 2), Dark(20, 24), kIconLine,
                     1.6f);  // gas tube
        FillOutlined(img, Shape::Rect(recvEnd, 25, 32, 11, 3), furn, kIconLine, 1.4f);
        Barrel(img, recvEnd + 32, 156, kBore - 1, 2.2f);
        FrontPost(img, 146, kBore - 3, 6);
        if (kind == 0)
            MuzzleBrake(img, 166, kBore - 1, 3.2f, 11);
        else
            FillOutlined(img, Shape::Polygon({{156, 26}, {162, 26}, {164, 31}, {156, 33}}), kBlack,
                         kIconLine, 1.4f);
        FillOutlined(img, Shape::Rect(50, 18, 44, 5, 2), Dark(18, 23), kIconLine,
                     1.4f);  // dust cover
    }
    PistolGrip(img, 54, 35, 18, 6, kind == 2 ? Dark(35, 53) : furn, 11);
    TriggerGuard(img, 74, 36, 12);
    // The curve sets the magazines apart: 9, 3 and 15 for kinds 0, 1 and 2. Kind 1 is also
    // shorter, 24 px from y 36 instead of 28.
    float curve = kind == 0 ? 9 : (kind == 2 ? 15 : 3);
    Rgba magCol = kind == 0 ? Hex(0x7a4a2a) : (kind == 2 ? Hex(0x4a4c52) : kBlack);
    Magazine(img, 78, 36, 12, kind == 1 ? 24 : 28, curve, Dark(36, 66, magCol));
    return LayLong(img);
}

Image Carbine() {
    Image img = Strip();
    TubeStock(img, 14, 52, kBore, Dark(24, 42, Hex(0x5a5438)));
    FillOutlined(img, Shape::Rect(48, 22, 42, 14, 2), Dark(22, 36), kIconLine, 1.5f);
    // The rail lies on the receiver, whose top is y 22, and runs on over the handguard to x 134.
    // RedDot gets y 19, the top of the rail, so the two must move together.
    Fill(img, Shape::Rect(48, 19, 86, 3), kBlack);
    RailGuard(img, 90, 130, 28, 6);
    Barrel(img, 130, 142, kBore - 1, 2.2f);
    MuzzleBrake(img, 152, kBore - 1, 3.2f, 10);
    RedDot(img, 70, 19);
    PistolGrip(img, 56, 35, 18, 6, Dark(35, 53, kPolymer), 11);
    TriggerGuard(img, 76, 36, 12);
    Magazine(img, 80, 36, 11, 18, 2, Dark(36, 54));
    return LayLong(img, 56);
}

Image BattleRifle() {
    Image img = Strip();
    Rgba drab = Hex(0x4e5438);  // olive-drab furniture
    Shape stock = Shape::Polygon({{2, 24}, {44, 24}, {46, 36}, {2, 48}});
    FillOutlined(img, stock, Dark(24, 48, drab), kIconLine, 1.5f);
    FillOutlined(img, Shape::Rect(42, 21, 58, 15, 2), Dark(21, 36), kIconLine, 1.5f);
    // A drum rear sight and a long vented handguard.
    FillOutlined(img, Shape::Circle({48, 18}, 5), kBlack, kIconLine, 1.5f);
    FillOutlined(img, Shape::Rect(100, 22, 44, 13, 3), Dark(22, 35, drab), kIconLine, 1.4f);
    for (float x = 104; x < 140; x += 7)
        Fill(img, Shape::Circle({x + 2, 30}, 2), Hex(0x15161a));
    FillOutlined(img, Shape::Rect(92, 17, 50, 4, 1.5f), kBlack, kIconLine, 1.4f);  // cocking tube
    Barrel(img, 144, 160, kBore - 2, 2.2f);
    FrontPost(img, 142, 17, 5);
    MuzzleBrake(img, 168, kBore - 2, 3, 8);
    PistolGrip(img, 52, 35, 18, 6, Dark(35, 53, drab), 11);
    TriggerGuard(img, 72, 36, 12);
    Magazine(img, 78, 36, 14, 22, 1, Dark(36, 58));
    return LayLong(img);
}

Image BoltRifle() {
    Image img = Strip();
    // A full-length stock with a straight wrist, the barrel showing only at the end.
    Shape stock =
        Shape::Polygon({{4, 26}, {44, 30}, {144, 29}, {146, 34}, {60, 37}, {46, 38}, {4, 46}});
    FillOutlined(img, stock, Walnut(26, 46, Hex(0x7a5030)), kIconLine, 1.5f);
    Fill(img, Shape::Rect(3, 26, 4, 20, 1), Hex(0x3a3a3e));
    // The barrel starts at x 52, under the action painted next, and ends at 166, 20 px past the
    // stock's tip at 146.
    Barrel(img, 52, 166, 27.5f, 2.2f);
    FillOutlined(img, Shape::Rect(48, 23, 34, 7, 1), Dark(23, 30), kIconLine, 1.6f);
    for (float x : {96.0f, 130.0f})
        FillOutlined(img, Shape::Rect(x, 26, 4, 10, 1), Dark(26, 36), kIconLine, 1.2f);  // bands
    // This handle is longer and steeper than the one BoltHandle draws: 11 px down and 2 back,
    // against 8 down and 3 back.
    FillOutlined(img, Shape::Capsule({52, 27}, {50, 38}, 1.3f), kBlack, kIconLine, 1.3f);
    FillOutlined(img, Shape::Circle({50, 39}, 3), Dark(36, 42), kIconLine, 1.3f);
    TriggerGuard(img, 66, 37, 11);
    FrontPost(img, 162, 25, 4);
    RearSight(img, 88, 25);
    Swivel(img, {110, 38});
    Swivel(img, {26, 46});
    return LayLong(img);
}

Image HuntingRifle() {
    Image img = Strip();
    Barrel(img, 84, 158, kBore - 2, 2.4f);
    // The same build as Rifle22, with the receiver at the same height and the bolt in the same
    // place, but with a longer fore-end and the raised cheekpiece.
    SporterStock(img, 118, pal::kWood, true);
    FillOutlined(img, Shape::Rect(48, 22, 38, 9, 2), Dark(22, 31), kIconLine, 1.4f);
    Scope(img, 46, 108, 13, 5);
    BoltHandle(img, 58, 28);
    TriggerGuard(img, 64, 38, 12);
    Swivel(img, {100, 40});
    return LayLong(img);
}

Image AntiMateriel() {
    Image img = Strip();
    SkeletonStock(img, 2, 40, kBore, 20);
    FillOutlined(img, Shape::Rect(38, 19, 62, 18, 2), Dark(19, 37, Hex(0x3a3d36)), kIconLine, 1.5f);
    Barrel(img, 100, 150, kBore - 1, 3.5f);
    MuzzleBrake(img, 168, kBore - 1, 6, 18);
    Scope(img, 40, 100, 9, 6);
    Magazine(img, 74, 37, 14, 14, 0, Dark(37, 51));
    PistolGrip(img, 48, 36, 18, 5, Dark(36, 54, kPolymer), 11);
    TriggerGuard(img, 68, 37, 12);
    // Bipod legs folded down and forward.
    for (int i = 0; i < 2; ++i)
        FillOutlined(img, Shape::Capsule({104.0f + i * 3, 33}, {122.0f + i * 6, 64}, 1.6f), kBlack,
                     kIconLine, 1.2f);
    return LayLong(img);
}

Image PumpShotgun() {
    Image img = Strip();
    Barrel(img, 74, 158, 26, 3);
    Barrel(img, 74, 140, 33, 2.5f);  // tube magazine
    // With foreEnd 50 the stock's tip is at x 52, under the receiver that spans 44 to 78. The pump
    // takes the place of a fixed fore-end and is painted over the tube further down.
    SporterStock(img, 50, pal::kWood, false);
    FillOutlined(img, Shape::Rect(44, 21, 34, 16, 2), Dark(21, 37), kIconLine, 1.5f);
    FillOutlined(img, Shape::Rect(90, 29, 34, 9, 3), Walnut(29, 38), kIconLine, 1.4f);
    for (float x = 94; x < 122; x += 4)
        Fill(img, Shape::Rect(x, 30, 1.2f, 7), Hex(0x2a1a10, 0.7f));
    TriggerGuard(img, 62, 37, 12);
    Fill(img, Shape::Circle({156, 22.5f}, 1.6f), pal::kBrass);
    return LayLong(img);
}

Image DoubleShotgun() {
    Image img = Strip();
    Shape stock = Shape::Polygon({{4, 22}, {50, 27}, {50, 38}, {40, 38}, {4, 48}});
    FillOutlined(img, stock, Walnut(22, 48, Hex(0x8a5a30)), kIconLine, 1.5f);
    Fill(img, Shape::Rect(3, 22, 4, 26, 1), Hex(0x1a1a1c));
    // Both barrels start at x 62, under the action painted after them, which ends at 64. The rib
    // repeats their range, 62 to 160, and must be changed with them.
    Barrel(img, 62, 160, 25, 3.2f);
    Barrel(img, 62, 160, 31, 3.2f);
    Fill(img, Shape::Rect(62, 21, 98, 1.5f), kBlack);  // rib
    // Colour-hardened action with the hinge pin; a slim fore-end under the barrels.
    FillOutlined(img, Shape::Rect(46, 22, 18, 16, 2),
                 Linear({46, 22}, {64, 38}, Hex(0x8a8a90), Hex(0x4a4452)), kIconLine, 1.4f);
    FillOutlined(img, Shape::Circle({62, 35}, 2.5f), pal::kSteel, kIconLine, 1);
    FillOutlined(img, Shape::Rect(66, 33, 34, 7, 3), Walnut(33, 40, Hex(0x8a5a30)), kIconLine,
                 1.6f);
    TriggerGuard(img, 58, 38, 12);
    FillOutlined(img, Shape::Rect(52, 37, 2, 6), kBlack, kIconLine, 0.8f);
    Fill(img, Shape::Circle({158, 21.5f}, 1.4f), pal::kBrass);
    return LayLong(img);
}

Image SpecialRifle() {
    Image img = Strip();
    SkeletonStock(img, 6, 46, kBore, 14);
    FillOutlined(img, Shape::Rect(44, 22, 48, 14, 2), Dark(22, 36), kIconLine, 1.5f);
    FillOutlined(img, Shape::Rect(48, 18, 38, 5, 2), Dark(18, 23), kIconLine, 1.4f);
    // The fat integral suppressor is the whole front of the gun.
    FillOutlined(img, Shape::Rect(90, 22, 66, 15, 5), Dark(22, 37, Hex(0x34363a)), kIconLine, 1.5f);
    // Rings at x 96, 108, 120, 132 and 144. The wooden fore-end painted next hides nearly all of
    // the first two.
    for (float x = 96; x < 150; x += 12)
        Fill(img, Shape::Rect(x, 23, 1.5f, 13), Hex(0x15161a, 0.7f));
    FillOutlined(img, Shape::Rect(92, 24, 24, 12, 3), Walnut(24, 36, Hex(0x7a4a2a)), kIconLine,
                 1.6f);
    FillOutlined(img, Shape::Rect(76, 14, 6, 6, 1), kBlack, kIconLine, 1.2f);
    PistolGrip(img, 54, 35, 18, 6, Dark(35, 53, kPlum), 11);
    TriggerGuard(img, 74, 36, 12);
    Magazine(img, 78, 36, 12, 20, 2, Dark(36, 56));
    return LayLong(img, 58);
}

Image CompoundBow() {
    Image img(96, 112);
    // The bow is mirrored about y 56, half the canvas height, with both cams 46 px from it. Move
    // one and the other must move the opposite way.
    V2 top{20, 10}, bottom{20, 102};
    // Short stiff limbs from the ends of a thick camouflaged riser, cams at their tips.
    for (int s = -1; s <= 1; s += 2) {
        V2 cam = s < 0 ? top : bottom;
        FillOutlined(img, Shape::Capsule({40, 56 + s * 32.0f}, cam, 3.5f), Dark(0, 112), kIconLine,
                     1.8f);
        FillOutlined(img, Shape::Circle(cam, 7), Steel(cam - V2{6, 6}, cam + V2{6, 6}), kIconLine,
                     1.6f);
        Fill(img, Shape::Circle(cam, 2.5f), kIconLine);
    }
    Shape riser = Shape::Polygon({{34, 22},
                                  {46, 20},
                                  {48, 42},
                                  {56, 48},
                                  {56, 64},
                                  {48, 70},
                                  {46, 92},
                                  {34, 90},
                                  {38, 66},
                                  {42, 56},
                                  {38, 46}});
    FillOutlined(img, riser, Camo(Hex(0x6a6a48), Hex(0x3e4030), Hex(0x8a7a58), 311, 5), kIconLine,
                 2);
    FillOutlined(img, Shape::Rect(46, 49, 11, 14, 2), pal::kLeather, kIconLine, 1.4f);
    // The string and the two crossing cables run between the cams.
    Fill(img, Shape::Capsule({12, top.y + 4}, {12, bottom.y - 4}, 1.1f), Hex(0xe8e4d8));
    // Each cable runs from the right of one cam to the left of the other, from x 22 to x 14, so
    // the two cross near (18, 56).
    Fill(img, Shape::Capsule(top + V2{2, 5}, bottom + V2{-6, -4}, 0.7f), Hex(0xa8a8a0));
    Fill(img, Shape::Capsule(bottom + V2{2, -5}, top + V2{-6, 4}, 0.7f), Hex(0xa8a8a0));
    FillOutlined(img, Shape::Capsule({8, 56}, {88, 56}, 1.3f), pal::kWoodLight, kIconLine, 1);
    FillOutlined(img, Shape::Polygon({{86, 51}, {95, 56}, {86, 61}}), pal::kSteel, kIconLine, 1);
    FillOutlined(img, Shape::Polygon({{4, 51}, {16, 54}, {16, 58}, {4, 61}}), pal::kFabricRed,
                 kIconLine, 0.8f);
    return FitTurned(img, -40, 62);
}

Image Crossbow() {
    Image img(152, 96);
    float y = 52;
    // Stock and rail, seen from the side; the bow across the front seen end-on as a curve.
    Shape stock = Shape::Polygon({{4, y - 8},
                                  {36, y - 6},
                                  {56, y - 4},
                                  {132, y - 4},
                                  {132, y + 3},
                                  {64, y + 4},
                                  {58, y + 20},
                                  {48, y + 20},
                                  {46, y + 6},
                                  {4, y + 14}});
    FillOutlined(img, stock, Dark(y - 8, y + 20, Hex(0x3a3d36)), kIconLine, 1.5f);
    Fill(img, Shape::Rect(60, y - 6, 70, 2), Hex(0x5a5e56));
    // 300 to 420 degrees is -60 to 60 written as a rising range across 360, so the middle of the
    // arc points forward and its ends sweep back.
    FillOutlined(img, Shape::Arc({112, y}, 42, 9, 300, 420), Dark(0, 96, Hex(0x5a5e56)), kIconLine,
                 2);
    for (int s = -1; s <= 1; s += 2) {
        // Works out the arc's ends: 42 * cos 60 = 21 and 42 * sin 60 = 36.4, so the tips are at
        // (133, 15.6) and (133, 88.4). 0.01745 turns degrees into radians. Radius and angle must
        // match the arc above, or the tips come loose from it.
        V2 tip = V2{112, y} + V2{std::cos(60 * 0.01745f) * 42, s * std::sin(60 * 0.01745f) * 42};
        FillOutlined(img, Shape::Circle(tip, 4.5f), Steel(tip, tip + V2{6, 6}), kIconLine, 1.4f);
        // Both halves of the string meet at (70, 47), far behind the tips, which shows the bow
        // drawn; the bolt painted later starts just ahead of that point, at x 72.
        Fill(img, Shape::Capsule(tip, {70, y - 5}, 1.4f), Hex(0xe8e4d8));
    }
    // The cut-out leaves a frame 4 px wide on each side: outer x 134 to 148, inner 138 to 144.
    FillOutlined(img,
                 Shape::Rect(150 - 16, y - 8, 14, 16, 2).Subtract(Shape::Rect(138, y - 4, 6, 8)),
                 kBlack, kIconLine, 1.4f);  // foot stirrup
    Scope(img, 62, 104, y - 14, 4.5f);
    FillOutlined(img, Shape::Capsule({72, y - 5}, {146, y - 5}, 1.1f), Hex(0xd8c8a0), kIconLine,
                 0.8f);
    TriggerGuard(img, 66, y + 4, 11);
    return FitTurned(img, -36, 62);
}
}  // namespace

// The kind numbers of AssaultRifle are tied to names here: 0 is 545, 1 is 556 and 2 is 762. The
// texts name features that the painters draw, so a changed silhouette may need its text changed
// too.
void DrawGunIcons(SpriteSet& set) {
    AddIcon(set, "icon_weapon_rifle_22", Rifle22(),
            ".22 rifle: light sporting rifle, small magazine");
    AddIcon(set, "icon_weapon_pistol_45", Pistol45(),
            ".45 pistol: steel slide, wooden grips, hammer");
    AddIcon(set, "icon_weapon_pistol_9x18", PistolCompact(),
            "Compact 9x18 pistol: small, round guard");
    AddIcon(set, "icon_weapon_pistol_9mm", Pistol9mm(),
            "9mm pistol: black polymer frame with a rail");
    AddIcon(set, "icon_weapon_smg_9mm", Smg(), "9mm submachine gun: boxy, long stick magazine");
    AddIcon(set, "icon_weapon_pdw_57", Pdw(),
            "5.7 personal defence weapon: moulded body, top magazine");
    AddIcon(set, "icon_weapon_revolver_357", Revolver(),
            ".357 revolver: stainless, six-shot cylinder");
    AddIcon(set, "icon_weapon_assault_rifle_545", AssaultRifle(0),
            "5.45 assault rifle: plum furniture, muzzle brake");
    AddIcon(set, "icon_weapon_assault_rifle_556", AssaultRifle(1),
            "5.56 assault rifle: black, carry handle, tube stock");
    AddIcon(set, "icon_weapon_assault_rifle_762", AssaultRifle(2),
            "7.62 assault rifle: wooden furniture, curved magazine");
    AddIcon(set, "icon_weapon_carbine_300", Carbine(),
            ".300 carbine: short, rail handguard, red-dot sight");
    AddIcon(set, "icon_weapon_battle_rifle_762", BattleRifle(),
            "7.62 battle rifle: long, vented handguard, box magazine");
    AddIcon(set, "icon_weapon_bolt_rifle_762r", BoltRifle(),
            "Bolt-action rifle: full-length wooden stock");
    AddIcon(set, "icon_weapon_hunting_rifle_3006", HuntingRifle(), "Hunting rifle with a scope");
    AddIcon(set, "icon_weapon_antimateriel_rifle_50", AntiMateriel(),
            "Anti-materiel rifle: big scope, muzzle brake, bipod");
    AddIcon(set, "icon_weapon_pump_shotgun", PumpShotgun(),
            "Pump shotgun: tube magazine, pump fore-end");
    AddIcon(set, "icon_weapon_double_shotgun", DoubleShotgun(), "Double-barrel shotgun");
    AddIcon(set, "icon_weapon_compound_bow", CompoundBow(), "Compound bow with cams and an arrow");
    AddIcon(set, "icon_weapon_crossbow", Crossbow(), "Crossbow with a scope");
    AddIcon(set, "icon_weapon_special_rifle_9x39", SpecialRifle(),
            "9x39 special rifle: fat built-in suppressor");
}

}  // namespace dw::art
