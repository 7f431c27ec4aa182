#pragma once
// The on-screen face of one item slot: a frame, the item's icon, its stack
// count and a small label (durability for worn slots, a durability change on
// crafting and healing displays). It shows what its BaseItemSlot's display
// state says and forwards the pointer to its owner: click (or a tap), long
// press (touch's way to the tooltip), and the drag events. Every screen that
// shows items uses it: the inventory, the tooltip's tool slot, the crafting
// blocks, the container chooser.
#include <functional>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace dw {

class BaseItemSlot;
class GameObject;
class Image;
class Text;

class SlotWidget : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
public:
    using SlotEvent = std::function<void(BaseItemSlot&, PointerEventData&)>;

    /// Seconds a still press must last to count as a long press.
    static constexpr float kLongPressSeconds = 0.5f;

    /// The slot shown; it must outlive the widget's use (the screens' owners
    /// hold both).
    BaseItemSlot* slot = nullptr;

    ObjectRef<Image> frame;        // tinted by the equipment slot's frame colour
    ObjectRef<Image> icon;         // the item's icon
    ObjectRef<Image> placeholder;  // shown while an equipment slot is empty
    ObjectRef<Text> amountText;    // stack count
    ObjectRef<Text> label;         // durability, or the display slot's change label

    // Pointer events, each given the slot (only while one is bound).
    SlotEvent onClick, onLongPress, onBeginDrag, onDrag, onEndDrag, onDrop;

    /// Shows the slot's current display state; hides the widget while the slot
    /// is out of the inventory rules, or is an empty display slot.
    void Refresh();

    void Update() override;
    /// A press the widget stops seeing (its screen closed) is forgotten, not
    /// counted on towards a long press when the screen opens again.
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnDrop(PointerEventData& data) override;
    const char* TypeName() const override { return "SlotWidget"; }

private:
    void Raise(const SlotEvent& event, PointerEventData& data);

    bool held_ = false;         // a press that may still become a long press
    bool longPressed_ = false;  // it did: the release is not a click
    float heldFor_ = 0.0f;
    PointerEventData press_{};  // the press, for the long-press event
};

/// Builds a slot widget of `size` under `parent`, placed by its top-left
/// corner, bound to `slot` (may be null and bound later).
SlotWidget* CreateSlotWidget(GameObject& parent, const char* name, Vec2 topLeft, Vec2 size,
                             BaseItemSlot* slot);

}  // namespace dw
