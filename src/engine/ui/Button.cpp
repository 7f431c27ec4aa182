/*
 * Raises the click event for left clicks and code presses through one shared check.
 */
#include "engine/ui/Button.h"

namespace dw {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == MouseButton::Left) Press();
}

}  // namespace dw
