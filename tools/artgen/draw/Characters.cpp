// The player and the zombie kinds seen from directly above, facing up, with
// 4-frame walk cycles, armed poses and a body left after death.
#include <vector>

#include "Common.h"
#include "Drawers.h"
#include "FigureGeometry.h"

namespace dw::art {

namespace {

// Composes top-down figures from simple shapes and registers their frames as sprites.
// DrawCharacters fills in a Figure, often by copying an earlier one and changing a few fields, and
// AddFigureSet turns it into walk, armed or attack frames plus a body. DrawFigure paints from the
// ground up: feet, arms, backpack, torso, gear, wounds, head and then the shadow, so the order of
// its steps decides what hides what. Up is negative y and is the way a figure faces. Random
// details are seeded from the Figure, which holds them still from frame to frame.
constexpr int kSize = figure::kSize;
// Serves both as the drawing origin of the standing frames and as their pivot, so frames can be
// swapped without the figure jumping.
constexpr V2 kCentre = figure::kCentre;

// Chooses the arm branch in DrawFigure. Gun alone asks figure::ArmsOf for the gun pose; the others
// take the swing pose, and Melee, Reach and Attack keep just the shoulders from it and place the
// hands themselves.
enum class Arms { Swing, Melee, Gun, Reach, Attack };

// The defaults are the denim player without his backpack. Lengths are in pixels, and the flags are
// read independently except on the head, where DrawHead lets the helmet win over the hood and the
// hood over bald.
struct Figure {
    Rgba skin = pal::kSkinLight;
    Rgba hair = pal::kHairDark;
    Rgba top = pal::kDenim;     // jacket or shirt
    Rgba sleeve = pal::kDenim;  // arms
    Rgba shoes = pal::kCharcoal;
    // Half-width and half-depth of the torso ellipse. Arms, backpack, vest, boils and wounds are
    // placed relative to them, so a fatter or leaner figure needs no other layout change.
    float rx = 15, ry = 8.5f;  // shoulders
    float headR = 7;
    bool zombie = false;
    bool backpack = false;
    Rgba backpackColor = pal::kOlive;
    bool helmet = false;
    bool vest = false;
    bool boils = false;  // the bomber's glowing swellings
    bool hood = false;
    bool bald = false;   // the hair is drawn on its own, so hats can hide it
    float headTilt = 0;  // sideways head offset (zombies loll)
    // Offsets such as + 7 or + 11 are added for different parts so their grain does not repeat.
    // Give a new figure its own seed or its texture will match another's.
    unsigned seed = 1;
};

// Shades a rounded form around c first, then lays grain over it. The strength goes to the dome, so
// flatter parts such as sleeves pass less.
Paint Cloth(Rgba base, V2 c, float r, unsigned seed, float strength = 0.4f) {
    return Grain(Dome(c, r, base, strength), 2.2f, 0.12f, seed);
}

void DrawHand(Image& img, V2 p, const Figure& f) {
    FillOutlined(img, Shape::Circle(p, 3.2f), Dome(p, 3.2f, f.skin), pal::kOutline, 1.2f);
}

// The hand is drawn after the sleeve and covers its end. With a radius of 3.2 against 3.4, it
// stays slightly narrower than the cuff.
void DrawArm(Image& img, V2 shoulder, V2 hand, const Figure& f) {
    Shape arm = Shape::Capsule(shoulder, hand, 3.4f);
    FillOutlined(img, arm, Cloth(f.sleeve, (shoulder + hand) * 0.5f, 8, f.seed + 7, 0.3f),
                 pal::kOutline, 1.2f);
    DrawHand(img, hand, f);
}

void DrawMeleeWeapon(Image& img, V2 hand) {
    // A bat held forward and a little inward, as if ready to swing.
    V2 tip = hand + V2{-3, -20};
    FillOutlined(img, Shape::Capsule(hand + V2{0.2f, -1}, tip, 2.3f),
                 Linear(hand, tip, pal::kWoodDark, pal::kWoodLight), pal::kOutline, 1.1f);
    Fill(img, Shape::Capsule(hand + V2{-0.6f, -4}, tip + V2{-0.6f, 1}, 0.7f),
         WithAlpha(Tint(pal::kWoodLight, 0.4f), 0.6f));
}

void DrawGun(Image& img, V2 grip) {
    // A rifle-length gun laid along the aim line.
    FillOutlined(img, Shape::Rect(grip.x - 2.5f, grip.y - 20, 5, 24, 1.2f), pal::kMetalDark,
                 pal::kOutline, 1.2f);
    // The barrel runs from 27 to 18 px ahead of the grip and the body starts at 20, so they
    // overlap by 2 px and leave no gap.
    Fill(img, Shape::Rect(grip.x - 1.2f, grip.y - 27, 2.4f, 9, 0.8f), pal::kCharcoal);
    Stroke(img, Shape::Rect(grip.x - 1.2f, grip.y - 27, 2.4f, 9, 0.8f), 1.0f, pal::kOutline);
    Fill(img, Shape::Rect(grip.x - 1, grip.y - 15, 2, 10), Tint(pal::kMetalDark, 0.25f));
    FillOutlined(img, Shape::Rect(grip.x - 2.5f, grip.y + 2, 5, 6, 1.5f), pal::kWoodDark,
                 pal::kOutline, 1.0f);
}

// Skin and ears come first, then exactly one covering: helmet, hood, bare scalp or hair. The first
// three return early, so the hair code runs only when none of them is set.
void DrawHead(Image& img, V2 c, const Figure& f) {
    Shape head = Shape::Circle(c, f.headR);
    FillOutlined(img, head, Dome(c, f.headR, f.skin, 0.45f), pal::kOutline, 1.4f);
    // Ears at the sides.
    Fill(img, Shape::Ellipse(c + V2{-f.headR + 0.5f, 0.5f}, 1.6f, 2.3f), Shade(f.skin, 0.85f));
    Fill(img, Shape::Ellipse(c + V2{f.headR - 0.5f, 0.5f}, 1.6f, 2.3f), Shade(f.skin, 0.85f));
    if (f.helmet) {
        Shape dome = Shape::Circle(c + V2{0, 0.8f}, f.headR + 1.2f);
        FillOutlined(img, dome, Grain(Dome(c, f.headR + 1, pal::kOlive, 0.55f), 2, 0.15f, f.seed),
                     pal::kOutline, 1.3f);
        Stroke(img, Shape::Circle(c + V2{0, 0.8f}, f.headR - 1.5f), 0.8f,
               WithAlpha(pal::kOutline, 0.35f));
        return;
    }
    if (f.hood) {
        // The circle sits 1.6 px towards the back, and the ellipse cut from its front leaves the
        // face open.
        Shape hood = Shape::Circle(c + V2{0, 1.6f}, f.headR + 1.0f)
                         .Subtract(Shape::Ellipse(c + V2{0, -4}, 5, 4));
        FillOutlined(img, hood, Dome(c, f.headR + 1, Shade(f.top, 0.9f), 0.5f), pal::kOutline,
                     1.2f);
        return;
    }
    // Hair covers the back of the head; the face shows at the front (up).
    if (f.bald) {
        // The nose is repeated here because the early return skips the one drawn after the hair.
        Fill(img, Shape::Ellipse(c + V2{0, -f.headR + 1.2f}, 1.3f, 1.0f), Shade(f.skin, 0.8f));
        return;
    }
    // With a head radius of 7 the hair circle reaches 3.4 - 7.4 = -4, while the head reaches -7,
    // so about 3 px of face stay bare in front. Intersecting with the head keeps hair from
    // spilling past the outline.
    Shape hair = head.Intersect(Shape::Circle(c + V2{0, 3.4f}, f.headR + 0.4f));
    // Cutting the hair with a noisy blob leaves ragged patches.
    if (f.zombie) hair = hair.Intersect(Blob(c + V2{1, 2}, f.headR * 0.9f, 0.45f, f.seed + 3, 5));
    Fill(img, hair, Grain(Dome(c, f.headR, f.hair, 0.5f), 1.2f, 0.2f, f.seed + 11, 1, 0.4f));
    // A hint of the nose, pointing where the character faces.
    Fill(img, Shape::Ellipse(c + V2{0, -f.headR + 1.2f}, 1.3f, 1.0f), Shade(f.skin, 0.8f));
}

void DrawWounds(Image& img, const Figure& f) {
    // Restarted from the figure's seed on each call, so the wounds do not flicker through the walk
    // cycle. Both loops share this stream: adding a wound to the first one moves the torn patches
    // of the second.
    Rng rng(f.seed * 31 + 5);
    for (int i = 0; i < 4; ++i) {
        V2 p = kCentre + V2{rng.Range(-f.rx + 4, f.rx - 4), rng.Range(-f.ry + 2, f.ry - 1)};
        Fill(img, Blob(p, rng.Range(1.3f, 2.8f), 0.4f, f.seed + i), WithAlpha(pal::kBlood, 0.85f));
    }
    // Torn cloth shows the skin through.
    for (int i = 0; i < 2; ++i) {
        V2 p = kCentre + V2{rng.Range(-f.rx + 5, f.rx - 5), rng.Range(-f.ry + 3, f.ry - 2)};
        Fill(img, Blob(p, rng.Range(1.5f, 2.5f), 0.5f, f.seed + 40 + i), Shade(f.skin, 0.8f));
    }
}

// The frame number drives the stride, and for attacks its lowest bit also picks between the
// drawn-back pose (even) and the lunge (odd).
Image DrawFigure(const Figure& f, Arms arms, int frame) {
    Image img(kSize, kSize);
    float s = figure::StrideOf(frame);
    V2 c = kCentre;
    // On odd attack frames the body moves 2 px forward. Parts built on c follow.
    if (arms == Arms::Attack) c = c + V2{0, -2.0f * (frame & 1)};

    // Feet peek out in front and behind as the legs stride.
    float stride = arms == Arms::Attack ? 4 : 9;
    for (int side = -1; side <= 1; side += 2) {
        // The side factor sends the feet opposite ways. With s = 1 and a stride of 9, the left
        // foot goes 9 px back and the right foot 9 px forward.
        float off = -side * s * stride;
        V2 foot = c + V2{side * 5.0f, off - 1};
        FillOutlined(img, Shape::Ellipse(foot, 3.3f, 5.2f), Dome(foot, 4, f.shoes, 0.4f),
                     pal::kOutline, 1.1f);
    }

    const figure::ArmPose pose = arms == Arms::Gun ? figure::ArmPose::Gun : figure::ArmPose::Swing;
    const figure::ArmPair limbs = figure::ArmsOf(pose, frame, c, f.rx, f.zombie ? 3 : 8);
    const V2 lShoulder = limbs.left.shoulder, rShoulder = limbs.right.shoulder;
    switch (arms) {
        // Arms are painted before the torso in every branch, so the torso hides their shoulder
        // ends.
        case Arms::Swing:
            DrawArm(img, lShoulder, limbs.left.hand, f);
            DrawArm(img, rShoulder, limbs.right.hand, f);
            break;
        case Arms::Melee:
            DrawArm(img, lShoulder, c + V2{-f.rx + 0.5f, -1 - s * 5}, f);
            // The right hand and the bat must get the same point. It ignores s, so the bat stays
            // steady while the left arm swings.
            DrawArm(img, rShoulder, c + V2{f.rx - 4.5f, -11}, f);
            DrawMeleeWeapon(img, c + V2{f.rx - 4.5f, -11});
            break;
        case Arms::Gun:
            // The gun goes down before the arms so that the hands lie on top of it and seem to
            // hold it.
            DrawGun(img, figure::GunGrip(c));
            DrawArm(img, rShoulder, limbs.right.hand, f);
            DrawArm(img, lShoulder, limbs.left.hand, f);
            break;
        case Arms::Reach:
        case Arms::Attack: {
            float reach = arms == Arms::Attack ? (frame & 1 ? 20 : 15) : 14;
            // A larger spread moves both hands inward by 0.3 px per unit. An odd attack frame uses
            // 3 with a reach of 20, an even one 6 with a reach of 15.
            float spread = arms == Arms::Attack ? (frame & 1 ? 3 : 6) : 1;
            // Subtracting s from both x values sways the arms sideways together, while the
            // opposite signs on s * 2.5 push one hand ahead as the other drops back.
            DrawArm(img, lShoulder, c + V2{-f.rx + 4 + spread * 0.3f - s, -reach + s * 2.5f}, f);
            DrawArm(img, rShoulder, c + V2{f.rx - 4 - spread * 0.3f - s, -reach - s * 2.5f}, f);
            break;
        }
    }

    if (f.backpack) {
        // Centred near the rear edge of the shoulders and painted before the torso, so just the
        // part sticking out behind remains visible.
        V2 b = c + V2{0, f.ry - 0.5f};
        FillOutlined(img, Shape::RoundRect(b, {f.rx * 0.6f, 5}, 2.5f),
                     Cloth(f.backpackColor, b, 9, f.seed + 2), pal::kOutline, 1.2f);
    }
    Shape torso = Shape::Ellipse(c, f.rx, f.ry);
    FillOutlined(img, torso, Cloth(f.top, c + V2{0, -1}, f.rx, f.seed), pal::kOutline, 1.5f);
    // Seam down the back and a fold over each shoulder blade.
    Fill(img, Shape::Capsule(c + V2{0, 1}, c + V2{0, f.ry - 1}, 0.5f),
         WithAlpha(pal::kOutline, 0.3f));
    if (f.vest) {
        // Clipping the strip to the torso makes the vest follow the curve of the shoulders and
        // never stick out past them.
        Shape vest =
            torso.Intersect(Shape::Rect(c.x - f.rx * 0.62f, c.y - f.ry, f.rx * 1.24f, f.ry * 2));
        Fill(img, vest, Grain(Dome(c, f.rx, Shade(pal::kOlive, 0.8f), 0.4f), 3, 0.25f, f.seed + 5));
        Fill(img, Shape::Rect(c.x - 4, c.y + 1, 3.5f, 4, 0.8f), Shade(pal::kOlive, 0.6f));
        Fill(img, Shape::Rect(c.x + 0.5f, c.y + 1, 3.5f, 4, 0.8f), Shade(pal::kOlive, 0.6f));
    }
    if (f.boils) {
        // A stream of its own, so the boils keep their places in each frame and do not depend on
        // how many wounds are drawn.
        Rng rng(f.seed + 77);
        for (int i = 0; i < 6; ++i) {
            V2 p = c + V2{rng.Range(-f.rx + 4, f.rx - 4), rng.Range(-f.ry + 3, f.ry - 2)};
            float r = rng.Range(1.8f, 3.2f);
            Fill(img, Shape::Circle(p, r + 1.5f), WithAlpha(Hex(0xffb347), 0.35f), 2.5f);
            FillOutlined(img, Shape::Circle(p, r), Dome(p, r, Hex(0xd8c24a), 0.6f),
                         Shade(pal::kBlood, 0.8f), 0.8f);
        }
    }
    // Goes over the clothing and vest so blood lies on top of them, but before the head, which
    // covers any wound beneath it.
    if (f.zombie) DrawWounds(img, f);
    DrawHead(img, c + V2{f.headTilt, -1.5f}, f);
    CastShadow(img, 2.5f, 2, 0.45f);
    return img;
}

// Uses its own 80 by 80 canvas and its own centre, painted upwards from the blood pool through
// legs, arms and torso to the head.
Image DrawBody(const Figure& f) {
    // A body lying on its back with arms flung out, over a pool of blood.
    Image img(80, 80);
    V2 c{40, 42};
    Fill(img, Blob(c + V2{2, 4}, 20, 0.35f, f.seed + 9, 9), WithAlpha(pal::kBloodDry, 0.85f), 2);
    // The fresh pool has a radius of 13 against 20 for the dried one, which leaves a dark rim
    // around it.
    Fill(img, Blob(c + V2{1, 2}, 13, 0.3f, f.seed + 10, 7), WithAlpha(pal::kBlood, 0.9f), 1.5f);
    Figure g = f;
    for (int side = -1; side <= 1; side += 2) {
        V2 hip = c + V2{side * 4.0f, 10}, foot = c + V2{side * 8.0f, 28};
        FillOutlined(img, Shape::Capsule(hip, foot, 3.6f), Cloth(pal::kCharcoal, hip, 8, f.seed),
                     pal::kOutline, 1.2f);
        FillOutlined(img, Shape::Ellipse(foot + V2{side * 1.0f, 2}, 3.2f, 4.5f), f.shoes,
                     pal::kOutline, 1.0f);
        // The side term offsets the hands unevenly: the left one lies 9 px above the centre and
        // the right one 1 px below it.
        V2 sh = c + V2{side * (f.rx - 4), -8}, hand = c + V2{side * (f.rx + 9), -4.0f + side * 5};
        DrawArm(img, sh, hand, g);
    }
    // Lying down shows the length of the trunk, so ry grows by 6. The default figure goes from 8.5
    // to 14.5.
    Shape torso = Shape::Ellipse(c + V2{0, -2}, f.rx - 1, f.ry + 6);
    FillOutlined(img, torso, Cloth(f.top, c, f.rx, f.seed), pal::kOutline, 1.5f);
    if (f.vest)
        Fill(img, torso.Intersect(Shape::Rect(c.x - 8, c.y - 14, 16, 20)),
             Shade(pal::kOlive, 0.8f));
    if (f.zombie) DrawWounds(img, f);
    g.headTilt = 0;
    // The copy gets its hair back here. The plain player is bald while standing because the hair
    // is a separate layer, but his body is drawn with it.
    g.bald = false;
    DrawHead(img, c + V2{2, -17}, g);
    Fill(img, Blob(c + V2{-3, -3}, 3, 0.4f, f.seed + 4), WithAlpha(pal::kBloodBright, 0.9f));
    CastShadow(img, 1.5f, 1, 0.35f);
    return img;
}

// An armed figure yields 13 sprites (three walk cycles and a body), a zombie 7 (one cycle, two
// attack frames and a body). The zombie argument picks poses while f.zombie adds wounds and ragged
// hair, so the two should agree.
void AddFigureSet(SpriteSet& set, const std::string& base, const Figure& f, bool armed, bool zombie,
                  const std::string& who) {
    auto add = [&](const std::string& name, Image img, const std::string& meaning) {
        AddWorld(set, "characters", name, std::move(img), kCentre, meaning);
    };
    for (int i = 0; i < 4; ++i)
        add(base + "_walk_" + std::to_string(i),
            DrawFigure(f, zombie ? Arms::Reach : Arms::Swing, i),
            who + " walk frame " + std::to_string(i) + " (idle = frame 0)");
    if (armed) {
        for (int i = 0; i < 4; ++i)
            add(base + "_melee_walk_" + std::to_string(i), DrawFigure(f, Arms::Melee, i),
                who + " holding a melee weapon, walk frame " + std::to_string(i));
        for (int i = 0; i < 4; ++i)
            add(base + "_gun_walk_" + std::to_string(i), DrawFigure(f, Arms::Gun, i),
                who + " aiming a gun, walk frame " + std::to_string(i));
    }
    if (zombie) {
        for (int i = 0; i < 2; ++i)
            add(base + "_attack_" + std::to_string(i), DrawFigure(f, Arms::Attack, i),
                who + " lunging attack frame " + std::to_string(i));
    }
    // The pivot has to equal the centre c used in DrawBody. AddWorld turns it into (0.5, 1 - 42 /
    // 80 = 0.475).
    AddWorld(set, "characters", base + "_dead", DrawBody(f), {40, 42}, who + " dead body, lying");
}

}  // namespace

// The copies form chains: the player variants start from player, runner, fat and soldier from
// walker, and bomber from fat. A change to a base figure reaches those copied from it later unless
// they override the field.
void DrawCharacters(SpriteSet& set) {
    Figure player;
    player.backpack = true;
    AddFigureSet(set, "player", player, true, false, "Player (denim jacket)");

    Figure olive = player;
    olive.top = olive.sleeve = pal::kOlive;
    olive.hair = pal::kHairBrown;
    olive.skin = pal::kSkinMid;
    olive.backpackColor = pal::kLeather;
    olive.seed = 2;
    AddFigureSet(set, "player_olive", olive, true, false, "Player variant (olive jacket)");

    Figure red = player;
    red.top = red.sleeve = pal::kMaroon;
    red.hair = pal::kHairBlond;
    red.skin = pal::kSkinDark;
    red.backpackColor = pal::kCharcoal;
    red.hood = false;
    red.seed = 3;
    AddFigureSet(set, "player_red", red, true, false, "Player variant (red hoodie)");

    // The base the worn garments go over: a grey singlet, bare arms, the hair apart.
    Figure plain = player;
    plain.backpack = false;
    plain.top = Hex(0x8e8a80);
    // Bare arms are sleeves in the skin colour.
    plain.sleeve = plain.skin;
    plain.bald = true;
    plain.seed = 4;
    AddFigureSet(set, "player_plain", plain, true, false,
                 "Player base under the worn overlays (singlet, no hair)");

    // Starts from the defaults rather than from player, so zombies carry no backpack.
    Figure walker;
    walker.zombie = true;
    walker.skin = pal::kZombieSkin;
    walker.hair = Hex(0x3b3328);
    walker.top = walker.sleeve = Hex(0x7b6a4e);
    walker.headTilt = 1.2f;
    walker.seed = 11;
    AddFigureSet(set, "zombie_walker", walker, false, true, "Walker zombie");

    Figure runner = walker;
    runner.rx = 13;
    runner.ry = 7.5f;
    runner.skin = pal::kZombiePale;
    runner.top = runner.sleeve = Hex(0x8a3a34);
    runner.headTilt = -1.5f;
    runner.seed = 12;
    AddFigureSet(set, "zombie_runner", runner, false, true, "Runner zombie (lean, fast)");

    Figure fat = walker;
    fat.rx = 19;
    fat.ry = 11.5f;
    fat.headR = 7.5f;
    fat.skin = Hex(0x9aa67c);
    fat.top = Hex(0xcfc7b0);
    // Has to come after the skin is set, or the arms would keep the walker's skin colour.
    fat.sleeve = fat.skin;
    fat.headTilt = 0.5f;
    fat.seed = 13;
    AddFigureSet(set, "zombie_fat", fat, false, true, "Fat zombie (bloated, slow, tough)");

    // Inherits the fat zombie's size, skin and bare arms, and adds the boils.
    Figure bomber = fat;
    bomber.top = Hex(0x7e8a5e);
    bomber.boils = true;
    bomber.seed = 14;
    AddFigureSet(set, "zombie_bomber", bomber, false, true,
                 "Bomber zombie (glowing swellings; bursts on death)");

    Figure soldier = walker;
    soldier.rx = 16;
    soldier.top = soldier.sleeve = Hex(0x55603a);
    soldier.helmet = true;
    soldier.vest = true;
    soldier.shoes = Hex(0x2b2520);
    soldier.headTilt = 0.8f;
    soldier.seed = 15;
    AddFigureSet(set, "zombie_soldier", soldier, false, true,
                 "Soldier zombie (helmet and vest, armoured)");
}

}  // namespace dw::art
