/*
 * Turns a zombie's touch or a round's hit into a signed durability change on the world object that
 * owns the touched part. Both paths find it through one lookup and ignore objects without an item,
 * the same test the count uses.
 */
#include "game/world/WorldObjectWear.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/Item.h"
#include "game/world/WorldObject.h"

namespace dw {

int CountWorldObjects(const Scene& scene) {
    int count = 0;
    for (const WorldObject* wo : scene.FindObjectsOfType<WorldObject>())
        count += wo->placeableItem != nullptr;
    return count;
}

WorldObject* FindWorldObject(GameObject& touched) {
    if (auto* wo = touched.GetComponent<WorldObject>()) return wo;
    return touched.GetComponentInParent<WorldObject>();
}

void WearByZombieContact(GameObject& touched, float damage) {
    WorldObject* wo = FindWorldObject(touched);
    // Plain scenery (no item) and objects zombies cannot break stay as they are.
    if (!wo || !wo->placeableItem || !wo->placeableItem->DestroyableByZombie) return;
    wo->GetWorldObjectDamage(damage);
}

bool WearByRound(GameObject& hit, float damage) {
    WorldObject* wo = FindWorldObject(hit);
    if (!wo || !wo->placeableItem) return false;
    // The round's damage is negated because durability changes are signed: 40 damage becomes -10.
    wo->GetWorldObjectDamage(-damage * kRoundWearPerDamage);
    return true;
}

}  // namespace dw
