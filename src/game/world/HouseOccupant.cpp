/*
 * Finds the nearest occupant by climbing from an object through its parents; null gives null.
 */
#include "game/world/HouseOccupant.h"

#include "engine/scene/GameObject.h"

namespace dw {

HouseOccupant* FindHouseOccupant(GameObject* object) {
    for (GameObject* go = object; go; go = go->parent())
        if (auto* o = go->GetComponent<HouseOccupant>()) return o;
    return nullptr;
}

}  // namespace dw
