/*
 * Paints the world grid into a small texture and places the player's dot and the timed marks over
 * it. RedrawInvMap makes a texture of the right size if needed, paints the grid cells, then lays
 * the forest over the empty ones. Dot and marks share one path from world position to map-local
 * units and on to screen axes, scaled by the same mapLength_ that sizes the texture.
 * UpdateMapSigns ages the marks and destroys the expired ones.
 */
#include "game/ui/InvMap.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/TextureRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/world/MapController.h"
#include "game/world/MapGrid.h"

namespace dw {

namespace {

// A grid object with this tag is painted as forest; any other object counts as road or town.
constexpr const char* kTreeTag = "TreeBlock";

const char* MarkSprite(MapMark mark) {
    switch (mark) {
        case MapMark::Circle:
            return "ui_mark_circle";
        case MapMark::Cross:
            return "ui_mark_cross";
        case MapMark::Question:
            return "ui_mark_question";
        case MapMark::Warn:
            // Warn leaves the switch for the return below, which also covers a value outside the
            // enum.
            break;
    }
    return "ui_mark_warning";
}

/// Map-local (+y north) to a position under a centred anchor of the map widget (y down).
Vec2 OnScreenAxes(Vec2 mapLocal) {
    return {mapLocal.x, -mapLocal.y};
}

}  // namespace

void PaintInvMap(Texture& texture, const MapGrid& grid) {
    const int size = grid.mapLength();
    for (int j = 0; j < size; ++j) {
        // Grid rows count up to the north, pixel rows down from the top: with size 4, cell row 0
        // lands in pixel row 3.
        const int row = size - 1 - j;
        for (int i = 0; i < size; ++i) {
            const GameObject* structure = grid.Get({i, j});
            Color32 c = RoadAbsentColor;
            if (structure) c = structure->tag == kTreeTag ? TreeColor : RoadPresentColor;
            texture.SetPixel(i, row, c);
        }
    }
    texture.Apply();
}

void PaintTreesOnInvMap(Texture& texture, const MapGrid& grid, std::span<const Vec2i> trees) {
    const int size = grid.mapLength();
    for (const Vec2i tree : trees) {
        if (tree == Vec2i{0, 0}) continue;  // an attempt that placed nothing
        const std::optional<Vec2i> cell = grid.CellOf(tree.x, tree.y);
        // Skips trees outside the grid and cells that hold a structure, so forest never covers a
        // road or town.
        if (!cell || grid.Get(*cell)) continue;
        texture.SetPixel(cell->x, size - 1 - cell->y, TreeColor);
    }
    texture.Apply();
}

void InvMap::InitInvMap() {
    InitInvMap(MapController::statics.MapLength);
}

void InvMap::InitInvMap(int mapLength) {
    // At least 1, so the texture is never empty.
    mapLength_ = std::max(1, mapLength);
    InvMapTexture = std::make_shared<Texture>(mapLength_, mapLength_, RoadAbsentColor);
    InvMapTexture->filter = TextureFilter::Point;
    // The image must be bound before this call; otherwise the texture is created but not shown.
    if (RawImage* image = InvMapMaterial.Get())
        image->texture = engine().render().textures().AddWritable(InvMapTexture);
}

void InvMap::RedrawInvMap() {
    // The grid comes first: it repaints every pixel and would wipe out the trees. It also creates
    // the texture that the tree pass needs.
    RedrawInvMap(MapController::statics.MapStructures);
    if (const MapController* map = MapController::instance; map && InvMapTexture)
        PaintTreesOnInvMap(*InvMapTexture, MapController::statics.MapStructures,
                           map->MapLoadedTreeChunksPos);
}

void InvMap::RedrawInvMap(const MapGrid& grid) {
    if (!InvMapTexture || InvMapTexture->width() != grid.mapLength()) InitInvMap(grid.mapLength());
    PaintInvMap(*InvMapTexture, grid);
}

Vec2 InvMap::ConvertWorldPosToMapUnclamped(Vec2 pos) const {
    const float length = static_cast<float>(std::max(1, mapLength_));
    // The world's origin is the map's centre and ±mapLength_ its edges: with length 100, a
    // coordinate of 50 becomes 50 × 355 / 100 = 177.5.
    return pos * (kMapHalfSize / length);
}

void InvMap::UpdatePlayerPoint(Vec2 pos) {
    RectTransform* point = PlayerPoint.Get();
    if (!point) return;
    const Vec2 m = ConvertWorldPosToMapUnclamped(pos);
    // Each axis is clamped by itself, so a player beyond the map is shown at the nearest point of
    // its edge.
    point->anchoredPosition = OnScreenAxes({std::clamp(m.x, -kMapHalfSize, kMapHalfSize),
                                            std::clamp(m.y, -kMapHalfSize, kMapHalfSize)});
}

void InvMap::DrawSign(MapMark mark, Vec2 worldPos, float SizeMod, Color color,
                      std::int8_t hoursToDelete) {
    // Without a parent for the marks nothing is drawn or recorded.
    GameObject* handler = MarkersTransformHandler.Get();
    if (!handler) return;
    Image* sign = CreateImage(*handler, "MapSign", MarkSprite(mark), color);
    sign->raycastTarget = false;
    sign->preserveAspect = true;
    // The position is not clamped, unlike the player's dot: a mark beyond the map is placed
    // outside it.
    sign->rectTransform()->SetFixedSize({0.5f, 0.5f}, {kMarkSize, kMarkSize},
                                        OnScreenAxes(ConvertWorldPosToMapUnclamped(worldPos)));
    sign->gameObject().transform.localScale *= SizeMod;
    AllMapSigns.push_back({&sign->gameObject(), hoursToDelete});
}

void InvMap::DrawCircle(Vec2 worldPos, float SizeMod, Color color, std::int8_t hoursToDelete) {
    DrawSign(MapMark::Circle, worldPos, SizeMod, color, hoursToDelete);
}

void InvMap::DrawCross(Vec2 worldPos, float SizeMod, Color color, std::int8_t hoursToDelete) {
    DrawSign(MapMark::Cross, worldPos, SizeMod, color, hoursToDelete);
}

void InvMap::DrawQuestion(Vec2 worldPos, float SizeMod, Color color, std::int8_t hoursToDelete) {
    DrawSign(MapMark::Question, worldPos, SizeMod, color, hoursToDelete);
}

void InvMap::DrawWarn(Vec2 worldPos, float SizeMod, Color color, std::int8_t hoursToDelete) {
    DrawSign(MapMark::Warn, worldPos, SizeMod, color, hoursToDelete);
}

void InvMap::UpdateMapSigns() {
    // Every mark ages exactly once, then the expired ones go together; removing
    // while counting down would skip the mark after each removed one.
    for (MapSign& sign : AllMapSigns)
        sign.HoursToDelete = static_cast<std::int8_t>(sign.HoursToDelete - 1);
    std::erase_if(AllMapSigns, [this](const MapSign& sign) {
        // Only exactly 0 expires. A mark created with 0 is at -1 after the first hour and must
        // live on: it falls to -128, wraps to 127 and reaches 0 in hour 256.
        if (sign.HoursToDelete != 0) return false;
        // The object may already be gone; the entry is dropped all the same.
        if (GameObject* object = sign.SignObj.Get()) scene().Destroy(object);
        return true;
    });
}

}  // namespace dw
