/*
 * Mirrors one slot's display state onto a small tree of images and texts, and turns raw pointer
 * events into callbacks that carry the slot. Refresh pulls from the slot and subscribes to
 * nothing, so a change in the slot shows only after the next call. A pointer press starts a count
 * that Update advances; release, a drag or disabling stops it, and the click handler then checks
 * whether a long press has already used up the touch.
 */
#include "game/items/SlotWidget.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/items/ItemSlot.h"
#include "game/ui/UiSkin.h"

namespace dw {

void SlotWidget::Refresh() {
    if (!slot) return;
    // An interactable slot stays visible while it is active, even when empty; other slots appear
    // only while they hold an item.
    const bool shown = slot->Interactable ? slot->IsActive() : slot->HasItem();
    if (gameObject().activeSelf() != shown) gameObject().SetActive(shown);
    if (!shown) return;
    const SlotDisplay& d = slot->display;
    if (Image* i = icon.Get()) {
        i->sprite = d.icon;
        // Without an icon the image turns transparent instead of being deactivated.
        i->color = d.icon.empty() ? Color::Clear() : d.iconColor;
    }
    if (Text* t = amountText.Get()) {
        t->gameObject().SetActive(d.amountTextVisible);
        t->text = d.amountText;
    }
    // The static_cast relies on this check. Placeholder and label are written only here, so on
    // other slots Refresh leaves them as they were.
    if (slot->IsEquipmentSlot()) {
        const auto& e = static_cast<const EquipmentSlots*>(slot)->equipmentDisplay;
        if (Image* f = frame.Get()) f->color = e.frameColor;
        if (Image* p = placeholder.Get()) p->gameObject().SetActive(e.placeholderVisible);
        if (Text* l = label.Get()) {
            l->gameObject().SetActive(e.durabilityTextVisible);
            l->text = e.durabilityText;
        }
    }
}

void SlotWidget::Update() {
    // The second test makes a long press fire once per touch, however long it lasts.
    if (!held_ || longPressed_) return;
    heldFor_ += engine().time().unscaledDeltaTime;
    if (heldFor_ >= kLongPressSeconds) {
        longPressed_ = true;
        Raise(onLongPress, press_);
    }
}

void SlotWidget::OnDisable() {
    held_ = false;
    longPressed_ = false;
}

void SlotWidget::OnPointerDown(PointerEventData& data) {
    held_ = true;
    longPressed_ = false;
    heldFor_ = 0.0f;
    // Copied because the long press is raised from Update, which receives no event data of its
    // own.
    press_ = data;
}

void SlotWidget::OnPointerUp(PointerEventData&) {
    held_ = false;
}

void SlotWidget::OnPointerClick(PointerEventData& data) {
    // The long press already answered this touch.
    if (longPressed_) {
        longPressed_ = false;
        return;
    }
    Raise(onClick, data);
}

void SlotWidget::OnBeginDrag(PointerEventData& data) {
    // A drag lasting longer than kLongPressSeconds must not also count as a long press.
    held_ = false;
    Raise(onBeginDrag, data);
}
void SlotWidget::OnDrag(PointerEventData& data) {
    Raise(onDrag, data);
}
void SlotWidget::OnEndDrag(PointerEventData& data) {
    Raise(onEndDrag, data);
}
void SlotWidget::OnDrop(PointerEventData& data) {
    Raise(onDrop, data);
}

void SlotWidget::Raise(const SlotEvent& event, PointerEventData& data) {
    if (event && slot) event(*slot, data);
}

SlotWidget* CreateSlotWidget(GameObject& parent, const char* name, Vec2 topLeft, Vec2 size,
                             BaseItemSlot* slot) {
    Image* frame = CreateImage(parent, name, "ui_slot_empty");
    frame->type = Image::Type::Sliced;
    skin::Place(frame->rectTransform(), topLeft, size);
    GameObject& go = frame->gameObject();
    auto* widget = go.AddComponent<SlotWidget>();
    widget->frame = frame;

    Image* placeholder = CreateImage(go, "Placeholder", "ui_slot_highlight", {1, 1, 1, 0.25f});
    // Placeholder and icon ignore raycasts, so the pointer reaches the frame's object, which
    // carries the widget.
    placeholder->raycastTarget = false;
    placeholder->rectTransform()->StretchToParent(6, 6, 6, 6);
    placeholder->gameObject().SetActive(false);
    widget->placeholder = placeholder;

    Image* icon = CreateImage(go, "Icon", {}, Color::Clear());
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    icon->rectTransform()->StretchToParent(5, 5, 5, 5);
    widget->icon = icon;

    // For a slot 100 high the font is 26; the amount then starts at 68 with height 30, ending 2
    // short of the edge.
    const float font = size.y * 0.26f;
    Text* amount = skin::Label(go, "Amount", "", {4, size.y - font - 6}, {size.x - 8, font + 4},
                               font, skin::kLight, TextAlign::Right);
    amount->outline = true;
    amount->bold = true;
    amount->gameObject().SetActive(false);
    widget->amountText = amount;

    Text* label = skin::Label(go, "Label", "", {4, 2}, {size.x - 8, font + 2}, font * 0.85f,
                              skin::kLight, TextAlign::Left);
    label->outline = true;
    label->gameObject().SetActive(false);
    widget->label = label;

    widget->slot = slot;
    widget->Refresh();
    return widget;
}

}  // namespace dw
