#pragma once
// The map page of the inventory screen: a texture with one pixel per map cell
// (roads and towns black, forest green, open ground grey), the player's dot and
// timed marks (circle, cross, question, warning) that age by the game hour.
// Map-local positions run ±kMapHalfSize on both axes, +y north (up on screen).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class MapGrid;
class RawImage;
class RectTransform;
class Texture;

/// One mark on the map and the game hours it has left (wraps below −128).
struct MapSign {
    ObjectRef<GameObject> SignObj;
    std::int8_t HoursToDelete = 0;
};

enum class MapMark { Circle, Cross, Question, Warn };

inline constexpr Color32 RoadPresentColor{0, 0, 0, 255};
inline constexpr Color32 RoadAbsentColor{200, 200, 200, 255};
inline constexpr Color32 TreeColor{0, 130, 33, 255};

/// Paints one pixel per cell of `grid` into `texture` (which must be the grid's
/// size): north up, so cell (i, j) is pixel (i, size − 1 − j).
void PaintInvMap(Texture& texture, const MapGrid& grid);
/// Trees are not kept in the grid, so the forest is painted from their
/// positions (world units) over the cells the grid leaves empty.
void PaintTreesOnInvMap(Texture& texture, const MapGrid& grid, std::span<const Vec2i> trees);

class InvMap : public Component {
public:
    /// Half the side of the map in map-local units.
    static constexpr float kMapHalfSize = 355.0f;
    /// A mark's side before its size factor, map-local units.
    static constexpr float kMarkSize = 26.0f;

    std::shared_ptr<Texture> InvMapTexture;
    /// Shows the texture; its rect is the map (2 × kMapHalfSize square, centred pivot).
    ObjectRef<RawImage> InvMapMaterial;
    ObjectRef<RectTransform> PlayerPoint;
    /// Parent of every placed mark.
    ObjectRef<GameObject> MarkersTransformHandler;
    /// Every mark now on the map, in creation order.
    std::vector<MapSign> AllMapSigns;

    /// Creates the texture for the current map size (MapController's MapLength)
    /// with point filtering and shows it.
    void InitInvMap();
    void InitInvMap(int mapLength);
    /// Paints every cell of the map grid and uploads the texture once; a grid
    /// of another size than the texture gets a new texture first.
    void RedrawInvMap();
    void RedrawInvMap(const MapGrid& grid);
    /// Moves the player's dot to the world position `pos`, clamped to the map.
    void UpdatePlayerPoint(Vec2 pos);
    /// World position to map-local position (c × kMapHalfSize ÷ MapLength), not clamped.
    Vec2 ConvertWorldPosToMapUnclamped(Vec2 pos) const;

    /// Each places one mark at `worldPos`, scaled by `SizeMod`, tinted `color`,
    /// kept `hoursToDelete` game hours (0 keeps it 256 hours).
    void DrawCircle(Vec2 worldPos, float SizeMod, Color color, std::int8_t hoursToDelete);
    void DrawCross(Vec2 worldPos, float SizeMod, Color color, std::int8_t hoursToDelete);
    void DrawQuestion(Vec2 worldPos, float SizeMod, Color color, std::int8_t hoursToDelete);
    void DrawWarn(Vec2 worldPos, float SizeMod, Color color, std::int8_t hoursToDelete);
    /// One game hour: every mark's count goes down by one; marks at 0 go.
    void UpdateMapSigns();

    int mapLength() const { return mapLength_; }
    const char* TypeName() const override { return "InvMap"; }

private:
    void DrawSign(MapMark mark, Vec2 worldPos, float SizeMod, Color color,
                  std::int8_t hoursToDelete);

    int mapLength_ = 0;
};

/// Builds the map page filling `parent`: the framed map with its north marker
/// and a legend beside it, sized to whatever `parent` is. The texture is made
/// for the current map size; RedrawInvMap paints it once the world exists.
InvMap* CreateInvMap(GameObject& parent);

}  // namespace dw
