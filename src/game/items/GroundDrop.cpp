/*
 * Turns an owned item into an object on the ground by handing it to CreateGroundItem with a
 * position and a parent.
 */
#include "game/items/GroundDrop.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/Item.h"
#include "game/items/ItemOnGroundSODefinder.h"

namespace dw {

ItemOnGroundSODefinder* DropOnGround(std::unique_ptr<Item> item, GameObject& ObjRelativeTo,
                                     Vec2 Displacement) {
    // The scene is taken first because a null item is logged through its engine.
    Scene& scene = ObjRelativeTo.scene();
    if (!item) {
        scene.engine().log().Error("Dropped item is null");
        return nullptr;
    }
    const Vec2 at = ObjRelativeTo.transform.position() + Displacement;
    return CreateGroundItem(scene, std::move(item), at, scene.Find("WhereToSpawnItems"));
}

}  // namespace dw
