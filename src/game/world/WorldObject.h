#pragma once
// Base of every furniture-like object of the world (furniture, containers,
// doors, beds, outdoor objects): the placeable item it stands for and the
// objects that go away with it. Its rules (damage, the nearby-objects panel,
// moving) belong to the world-object systems built on it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class PlaceableItem;
struct WorldObjectKind;

class WorldObject : public Component {
public:
    WorldObject();
    ~WorldObject() override;

    /// The object's own copy of the item it stands for (nullptr for plain
    /// scenery): its durability is this object's alone. Set through SetItem.
    PlaceableItem* placeableItem = nullptr;
    std::vector<ObjectRef<GameObject>> DependentObjectsToDelete;
    /// The object has an entry in the nearby-objects panel.
    bool IsSpawned = false;
    /// The authored kind it was built from.
    const WorldObjectKind* kind = nullptr;

    /// Makes the object stand for a fresh copy of `itemTemplate` (nullptr for
    /// none). Objects built from one kind would otherwise share the template and
    /// so wear and break together.
    void SetItem(const PlaceableItem* itemTemplate);

    /// A signed durability change (negative harms) through the item's
    /// durability rule. At 0 the object breaks: what dismantling it would give
    /// is left on the ground and the object is removed. True when it broke.
    bool GetWorldObjectDamage(float damage);

    const char* TypeName() const override { return "WorldObject"; }

private:
    void Break();

    std::unique_ptr<PlaceableItem> ownItem_;
    bool broken_ = false;
};

enum class SleepingQuality : std::uint8_t { VeryBad = 0, Bad = 1, Medium = 2, Good = 3 };

/// A bed: a world object the player can sleep on.
class SleepableObj : public WorldObject {
public:
    dw::SleepingQuality SleepingQuality = dw::SleepingQuality::Medium;
    const char* TypeName() const override { return "SleepableObj"; }
};

}  // namespace dw
