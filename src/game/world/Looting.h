#pragma once
// A container or item pile: the loot pool it rolls when searched and whether it
// has been searched. The search and the loot roll belong to the loot rules.
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Item;
class SpriteRenderer;
struct Sprite;

class Looting : public Component {
public:
    /// The loot pool, rolled in order.
    std::vector<const Item*> ItemsToSpawn;
    /// Lay the items out when the world is created instead of when searched.
    bool SpawnOnStart = false;
    bool IsLooted = false;
    float SpawnChanceMod = 1.0f;
    ObjectRef<SpriteRenderer> Renderer;
    /// The sprite of a searched container; may be absent.
    const Sprite* OpenedSprite = nullptr;
    /// Where items are dropped, relative to the container.
    Vec2 SpawnDisplacement{0.0f, -0.2f};
    float RandomDisplacementCoef = 0.025f;

    const char* TypeName() const override { return "Looting"; }
};

}  // namespace dw
