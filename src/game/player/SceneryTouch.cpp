/*
 * Reacts to scenery the player's trigger touches: bushes halve the speed while touched, and an
 * Interaction starts on entry and finishes on exit. Both handlers do nothing while
 * SafetyBlockerActive is set.
 */
#include "game/player/SceneryTouch.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/world/Interaction.h"

namespace dw {

namespace {

bool IsBush(const GameObject& go) {
    return go.CompareTag("Bushes");
}

bool IsInteractable(const GameObject& go) {
    return IsBush(go) || go.CompareTag("InteractableObject");
}

}  // namespace

void SceneryTouch::OnTriggerEnter2D(Collider2D& other) {
    if (GameController::statics.SafetyBlockerActive) return;
    GameObject& go = other.gameObject();
    if (!IsInteractable(go) || !touching_.Enter(other)) return;
    // Multiplying lets overlapping bushes stack: from 1.0, two give 0.25, and leaving them in
    // either order leads back to 1.0.
    if (IsBush(go))
        if (Player* p = gameObject().GetComponent<Player>()) p->SpeedMod *= 0.5f;
    if (auto* touch = go.GetComponent<Interaction>()) touch->StartInteraction();
}

void SceneryTouch::OnTriggerExit2D(Collider2D& other) {
    if (GameController::statics.SafetyBlockerActive) return;
    // Doubling without an earlier halving would leave the player too fast, so it waits on the
    // answer of touching_.
    if (!touching_.Exit(other)) return;
    GameObject& go = other.gameObject();
    if (IsBush(go))
        if (Player* p = gameObject().GetComponent<Player>()) p->SpeedMod *= 2.0f;
    if (auto* touch = go.GetComponent<Interaction>()) touch->FinishInteraction();
}

}  // namespace dw
