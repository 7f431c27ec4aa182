/*
 * Applies a panel-wide interaction lock: changing it refreshes the Selectables below, and the
 * query walks up the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace dw {

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>(true))
        s->RefreshState();
}

bool GroupsAllowInteraction(const GameObject& go) {
    // One locked group is enough to block; an unlocked group nearer to the object cannot override
    // it.
    for (const GameObject* g = &go; g; g = g->parent())
        for (const CanvasGroup* group : g->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable()) return false;
    return true;
}

}  // namespace dw
