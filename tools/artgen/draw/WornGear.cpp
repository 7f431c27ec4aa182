// Worn gear drawn alone on the player's 64 px frame, to lay over the plain body
// (player_plain_*): garments for the torso with their sleeves for every walk
// frame and for the gun pose, vests, bags, headwear, eyewear and masks, the hair
// hats hide, and the beam of a lamp that is switched on.
#include <string>
#include <vector>

#include "Common.h"
#include "Drawers.h"
#include "FigureGeometry.h"

namespace dw::art {

namespace {

using namespace figure;

// Paints each piece of gear on its own transparent frame, placed by the same body measurements, so
// that it lines up when laid over the figure. Garments go through AddGarment, which makes one
// torso image and, where there are sleeves, a set of arm images for both poses. Vests, headwear,
// face gear and bags each have a method with small local helpers for the shapes they repeat.
// Nearly all results pass through AddOverlay, which adds the shadow and registers the sprite. The
// figure is seen from above and faces the top of the frame, so negative y means forward.
const std::string kPage = "characters";

// The image is taken by value and moved on into the set, so callers can give up theirs with
// std::move. The shadow has to be cast before that move.
void AddOverlay(SpriteSet& set, const std::string& name, Image img, const std::string& meaning,
                bool shadow) {
    // Torso pieces lie on the body, whose own shadow already falls on the ground.
    if (shadow) CastShadow(img, 1.5f, 1, 0.35f);
    AddWorld(set, kPage, name, std::move(img), kCentre,
             meaning + " (overlay on the player frames)");
}

// The shading is centred 1 px forward of the body's centre. A higher grain value gives a rougher
// cloth: the sweater passes 0.35 where the default is 0.14.
Paint ClothOf(Rgba base, unsigned seed, float grain = 0.14f) {
    return Grain(Dome(kCentre + V2{0, -1}, kShoulderRx, base, 0.4f), 2.2f, grain, seed);
}

/// A woven check of two colours (flannel).
Paint CheckOf(Rgba a, Rgba b, float cell) {
    // A dome over white gives pure light values, which the returned paint multiplies into the
    // check so that the pattern follows the roundness of the body.
    Paint shade = Dome(kCentre, kShoulderRx, Hex(0xffffff), 0.35f);
    // Captures by copy, because the paint is called long after this method has returned.
    return [=](V2 p) {
        // Squares are told apart by whether their column and row are even. With a cell of 3, point
        // (1, 1) is even both ways and gets the darkened first colour, (4, 1) is even one way and
        // gets the first colour, and (4, 4) is odd both ways and gets the second. The cell must
        // not be zero.
        const bool x = static_cast<int>(p.x / cell) % 2 == 0,
                   y = static_cast<int>(p.y / cell) % 2 == 0;
        Rgba c = x && y ? Shade(a, 0.75f) : (x || y ? a : b);
        const Rgba light = shade(p);
        return Rgba{c.r * light.r, c.g * light.g, c.b * light.b, c.a};
    };
}

/// Blotches of three colours (military cloth).
Paint CamoOf(Rgba base, Rgba mid, Rgba dark, unsigned seed) {
    Paint shade = Dome(kCentre, kShoulderRx, Hex(0xffffff), 0.35f);
    return [=](V2 p) {
        // Dividing by 7 stretches the noise so that blotches are several pixels wide.
        const float n = Fbm(p.x / 7.0f, p.y / 7.0f, seed, 3);
        // Two thresholds split the noise into three bands: below 0.42 is dark, up to 0.58 is base
        // and above that is mid. Moving them changes how much of each colour shows.
        Rgba c = n < 0.42f ? dark : (n < 0.58f ? base : mid);
        const Rgba light = shade(p);
        return Rgba{c.r * light.r, c.g * light.g, c.b * light.b, c.a};
    };
}

// None means no arm sprites at all. Short covers 45% of the way from shoulder to hand, and Long
// goes the full way and gets cuffs cut around the hands.
enum class Sleeves { None, Short, Long };

// Filled by position in AddGarments, so a new field belongs at the end. Inserted in the middle, it
// would shift the values of the rows that reach past it.
struct Garment {
    std::string name;     // worn_<name>
    std::string meaning;  // for the sprite index
    // Needed even when paint is set, because the collar and hood are shaded from this colour and
    // not from the cloth.
    Rgba color;
    Paint paint;  // the cloth; ClothOf(color) when empty
    Sleeves sleeves = Sleeves::Long;
    float bulk = 0;  // px over the bare shoulders
    // Extras that DrawTorso paints over the cloth, apart from narrow, which trims the torso
    // itself. The fur flag has an effect only together with hood, and reflective also adds rings
    // at the cuffs of long sleeves.
    bool collar = false, hood = false, fur = false, reflective = false, narrow = false;
};

// The seed matters only for cloth made here. A garment with its own paint brings its own seed, so
// this one is ignored.
Paint PaintOf(const Garment& g, unsigned seed) {
    return g.paint ? g.paint : ClothOf(g.color, seed);
}

// Paints from the cloth upwards: seams, stripes, collar, hood, then the hole for the head. The
// size comes from the bare shoulders plus bulk, with 60% of bulk added front to back, so the
// parka's 2.2 px becomes 1.32 px in that direction.
Image DrawTorso(const Garment& g, unsigned seed) {
    Image img(kSize, kSize);
    const float rx = kShoulderRx + g.bulk, ry = kShoulderRy + g.bulk * 0.6f;
    Shape torso = Shape::Ellipse(kCentre, rx, ry);
    // A singlet leaves the shoulders bare.
    if (g.narrow) torso = torso.Intersect(Shape::Ellipse(kCentre, rx * 0.68f, ry + 1));
    FillOutlined(img, torso, PaintOf(g, seed), pal::kOutline, 1.4f);
    Fill(img, Shape::Capsule(kCentre + V2{0, 1}, kCentre + V2{0, ry - 1}, 0.5f),
         WithAlpha(pal::kOutline, 0.3f));
    // A yoke across the shoulder blades.
    Stroke(img, Shape::Arc(kHead, 10.5f + g.bulk, 0.8f, 35, 145), 0.7f,
           WithAlpha(pal::kOutline, 0.25f));
    // Two bands, 2 and 5.5 px behind the centre. Each is as wide as the whole torso and is cut to
    // its shape, which keeps the ends from sticking out.
    if (g.reflective)
        for (float y : {2.0f, 5.5f})
            Fill(img, torso.Intersect(Shape::Rect(kCentre.x - rx, kCentre.y + y, 2 * rx, 1.6f)),
                 Hex(0xd8dcd6));
    if (g.collar)
        FillOutlined(img, Shape::Arc(kHead, kHeadR + 1.6f, 2.4f, 20, 160), Shade(g.color, 0.78f),
                     pal::kOutline, 0.9f);
    // The hood lies folded behind the head, 7.2 px back from its centre. It is painted after the
    // collar and would cover it if a garment had both.
    if (g.hood) {
        const V2 h = kHead + V2{0, 7.2f};
        FillOutlined(img, Shape::Ellipse(h, 6.4f, 3.8f), Dome(h, 7, Shade(g.color, 0.85f), 0.5f),
                     pal::kOutline, 1.1f);
        if (g.fur)
            Fill(img, Shape::Arc(kHead, kHeadR + 1.3f, 2.6f, 15, 165),
                 Grain(Solid(Hex(0xcfc4ad)), 1.0f, 0.3f, seed + 9));
    }
    // The head stays on top of the garment.
    Erase(img, Shape::Circle(kHead, kHeadR + 0.8f));
    return img;
}

Image DrawSleeves(const Garment& g, ArmPose pose, int frame, unsigned seed) {
    Image img(kSize, kSize);
    // The arms come from the shared figure geometry for the same pose and frame. It is given the
    // bare shoulder width, without bulk, so the sleeves stay on the body's arms however thick the
    // garment is.
    const ArmPair arms = ArmsOf(pose, frame, kCentre, kShoulderRx);
    // Half a pixel wider than the arm, plus a quarter of bulk. For the parka that adds 1.05 px in
    // all.
    const float r = kArmR + 0.5f + g.bulk * 0.25f;
    for (const ArmLine& arm : {arms.left, arms.right}) {
        // Scales the line from shoulder to hand: on a 10 px arm a short sleeve ends 4.5 px from
        // the shoulder.
        const float reach = g.sleeves == Sleeves::Long ? 1.0f : 0.45f;
        const V2 end = arm.shoulder + (arm.hand - arm.shoulder) * reach;
        FillOutlined(img, Shape::Capsule(arm.shoulder, end, r), PaintOf(g, seed), pal::kOutline,
                     kLimbOutline);
        // The cuff ring circles the hand, which a short sleeve never reaches, hence the test for
        // long ones. It lies outside the hole erased below and so survives it.
        if (g.reflective && g.sleeves == Sleeves::Long)
            Stroke(img, Shape::Circle(arm.hand, kHandR + 2.0f), 1.0f, Hex(0xd8dcd6));
    }
    // The hands show out of the cuffs.
    if (g.sleeves == Sleeves::Long)
        for (const ArmLine& arm : {arms.left, arms.right})
            Erase(img, Shape::Circle(arm.hand, kHandR + 0.7f));
    return img;
}

// One torso sprite, then two arm sprites for each walk frame, with names such as worn_hoodie,
// worn_hoodie_arms_walk_0 and worn_hoodie_arms_gun_walk_0. The torso and all sleeves get the same
// seed, so their cloth matches.
void AddGarment(SpriteSet& set, const Garment& g, unsigned seed) {
    AddOverlay(set, "worn_" + g.name, DrawTorso(g, seed), g.meaning, false);
    // A sleeveless garment such as the tank top ends here with its torso as its only sprite.
    if (g.sleeves == Sleeves::None) return;
    for (int i = 0; i < kWalkFrames; ++i) {
        const std::string n = std::to_string(i);
        AddOverlay(set, "worn_" + g.name + "_arms_walk_" + n,
                   DrawSleeves(g, ArmPose::Swing, i, seed), g.meaning + " sleeves, walk frame " + n,
                   false);
        AddOverlay(set, "worn_" + g.name + "_arms_gun_walk_" + n,
                   DrawSleeves(g, ArmPose::Gun, i, seed),
                   g.meaning + " sleeves aiming a gun, walk frame " + n, false);
    }
}

void AddGarments(SpriteSet& set) {
    const Rgba reflectiveTan = Hex(0x9a8a5a);
    // An empty {} in the fourth place asks for plain cloth in the garment's colour. Rows stop
    // after the last value they need, and the rest keep their defaults; the tank top has to spell
    // out all the flags to reach narrow, the last one.
    std::vector<Garment> garments = {
        {"tshirt_white", "White t-shirt", Hex(0xd8d6cf), {}, Sleeves::Short},
        {"tank_top",
         "Black tank top",
         Hex(0x34343a),
         {},
         Sleeves::None,
         0,
         false,
         false,
         false,
         false,
         true},
        {"thermal", "Thermal undershirt", Hex(0xb9b0a0), ClothOf(Hex(0xb9b0a0), 21, 0.3f)},
        {"tshirt_olive", "Olive t-shirt", pal::kOlive, {}, Sleeves::Short},
        {"flannel", "Flannel shirt, red check", Hex(0x9b3a36),
         CheckOf(Hex(0x9b3a36), Hex(0x3a2a2a), 3.0f), Sleeves::Long, 0.3f, true},
        {"office_shirt", "Office shirt", Hex(0xc9d4e0), {}, Sleeves::Long, 0.2f, true},
        {"hoodie", "Hoodie", Hex(0x6a6e78), {}, Sleeves::Long, 0.6f, false, true},
        {"police_shirt", "Police shirt", Hex(0x2c3c5c), {}, Sleeves::Long, 0.3f, true},
        {"sweater", "Wool sweater", Hex(0xcdbf9e), ClothOf(Hex(0xcdbf9e), 23, 0.35f), Sleeves::Long,
         0.8f},
        {"coat_denim", "Denim jacket", pal::kDenim, {}, Sleeves::Long, 1.0f, true},
        {"coat_leather", "Leather jacket", Hex(0x3a2a22), ClothOf(Hex(0x3a2a22), 25, 0.05f),
         Sleeves::Long, 1.0f, true},
        {"raincoat", "Yellow raincoat", Hex(0xd8b02a), ClothOf(Hex(0xd8b02a), 26, 0.05f),
         Sleeves::Long, 1.4f, false, true},
        {"windbreaker", "Teal windbreaker", Hex(0x2f7a7a), {}, Sleeves::Long, 1.0f, true},
        {"parka",
         "Winter parka with a fur hood",
         Hex(0x3d4a3a),
         {},
         Sleeves::Long,
         2.2f,
         false,
         true,
         true},
        {"coat_firefighter",
         "Firefighter coat",
         reflectiveTan,
         {},
         Sleeves::Long,
         1.8f,
         true,
         false,
         false,
         true},
        {"coat_military_woodland", "Military jacket, woodland", pal::kOlive,
         CamoOf(pal::kOlive, Hex(0x6e5c3c), Hex(0x2e3a24), 27), Sleeves::Long, 1.2f, true},
        {"coat_military_desert", "Military jacket, desert", Hex(0xc8b48a),
         CamoOf(Hex(0xc8b48a), Hex(0xa08a5e), Hex(0x7a6a4a), 28), Sleeves::Long, 1.2f, true},
    };
    // Each garment takes the next seed in list order, starting with 40 for the white t-shirt.
    // Adding a row in the middle shifts the seeds after it and so changes the grain of the later
    // garments without a paint of their own. New rows at the end leave the existing sprites alone.
    unsigned seed = 40;
    for (const Garment& g : garments)
        AddGarment(set, g, seed++);
}

void AddVests(SpriteSet& set) {
    enum class Detail { Pouches, Plates, Stripes };
    // Draws and registers one vest. The name is passed without the worn_ prefix, which is added at
    // the end.
    auto vest = [&](Rgba c, Detail detail, const std::string& name, const std::string& meaning) {
        Image img(kSize, kSize);
        // Larger than the bare shoulders, so a vest still shows when worn over a shirt or a thin
        // jacket.
        const float rx = kShoulderRx + 2.4f, ry = kShoulderRy + 1.4f;
        // The ellipse gives the front and back curves, while the rectangle cuts the sides off at
        // 65% of the half width and leaves the arms free.
        Shape body =
            Shape::Ellipse(kCentre, rx - 1, ry - 0.5f)
                .Intersect(Shape::Rect(kCentre.x - rx * 0.65f, kCentre.y - ry, rx * 1.3f, ry * 2));
        FillOutlined(img, body, Grain(Dome(kCentre, rx, c, 0.4f), 2.5f, 0.2f, 7), pal::kOutline, 1);
        switch (detail) {
            case Detail::Plates:
                Stroke(img, Shape::Rect(kCentre.x - 6, kCentre.y - 4, 12, 8, 2), 1, Shade(c, 0.6f));
                break;
            case Detail::Pouches:
                // Three pouches 4 px wide, starting at -7, -2 and 3 from the centre. With gaps of
                // 1 px they fill the span from -7 to 7 evenly.
                for (int i = 0; i < 3; ++i)
                    Fill(img, Shape::Rect(kCentre.x - 7 + i * 5.0f, kCentre.y + 1, 4, 4, 0.8f),
                         Shade(c, 0.7f));
                break;
            case Detail::Stripes:
                // Cut to the body for the same reason as a garment's stripes: the bands are wider
                // than the vest.
                for (float y : {1.5f, 5.0f})
                    Fill(img,
                         body.Intersect(Shape::Rect(kCentre.x - rx, kCentre.y + y, 2 * rx, 1.5f)),
                         Hex(0xd8dcd6));
                break;
        }
        // The hole is 0.8 px larger in radius than a garment's, so a rim of the collar underneath
        // stays in sight. It is cut before AddOverlay, so the shadow is cast from the final shape.
        Erase(img, Shape::Circle(kHead, kHeadR + 1.6f));
        AddOverlay(set, "worn_" + name, std::move(img), meaning, true);
    };
    vest(Hex(0x6a6a4a), Detail::Pouches, "vest_tactical", "Tactical vest");
    vest(Hex(0x3a3e34), Detail::Plates, "armor_heavy", "Heavy body armour");
    vest(Hex(0xc8e03a), Detail::Stripes, "vest_safety", "Hi-vis safety vest");
    vest(Hex(0xe06a1a), Detail::Pouches, "vest_hunting", "Blaze-orange hunting vest");
    vest(Hex(0x1f2a3f), Detail::Plates, "vest_police", "Police vest");
}

void AddHeadwear(SpriteSet& set) {
    const V2 head = kHead;
    // Headwear sits above the body, so all of it casts a shadow, unlike the garments.
    auto add = [&](const std::string& name, Image img, const std::string& meaning) {
        AddOverlay(set, "worn_" + name, std::move(img), meaning, true);
    };
    // Round crown shared by several hats. The grow value is how many pixels it extends past the
    // head, from 0.3 for the cap to 1.6 for the riot helmet.
    auto hat = [&](Rgba c, float grow, bool brim) {
        Image img(kSize, kSize);
        // The peak lies 6 px forward and is painted first, so the crown covers its rear half and
        // only the front shows.
        if (brim)
            FillOutlined(img, Shape::Ellipse(head + V2{0, -6}, 5.5f, 3.5f), Shade(c, 0.85f),
                         pal::kOutline, 1.1f);
        // The crown sits 0.8 px back from the head's centre, which leaves slightly more of the
        // forehead clear.
        FillOutlined(img, Shape::Circle(head + V2{0, 0.8f}, kHeadR + grow),
                     Grain(Dome(head, 8, c, 0.55f), 2, 0.15f, 3), pal::kOutline, 1.3f);
        return img;
    };
    add("helmet_military", hat(pal::kOlive, 1.3f, false), "Military helmet");
    add("cap", hat(Hex(0x3a5a8a), 0.3f, true), "Baseball cap, peak forward");
    {
        Image img = hat(Hex(0x8a3a30), 0.5f, false);
        // Five faint ribs from front to back, 2.6 px apart, at -5.2 to 5.2 from the middle.
        for (int i = -2; i <= 2; ++i)
            Fill(img, Shape::Capsule(head + V2{i * 2.6f, -5.5f}, head + V2{i * 2.6f, 5.5f}, 0.4f),
                 WithAlpha(pal::kOutline, 0.18f));
        add("beanie", std::move(img), "Beanie");
    }
    {
        Image img(kSize, kSize);
        const V2 c = head + V2{0, 0.6f};
        // Longer than it is wide: 2.2 px past the head at front and back but 1 px at the sides.
        // The three dark vents run along that length.
        FillOutlined(img, Shape::Ellipse(c, kHeadR + 1.0f, kHeadR + 2.2f),
                     Dome(c, 9, Hex(0x2a8a8a), 0.5f), pal::kOutline, 1.2f);
        for (int i = -1; i <= 1; ++i)
            Fill(img, Shape::Capsule(c + V2{i * 3.2f, -5}, c + V2{i * 3.2f, 4}, 0.9f),
                 Hex(0x1a2a2e));
        add("helmet_bicycle", std::move(img), "Bicycle helmet with vents");
    }
    {
        Image img(kSize, kSize);
        const Rgba yellow = Hex(0xe0b020);
        // The brim is a full circle 2 px larger in radius than the shell painted over it, so an
        // even ring is left all round.
        FillOutlined(img, Shape::Circle(head + V2{0, 0.8f}, kHeadR + 2.6f), Shade(yellow, 0.85f),
                     pal::kOutline, 1.1f);
        FillOutlined(img, Shape::Circle(head + V2{0, 0.8f}, kHeadR + 0.6f),
                     Dome(head, 8, yellow, 0.55f), pal::kOutline, 1.0f);
        Fill(img, Shape::Capsule(head + V2{0, -6}, head + V2{0, 7}, 1.0f), Tint(yellow, 0.35f));
        add("hard_hat", std::move(img), "Hard hat with a full brim");
    }
    {
        Image img = hat(Hex(0x22242a), 1.6f, false);
        // The glass is filled and its rim stroked in separate steps, because only the glass is
        // see-through.
        Fill(img, Shape::Ellipse(head + V2{0, -6.5f}, 6.5f, 3.2f),
             WithAlpha(pal::kGlassDark, 0.85f));
        Stroke(img, Shape::Ellipse(head + V2{0, -6.5f}, 6.5f, 3.2f), 0.8f, pal::kOutline);
        add("helmet_riot", std::move(img), "Riot helmet with a visor");
    }
    {
        Image img(kSize, kSize);
        const Rgba red = Hex(0xa02a22);
        // Centred 4 px behind the head and painted first. The crown hides its front part, and the
        // rest reaches 11 px back as the long rear brim.
        FillOutlined(img, Shape::Ellipse(head + V2{0, 4}, 8.0f, 7.0f), Shade(red, 0.8f),
                     pal::kOutline, 1.1f);
        FillOutlined(img, Shape::Circle(head + V2{0, 0.5f}, kHeadR + 1.0f),
                     Dome(head, 8, red, 0.55f), pal::kOutline, 1.2f);
        Fill(img, Shape::Capsule(head + V2{0, -6}, head + V2{0, 5}, 1.1f), Tint(red, 0.3f));
        add("helmet_firefighter", std::move(img), "Firefighter helmet with a long back brim");
    }
    {
        // The hair hats hide: the back of the head.
        Image img(kSize, kSize);
        // Where the head overlaps a circle moved 3.4 px back and 0.4 px larger. On the middle line
        // the hair begins 3 px behind the front of the head, which leaves the face bare.
        Shape hair =
            Shape::Circle(head, kHeadR).Intersect(Shape::Circle(head + V2{0, 3.4f}, kHeadR + 0.4f));
        Fill(img, hair, Grain(Dome(head, kHeadR, pal::kHairDark, 0.5f), 1.2f, 0.2f, 12, 1, 0.4f));
        // Calls AddWorld directly, since this is part of the figure and not gear: no worn_ prefix,
        // no shadow and a description of its own.
        AddWorld(set, kPage, "player_hair", std::move(img), kCentre,
                 "Player's hair, hidden under hats (overlay on the player frames)");
    }
}

void AddFaceGear(SpriteSet& set) {
    const V2 head = kHead;
    auto add = [&](const std::string& name, Image img, const std::string& meaning) {
        AddOverlay(set, "worn_" + name, std::move(img), meaning, true);
    };
    // Here y is an angle in degrees, not a position. It is taken off both ends of the half circle
    // on the front side, so 20 gives an arc from 200 to 340 degrees, and a larger value gives a
    // shorter strap.
    auto strap = [&](Image& img, float y, float width, Rgba c) {
        Stroke(img, Shape::Arc(head, kHeadR - 0.3f, width, 180 + y, 360 - y), width * 0.6f, c);
    };
    {
        Image img(kSize, kSize);
        // The step of 2 makes side take just -1 and 1, which mirrors one tube across the middle.
        // The same loop is used below for lenses and ear cups.
        for (int side = -1; side <= 1; side += 2)
            FillOutlined(img, Shape::Circle(head + V2{side * 3.0f, -6}, 2.4f), pal::kMetalDark,
                         pal::kOutline, 1);
        Fill(img, Shape::Rect(head.x - 7, head.y - 2, 14, 2), Hex(0x1a1a1a));
        add("nvg", std::move(img), "Night-vision goggles");
    }
    {
        Image img(kSize, kSize);
        for (int side = -1; side <= 1; side += 2)
            FillOutlined(img, Shape::Ellipse(head + V2{side * 2.6f, -6.2f}, 2.2f, 1.4f),
                         Hex(0x15161a), pal::kOutline, 0.8f);
        strap(img, 20, 0.8f, Hex(0x15161a));
        add("sunglasses", std::move(img), "Sunglasses");
    }
    {
        Image img(kSize, kSize);
        // Partly transparent so that the face stays visible through the lens. The frame is stroked
        // afterwards in a solid colour.
        Fill(img, Shape::Ellipse(head + V2{0, -6.0f}, 5.8f, 1.9f), WithAlpha(pal::kGlass, 0.7f));
        Stroke(img, Shape::Ellipse(head + V2{0, -6.0f}, 5.8f, 1.9f), 0.8f, pal::kOutline);
        strap(img, 25, 1.0f, Hex(0x3a3a3a));
        add("goggles_safety", std::move(img), "Clear safety goggles");
    }
    {
        Image img(kSize, kSize);
        // The gradient runs from side to side, orange to pink, for the look of a mirrored lens.
        FillOutlined(img, Shape::Ellipse(head + V2{0, -5.8f}, 6.4f, 2.4f),
                     Linear(head + V2{-6, 0}, head + V2{6, 0}, Hex(0xe08a2a), Hex(0xc04a8a)),
                     pal::kOutline, 1.0f);
        strap(img, 25, 1.4f, Hex(0x2a2a34));
        add("goggles_ski", std::move(img), "Ski goggles with a mirrored lens");
    }
    // Shared by earmuffs and headphones, which differ in cup size and colours. The band is a
    // nearly flat capsule from ear to ear, stroked 1.6 px wide, and the cups go on after it to
    // cover its ends. A radius of 3.2 makes a cup reaching 2.24 px sideways and 3.2 px lengthwise.
    auto cups = [&](Rgba cup, float r, Rgba band, const std::string& name,
                    const std::string& meaning) {
        Image img(kSize, kSize);
        Stroke(img, Shape::Capsule(head + V2{-kHeadR, 0.5f}, head + V2{kHeadR, 0.5f}, 0.1f), 1.6f,
               band);
        for (int side = -1; side <= 1; side += 2)
            FillOutlined(img, Shape::Ellipse(head + V2{side * (kHeadR + 0.5f), 0.5f}, r * 0.7f, r),
                         Dome(head + V2{side * kHeadR, 0}, r, cup, 0.5f), pal::kOutline, 1.0f);
        add(name, std::move(img), meaning);
    };
    cups(Hex(0xc03a2a), 3.2f, Hex(0x2a2a2a), "earmuffs", "Earmuffs");
    cups(Hex(0x1e1e22), 2.6f, Hex(0x55555c), "headphones", "Headphones");
    {
        Image img(kSize, kSize);
        // A full ring just inside the edge of the head. The housing is then painted over its
        // front, and the warm lens sits 1.2 px further forward.
        Stroke(img, Shape::Circle(head, kHeadR - 0.2f), 1.3f, Hex(0x2a2a2e));
        FillOutlined(img, Shape::RoundRect(head + V2{0, -kHeadR}, {2.6f, 1.8f}, 0.8f),
                     pal::kMetalDark, pal::kOutline, 0.8f);
        Fill(img, Shape::Ellipse(head + V2{0, -kHeadR - 1.2f}, 1.6f, 0.8f), pal::kWarmLight);
        add("headlamp", std::move(img), "Headlamp on its strap");
    }
    {
        Image img(kSize, kSize);
        FillOutlined(img, Shape::Ellipse(head + V2{0, -5.6f}, 4.2f, 2.4f), Hex(0x9ccbe0),
                     pal::kOutline, 0.8f);
        strap(img, 35, 0.6f, Hex(0xe8eef0));
        add("mask_medical", std::move(img), "Medical mask");
    }
    {
        Image img(kSize, kSize);
        FillOutlined(img, Shape::Circle(head + V2{0, 0.4f}, kHeadR + 0.5f),
                     Grain(Dome(head, 8, Hex(0x1e1e22), 0.5f), 1.2f, 0.25f, 31), pal::kOutline,
                     1.2f);
        // The opening for the eyes is painted in a fixed skin colour, not erased, so it doesn't
        // follow the skin of the figure beneath.
        Fill(img, Shape::Ellipse(head + V2{0, -5.4f}, 3.4f, 1.3f), Shade(pal::kSkinLight, 0.9f));
        add("balaclava", std::move(img), "Balaclava (covers the head)");
    }
    {
        Image img(kSize, kSize);
        FillOutlined(img, Shape::Ellipse(head + V2{0, -5.2f}, 5.4f, 2.8f),
                     Dome(head + V2{0, -5}, 5, Hex(0xa02a2a), 0.4f), pal::kOutline, 0.9f);
        strap(img, 30, 1.0f, Hex(0xa02a2a));
        // The knot sits on the rear edge of the head, opposite the cloth over the face.
        FillOutlined(img, Shape::Circle(head + V2{0, kHeadR}, 1.6f), Hex(0x8a2222), pal::kOutline,
                     0.8f);
        add("bandana", std::move(img), "Bandana over the face, knotted behind");
    }
    {
        Image img(kSize, kSize);
        FillOutlined(img, Shape::Ellipse(head + V2{0, -6}, 4.5f, 3), Hex(0x3a3e40), pal::kOutline,
                     1);
        Fill(img, Shape::Rect(head.x - 7, head.y - 1, 14, 1.5f), Hex(0x1a1a1a));
        add("gas_mask", std::move(img), "Gas mask filter and straps");
    }
}

void AddBags(SpriteSet& set) {
    // All bags end here, so the head is cleared in one place. The erase comes before AddOverlay so
    // that the shadow has the same gap.
    auto add = [&](const std::string& name, Image img, const std::string& meaning) {
        // Straps and packs stay off the head.
        Erase(img, Shape::Circle(kHead, kHeadR + 0.8f));
        AddOverlay(set, "worn_" + name, std::move(img), meaning, true);
    };
    auto straps = [&](Image& img, Rgba c) {
        // Mirrored shoulder straps that spread slightly towards the front, from 8.5 px off the
        // middle at the back to 9.5 px.
        for (int side = -1; side <= 1; side += 2)
            Fill(img,
                 Shape::Capsule(kCentre + V2{side * 8.5f, 6}, kCentre + V2{side * 9.5f, -6}, 1.1f),
                 Shade(c, 0.55f));
    };
    // Here w and h are half sizes. The straps are painted first so that the pack covers their rear
    // ends.
    auto pack = [&](Rgba c, float w, float h) {
        Image img(kSize, kSize);
        straps(img, c);
        // The centre moves back by 30% of h, so the rear edge lies 1.3 times h behind the
        // shoulders: 5.85 px for the small pack and 10.4 px for the military one. Bigger packs
        // therefore stick out further and don't creep up towards the head.
        const V2 b = kCentre + V2{0, kShoulderRy + h * 0.3f};
        FillOutlined(img, Shape::RoundRect(b, {w, h}, 3),
                     Grain(Dome(b, w + h, c, 0.4f), 2, 0.15f, 5), pal::kOutline, 1.2f);
        // The flap's edge, held 2 px in from both sides so it doesn't touch the outline.
        Fill(img, Shape::Rect(b.x - w + 2, b.y - 1, 2 * w - 4, 1.2f), Shade(c, 0.6f));
        return img;
    };
    add("backpack_small", pack(Hex(0x3a6a8a), 7, 4.5f), "Small school backpack");
    add("backpack_large", pack(Hex(0x4a5a3a), 10, 6.5f), "Assault pack");
    add("backpack_military", pack(pal::kOlive, 12, 8), "Big military backpack");
    {
        Image img = pack(Hex(0xa0522d), 9, 8.5f);
        // A rolled mat strapped across the bottom.
        const V2 m = kCentre + V2{0, kShoulderRy + 9.5f};
        FillOutlined(img, Shape::Capsule(m + V2{-10, 0}, m + V2{10, 0}, 2.4f),
                     Dome(m, 10, Hex(0x3a7a4a), 0.4f), pal::kOutline, 1.0f);
        add("backpack_hiking", std::move(img), "Tall hiking backpack with a rolled mat");
    }
    {
        Image img(kSize, kSize);
        const V2 b = kCentre + V2{0, kShoulderRy + 2.5f};
        // With its rounded ends the bag reaches 16.2 px to either side of the middle.
        FillOutlined(img, Shape::Capsule(b + V2{-12, 0}, b + V2{12, 0}, 4.2f),
                     Grain(Dome(b, 14, Hex(0x2a3a5a), 0.45f), 2, 0.15f, 8), pal::kOutline, 1.2f);
        Fill(img, Shape::Capsule(b + V2{-10, -0.5f}, b + V2{10, -0.5f}, 0.5f),
             WithAlpha(pal::kOutline, 0.5f));
        // The duffel's strap is painted last, on top of the bag, while the sling bag below has its
        // strap painted first and partly hidden.
        Fill(img, Shape::Capsule(kCentre + V2{-9, 7}, kCentre + V2{9, -7}, 1.0f), Hex(0x1a2436));
        add("bag_duffel", std::move(img), "Duffel bag across the back");
    }
    {
        Image img(kSize, kSize);
        Fill(img, Shape::Capsule(kCentre + V2{-9, 7}, kCentre + V2{8, -6}, 1.0f), Hex(0x3a2a20));
        // Off centre by 7 px to the left, at the lower end of the diagonal strap.
        const V2 b = kCentre + V2{-7, kShoulderRy + 1.5f};
        FillOutlined(img, Shape::RoundRect(b, {5.5f, 3.5f}, 2.2f),
                     Grain(Dome(b, 7, pal::kLeather, 0.45f), 2, 0.15f, 9), pal::kOutline, 1.1f);
        add("bag_sling", std::move(img), "Sling bag over one shoulder");
    }
}

void AddLightBeam(SpriteSet& set) {
    // Additive: brightens what it falls on by day; the lamp's lights do the night's work.
    Image beam(64, 128);
    // The beam is 8 px wide at the lamp, at the bottom, and spreads to 56 px near the top, where
    // it ends in a blunt point. Its strength fades from 0.45 at the lamp to nothing at the far
    // end, so there is no hard edge.
    Fill(beam, Shape::Polygon({{28, 128}, {36, 128}, {60, 8}, {32, 0}, {4, 8}}),
         Linear({0, 128}, {0, 0}, Hex(0xfff2c0, 0.45f), Hex(0xfff2c0, 0.0f)), 10);
    Sprite& s = set.Add(kPage, "light_lamp_beam", std::move(beam),
                        "Beam of a switched-on hand or head lamp, base at the bottom centre "
                        "(additive)");
    // The pivot's y counts up from the bottom, unlike the image's, so 0 is the lamp's end at y
    // 128. The beam then starts at the lamp and turns around it.
    s.pivot = {0.5f, 0.0f};
}

}  // namespace

// The steps share nothing but the set, and the seed count for cloth starts afresh inside
// AddGarments. The player's hair comes out of AddHeadwear, so leaving that call out would drop it
// as well.
void DrawWornGear(SpriteSet& set) {
    AddGarments(set);
    AddVests(set);
    AddHeadwear(set);
    AddFaceGear(set);
    AddBags(set);
    AddLightBeam(set);
}

}  // namespace dw::art
