#include "game/player/SceneryTouch.h"

#include <algorithm>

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
    if (!IsInteractable(go)) return;
    auto it = std::find_if(touching_.begin(), touching_.end(),
                           [&](const auto& entry) { return entry.first == &other; });
    if (it != touching_.end()) {
        ++it->second;
        return;
    }
    touching_.emplace_back(&other, 1);
    if (IsBush(go))
        if (Player* p = gameObject().GetComponent<Player>()) p->SpeedMod *= 0.5f;
    if (auto* touch = go.GetComponent<Interaction>()) touch->StartInteraction();
}

void SceneryTouch::OnTriggerExit2D(Collider2D& other) {
    if (GameController::statics.SafetyBlockerActive) return;
    auto it = std::find_if(touching_.begin(), touching_.end(),
                           [&](const auto& entry) { return entry.first == &other; });
    if (it == touching_.end() || --it->second > 0) return;
    touching_.erase(it);
    GameObject& go = other.gameObject();
    if (IsBush(go))
        if (Player* p = gameObject().GetComponent<Player>()) p->SpeedMod *= 2.0f;
    if (auto* touch = go.GetComponent<Interaction>()) touch->FinishInteraction();
}

}  // namespace dw
