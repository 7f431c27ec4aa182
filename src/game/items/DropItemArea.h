#pragma once
// The area outside the inventory window that takes a dropped item: whatever
// is dragged out of the window and let go over it leaves the inventory (the
// character screen listens to OnDropEvent). On the character screen it is the
// dimmed backdrop behind the window.
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace dw {

class DropItemArea : public Component, public IDropHandler {
public:
    UiEvent<> OnDropEvent;

    void OnDrop(PointerEventData&) override { OnDropEvent.Invoke(); }
    const char* TypeName() const override { return "DropItemArea"; }
};

}  // namespace dw
