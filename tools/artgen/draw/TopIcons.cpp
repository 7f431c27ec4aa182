// Icons for tops, front view: t-shirts and undershirts, shirts and sweaters,
// jackets and coats. One cut shared by all, with what sets each apart on it.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
// Draws the icons for tops by building a shared garment and then adding details to it. Cut holds
// the choices, TopShape turns them into an outline, and Top fills that with a paint and adds neck,
// zip, collar and folds. Garment functions call Top first and paint their own parts over the
// result, while TankTop has its own outline. Those parts mostly use fixed coordinates on the icon,
// so a change to the outline or the hem must be carried over to them by hand. DrawTopIcons
// registers the finished images.
struct Cut {
    bool longSleeves = true;
    float hem = 56;  // bottom of the body
    bool zip = false;
    bool hood = false;
    bool collar = false;  // a shirt collar with a button placket
};

Shape TopShape(const Cut& cut) {
    // Flare widens or narrows the bottom of long-sleeved cuts with their length. A hem of 62 gives
    // 1.5, so the bottom runs from x 16.5 to 47.5; a hem of 52 gives -1, so it runs from 19 to 45.
    // Short-sleeved cuts ignore it.
    float h = cut.hem, flare = (h - 56) * 0.25f;
    // The points go round the garment in order, starting at the neck and right shoulder that both
    // cuts share. Each branch adds the right sleeve, the hem and the left sleeve, ending at the
    // left shoulder. A point out of order would make the outline cross itself.
    std::vector<V2> pts = {{22, 10}, {27, 12}, {37, 12}, {42, 10}, {54, 16}};
    if (cut.longSleeves)
        pts.insert(pts.end(), {{60, 48},
                               {53, 50},
                               {47, 28},
                               {46 + flare, h},
                               {18 - flare, h},
                               {17, 28},
                               {11, 50},
                               {4, 48},
                               {10, 16}});
    else
        pts.insert(pts.end(), {{60, 28},
                               {52, 32},
                               {47, 27},
                               {46, h},
                               {18, h},
                               {17, 27},
                               {12, 32},
                               {4, 28},
                               {10, 16}});
    return Shape::Polygon(pts);
}

Image Top(const Paint& paint, const Cut& cut) {
    Image img = BlankIcon();
    Shape s = TopShape(cut);
    // The hood is merged before the fill, so one outline runs round both and no line separates
    // hood from body.
    if (cut.hood) s = s.Union(Shape::Ellipse({32, 12}, 11, 8));
    FillOutlined(img, s, paint, kIconLine, 1.6f);
    if (cut.hood)
        Fill(img, Shape::Ellipse({32, 13}, 6, 4), Hex(0x1a1a1e, 0.7f));
    else
        Fill(img, Shape::Ellipse({32, 11}, 5.5f, 3.5f), Hex(0x1a1a1e, 0.55f));
    // The length follows the hem, so the zip always starts at y 14 and ends at the bottom edge.
    if (cut.zip)
        Fill(img, Shape::Rect(31.2f, 14, 1.6f, cut.hem - 14), WithAlpha(pal::kSteel, 0.9f));
    if (cut.collar) {
        FillOutlined(img, Shape::Polygon({{25, 10}, {32, 18}, {28, 20}}), Hex(0xe8e0d0), kIconLine,
                     0.8f);
        FillOutlined(img, Shape::Polygon({{39, 10}, {32, 18}, {36, 20}}), Hex(0xe8e0d0), kIconLine,
                     0.8f);
        // Buttons sit at y 24, 32, 40 and 48 whatever the hem, so a collared cut much shorter than
        // 52 would leave the last one off the cloth.
        for (int i = 0; i < 4; ++i)
            Fill(img, Shape::Circle({32, 24.0f + i * 8}, 1), Hex(0xe8e0d0));
    }
    // Folds.
    Fill(img, Shape::Capsule({20, cut.hem - 16}, {24, cut.hem - 4}, 0.7f), Hex(0x000000, 0.2f));
    // The folds are measured up from the hem and so move with the garment's length.
    Fill(img, Shape::Capsule({44, cut.hem - 16}, {40, cut.hem - 4}, 0.7f), Hex(0x000000, 0.2f));
    return img;
}

/// Ribbed bands: the cuffs of long sleeves and the hem.
void Ribbing(Image& img, Rgba col, float hem, bool cuffs) {
    // The hem passed in must be the one used for the cut, since the band fills the 4 px just above
    // it.
    Fill(img, Shape::Rect(18, hem - 4, 28, 4), Shade(col, 0.82f));
    for (float x = 19; x < 46; x += 2)
        Fill(img, Shape::Rect(x, hem - 4, 0.7f, 4), Shade(col, 0.6f));
    if (!cuffs) return;
    // The cuff corners repeat the sleeve ends of the long-sleeved outline in TopShape, such as (4,
    // 48) and (11, 50). Ask for cuffs with long sleeves only, and move both sets of points
    // together.
    Fill(img, Shape::Polygon({{4, 48}, {11, 50}, {12, 46}, {5, 44}}), Shade(col, 0.75f));
    Fill(img, Shape::Polygon({{60, 48}, {53, 50}, {52, 46}, {59, 44}}), Shade(col, 0.75f));
}

// x and y are the top left corner of the pocket. The flap is painted second, starts 1 px higher
// and sticks out 0.5 px on each side, so it looks laid over the opening.
void Pocket(Image& img, float x, float y, float w, float h, Rgba col, bool flap) {
    FillOutlined(img, Shape::Rect(x, y, w, h, 1), Shade(col, 0.92f), kIconLine, 0.8f);
    if (flap)
        FillOutlined(img, Shape::Rect(x - 0.5f, y - 1, w + 1, h * 0.35f, 1), Shade(col, 0.8f),
                     kIconLine, 0.8f);
}

/// A reflective band across the body between x0 and x1, yellow with a silver middle.
void Reflective(Image& img, const Shape& within, float y) {
    // Clipping to the outline lets the band be a plain full-width strip. The outline includes the
    // sleeves, so the band crosses them too where they are at that height. The 2 px middle must
    // come second or the 6 px strip would hide it.
    Fill(img, within.Intersect(Shape::Rect(0, y - 3, 64, 6)), Hex(0xe8e040));
    Fill(img, within.Intersect(Shape::Rect(0, y - 1, 64, 2)), Hex(0xd8dce0));
}

// Only the sleeves are changed, so the other fields of Cut keep their defaults, including the hem
// at 56.
Image Tshirt(Rgba col, unsigned seed) {
    return Top(Fabric(col, {22, 18}, seed), {.longSleeves = false});
}

Image TankTop() {
    Image img = BlankIcon();
    Rgba grey = Hex(0x9a9a98);
    Shape s = Shape::Polygon({{20, 8},
                              {26, 8},
                              {29, 20},
                              {35, 20},
                              {38, 8},
                              {44, 8},
                              {46, 24},
                              {48, 56},
                              {16, 56},
                              {18, 24}});
    FillOutlined(
        img, s,
        [grey](V2 p) {
            // Every third pixel column is darker, which makes the ribs. The second factor dims the
            // cloth from 1.05 at the top to 0.85 at y 64.
            return Shade(
                grey, (static_cast<int>(p.x) % 3 == 0 ? 0.88f : 1.0f) * (1.05f - p.y / 64 * 0.2f));
        },
        kIconLine, 1.6f);
    Stroke(img, Shape::Arc({32, 14}, 6, 1, 10, 170), 1.2f, Shade(grey, 0.7f));
    return img;
}

Image ThermalShirt() {
    Rgba cream = Hex(0xe0d4bc);
    Paint waffle = [cream](V2 p) {
        // A pixel is on a line when either its column or its row is a multiple of 4, which leaves
        // lighter squares of 3 by 3 px.
        bool line = static_cast<int>(p.x) % 4 == 0 || static_cast<int>(p.y) % 4 == 0;
        return Shade(cream, (line ? 0.85f : 1.0f) * (1.05f - p.y / 64 * 0.2f));
    };
    Image img = Top(waffle, {});
    // 56 is the default hem of the empty cut passed to Top above.
    Ribbing(img, cream, 56, true);
    Fill(img, Shape::Rect(29, 13, 6, 7), Shade(cream, 0.8f));  // the buttoned neck
    for (int i = 0; i < 2; ++i)
        Fill(img, Shape::Circle({32, 15.0f + i * 3}, 0.8f), Hex(0x8a7a60));
    return img;
}

// The tie is drawn over the shirt and ends at y 46, so it hides the placket buttons at 24, 32 and
// 40 and leaves the one at 48 showing. The knot comes last and covers the point where the collar
// flaps meet.
Image OfficeShirt() {
    Image img = Top(Fabric(Hex(0xd8e4f0), {22, 18}, 141), {.collar = true});
    // A tie down the placket.
    FillOutlined(img, Shape::Polygon({{30, 18}, {34, 18}, {36, 42}, {32, 46}, {28, 42}}),
                 Hex(0x8a2a3a), kIconLine, 0.9f);
    FillOutlined(img, Shape::Rect(29.5f, 16, 5, 4, 1), Hex(0x8a2a3a), kIconLine, 0.8f);
    return img;
}

Image PoliceShirt() {
    Rgba navy = Hex(0x2e3e5e);
    Image img = Top(Fabric(navy, {22, 18}, 142), {.collar = true});
    Pocket(img, 20, 22, 8, 8, navy, true);
    Pocket(img, 36, 22, 8, 8, navy, true);
    FillOutlined(img, Shape::Polygon({{21, 15}, {27, 15}, {28, 19}, {24, 21}, {20, 19}}),
                 pal::kSteel, kIconLine, 0.8f);  // badge
    // Puts one patch on each sleeve, centred at x 9 and x 55.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Ellipse({32 + side * 23.0f, 24}, 3, 4), Hex(0xc8a040), kIconLine,
                     0.8f);
    return img;
}

Image Hoodie() {
    Rgba grey = Hex(0x5a5e66);
    Image img = Top(Fabric(grey, {22, 18}, 124), {.hood = true});
    // The pocket ends at y 52, exactly where the ribbed band of a 56 hem begins.
    FillOutlined(img, Shape::Polygon({{22, 40}, {42, 40}, {46, 52}, {18, 52}}), Shade(grey, 0.9f),
                 kIconLine, 0.9f);
    for (int side = -1; side <= 1; side += 2)
        Fill(img, Shape::Capsule({32 + side * 3.0f, 16}, {32 + side * 3.5f, 28}, 0.7f),
             Hex(0xe8e4dc));
    Ribbing(img, grey, 56, true);
    return img;
}

Image Sweater() {
    Rgba wool = Hex(0x6a4a7a);
    Image img = Top(Knit(wool, 151), {});
    Ribbing(img, wool, 56, true);
    // A pattern band across the chest.
    Shape body = TopShape({});
    // The band is clipped to an outline built from the same default cut that Top used. If the
    // sweater gets another cut, both must change or the band will not fit the cloth.
    Fill(img, body.Intersect(Shape::Rect(0, 22, 64, 6)), Hex(0xe8dcc8));
    // Triangles 4 px wide stand side by side from y 27 up to 23, which leaves 1 px of the pale
    // band above and below them. Clipping trims those that cross the garment's edge.
    for (float x = 6; x < 60; x += 4)
        Fill(img, body.Intersect(Shape::Polygon({{x, 27}, {x + 2, 23}, {x + 4, 27}})),
             Shade(wool, 0.8f));
    Stroke(img, Shape::Arc({32, 10}, 6, 2, 10, 170), 2, Shade(wool, 0.7f));
    return img;
}

Image DenimJacket() {
    Rgba denim = Hex(0x4a6a94);
    // The hem of 52 makes the jacket shorter than the default and, through the flare, slightly
    // narrower at the bottom.
    Image img = Top(Fabric(denim, {22, 18}, 161), {.hem = 52, .collar = true});
    Pocket(img, 19, 22, 9, 9, denim, true);
    Pocket(img, 36, 22, 9, 9, denim, true);
    Rgba stitch = Hex(0xd8a050, 0.8f);
    Fill(img, Shape::Rect(18, 46, 28, 1), stitch);
    Fill(img, Shape::Rect(18, 34, 28, 0.8f), stitch);
    for (int i = 0; i < 4; ++i)
        FillOutlined(img, Shape::Circle({35, 24.0f + i * 7}, 1.2f), pal::kBrass, kIconLine, 0.5f);
    return img;
}

Image LeatherJacket() {
    // The same colour feeds the body paint and, darkened, the lapels, so changing it here
    // recolours both.
    Rgba leather = Hex(0x3a2a20);
    Image img = Top(Dome({22, 18}, 40, leather, 0.6f), {.zip = true});
    // Wide lapels and a shine across the chest.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img,
                     Shape::Polygon({{32 + side * 5.0f, 11},
                                     {32 + side * 14.0f, 13},
                                     {32 + side * 6.0f, 26},
                                     {32 + side * 2.0f, 18}}),
                     Shade(leather, 0.8f), kIconLine, 0.9f);
    Fill(img, Shape::Capsule({20, 30}, {26, 24}, 1.5f), Hex(0xffffff, 0.25f));
    Fill(img, Shape::Capsule({10, 40}, {12, 26}, 1.2f), Hex(0xffffff, 0.2f));
    return img;
}

Image Raincoat() {
    Rgba yellow = Hex(0xe0b030);
    Image img = Top(Dome({22, 18}, 40, yellow, 0.5f), {.hem = 58, .zip = true, .hood = true});
    // The snaps sit at x 35.5, just right of the zip, at y 22, 31, 40 and 49.
    for (int i = 0; i < 4; ++i)
        FillOutlined(img, Shape::Circle({35.5f, 22.0f + i * 9}, 1.3f), pal::kSteel, kIconLine,
                     0.5f);
    Fill(img, Shape::Capsule({16, 24}, {18, 50}, 1.2f), Hex(0xffffff, 0.3f));
    return img;
}

Image Windbreaker() {
    Cut cut{.hem = 52, .hood = true};
    Rgba teal = Hex(0x2a8a8a), white = Hex(0xe8ecec), plum = Hex(0x5a3a7a);
    // The colour depends on height alone: teal above y 26, white to 32, plum below. Top fills the
    // whole outline with one paint, so the blocks run across hood, body and sleeves at the same
    // level.
    Paint blocks = [=](V2 p) {
        Rgba c = p.y < 26 ? teal : (p.y < 32 ? white : plum);
        return Shade(c, 1.05f - (p.y / 64) * 0.2f);
    };
    Image img = Top(blocks, cut);
    // Drawn here because the zip option of Cut would run down to the hem, while this one stops at
    // y 28.
    Fill(img, Shape::Rect(31.2f, 14, 1.6f, 14), pal::kSteel);  // half zip
    Ribbing(img, plum, 52, true);
    return img;
}

Image Parka() {
    Rgba khaki = Hex(0x5a6040);
    Cut cut{.hem = 62, .zip = true, .hood = true};
    Image img = Top(Fabric(khaki, {22, 18}, 171), cut);
    // Fur trim round the hood opening, and big lower pockets.
    Stroke(img, Shape::Ellipse({32, 13}, 8, 5.5f), 3, Hex(0xb8a078));
    // Fourteen steps of 0.449 make one full turn, placing tufts on the same 8 by 5.5 ellipse as
    // the stroke beneath. An even count keeps the two colours alternating where the ring closes.
    for (int i = 0; i < 14; ++i) {
        float a = i * 0.449f;
        V2 p = V2{32, 13} + V2{std::cos(a) * 8, std::sin(a) * 5.5f};
        Fill(img, Shape::Circle(p, 1.6f), i % 2 ? Hex(0xd0bc98) : Hex(0x9a8460));
    }
    Pocket(img, 18, 42, 10, 10, khaki, true);
    Pocket(img, 36, 42, 10, 10, khaki, true);
    // The seams lie at y 22, 28 and 34, above the lower pockets.
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Rect(18, 22.0f + i * 6, 28, 0.8f), Shade(khaki, 0.7f));
    return img;
}

Image FirefighterCoat() {
    Rgba tan = Hex(0x9a8058);
    Cut cut{.hem = 60};
    Image img = Top(Fabric(tan, {22, 18}, 181), cut);
    // The same cut goes to Top and to TopShape, so the bands are trimmed to exactly the outline
    // that was painted.
    Shape body = TopShape(cut);
    Reflective(img, body, 30);
    Reflective(img, body, 54);
    // The clasps sit at y 18, 28, 38 and 48. The second one lies on the upper band, which spans y
    // 27 to 33, so the clasps must be drawn after the bands.
    for (int i = 0; i < 4; ++i)
        FillOutlined(img, Shape::Rect(29, 18.0f + i * 10, 6, 3, 1), Hex(0x2a2a2e), kIconLine, 0.6f);
    FillOutlined(img, Shape::Polygon({{24, 10}, {32, 14}, {40, 10}, {40, 6}, {24, 6}}),
                 Shade(tan, 0.8f), kIconLine, 1);  // tall storm collar
    return img;
}

// The pockets are filled with a shade of the first colour alone, so they stand out as plain
// patches on the pattern. The seed and cell go straight to Camo.
Image MilitaryJacket(Rgba a, Rgba b, Rgba c, unsigned seed, float cell) {
    Image img = Top(Camo(a, b, c, seed, cell), {.zip = true});
    Pocket(img, 19, 22, 9, 8, a, true);
    Pocket(img, 36, 22, 9, 8, a, true);
    return img;
}
}  // namespace

void DrawTopIcons(SpriteSet& set) {
    AddIcon(set, "icon_clothes_tshirt", Tshirt(Hex(0xd8d4c8), 121), "T-shirt");
    AddIcon(set, "icon_clothes_tank_top", TankTop(), "Tank top (ribbed, sleeveless)");
    AddIcon(set, "icon_clothes_thermal_undershirt", ThermalShirt(),
            "Thermal undershirt (waffle knit, long sleeves)");
    AddIcon(set, "icon_clothes_olive_tshirt", Tshirt(Hex(0x5d6a3c), 122), "Olive t-shirt");
    // Built in place because the shared cut with a collar already gives the whole garment and just
    // the paint differs.
    AddIcon(set, "icon_clothes_flannel_shirt",
            Top(Plaid(Hex(0xa8302a), Hex(0x2a1a1a)), {.collar = true}), "Flannel shirt");
    AddIcon(set, "icon_clothes_office_shirt", OfficeShirt(), "Office shirt with a tie");
    AddIcon(set, "icon_clothes_hoodie", Hoodie(), "Hoodie");
    AddIcon(set, "icon_clothes_police_shirt", PoliceShirt(), "Police shirt with a badge");
    AddIcon(set, "icon_clothes_wool_sweater", Sweater(), "Wool sweater");
    AddIcon(set, "icon_clothes_denim_jacket", DenimJacket(), "Denim jacket");
    AddIcon(set, "icon_clothes_leather_jacket", LeatherJacket(), "Leather jacket");
    AddIcon(set, "icon_clothes_raincoat", Raincoat(), "Raincoat (yellow, hooded, waterproof)");
    AddIcon(set, "icon_clothes_windbreaker", Windbreaker(),
            "Windbreaker (colour-block, hooded, waterproof)");
    AddIcon(set, "icon_clothes_parka", Parka(), "Winter parka (long, fur-trimmed hood, warm)");
    AddIcon(set, "icon_clothes_firefighter_coat", FirefighterCoat(),
            "Firefighter coat with reflective bands");
    AddIcon(set, "icon_clothes_military_jacket_woodland",
            MilitaryJacket(Hex(0x5d6a3c), Hex(0x3e4a2a), Hex(0x7a6a48), 126, 7),
            "Military jacket, woodland pattern");
    AddIcon(set, "icon_clothes_military_jacket_desert",
            MilitaryJacket(Hex(0xc8b088), Hex(0x9a7a50), Hex(0xe0d0a8), 127, 10),
            "Military jacket, desert pattern");
}

}  // namespace dw::art
