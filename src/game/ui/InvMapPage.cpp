// The map page around InvMap: the framed map with its north marker and the
// legend, laid out for whatever size the page is given.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/InvMap.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

constexpr float kPad = 16;
constexpr float kNorthHeight = 26;
constexpr float kLegendWidth = 220;
constexpr float kFrameBorder = 8;
// The map's fixed side, 710 units. Its contents are placed in these units, and the layout scales
// the whole map to fit the page.
constexpr float kMapSide = 2 * InvMap::kMapHalfSize;
constexpr Color kFrame{0.16f, 0.15f, 0.13f, 1.0f};
constexpr Color kPlayerDot{0.15f, 0.6f, 1.0f, 1.0f};
constexpr Color kAirDrop{1.0f, 0.0f, 0.0f, 1.0f};

// Lets the legend use the very constants the map is painted with, so the swatches cannot drift
// from the pixels.
Color FromBytes(Color32 c) {
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

/// Keeps the map square and as large as the page allows, the legend beside it.
class InvMapPageLayout : public Component {
public:
    ObjectRef<RectTransform> page, frame, map, north, legend;

    // Checked each frame so the page follows a change of size; Arrange returns early while the
    // size stays the same.
    void LateUpdate() override { Arrange(); }
    void Arrange() {
        // Needs all five parts. Returning before laidOut_ is set means a later call still does the
        // layout.
        if (!page || !frame || !map || !north || !legend) return;
        const Rect r = page->rect();
        if (r.w == laidOut_.x && r.h == laidOut_.y) return;
        laidOut_ = {r.w, r.h};
        // Three pads: left of the map, between map and legend, and right of the legend.
        const float room = r.w - kLegendWidth - 3 * kPad;
        // The smaller of the free height and width keeps the map square. A 1000 × 600 page leaves
        // 542 in height and 732 in width, so the side is 542 and the pair starts at x = (1000 -
        // 542 - 16 - 220) / 2 = 111. The floor of 64 keeps the scale below positive on a tiny
        // page.
        const float side = std::max(64.0f, std::min(r.h - 2 * kPad - kNorthHeight, room));
        // The map and its legend side by side, the pair centred.
        const float left = std::max(kPad, (r.w - side - kPad - kLegendWidth) / 2);
        const float top = kPad + kNorthHeight;
        skin::Place(frame.Get(), {left, top}, {side, side});
        // The map fits inside the frame's border: a side of 542 gives (542 - 16) / 710, about
        // 0.74. Marks, dot and grid lines are children of the map and shrink with it, so InvMap
        // needs no knowledge of the page's size.
        const float scale = (side - 2 * kFrameBorder) / kMapSide;
        map->gameObject().transform.localScale = Vec2{scale, scale};
        skin::Place(north.Get(), {left + side / 2 - 40, kPad}, {80, kNorthHeight});
        skin::Place(legend.Get(), {left + side + kPad, top}, {kLegendWidth, side});
    }
    const char* TypeName() const override { return "InvMapPageLayout"; }

private:
    // No real size is negative, so the first complete Arrange always lays the page out.
    Vec2 laidOut_{-1, -1};
};

void LegendRow(GameObject& legend, int row, Image* swatch, const std::string& text) {
    // Rows start below the 36-unit title and step by 34: row 2 is at 48 + 68 = 116.
    const float y = 48 + row * 34.0f;
    swatch->raycastTarget = false;
    skin::Place(swatch->rectTransform(), {4, y + 3}, {22, 22});
    skin::Label(legend, "LegendText", text, {36, y}, {kLegendWidth - 36, 28}, 17);
}

void BuildLegend(GameObject& legend) {
    skin::Label(legend, "LegendTitle", "Map", {0, 0}, {kLegendWidth, 36}, 26, skin::kWarm)->bold =
        true;
    LegendRow(legend, 0, CreateImage(legend, "Swatch", "ui_white", FromBytes(RoadPresentColor)),
              "Roads and towns");
    LegendRow(legend, 1, CreateImage(legend, "Swatch", "ui_white", FromBytes(TreeColor)), "Forest");
    LegendRow(legend, 2, CreateImage(legend, "Swatch", "ui_white", FromBytes(RoadAbsentColor)),
              "Open ground");
    LegendRow(legend, 3, CreateImage(legend, "Swatch", "ui_circle", kPlayerDot), "You");
    // The same sprite that InvMap::DrawCircle places on the map.
    Image* drop = CreateImage(legend, "Swatch", "ui_mark_circle", kAirDrop);
    drop->preserveAspect = true;
    LegendRow(legend, 4, drop, "Air drop");
    // The 5 in the y position is the number of rows above; adding a row means raising it, or the
    // hint overlaps the last one.
    Text* hint = skin::Label(legend, "LegendHint", "Marks fade as the hours pass.",
                             {0, 48 + 5 * 34.0f + 8}, {kLegendWidth, 48}, 15, skin::kDim);
    hint->wrap = true;
}

}  // namespace

InvMap* CreateInvMap(GameObject& parent) {
    RectTransform* pageRect = CreateWidget(parent, "InvMapPage");
    pageRect->StretchToParent();
    GameObject& page = pageRect->gameObject();
    auto* layout = page.AddComponent<InvMapPageLayout>();
    layout->page = pageRect;

    Image* frame = CreateImage(page, "MapFrame", "ui_panel", kFrame);
    frame->type = Image::Type::Sliced;
    frame->raycastTarget = false;
    layout->frame = frame->rectTransform();

    auto* mapImage = CreateWidget(frame->gameObject(), "InvMapMaterial");
    // Anchored at the frame's centre, so scaling leaves an equal border on every side.
    mapImage->SetFixedSize({0.5f, 0.5f}, {kMapSide, kMapSide});
    GameObject& mapObject = mapImage->gameObject();
    auto* raw = mapObject.AddComponent<RawImage>();
    raw->raycastTarget = false;
    layout->map = mapImage;

    // Faint squares an eighth of the map wide, under the marks and the dot.
    constexpr int kGridSquares = 8;
    constexpr Color kGridLine{0.0f, 0.0f, 0.0f, 0.1f};
    // Starts at 1 and stops before 8, giving seven inner lines each way and none on the edges.
    // They are 88.75 units apart, and the - 1 centres each 2-unit line on its position.
    for (int k = 1; k < kGridSquares; ++k) {
        const float at = kMapSide * static_cast<float>(k) / kGridSquares;
        Image* across = CreateImage(mapObject, "GridLine", {}, kGridLine);
        across->raycastTarget = false;
        skin::Place(across->rectTransform(), {0, at - 1}, {kMapSide, 2});
        Image* down = CreateImage(mapObject, "GridLine", {}, kGridLine);
        down->raycastTarget = false;
        skin::Place(down->rectTransform(), {at - 1, 0}, {2, kMapSide});
    }

    auto* map = page.AddComponent<InvMap>();
    map->InvMapMaterial = raw;
    RectTransform* markers = CreateWidget(mapObject, "MarkersTransformHandler");
    // Filling the map puts the centred anchor of each mark at the map's centre, the origin of
    // map-local positions.
    markers->StretchToParent();
    map->MarkersTransformHandler = &markers->gameObject();

    Image* dot = CreateImage(mapObject, "PlayerPoint", "ui_circle", kPlayerDot);
    dot->raycastTarget = false;
    dot->rectTransform()->SetFixedSize({0.5f, 0.5f}, {20, 20});
    // A child of the dot, so it moves along when UpdatePlayerPoint moves the dot.
    Image* ring = CreateImage(dot->gameObject(), "Ring", "ui_ring", Color::White());
    ring->raycastTarget = false;
    ring->rectTransform()->SetFixedSize({0.5f, 0.5f}, {30, 30});
    map->PlayerPoint = dot->rectTransform();

    Text* north = skin::Label(page, "North", "N", {0, 0}, {80, kNorthHeight}, 22, skin::kWarm,
                              TextAlign::Center);
    north->bold = true;
    layout->north = north->rectTransform();

    RectTransform* legend = CreateWidget(page, "Legend");
    layout->legend = legend;
    BuildLegend(legend->gameObject());

    // Only now are all the layout's parts set; an earlier call would return without placing
    // anything.
    layout->Arrange();
    // Has to follow the binding of InvMapMaterial above, since InitInvMap hands the new texture to
    // that image.
    map->InitInvMap();
    return map;
}

}  // namespace dw
