/*
 * Derives one visual state from three flags plus the canvas groups, and writes it to the target
 * graphic. Pointer and enable events change the flags and then call RefreshState, which recomputes
 * the state from scratch instead of tracking transitions. A group change reaches the graphic only
 * at the next refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace dw {

void Selectable::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && GroupsAllowInteraction(gameObject());
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Pressed needs the pointer over the widget as well. Dragging off a held widget shows Normal,
    // and coming back shows Pressed again because pressed_ survives the exit.
    if (pressed_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::RefreshState() {
    State state = currentState();
    Graphic* g = target();
    // A null graphic falls through harmlessly, since dynamic_cast of a null pointer gives null.
    if (g && transition == Transition::ColorTint) {
        switch (state) {
            case State::Normal:
                g->tint = colors.normal;
                break;
            case State::Highlighted:
                g->tint = colors.highlighted;
                break;
            case State::Pressed:
                g->tint = colors.pressed;
                break;
            case State::Disabled:
                g->tint = colors.disabled;
                break;
        }
    } else if (auto* image = dynamic_cast<Image*>(g);
               image && transition == Transition::SpriteSwap) {
        switch (state) {
            case State::Normal:
                // Normal has no sprite of its own in SpriteState, so the override is removed.
                image->overrideSprite.clear();
                break;
            case State::Highlighted:
                image->overrideSprite = sprites.highlighted;
                break;
            case State::Pressed:
                image->overrideSprite = sprites.pressed;
                break;
            case State::Disabled:
                image->overrideSprite = sprites.disabled;
                break;
        }
    }
}

void Selectable::OnEnable() {
    RefreshState();
}

void Selectable::OnDisable() {
    // Forget the pointer here so that enabling the widget again does not bring back an old hover
    // or press.
    hovered_ = false;
    pressed_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != MouseButton::Left || !IsInteractable()) return;
    pressed_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Unlike the press, the release does not check interactability, so a widget disabled while
    // held still drops its press.
    if (data.button != MouseButton::Left) return;
    pressed_ = false;
    RefreshState();
}

}  // namespace dw
