/*
 * A trigger circle around the player that reports world objects within reach and picks the
 * container to loot. Enter and stay events share one path, which drops objects behind walls, calls
 * onNear, and then for containers updates the player's looting, IsContainerNear and the outline
 * before CheckGrab runs. Exit undoes this and calls onLeft. Both paths do nothing while
 * SafetyBlockerActive is set.
 */
#include "game/player/ObjectReach.h"

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/core/UtilsWorld.h"
#include "game/player/Player.h"
#include "game/world/ContainerLoot.h"
#include "game/world/Looting.h"
#include "game/world/WorldObject.h"

namespace dw {

namespace {

WorldObject* WorldObjectOf(Collider2D& other) {
    return other.gameObject().GetComponent<WorldObject>();
}

}  // namespace

bool ObjectReach::BehindWall(const Collider2D& other) {
    return Utils::IsRayCollidedAutoLength(scene().physics(), transform().position(),
                                          other.transform().position(), walls);
}

void ObjectReach::OnTriggerEnter2D(Collider2D& other) {
    // Handled like a stay, so the object counts from the first contact.
    OnTriggerStay2D(other);
}

void ObjectReach::OnTriggerStay2D(Collider2D& other) {
    Player* p = player.Get();
    if (!p || GameController::statics.SafetyBlockerActive) return;
    WorldObject* object = WorldObjectOf(other);
    if (!object || BehindWall(other)) return;
    // The panel keeps one entry an object, so asking again each step is cheap.
    if (onNear) onNear(*object);
    if (other.gameObject().tag != "Container") return;
    auto* container = other.gameObject().GetComponent<Looting>();
    // Only one container is the target, so the former one loses its outline before another takes
    // its place.
    if (p->looting && p->looting.Get() != container) ClearOutline(*p->looting);
    if (!container) {
        engine().log().Error("ContainerObj is null!");
        return;
    }
    if (container->IsLooted) {
        if (p->looting.Get() == container) p->looting = nullptr;
        // Another container may still be the target, so the flag follows looting instead of simply
        // turning false.
        p->IsContainerNear = p->looting != nullptr;
    } else {
        p->looting = container;
        SetOutline(*container);
        p->IsContainerNear = true;
    }
    p->CheckGrab();
}

void ObjectReach::OnTriggerExit2D(Collider2D& other) {
    if (GameController::statics.SafetyBlockerActive) return;
    // Walls are not checked here, so onLeft can name an object that onNear did not report.
    if (WorldObject* object = WorldObjectOf(other); object && onLeft) onLeft(*object);
    Player* p = player.Get();
    if (!p || other.gameObject().tag != "Container") return;
    if (auto* container = other.gameObject().GetComponent<Looting>()) ClearOutline(*container);
    // This clears the target whichever container left; one still in reach is chosen again by its
    // next stay event.
    p->looting = nullptr;
    p->IsContainerNear = false;
    p->CheckGrab();
}

ObjectReach* AddObjectReach(Player& player, float radius) {
    GameObject& root = player.gameObject();
    GameObject* object = root.scene().CreateGameObject("ObjectReach", &root);
    // The child takes the player's layer, so layer-based collision rules treat both alike.
    object->layer = root.layer;
    auto* area = object->AddComponent<CircleCollider2D>();
    area->SetRadius(radius);
    area->SetTrigger(true);
    auto* reach = object->AddComponent<ObjectReach>();
    reach->player = &player;
    reach->walls = root.scene().physics().layers().GetMask({"Walls"});
    return reach;
}

}  // namespace dw
