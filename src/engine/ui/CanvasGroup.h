#pragma once
// Fades, locks or hides from the pointer a whole panel at once: alpha
// multiplies every graphic below, interactable=false disables every Selectable
// below, blocksRaycasts=false lets the pointer through the panel.
#include "engine/scene/Component.h"
#include "engine/ui/UiKinds.h"

namespace dw {

class GameObject;

class CanvasGroup : public Component, public KindTag<ui_kinds::kCanvasGroup> {
public:
    /// 0..1.
    float alpha = 1.0f;
    bool blocksRaycasts = true;

    bool interactable() const { return interactable_; }
    /// Also refreshes the look of the Selectables below.
    void SetInteractable(bool value);

    const char* TypeName() const override { return "CanvasGroup"; }

private:
    bool interactable_ = true;
};

/// False when an enabled CanvasGroup on `go` or above is not interactable.
bool GroupsAllowInteraction(const GameObject& go);

}  // namespace dw
