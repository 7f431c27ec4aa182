// Icons for ammunition: a box per caliber labelled with it, two loose rounds
// showing the cartridge's size and tip, plus arrows and grenade fragments.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
// Selects how Round draws a cartridge. Buckshot and Slug give a straight shell without a bullet;
// the others give a brass case with a bullet on top, where Fmj is the plain form with no special
// branch.
enum class Tip { Fmj, Lead, HollowPoint, ArmourPiercing, Buckshot, Slug };

// One row of the table in DrawAmmoIcons. sub may be an empty string but not null, because its
// first character is read to test for it.
struct Caliber {
    const char* id;
    const char* label;  // large, the caliber
    const char* sub;    // small, below it
    Rgba box;
    float length, width;  // cartridge size in px
    Tip tip;
    const char* meaning;
};

// Draws one upright cartridge centred on x and standing on bottom. Everything is measured up from
// the base, so calibers of different lengths line up along their lower edge.
void Round(Image& img, float x, float bottom, const Caliber& c) {
    // The case takes the lower 62 percent of the length: 26 px standing at 60 puts its top at
    // 43.88 and the bullet's tip at 34.
    float w = c.width, caseTop = bottom - c.length * 0.62f;
    bool shell = c.tip == Tip::Buckshot || c.tip == Tip::Slug;
    // A shell has no bullet above it, so its body takes the full length.
    if (shell) caseTop = bottom - c.length;
    Rgba caseCol =
        c.tip == Tip::Buckshot ? Hex(0xb8302a) : (c.tip == Tip::Slug ? Hex(0x3a7a4a) : pal::kBrass);
    Shape body = Shape::Rect(x - w / 2, caseTop, w, bottom - caseTop, 0.8f);
    FillOutlined(img, body, Rounded({x - w / 2, 0}, {x + w / 2, 0}, caseCol), kIconLine, 1.1f);
    if (shell) {
        // The brass base overlaps the coloured body and is half a pixel wider on each side, so it
        // has to be drawn after it.
        FillOutlined(img, Shape::Rect(x - w / 2 - 0.5f, bottom - 5, w + 1, 5, 0.5f),
                     Rounded({x - w / 2, 0}, {x + w / 2, 0}, pal::kBrass), kIconLine, 0.9f);
        // A slug shows as a grey dome rising 2.2 px above the mouth, while buckshot only gets a
        // short dark line there.
        if (c.tip == Tip::Slug)
            FillOutlined(img, Shape::Ellipse({x, caseTop}, w / 2 - 0.5f, 2.2f),
                         Rounded({x - w / 2, 0}, {x + w / 2, 0}, Hex(0x9a9ca2)), kIconLine, 0.8f);
        else
            Stroke(img, Shape::Rect(x - 0.5f, caseTop + 0.5f, 1, 2.5f), 1, Shade(caseCol, 0.6f));
        return;
    }
    float tipTop = bottom - c.length;
    bool flat = c.tip == Tip::HollowPoint;
    // The bullet tapers from just inside the case to a top 1.4 px wide, or 60 percent of the width
    // when flat. For a 4.5 px hollow point that is 2.7 px, leaving room for the dark 1.8 px
    // opening drawn below.
    Shape bullet = Shape::Polygon({{x - w / 2 + 0.5f, caseTop},
                                   {x + w / 2 - 0.5f, caseTop},
                                   {x + (flat ? w * 0.3f : 0.7f), tipTop},
                                   {x - (flat ? w * 0.3f : 0.7f), tipTop}});
    Rgba metal = c.tip == Tip::Lead ? Hex(0x8a8c92) : Hex(0xc8804a);
    FillOutlined(img, bullet, Rounded({x - w / 2, 0}, {x + w / 2, 0}, metal), kIconLine, 1.0f);
    if (c.tip == Tip::HollowPoint)
        Fill(img, Shape::Rect(x - w * 0.2f, tipTop, w * 0.4f, 1.2f), kIconLine);
    // Intersecting with the bullet keeps the black inside its slanted sides. The band covers the
    // top 18 percent of the whole cartridge, about 4 px for a length of 22, and starts 1 px higher
    // so that it reaches past the tip.
    if (c.tip == Tip::ArmourPiercing)
        Fill(img, bullet.Intersect(Shape::Rect(x - w, tipTop - 1, w * 2, c.length * 0.18f + 1)),
             Hex(0x1a1a1c));
}

// Layers the icon from back to front: box, pale panel, lettering, then the two rounds in front.
Image AmmoBox(const Caliber& c) {
    Image img = BlankIcon();
    DrawBox3d(img, 3, 22, 44, 28, 7, c.box, Tint(c.box, 0.2f));
    // The panel grows from 13 to 19 px when there is a second line, which occupies y = 44 to 48.
    Fill(img, Shape::Rect(5, 31, 40, *c.sub ? 19 : 13), Hex(0xf0e8d0));
    DrawLabel(img, c.label, 25, 33, 40, Hex(0x1a1a1a));
    // The panel runs from x = 5 to 45, so the small text is centred on 25. "ACP" is 11 px wide and
    // starts at 19.5, rounded to 20 to keep its pixels on whole positions.
    if (*c.sub)
        DrawPixelText(img, c.sub, std::round(25 - PixelTextWidth(c.sub, 1) / 2), 44, 1,
                      Shade(c.box, 0.6f));
    Round(img, 51, 60, c);
    // The 7.5 px step leaves room for the widest bodies in the table, the 7 px shells.
    Round(img, 58.5f, 61, c);
    return img;
}

Image Arrows() {
    Image img = BlankIcon();
    // Each arrow is shifted 6 px right and drawn over the one before; head and tail are built on
    // the shaft's two end points, so these must move together.
    for (int i = 0; i < 3; ++i) {
        float dx = i * 6.0f;
        FillOutlined(img, Shape::Capsule({10 + dx, 56}, {48 + dx, 12}, 0.9f), pal::kWoodLight,
                     kIconLine, 0.8f);
        FillOutlined(img, Shape::Polygon({{48 + dx, 12}, {54 + dx, 4}, {44 + dx, 9}}), pal::kSteel,
                     kIconLine, 0.8f);
        FillOutlined(img, Shape::Polygon({{10 + dx, 56}, {8 + dx, 48}, {16 + dx, 50}}),
                     pal::kFabricRed, kIconLine, 0.7f);
    }
    return img;
}

Image Fragments() {
    Image img = BlankIcon();
    // The outlines depend on this seed and on the order of the draws, two per corner. An extra
    // draw in the loop would reshape every corner after it.
    Rng rng(401);
    const V2 centres[] = {{22, 24}, {42, 22}, {30, 44}, {48, 44}, {16, 46}};
    for (int i = 0; i < 5; ++i) {
        V2 c = centres[i];
        // The first three shards are large and the last two small.
        float r = i < 3 ? 10.0f : 6.0f;
        std::vector<V2> pts;
        int n = 5 + i % 3;
        for (int k = 0; k < n; ++k) {
            // Corners go round the centre in order. Even with seven of them, 0.9 radians apart,
            // two opposite shifts of 0.3 cannot swap neighbours, so the outline never crosses
            // itself.
            float a = k * 6.2832f / n + rng.Range(-0.3f, 0.3f);
            float rr = r * rng.Range(0.45f, 1.0f);
            pts.push_back(c + V2{std::cos(a) * rr, std::sin(a) * rr});
        }
        FillOutlined(img, Shape::Polygon(pts),
                     Grain(Gunmetal(c - V2{r, r}, c + V2{r, r}), 2, 0.25f, 402 + i), kIconLine,
                     1.3f);
        // Torn edges catch the light.
        Fill(img, Shape::Capsule(pts[0], pts[1], 0.6f), Hex(0xd8dce0, 0.8f));
        // Lights the closing edge, which meets the first lit edge at pts[0], more faintly.
        Fill(img, Shape::Capsule(pts[n - 1], pts[0], 0.5f), Hex(0xd8dce0, 0.5f));
    }
    return img;
}
}  // namespace

void DrawAmmoIcons(SpriteSet& set) {
    // Lengths and widths are drawn sizes in pixels, from 11 for .22 to 34 for .50, so the loose
    // rounds can be compared between icons. Text in sub should stick to characters the pixel font
    // has, since others leave blank gaps.
    const Caliber calibers[] = {
        {"rounds_22", ".22", "LR", Hex(0x3a6a9a), 11, 3, Tip::Lead, ".22 rounds"},
        {"rounds_45", ".45", "ACP", Hex(0x8a3a2a), 13, 5.5f, Tip::Fmj, ".45 rounds"},
        {"rounds_9x18", "9X18", "", Hex(0x5a6a3a), 13, 4.5f, Tip::Fmj, "9x18 rounds"},
        {"rounds_9mm", "9MM", "", Hex(0x2a5a8a), 14, 4.5f, Tip::Fmj, "9mm rounds"},
        {"rounds_9mm_hp", "9MM", "HP", Hex(0x9a2a2a), 14, 4.5f, Tip::HollowPoint,
         "9mm hollow-point rounds"},
        {"rounds_57", "5.7", "X28", Hex(0x6a4a8a), 17, 3.5f, Tip::Fmj, "5.7 rounds"},
        {"rounds_357", ".357", "MAG", Hex(0x9a6a2a), 17, 4.8f, Tip::HollowPoint, ".357 rounds"},
        {"rounds_545", "5.45", "X39", Hex(0x4a5a3a), 21, 3.5f, Tip::Fmj, "5.45 rounds"},
        {"rounds_556", "5.56", "", Hex(0x3a5a5a), 22, 3.5f, Tip::Fmj, "5.56 rounds"},
        {"rounds_556_ap", "5.56", "AP", Hex(0x2a2a2e), 22, 3.5f, Tip::ArmourPiercing,
         "5.56 armour-piercing rounds (black tips)"},
        {"rounds_762x39", "7.62", "X39", Hex(0x6a5a3a), 21, 4.5f, Tip::Fmj, "7.62x39 rounds"},
        {"rounds_300", ".300", "BLK", Hex(0x3a3a40), 20, 4.5f, Tip::Fmj, ".300 rounds"},
        {"rounds_762x51", "7.62", "X51", Hex(0x7a3a3a), 26, 4.5f, Tip::Fmj, "7.62x51 rounds"},
        {"rounds_762x54r", "7.62", "X54R", Hex(0x5a3a2a), 27, 4.5f, Tip::Fmj, "7.62x54R rounds"},
        {"rounds_3006", "30-06", "", Hex(0x3a4a6a), 28, 4.5f, Tip::Fmj, ".30-06 rounds"},
        {"rounds_50", ".50", "BMG", Hex(0x4a4a2a), 34, 6.5f, Tip::Fmj, ".50 rounds"},
        {"shells_12g_buckshot", "12GA", "BUCK", Hex(0xa8302a), 18, 7, Tip::Buckshot,
         "12 gauge buckshot shells"},
        {"shells_12g_slug", "12GA", "SLUG", Hex(0x2a6a3a), 18, 7, Tip::Slug,
         "12 gauge slug shells"},
        {"rounds_9x39", "9X39", "SUB", Hex(0x5a5a6a), 22, 4.8f, Tip::Fmj, "9x39 subsonic rounds"},
    };
    // The same row supplies the sprite name, picture and description. rounds_45 becomes
    // icon_ammo_rounds_45, "Box of .45 rounds, labelled .45 ACP"; the space before sub is added
    // only when sub has text.
    for (const Caliber& c : calibers)
        AddIcon(set, std::string("icon_ammo_") + c.id, AmmoBox(c),
                std::string("Box of ") + c.meaning + ", labelled " + c.label + (*c.sub ? " " : "") +
                    c.sub);
    AddIcon(set, "icon_ammo_arrows", Arrows(), "Arrows");
    AddIcon(set, "icon_ammo_fragment", Fragments(), "Grenade fragments (jagged metal shards)");
}

}  // namespace dw::art
