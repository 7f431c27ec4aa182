#pragma once
// A clickable widget: raises onClick on a left click (or a tap) while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace dw {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    /// Clicks from code: raises onClick when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    const char* TypeName() const override { return "Button"; }
};

}  // namespace dw
