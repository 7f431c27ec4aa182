#pragma once
// Base of every furniture-like object of the world (furniture, containers,
// doors, beds, outdoor objects): the placeable item it stands for and the
// objects that go away with it. Its rules (damage, the nearby-objects panel,
// moving) belong to the world-object systems built on it.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class PlaceableItem;
struct WorldObjectKind;

class WorldObject : public Component {
public:
    /// The item template the object stands for; nullptr for plain scenery.
    const PlaceableItem* placeableItem = nullptr;
    std::vector<ObjectRef<GameObject>> DependentObjectsToDelete;
    /// The object has an entry in the nearby-objects panel.
    bool IsSpawned = false;
    /// The authored kind it was built from.
    const WorldObjectKind* kind = nullptr;

    const char* TypeName() const override { return "WorldObject"; }
};

enum class SleepingQuality : std::uint8_t { VeryBad = 0, Bad = 1, Medium = 2, Good = 3 };

/// A bed: a world object the player can sleep on.
class SleepableObj : public WorldObject {
public:
    dw::SleepingQuality SleepingQuality = dw::SleepingQuality::Medium;
    const char* TypeName() const override { return "SleepableObj"; }
};

}  // namespace dw
