#pragma once
// A building of the world, drawn in layers: from outside the roof (OutsideObjects),
// from inside the floor, furniture and lights (InsideObjects), and the parts
// hidden while the player is behind it (BaseObjects). Its doors, world objects
// and the spawn points where a new game may place the player are listed here.
// It registers in the game's list of buildings when enabled.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Doors;
class GameObject;
class TileBatchRenderer;
class WorldObject;
struct BuildingTemplate;

class Building : public Component {
public:
    ObjectRef<GameObject> OutsideObjects, InsideObjects, BaseObjects;
    /// The building's world objects in a fixed order (their states are saved by it).
    std::vector<ObjectRef<WorldObject>> BuildingWO;
    std::vector<ObjectRef<Doors>> DoorsToDecreaseVisibility;
    /// The roof's renderers, faded while the player is behind the building.
    std::vector<ObjectRef<TileBatchRenderer>> Roof;
    std::vector<ObjectRef<GameObject>> SpawnPoints;
    /// Loot tier, 1..3.
    std::int8_t BuildingTier = 1;
    const BuildingTemplate* source = nullptr;

    /// Joins the game's list of buildings (once).
    void OnEnable() override;
    /// Shows the outside view, unless the inside was made visible already.
    void Start() override;
    const char* TypeName() const override { return "Building"; }

    /// Base and interior shown, outside hidden, doors drawn at OFF_ALPHA, the
    /// player marked inside with the narrow camera: a player starting inside.
    void ForceHouseInsideVisible();
    /// The doorway's view: inside, the interior shown, the outside hidden and
    /// the doors dimmed; outside, the reverse. A missing layer is logged.
    void ShowInteriorView(bool inside);
    /// The rear's view: behind, the outside shown, the roof faded (but for
    /// renderers tagged "DoNotChangeAlpha") and the base hidden; else restored.
    void ShowFromBehind(bool behind);
    /// Every door of DoorsToDecreaseVisibility can be opened.
    void ForceUnlockDoors();
    bool insideVisible() const { return insideVisible_; }

private:
    void ShowOutside();
    bool insideVisible_ = false;
    bool registered_ = false;
};

}  // namespace dw
