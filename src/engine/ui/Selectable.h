#pragma once
// Base of the interactive widgets: tracks hover and press from the pointer and
// the interactable flag (its own and the CanvasGroups above), and shows the
// state on the target graphic by a colour tint or a sprite swap.
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace dw {

class Graphic;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    /// Tints per state, multiplied over the target graphic's colour.
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted = Color(0.96f, 0.96f, 0.96f, 1.0f);
        Color pressed = Color(0.78f, 0.78f, 0.78f, 1.0f);
        Color disabled = Color(0.78f, 0.78f, 0.78f, 0.5f);
    };
    /// Sprite names per state; an empty name keeps the image's own sprite.
    struct SpriteState {
        std::string highlighted, pressed, disabled;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState sprites;
    /// The graphic that shows the state; the first Graphic on this object when unset.
    ObjectRef<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// Its own flag and every CanvasGroup above allow interaction.
    bool IsInteractable() const;
    State currentState() const;
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }
    /// Shows the current state again (after a CanvasGroup or colour change).
    void RefreshState();
    Graphic* target() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace dw
