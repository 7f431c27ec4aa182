/*
 * Trigger callbacks keep Player::AIList in step with the zombies whose bodies overlap a circle
 * parented to the player. Both resolve the collider to a ZombieAI by tag and component, ignoring
 * other colliders, and leaving also clears AITarget if it was that zombie.
 */
#include "game/player/ZombieLocator.h"

#include <algorithm>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/player/Player.h"
#include "game/player/ZombieAI.h"

namespace dw {

namespace {

/// The zombie whose own body `other` is (a bullet catcher or other part is not).
ZombieAI* ZombieOf(Collider2D& other) {
    GameObject& object = other.gameObject();
    if (!object.CompareTag("AI")) return nullptr;
    return object.GetComponent<ZombieAI>();
}

}  // namespace

void ZombieLocator::OnTriggerEnter2D(Collider2D& other) {
    Player* p = player.Get();
    ZombieAI* zombie = ZombieOf(other);
    if (!p || !zombie || !zombie->IsAlive()) return;
    // The search compares object pointers, so a repeated enter for a listed zombie adds no second
    // entry.
    const bool listed = std::any_of(p->AIList.begin(), p->AIList.end(),
                                    [zombie](const auto& z) { return z.Get() == zombie; });
    if (!listed) p->AIList.push_back(zombie);
}

void ZombieLocator::OnTriggerExit2D(Collider2D& other) {
    Player* p = player.Get();
    ZombieAI* zombie = ZombieOf(other);
    // Unlike entering, leaving doesn't test IsAlive, so a zombie that died inside the circle still
    // comes off the list.
    if (!p || !zombie) return;
    // The same pass sweeps out empty references.
    std::erase_if(p->AIList, [zombie](const auto& z) { return !z || z.Get() == zombie; });
    if (p->AITarget.Get() == zombie) p->AITarget = nullptr;
    zombie->VisualDisableOutline();
}

ZombieLocator* AddZombieLocator(Player& player, float radius) {
    GameObject& root = player.gameObject();
    GameObject* object = root.scene().CreateGameObject("ZombieLocator", &root);
    object->layer = root.layer;
    auto* area = object->AddComponent<CircleCollider2D>();
    area->SetRadius(radius);
    area->SetTrigger(true);
    auto* locator = object->AddComponent<ZombieLocator>();
    locator->player = &player;
    return locator;
}

}  // namespace dw
