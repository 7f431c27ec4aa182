/*
 * Keeps a scrolling list of the items in the player's reach, one row for each ground object.
 * AddItemToPanel builds a row's widgets, fills them through the entry's Init and puts the entry
 * into GrItemSlots; RemoveEntry takes it out again and destroys the row. A click on the row's
 * button asks the ground object to be picked up, and the row itself goes when that object is taken
 * off the panel. The text for an empty list follows GrItemSlots, so each change to the list ends
 * in ShowEmptyText.
 */
#include "game/items/OnGroundSlotsPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/items/Item.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/items/Rounding.h"
#include "game/items/SlotWidget.h"
#include "game/ui/SidePanelFrame.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

// An entry fits the inventory's narrow side column: the item and its pick-up
// button stacked at the left, its figures beside them.
constexpr float kEntryHeight = 104;
// The sizes depend on each other. The slot starts at 6 and ends at 58, so text at 66 leaves a gap
// of 8. The button starts at 62 and ends at 98, which leaves 6 below it in a row of 104.
constexpr float kSlotSize = 52;
constexpr float kTextLeft = 66;
constexpr float kLineHeight = 17;
constexpr float kFontSize = 12.5f;
constexpr Vec2 kPickUpSize{52, 36};

}  // namespace

GroundItemTexts DescribeGroundItem(const Item& item) {
    GroundItemTexts texts;
    // The figure is for the whole stack: three units of 0.25 kg give "Weight:0.75Kg". The product
    // is taken in double to keep float error out of the rounding.
    texts.weight =
        fmt::format("Weight:{}Kg", FormatRounded(double(item.ItemWeight) * item.Amount, 3));
    // This size is a marker and not a volume, so it is neither multiplied by the amount nor
    // printed.
    if (item.ItemSize == kHandsOnlySize)
        texts.size = "Can be held only in hands";
    else
        texts.size = fmt::format("Size:{}L", FormatRounded(double(item.ItemSize) * item.Amount, 3));
    texts.amount = fmt::format("Amount:{}", item.Amount);
    texts.durability = fmt::format("Durability:{}%", FormatRounded(item.Durability, 1));
    return texts;
}

void OnGroundItemSlot::Init(ItemOnGroundSODefinder& groundItem) {
    ground = &groundItem;
    if (ItemImage) {
        // The widget shows the ground object's own slot, not a copy, so the entry must be taken
        // down when that object goes.
        ItemImage->slot = &groundItem.slot;
        ItemImage->Refresh();
    }
    const Item* item = groundItem.item();
    // Without an item the labels keep the empty text they were created with.
    if (!item) return;
    const GroundItemTexts texts = DescribeGroundItem(*item);
    if (WeightText) WeightText->text = texts.weight;
    if (SizeText) SizeText->text = texts.size;
    if (AmountText) AmountText->text = texts.amount;
    if (DurabilityText) DurabilityText->text = texts.durability;
}

// The tooltip is hidden first, because the row it may describe can vanish during the pick-up.
// After PickUp nothing of this entry may be touched, hence the immediate return.
void OnGroundItemSlot::AddItemToInvFromButton() {
    if (panel && panel->hideTooltip) panel->hideTooltip();
    if (ItemOnGroundSODefinder* item = ground.Get()) {
        // On success the ground object leaves the player's reach, which takes
        // this entry away with it.
        item->PickUp();
        return;
    }
    if (panel) panel->RemoveEntry(*this);
}

void OnGroundSlotsPanel::Init() {
    // References whose entry is already gone are skipped; clearing the list drops them too.
    for (const ObjectRef<OnGroundItemSlot>& entry : GrItemSlots)
        if (entry) scene().Destroy(&entry->gameObject());
    GrItemSlots.clear();
    ShowEmptyText();
}

OnGroundItemSlot* OnGroundSlotsPanel::EntryFor(const ItemOnGroundSODefinder& groundItem) const {
    // The match is by the object's address, not by the kind of item, which keeps two equal items
    // apart.
    for (const ObjectRef<OnGroundItemSlot>& entry : GrItemSlots)
        if (entry && entry->ground == &groundItem) return entry.Get();
    return nullptr;
}

void OnGroundSlotsPanel::AddItemToPanel(ItemOnGroundSODefinder& groundItem) {
    // Adding the same ground object twice leaves the one row in place, so callers may repeat the
    // call.
    if (!content || EntryFor(groundItem)) return;
    GameObject& list = content->gameObject();
    Image* background = CreateImage(list, "GroundItemSlot", "ui_panel_light");
    background->type = Image::Type::Sliced;
    background->rectTransform()->sizeDelta = {0, kEntryHeight};
    GameObject& row = background->gameObject();
    auto* entry = row.AddComponent<OnGroundItemSlot>();
    entry->panel = this;

    // The slot is left null here; the entry's Init attaches it.
    entry->ItemImage = CreateSlotWidget(row, "ItemImage", {6, 6}, {kSlotSize, kSlotSize}, nullptr);
    const Vec2 line{200, kLineHeight};
    float y = 10;
    entry->WeightText = Label(row, "WeightText", "", {kTextLeft, y}, line, kFontSize);
    // Each label moves y down by one line, so the four start at 10, 27, 44 and 61.
    entry->SizeText = Label(row, "SizeText", "", {kTextLeft, y += kLineHeight}, line, kFontSize);
    entry->AmountText =
        Label(row, "AmountText", "", {kTextLeft, y += kLineHeight}, line, kFontSize);
    entry->DurabilityText =
        Label(row, "DurabilityText", "", {kTextLeft, y += kLineHeight}, line, kFontSize, kDim);

    // A hand on a green button: no caption to translate.
    Button* pickUp = CreateButton(row, "PickUpButton", "");
    auto* skinImage = pickUp->gameObject().GetComponent<Image>();
    skinImage->sprite = "ui_button_green";
    skinImage->type = Image::Type::Sliced;
    Place(pickUp->gameObject().GetComponent<RectTransform>(), {6, kSlotSize + 10}, kPickUpSize);
    Image* hand = CreateImage(pickUp->gameObject(), "Icon", "ui_icon_grab");
    // The icon covers part of the button, so it must let the pointer through to it.
    hand->raycastTarget = false;
    hand->preserveAspect = true;
    hand->rectTransform()->StretchToParent(10, 4, 10, 4);
    // The listener holds a checked reference instead of a plain pointer, so a click that arrives
    // after the entry is gone does nothing.
    ObjectRef<OnGroundItemSlot> self(entry);
    pickUp->onClick.AddListener([self] {
        if (self) self->AddItemToInvFromButton();
    });
    entry->PickUpButton = pickUp;

    // Init fills just the widgets already assigned, so it has to come after all of them are built.
    entry->Init(groundItem);
    GrItemSlots.emplace_back(entry);
    ShowEmptyText();
}

void OnGroundSlotsPanel::RemoveItemFromPanel(const ItemOnGroundSODefinder& groundItem) {
    if (OnGroundItemSlot* entry = EntryFor(groundItem)) RemoveEntry(*entry);
}

void OnGroundSlotsPanel::RemoveEntry(OnGroundItemSlot& entry) {
    // The same pass also clears out references whose entry no longer exists.
    std::erase_if(GrItemSlots, [&entry](const ObjectRef<OnGroundItemSlot>& e) {
        return !e || e.Get() == &entry;
    });
    // Its pointer bookkeeping stops now, its widget goes at the frame's end.
    entry.ground = nullptr;
    entry.gameObject().SetActive(false);
    scene().Destroy(&entry.gameObject());
    // The list has become shorter, so the old scroll position may lie past its end.
    if (scroll) scroll->Clamp();
    ShowEmptyText();
}

void OnGroundSlotsPanel::ShowEmptyText() {
    // Counts references, not live rows, so a dead one keeps the text hidden until it is erased.
    if (emptyText) emptyText->SetActive(GrItemSlots.empty());
}

OnGroundSlotsPanel* CreateGroundItemsPanel(GameObject& parent) {
    const SidePanelFrame frame =
        CreateSidePanelFrame(parent, "OnGroundSlotsPanel", "ui_icon_grab", "On the ground",
                             "GroundItemsList", "NothingInReach", "Nothing lies in reach");
    // The caller still has to set hideTooltip if there is a tooltip; while it is unset, a pick-up
    // skips that step.
    auto* panel = frame.root->AddComponent<OnGroundSlotsPanel>();
    panel->scroll = frame.scroll;
    panel->content = frame.scroll->content;
    panel->emptyText = frame.emptyText;
    return panel;
}

}  // namespace dw
