// The game controller's side of interactable scenery: the registry the objects
// join when enabled, and the walk that keeps only those near the player
// touchable and animated.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/ActivationByDistance.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/world/Interaction.h"

namespace dw {

void GameController::EnterInteractables() {
    NullRecalcInteractableObjects();
    // Drawn now, after generation, so the radii do not shift the world a seed grows.
    for (const ObjectRef<Interaction>& entry : AllInteractableObjects)
        if (Interaction* i = entry.Get(); i && !i->radiusDrawn())
            i->DrawCollisionRadius(engine().random());
    interactablesEntered = true;
    RecalcInteractableObjectsState();
    engine().log().Infof("{} interactable objects in the world", AllInteractableObjects.size());
}

void GameController::NullRecalcInteractableObjects() {
    std::erase_if(AllInteractableObjects, [](const ObjectRef<Interaction>& e) { return !e; });
}

void GameController::RecalcInteractableObjectsState() {
    const Player* p = player.Get();
    if (!p) return;
    ApplyActivationByDistance(
        AllInteractableObjects, p->transform().position(), DIST_TO_ACTIVATE_INTERACTABLE_SQT,
        [](Interaction& i) { return i.transform().position(); },
        [](Interaction& i, bool active) {
            if (i.coll) i.coll->SetEnabled(active);
            if (i.anim) i.anim->SetEnabled(active);
        },
        engine().log(), "Interactable object is null");
}

}  // namespace dw
