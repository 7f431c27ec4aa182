// Icons for vehicle parts: engines, batteries, fuel tanks and wheels in car
// and truck sizes, brakes, body panels and the cooling parts.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
// Draws small pictures of vehicle parts and registers them as named icons. Each builder starts
// from a blank icon, layers outlined shapes and plain fills from back to front, and returns the
// finished image by value, so the order of the calls decides what covers what. Wheel, Battery and
// Core take a flag that picks between two variants of one drawing. DrawVehiclePartIcons at the end
// calls the builders and passes each image on with its name and description. The builders share no
// changing state, only this body colour, which the door, side panel and trunk lid use.
const Rgba kPaint = Hex(0x8a3a34);  // the car body colour the panels share

// Takes the two ends of the steel gradient, so callers pass the corners of the part they paint.
// The last number is fixed, which gives castings the same grain settings.
Paint Cast(V2 a, V2 b) {
    return Grain(Steel(a, b), 3, 0.12f, 201);
}

Image CarEngine() {
    Image img = BlankIcon();
    // RoundRect takes a centre and half sizes: {30, 36} with {22, 16} covers x 8 to 52 and y 20 to
    // 52, the same corners given to Cast.
    FillOutlined(img, Shape::RoundRect({30, 36}, {22, 16}, 4), Cast({8, 20}, {52, 52}), kIconLine,
                 1.6f);
    for (int i = 0; i < 4; ++i)
        FillOutlined(img, Shape::Rect(12.0f + i * 10, 14, 7, 8, 1.5f), Hex(0x3a3c42), kIconLine,
                     1.1f);
    for (int i = 0; i < 5; ++i)
        Fill(img, Shape::Rect(12, 30.0f + i * 4, 36, 1.5f), Shade(pal::kMetal, 0.55f));
    // The pulley is centred on the block's right edge at x 52, so it must come after the block to
    // lie over that edge.
    FillOutlined(img, Shape::Circle({52, 44}, 7), pal::kMetalDark, kIconLine, 1.2f);
    return img;
}

Image TruckEngine() {
    Image img = BlankIcon();
    // A tall six-cylinder block, a turbo snail at the side and an exhaust stack.
    FillOutlined(img, Shape::Rect(6, 24, 44, 30, 3),
                 Grain(Dome({14, 28}, 50, Hex(0x3a4a6a), 0.3f), 3, 0.1f, 202), kIconLine, 1.6f);
    // The head ends at y 25 and the block starts at y 24, so the one pixel overlap leaves no gap
    // between them.
    FillOutlined(img, Shape::Rect(8, 14, 40, 11, 2), Cast({8, 14}, {48, 25}), kIconLine, 1.4f);
    // Six dots 6.4 px apart run from x 12 to x 44, which leaves 4 px to either end of the 40 px
    // head.
    for (int i = 0; i < 6; ++i)
        Fill(img, Shape::Circle({12.0f + i * 6.4f, 19.5f}, 1.6f), Hex(0x2a2c30));
    for (int i = 0; i < 5; ++i)
        Fill(img, Shape::Rect(8, 30.0f + i * 4.5f, 40, 1.2f), Hex(0x1e2a40, 0.6f));
    FillOutlined(img, Shape::Circle({52, 40}, 8), Cast({44, 32}, {60, 48}), kIconLine, 1.3f);
    Fill(img, Shape::Circle({52, 40}, 3), Hex(0x2a2c30));
    // The stack ends at y 32, exactly where the turbo circle (centre 40, radius 8) begins, so
    // moving one means moving the other.
    FillOutlined(img, Shape::Rect(50, 6, 6, 26, 2), Steel({50, 0}, {56, 0}), kIconLine, 1.2f);
    return img;
}

Image Battery(bool truck) {
    Image img = BlankIcon();
    float w = truck ? 48 : 40, h = truck ? 30 : 28;
    // The truck front spans x 4 to 52 and the car front x 8 to 48. Both sit left of the middle,
    // with the wider margin on the right.
    float x = (58 - w) / 2 - 1, y = truck ? 18 : 22;
    DrawBox3d(img, x, y, w, h, 8, Hex(0x2a2c30), Hex(0x3a3c42));
    // The terminals reach 2 px below the top of the front face, so they are drawn after the box
    // and look planted in it.
    FillOutlined(img, Shape::Rect(x + 5, y - 6, 7, 8, 1), Hex(0xb8302a), kIconLine, 1.1f);
    FillOutlined(img, Shape::Rect(x + w - 4, y - 6, 7, 8, 1), Hex(0x2a4a8a), kIconLine, 1.1f);
    // The two handles mirror each other, 10 px in from either end: x 14 and x 42 on the truck
    // battery.
    if (truck)
        for (int side = 0; side < 2; ++side)
            Stroke(img, Shape::Arc({x + 10 + side * (w - 20), y + 8}, 4, 1.4f, 180, 360), 1.6f,
                   Hex(0x1a1a1e));
    Fill(img, Shape::Rect(x + 4, y + 14, w - 8, 9), truck ? Hex(0x3a8ad0) : Hex(0xd8a030));
    // The label gets the same top and width as the coloured strip above, so keep the two calls in
    // step.
    DrawLabel(img, truck ? "24V" : "12V", x + w / 2, y + 14, w - 8, Hex(0x1a1a1a));
    return img;
}

Image CarFuelTank() {
    Image img = BlankIcon();
    FillOutlined(img, Shape::RoundRect({32, 36}, {26, 14}, 9),
                 Grain(Dome({22, 28}, 30, Hex(0x4a4e56), 0.4f), 3, 0.1f, 211), kIconLine, 1.6f);
    Fill(img, Shape::Rect(8, 34, 48, 2), Hex(0x2a2c30));
    // The cap's top edge is at y 21.5, just above the tank's at 22, so it breaks the outline
    // slightly.
    FillOutlined(img, Shape::Circle({44, 26}, 4.5f), pal::kSteel, kIconLine, 1.1f);
    return img;
}

Image TruckFuelTank() {
    Image img = BlankIcon();
    // A polished cylinder lying on its side, held by two straps.
    Shape tank = Shape::RoundRect({32, 34}, {28, 14}, 13);
    // The gradient covers the tank's full height, y 20 to 48, going from bright to dark to make
    // the flat shape read as round.
    FillOutlined(img, tank, Linear({0, 20}, {0, 48}, Hex(0xf0f2f4), Hex(0x6a7078)), kIconLine,
                 1.6f);
    Fill(img, Shape::Rect(8, 25, 48, 2.5f), Hex(0xffffff, 0.7f));
    // The straps run from y 18 to 50, 2 px past the tank on both sides, so they seem to wrap
    // around it.
    for (float x : {18.0f, 46.0f})
        FillOutlined(img, Shape::Rect(x - 2.5f, 18, 5, 32, 1), Hex(0x2a2c30), kIconLine, 1);
    FillOutlined(img, Shape::Rect(28, 16, 8, 5, 1), Hex(0x2a2c30), kIconLine, 1);
    return img;
}

Image Wheel(bool truck) {
    Image img = BlankIcon();
    V2 c{32, 32};
    float r = truck ? 28 : 25, rim = truck ? 15 : 14;
    FillOutlined(img, Shape::Circle(c, r), Hex(0x1e1e22), kIconLine, 1.6f);
    int treads = truck ? 18 : 24;
    // The angle step is a full turn divided by the count, 15 degrees for 24 treads, so the ring
    // closes without a doubled tread.
    for (int i = 0; i < treads; ++i) {
        float a = i * 6.2832f / treads;
        V2 d{std::cos(a), std::sin(a)};
        // Tread marks start inside the tyre and stop 1 px before its edge to keep the outline
        // whole. They are 5 px long on the truck and 2 px on the car.
        Fill(img, Shape::Capsule(c + d * (r - (truck ? 6 : 3)), c + d * (r - 1), truck ? 1.6f : 1),
             Hex(0x3a3a40));
    }
    Paint rimPaint = truck ? Paint(Dome(c - V2{4, 4}, rim, Hex(0xd8d8d0), 0.4f))
                           : Steel(c - V2{rim, rim}, c + V2{rim, rim});
    FillOutlined(img, Shape::Circle(c, rim), rimPaint, kIconLine, 1.3f);
    int lugs = truck ? 8 : 5;
    for (int i = 0; i < lugs; ++i) {
        float a = i * 6.2832f / lugs;
        // Lugs sit 6 px inside the rim, at radius 9 for the truck and 8 for the car, which leaves
        // them clear of the hub drawn next.
        Fill(img, Shape::Circle(c + V2{std::cos(a), std::sin(a)} * (rim - 6), truck ? 1.6f : 2.2f),
             Shade(pal::kMetal, 0.55f));
    }
    FillOutlined(img, Shape::Circle(c, truck ? 5.5f : 4), truck ? Hex(0x3a3c42) : pal::kSteel,
                 kIconLine, 1);
    return img;
}

Image BrakePads() {
    Image img = BlankIcon();
    for (int i = 0; i < 2; ++i) {
        // The arcs run around 270 degrees, which points up here, so the pads appear above this
        // centre. The second pad is 8 px lower and drawn later, so it lies in front.
        V2 c{32, 48.0f + i * 8};
        // A curved steel backing plate with the dark friction block on it.
        FillOutlined(img, Shape::Arc(c, 26, 7, 225, 315), Steel(c - V2{0, 30}, c - V2{0, 20}),
                     kIconLine, 1);
        FillOutlined(img, Shape::Arc(c, 21, 5, 230, 310),
                     Grain(Solid(Hex(0x4a3e36)), 1, 0.3f, 220 + i), kIconLine, 1);
    }
    return img;
}

Image CarDoor() {
    Image img = BlankIcon();
    Shape door = Shape::Polygon({{8, 28}, {20, 10}, {52, 8}, {56, 28}, {56, 54}, {10, 56}});
    FillOutlined(img, door, Dome({20, 24}, 50, kPaint, 0.4f), kIconLine, 1.6f);
    Shape window = Shape::Polygon({{14, 28}, {23, 13}, {50, 12}, {52, 28}});
    FillOutlined(img, window, Linear({14, 12}, {52, 28}, Hex(0x9ac0d8), pal::kGlassDark), kIconLine,
                 1.2f);
    Fill(img, Shape::Capsule({24, 16}, {30, 14}, 1.2f), Hex(0xffffff, 0.5f));
    FillOutlined(img, Shape::Rect(40, 34, 10, 3, 1.5f), pal::kSteel, kIconLine, 0.8f);  // handle
    Fill(img, Shape::Rect(10, 42, 46, 1), Shade(kPaint, 0.7f));
    // The mirror spans x 5 to 15, so it hangs over the door's front edge and has to be drawn after
    // the door.
    FillOutlined(img, Shape::RoundRect({10, 24}, {5, 4}, 2), Hex(0x2a2a2e), kIconLine,
                 1);  // mirror
    return img;
}

Image SidePanel() {
    Image img = BlankIcon();
    // A rear quarter panel: curved sheet with the wheel arch cut out of it.
    Shape panel = Shape::Polygon({{4, 20}, {44, 14}, {60, 26}, {60, 50}, {4, 52}})
                      .Subtract(Shape::Circle({32, 54}, 14));
    // The outline is made from the shape after the cut, so it follows the arch too. The circle's
    // centre at y 54 lies below the panel's lower edge, which leaves the arch open at the bottom
    // and 40 its highest point.
    FillOutlined(img, panel, Linear({0, 14}, {0, 52}, Tint(kPaint, 0.25f), Shade(kPaint, 0.7f)),
                 kIconLine, 1.6f);
    Fill(img, Shape::Capsule({8, 26}, {44, 21}, 1.2f), Hex(0xffffff, 0.35f));
    FillOutlined(img, Shape::Rect(50, 30, 8, 8, 1), Hex(0xd8402a), kIconLine, 1);  // a tail light
    FillOutlined(img, Shape::Circle({16, 34}, 3.5f), pal::kSteel, kIconLine, 1);   // fuel flap
    return img;
}

Image Bumper() {
    Image img = BlankIcon();
    Shape bar = Shape::Polygon({{2, 26}, {10, 20}, {54, 20}, {62, 26}, {60, 42}, {4, 42}});
    FillOutlined(img, bar, Linear({0, 20}, {0, 42}, Hex(0x5a5e66), Hex(0x1e2024)), kIconLine, 1.6f);
    Fill(img, Shape::Rect(8, 23, 48, 1.5f), Hex(0xffffff, 0.3f));
    FillOutlined(img, Shape::Rect(22, 28, 20, 8, 1), Hex(0xe8e4d0), kIconLine, 1);  // plate
    // Stepping by 2 from -1 gives the two sides, with lamps at x 12 and x 52, clear of the plate
    // between 22 and 42.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Circle({32 + side * 20.0f, 32}, 3.5f), Hex(0xf0e8b0), kIconLine,
                     1);
    Fill(img, Shape::Rect(8, 40, 48, 2), Hex(0x15161a));
    return img;
}

Image TrunkLid() {
    Image img = BlankIcon();
    Shape lid = Shape::Polygon({{6, 14}, {58, 14}, {60, 40}, {52, 52}, {12, 52}, {4, 40}});
    FillOutlined(img, lid, Dome({20, 20}, 50, kPaint, 0.4f), kIconLine, 1.6f);
    Fill(img, Shape::Rect(8, 22, 48, 1.2f), Shade(kPaint, 0.7f));
    FillOutlined(img, Shape::Rect(22, 36, 20, 9, 1), Hex(0xe8e4d0), kIconLine, 1);  // plate recess
    FillOutlined(img, Shape::Rect(28, 30, 8, 3, 1), pal::kSteel, kIconLine, 0.8f);  // latch
    Fill(img, Shape::Capsule({12, 18}, {40, 17}, 1.2f), Hex(0xffffff, 0.35f));
    return img;
}

/// A finned core between two tanks; the heater core is small and copper.
Image Core(bool heater) {
    Image img = BlankIcon();
    Rgba metal = heater ? Hex(0xc8804a) : Hex(0xb9bec4);
    float x0 = heater ? 14 : 6, x1 = heater ? 46 : 56, y0 = heater ? 18 : 12, y1 = heater ? 48 : 52;
    FillOutlined(img, Shape::Rect(x0, y0, x1 - x0, y1 - y0, 1),
                 Linear({x0, y0}, {x1, y1}, Tint(metal, 0.2f), Shade(metal, 0.6f)), kIconLine,
                 1.6f);
    // Fins are 2 px apart and stop short of the right edge: 15 for the heater (x 16 to 44) and 24
    // for the radiator (x 8 to 54). The height leaves out the 5 px end tanks.
    for (float x = x0 + 2; x < x1 - 1; x += 2)
        Fill(img, Shape::Rect(x, y0 + 5, 0.8f, y1 - y0 - 10), Shade(metal, 0.5f));
    Fill(img, Shape::Rect(x0, y0, x1 - x0, 5), Hex(0x2a2c30));
    Fill(img, Shape::Rect(x0, y1 - 5, x1 - x0, 5), Hex(0x2a2c30));
    if (heater) {
        // The two pipes start on the core's right edge at x 46. One gradient from y 23 to 41 spans
        // both, so the upper and lower pipe are shaded differently.
        for (int i = 0; i < 2; ++i)
            FillOutlined(img, Shape::Capsule({46, 26.0f + i * 12}, {58, 26.0f + i * 12}, 3),
                         Steel({0, 23}, {0, 41}), kIconLine, 1.1f);
    } else {
        FillOutlined(img, Shape::Rect(44, 4, 8, 9, 1), Hex(0x2a2c30), kIconLine,
                     1.1f);  // filler neck and cap
        FillOutlined(img, Shape::Capsule({8, 54}, {8, 60}, 3), Hex(0x2a2a2e), kIconLine, 1);
    }
    return img;
}
}  // namespace

// The flags decide which variant lands under which name: true means truck for Battery and Wheel,
// but heater for Core. A swapped flag still compiles and puts the wrong picture under the name.
void DrawVehiclePartIcons(SpriteSet& set) {
    AddIcon(set, "icon_vehicle_car_engine", CarEngine(), "Car engine");
    AddIcon(set, "icon_vehicle_truck_engine", TruckEngine(), "Truck engine (six cylinders, turbo)");
    AddIcon(set, "icon_vehicle_car_battery", Battery(false), "Car battery, 12V");
    AddIcon(set, "icon_vehicle_truck_battery", Battery(true), "Truck battery, 24V");
    AddIcon(set, "icon_vehicle_car_fuel_tank", CarFuelTank(), "Car fuel tank");
    AddIcon(set, "icon_vehicle_truck_fuel_tank", TruckFuelTank(),
            "Truck fuel tank (strapped cylinder)");
    AddIcon(set, "icon_vehicle_car_wheel", Wheel(false), "Car wheel");
    AddIcon(set, "icon_vehicle_truck_wheel", Wheel(true), "Truck wheel (deep tread, eight lugs)");
    AddIcon(set, "icon_vehicle_brake_pads", BrakePads(), "Brake pads");
    AddIcon(set, "icon_vehicle_car_door", CarDoor(), "Car door");
    AddIcon(set, "icon_vehicle_side_panel", SidePanel(), "Side panel with a wheel arch");
    AddIcon(set, "icon_vehicle_bumper", Bumper(), "Bumper");
    AddIcon(set, "icon_vehicle_trunk_lid", TrunkLid(), "Trunk lid");
    AddIcon(set, "icon_vehicle_heater_core", Core(true), "Heater core (small copper core)");
    AddIcon(set, "icon_vehicle_radiator", Core(false), "Radiator");
}

}  // namespace dw::art
