/*
 * Draws gun parts onto a strip image in a coordinate space where y grows downward, so y - r is the
 * top edge of a part. The functions share no state: what they pass on is the pixels already in
 * img, which makes call order the layering, with later parts covering earlier ones. Most outline a
 * silhouette first and then lay slots, ribs or highlights inside it. Sizes that are not parameters
 * are fixed pixel counts, so very small parts can lose their details.
 */
#include "GunParts.h"

namespace dw::art::gun {

// The gradient runs between the two heights it is given, so callers pass the top and bottom of the
// part being filled; a mismatched range would shift the light.
Paint Dark(float y0, float y1, Rgba base) {
    return Linear({0, y0}, {0, y1}, Tint(base, 0.4f), Shade(base, 0.6f));
}

Paint Walnut(float y0, float y1, Rgba base) {
    return Grain(Linear({0, y0}, {0, y1}, Tint(base, 0.2f), Shade(base, 0.6f)), 3, 0.1f, 301, 5, 1);
}

void Barrel(Image& img, float x0, float x1, float y, float r) {
    FillOutlined(img, Shape::Rect(x0, y - r, x1 - x0, r * 2, 0.5f), Dark(y - r, y + r), kIconLine,
                 1.8f);
    // The highlight starts 0.6 px below the top edge to keep the outline visible. With y = 20 and
    // r = 4 the body covers 16 to 24 and the highlight 16.6 to 18.6.
    Fill(img, Shape::Rect(x0, y - r + 0.6f, x1 - x0, r * 0.5f), Hex(0xffffff, 0.18f));
}

void FrontPost(Image& img, float x, float y, float h) {
    FillOutlined(img, Shape::Polygon({{x - 3, y}, {x - 1, y - h}, {x + 1, y - h}, {x + 3, y}}),
                 kBlack, kIconLine, 1.5f);
}

void RearSight(Image& img, float x, float y) {
    FillOutlined(img, Shape::Rect(x - 3, y - 5, 7, 5, 1), kBlack, kIconLine, 1.5f);
}

void Scope(Image& img, float x0, float x1, float y, float r) {
    float mid = (x0 + x1) / 2;
    // The rings are painted before the tube so that it hides their upper ends. For x0 = 40 and x1
    // = 100 they centre on 56.8 and 83.2.
    for (float rx : {mid - (x1 - x0) * 0.22f, mid + (x1 - x0) * 0.22f})
        FillOutlined(img, Shape::Rect(rx - 3, y, 6, r + 5, 1), kBlack, kIconLine, 1.5f);
    // Joining tube, eyepiece and the taller front bell into one shape gives a single outline, with
    // no seams where they overlap.
    Shape tube = Shape::Rect(x0 + 6, y - r * 0.7f, x1 - x0 - 12, r * 1.4f, r * 0.6f)
                     .Union(Shape::RoundRect({x0 + 5, y}, {5, r}, 2))
                     .Union(Shape::RoundRect({x1 - 6, y}, {6, r * 1.2f}, 2));
    FillOutlined(img, tube, Dark(y - r, y + r), kIconLine, 1.4f);
    FillOutlined(img, Shape::Rect(mid - 3, y - r - 3, 6, 4, 1), kBlack, kIconLine, 1.2f);
    Fill(img, Shape::Ellipse({x1 - 1.5f, y}, 1.5f, r), Hex(0x7ab0d0));
    Fill(img, Shape::Rect(x0 + 8, y - r * 0.55f, x1 - x0 - 18, 1.5f), Hex(0xffffff, 0.25f));
}

void RedDot(Image& img, float x, float y) {
    FillOutlined(img, Shape::Rect(x - 7, y - 3, 14, 4, 1), kBlack, kIconLine, 1.5f);
    FillOutlined(img, Shape::RoundRect({x, y - 9}, {7, 6}, 3), Dark(y - 15, y - 3), kIconLine,
                 1.6f);
    Fill(img, Shape::Ellipse({x + 6.5f, y - 9}, 1.2f, 4), Hex(0xd84a3a));
}

void PistolGrip(Image& img, float x, float y, float h, float rake, const Paint& paint, float w) {
    Shape grip = Shape::Polygon({{x, y}, {x + w, y}, {x + w - rake, y + h}, {x - rake - 1, y + h}})
                     .Union(Shape::Circle({x - rake + w * 0.4f, y + h - 1}, w * 0.5f));
    FillOutlined(img, grip, paint, kIconLine, 1.4f);
    // Each groove shifts left by rake * k, the same slant as the grip's sides. With rake 4, the
    // groove halfway down moves 2 px.
    for (float k = 0.3f; k < 0.9f; k += 0.2f)
        Fill(img,
             Shape::Capsule({x - rake * k + 2, y + h * k}, {x + w - rake * k - 2, y + h * k}, 0.6f),
             Hex(0x000000, 0.25f));
}

void TriggerGuard(Image& img, float x, float y, float w) {
    // Angles 0 to 180 trace the lower half of the circle because y points down. The wide dark
    // stroke goes first, leaving a rim around the narrower fill.
    Stroke(img, Shape::Arc({x - w / 2, y}, w / 2, 2, 0, 180), 4.5f, kIconLine);
    Fill(img, Shape::Arc({x - w / 2, y}, w / 2, 2.4f, 0, 180), kBlack);
    FillOutlined(img, Shape::Rect(x - w / 2 - 1, y, 2.5f, w * 0.35f, 1), kBlack, kIconLine, 1);
}

void Magazine(Image& img, float x, float y, float w, float h, float curve, const Paint& paint) {
    Shape mag = Shape::Polygon(
        {{x, y}, {x + w, y}, {x + w + curve, y + h}, {x + curve + curve * 0.15f, y + h + 1}});
    FillOutlined(img, mag, paint, kIconLine, 1.4f);
    // Ribs shift with the square of the depth, so they bend away faster towards the floor: a curve
    // of 8 moves them 0.5, 2 and 4.5 px.
    for (float k = 0.25f; k < 0.95f; k += 0.25f)
        Fill(img,
             Shape::Capsule({x + curve * k * k + 2, y + h * k},
                            {x + w + curve * k * k - 2, y + h * k}, 0.5f),
             Hex(0x000000, 0.25f));
}

void RailGuard(Image& img, float x0, float x1, float y, float r) {
    FillOutlined(img, Shape::Rect(x0, y - r, x1 - x0, r * 2, 1.5f), Dark(y - r, y + r), kIconLine,
                 1.8f);
    // Slots are 5 px wide on an 8 px pitch, and the loop limit keeps the last one inside x1. From
    // 100 to 130 they start at 104, 112 and 120.
    for (float x = x0 + 4; x < x1 - 5; x += 8)
        Fill(img, Shape::RoundRect({x + 2.5f, y + r * 0.25f}, {2.5f, r * 0.35f}, 1), Hex(0x15161a));
    for (float x = x0 + 2; x < x1 - 1; x += 3)
        Fill(img, Shape::Rect(x, y - r - 1.5f, 1.6f, 1.5f), kBlack);
}

void MuzzleBrake(Image& img, float x, float y, float r, float len) {
    FillOutlined(img, Shape::Rect(x - len, y - r, len, r * 2, 1), Dark(y - r, y + r), kIconLine,
                 1.6f);
    // Each cut leaves 1.5 px of metal above and below, so r must exceed 1.5 for it to have any
    // height.
    for (float sx = x - len + 3; sx < x - 2; sx += 4)
        Fill(img, Shape::Rect(sx, y - r + 1.5f, 1.8f, r * 2 - 3), Hex(0x101114));
}

void TubeStock(Image& img, float x0, float x1, float y, const Paint& butt) {
    FillOutlined(img, Shape::Rect(x0 + 8, y - 3.5f, x1 - x0 - 8, 7, 2), Dark(y - 3.5f, y + 3.5f),
                 kIconLine, 1.6f);
    // The butt is a fixed 30 px wide and covers the tube's rear end, so x1 has to lie beyond x0 +
    // 30 for the tube to show.
    Shape stock = Shape::Polygon(
        {{x0, y - 6}, {x0 + 24, y - 6}, {x0 + 30, y + 1}, {x0 + 26, y + 9}, {x0, y + 12}});
    FillOutlined(img, stock, butt, kIconLine, 1.4f);
}

void SkeletonStock(Image& img, float x0, float x1, float y, float drop) {
    Shape outer =
        Shape::Polygon({{x0, y - 6}, {x1, y - 5}, {x1, y + 7}, {x0 + 6, y + drop}, {x0, y + drop}});
    Shape hole = Shape::Polygon({{x0 + 7, y - 1},
                                 {x1 - 5, y - 1},
                                 {x1 - 5, y + 3},
                                 {x0 + 9, y + drop - 5},
                                 {x0 + 7, y + drop - 5}});
    // Subtracting the hole, instead of painting over it, leaves the strip untouched there and
    // outlines the inner edge too. The opening needs x1 - x0 above 12 and drop above 4.
    FillOutlined(img, outer.Subtract(hole), Dark(y - 6, y + drop), kIconLine, 1.4f);
}

void Swivel(Image& img, V2 p) {
    Stroke(img, Shape::Circle(p, 2.2f), 1.4f, kIconLine);
}

}  // namespace dw::art::gun
