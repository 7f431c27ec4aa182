/*
 * Gives a world object its own clone of a placeable item and wears that clone down until the
 * object breaks. Breaking drops clones of the dismantling pieces, then destroys the dependent
 * objects and the object itself; `broken_` makes later damage return true without dropping the
 * pieces again.
 */
#include "game/world/WorldObject.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/GroundDrop.h"
#include "game/items/Item.h"
#include "game/world/WorldPersistence.h"

namespace dw {

WorldObject::WorldObject() = default;
WorldObject::~WorldObject() = default;

void WorldObject::SetItem(const PlaceableItem* itemTemplate) {
    ownItem_ = itemTemplate ? CloneAs(*itemTemplate) : nullptr;
    placeableItem = ownItem_.get();
}

bool WorldObject::GetWorldObjectDamage(float damage) {
    if (broken_) return true;
    if (!placeableItem) {
        engine().log().Error("Damaged object's item is null!");
        return false;
    }
    placeableItem->ApplyDurabilityChange(damage);
    if (placeableItem->Durability > 0.0f) return false;
    Break();
    return true;
}

// Relies on the caller having checked that placeableItem is set. The pieces are dropped before the
// destruction because the drop takes its place from this object.
void WorldObject::Break() {
    broken_ = true;
    ForgetMovedRecordOf(*this);
    // The pieces stay where the object stood, as if it had been taken apart.
    for (const Item* piece : placeableItem->ItemToAddAfterDismantle)
        if (piece) DropOnGround(piece->Clone(), gameObject());
    for (const ObjectRef<GameObject>& dependent : DependentObjectsToDelete)
        if (GameObject* go = dependent.Get()) scene().Destroy(go);
    scene().Destroy(&gameObject());
}

}  // namespace dw
