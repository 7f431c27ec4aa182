/*
 * Connects a player's inventory to the character window's widgets and copies the model back onto
 * them. Bind stores the inventory and gives the slot widgets their callbacks; from then on clicks,
 * drags and drops go to InventorySlots and Character, and Refresh redraws slots, storage groups
 * and texts from the result. While the window is open, Update looks for an inventory until one is
 * bound and refreshes each frame. What the screen keeps for itself is the bound pointer, the
 * current page and each group's flash timer.
 */
#include "game/items/CharacterScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/Character.h"
#include "game/items/CharacterScreenLayout.h"
#include "game/items/DropItemArea.h"
#include "game/items/PlayerInventory.h"
#include "game/items/Rounding.h"
#include "game/items/SlotWidget.h"
#include "game/player/Player.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace charlayout;

/// How long a container's label shows that something did not fit.
constexpr float kNoFreeSpaceSeconds = 0.9f;
// Borrowed button looks: the disabled sprite marks the tab of the page not shown, and the tab's
// button itself is left as it is.
constexpr const char* kActiveTab = "ui_button_hover";
constexpr const char* kIdleTab = "ui_button_disabled";

void SetTab(const ObjectRef<Button>& tab, bool active) {
    if (!tab) return;
    if (auto* image = tab->gameObject().GetComponent<Image>())
        image->sprite = active ? kActiveTab : kIdleTab;
}

/// The mean wetness of the garments worn, in percent.
float WornWetness(InventorySlots& slots) {
    // Slots without a garment count neither in the sum nor in the divisor: garments at 80 and 20
    // give 50, however many slots are empty.
    float sum = 0.0f;
    int worn = 0;
    for (auto& slot : slots.equipmentSlots) {
        if (const ClothesItem* garment = slot->clothesItem()) {
            sum += garment->Wetness;
            ++worn;
        }
    }
    // With nothing worn the answer is 0 instead of a division by zero.
    return worn ? sum / static_cast<float>(worn) : 0.0f;
}

}  // namespace

// ---- opening and closing -------------------------------------------------------

void CharacterScreen::OnOpened() {
    // The source may have no inventory yet; the window then opens unbound and Update tries again.
    if (!inventory_ && inventorySource)
        if (PlayerInventory* found = inventorySource()) Bind(*found);
    ShowPage(Page::Inventory);
    if (inventory_) {
        inventory_->character().IsInventoryOpened = true;
        // What did not fit while the screen was shut is no news now.
        inventory_->slots().NormalizeAllInventorySizeText();
        // Runs before Refresh, because the weight texts read the CarryState that this update
        // leaves behind.
        inventory_->UpdateInventorySystem();
    }
    for (StorageGroup& group : groups)
        group.errorSeconds = 0.0f;
    Refresh();
}

// The drag ends first, while the character still knows its source slot. No Refresh follows here,
// so the drag image is switched off directly.
void CharacterScreen::OnClosing() {
    if (inventory_) {
        Character& character = inventory_->character();
        // A drag cut short by closing puts the item's icon back.
        if (BaseItemSlot* dragged = character.draggedSlot()) character.EndDrag(*dragged);
        inventory_->slots().NormalizeAllInventorySizeText();
        inventory_->slots().ResetTooltipInteraction();
        character.IsInventoryOpened = false;
    }
    for (StorageGroup& group : groups)
        group.errorSeconds = 0.0f;
    if (hideTooltip) hideTooltip();
    if (dragImage) dragImage->SetActive(false);
}

// Works without an inventory, since it touches just the widgets and the tooltip. The tooltip goes
// when the slots it describes leave the view.
void CharacterScreen::ShowPage(Page page) {
    page_ = page;
    if (inventoryPage) inventoryPage->SetActive(page == Page::Inventory);
    if (mapPage) mapPage->SetActive(page == Page::Map);
    SetTab(InventoryTab, page == Page::Inventory);
    SetTab(MapTab, page == Page::Map);
    if (page != Page::Inventory && hideTooltip) hideTooltip();
}

// The hook hides the tooltip on screen, while the slots keep their own click state, so both are
// reset before the craft panel opens.
void CharacterScreen::OpenCraft() {
    if (inventory_) inventory_->slots().ResetTooltipInteraction();
    if (hideTooltip) hideTooltip();
    if (openCraft) openCraft();
}

// ---- binding ---------------------------------------------------------------

void CharacterScreen::Bind(PlayerInventory& inventory) {
    // The pointer is not owned: the inventory has to outlive the screen or be replaced by another
    // Bind. Widgets are paired with slots by index, and a widget past the end of the slot list
    // gets null.
    inventory_ = &inventory;
    InventorySlots& slots = inventory.slots();
    for (std::size_t i = 0; i < itemSlotWidgets.size(); ++i)
        if (SlotWidget* widget = itemSlotWidgets[i].Get())
            BindWidget(*widget, i < slots.itemSlots.size() ? slots.itemSlots[i].get() : nullptr);
    for (std::size_t j = 0; j < equipmentSlotWidgets.size(); ++j)
        if (SlotWidget* widget = equipmentSlotWidgets[j].Get())
            BindWidget(*widget,
                       j < slots.equipmentSlots.size() ? slots.equipmentSlots[j].get() : nullptr);

    Character& character = inventory.character();
    ObjectRef<CharacterScreen> self(this);
    // Character keeps this callback, so it holds an ObjectRef that is tested first instead of a
    // bare this. The screen's own hook is looked up at call time and may be filled in after Bind.
    character.hideTooltip = [self] {
        if (self && self->hideTooltip) self->hideTooltip();
    };
    if (DropItemArea* area = dropItemArea.Get()) {
        // Without clearing, a second Bind would add a second listener and one drop would run the
        // rule twice.
        area->OnDropEvent.RemoveAllListeners();
        area->OnDropEvent.AddListener([self] {
            if (!self || !self->inventory_) return;
            self->inventory_->character().DroppingItemOutsideInv();
            self->Refresh();
        });
    }
    Refresh();
}

void CharacterScreen::BindWidget(SlotWidget& widget, BaseItemSlot* slot) {
    widget.slot = slot;
    if (!slot) return;
    ObjectRef<CharacterScreen> self(this);
    // Looks up the Character when the event arrives, not when the widget is bound, and gives null
    // once the screen or its inventory is gone.
    auto rules = [self]() -> Character* {
        return self && self->inventory_ ? &self->inventory_->character() : nullptr;
    };
    widget.onClick = [self](BaseItemSlot& s, PointerEventData& data) {
        if (self && data.button == MouseButton::Left) self->OnSlotClick(s, data.position);
    };
    // A finger has no second button: holding still on a slot is its click.
    widget.onLongPress = [self](BaseItemSlot& s, PointerEventData& data) {
        if (self) self->OnSlotClick(s, data.position);
    };
    // BeginDrag must come first: it sets the DragImage that MoveDragImage copies, so the icon
    // appears at the pointer at once.
    widget.onBeginDrag = [self, rules](BaseItemSlot& s, PointerEventData& data) {
        if (Character* c = rules()) {
            c->BeginDrag(s);
            self->MoveDragImage(data);
            self->Refresh();
        }
    };
    widget.onDrag = [self](BaseItemSlot&, PointerEventData& data) {
        if (self) self->MoveDragImage(data);
    };
    widget.onDrop = [self, rules](BaseItemSlot& s, PointerEventData&) {
        if (Character* c = rules()) {
            c->Drop(s);
            self->Refresh();
        }
    };
    // Here s is the slot the drag started from, whereas onDrop receives the target. The Refresh
    // also takes the follower away once the character reports no visible drag image.
    widget.onEndDrag = [self, rules](BaseItemSlot& s, PointerEventData&) {
        if (Character* c = rules()) {
            c->EndDrag(s);
            self->Refresh();
        }
    };
}

// The slots decide whether a click opens or closes the tooltip; the screen just carries out the
// answer.
void CharacterScreen::OnSlotClick(BaseItemSlot& slot, Vec2 pointer) {
    if (!inventory_) return;
    switch (inventory_->slots().Click(slot)) {
        case SlotClickResult::ShowTooltip:
            if (showTooltip) showTooltip(slot, pointer);
            break;
        case SlotClickResult::HideTooltip:
            if (hideTooltip) hideTooltip();
            break;
        case SlotClickResult::Nothing:
            break;
    }
}

// Copies the character's drag state to the follower and puts it at the pointer. When the drag is
// not visible it stops after hiding the object, leaving icon and text untouched.
void CharacterScreen::MoveDragImage(const PointerEventData& data) {
    GameObject* follower = dragImage.Get();
    if (!follower || !inventory_) return;
    const DragImage& drag = inventory_->character().dragImage();
    follower->SetActive(drag.visible);
    if (!drag.visible) return;
    if (Image* image = draggableImage.Get()) image->sprite = drag.icon;
    follower->GetComponent<RectTransform>()->SetScreenPosition(data.position);
    if (Text* text = draggableImageText.Get()) {
        text->gameObject().SetActive(drag.textVisible);
        text->text = drag.text;
    }
}

// ---- showing the model -----------------------------------------------------------

void CharacterScreen::Refresh() {
    if (!inventory_) return;
    for (auto& widget : itemSlotWidgets)
        if (SlotWidget* w = widget.Get()) w->Refresh();
    InventorySlots& slots = inventory_->slots();
    // The index j is shared by widgets, model slots and wornParts, so wornParts needs an entry for
    // each widget, empty ones included.
    for (std::size_t j = 0; j < equipmentSlotWidgets.size() && j < slots.equipmentSlots.size();
         ++j) {
        SlotWidget* w = equipmentSlotWidgets[j].Get();
        if (!w) continue;
        w->Refresh();
        const EquipmentSlots& slot = *slots.equipmentSlots[j];
        const WornParts& parts = wornParts[j];
        if (Text* ammo = parts.ammo.Get()) {
            ammo->gameObject().SetActive(slot.equipmentDisplay.ammoTextVisible);
            ammo->text = slot.equipmentDisplay.ammoText;
        }
        if (Image* jam = parts.jam.Get())
            jam->gameObject().SetActive(slot.equipmentDisplay.weaponJamIconVisible);
        // The rim needs both conditions, so an emptied slot loses it even if still flagged as
        // active.
        if (Image* active = parts.activeWeapon.Get())
            active->gameObject().SetActive(slot.isActiveAsWeapon && slot.HasItem());
    }
    // Refresh can hide the follower but not show it, since showing needs a pointer position.
    if (dragImage && !inventory_->character().dragImage().visible) dragImage->SetActive(false);
    RefreshGroups();
    RefreshTexts();
}

// Stacks the groups that have open slots from the top down; a group with none is hidden and takes
// no height. Expects a bound inventory whose slot lists match the layout the widgets were built
// from, as the indices are used unchecked.
void CharacterScreen::RefreshGroups() {
    InventorySlots& slots = inventory_->slots();
    float y = kTop;
    for (StorageGroup& group : groups) {
        EquipmentSlots& container = *slots.equipmentSlots[group.equipmentIndex];
        const int open = static_cast<int>(std::count_if(
            group.itemSlots.begin(), group.itemSlots.end(),
            [&](int i) { return slots.itemSlots[static_cast<std::size_t>(i)]->IsActive(); }));
        GameObject* root = group.root.Get();
        if (!root) continue;
        root->SetActive(open > 0);
        if (open == 0) continue;
        // The row count is rounded up: with 4 slots per row, 5 open slots give (5 + 3) / 4 = 2
        // rows. The same height moves y on for the next group.
        skin::Place(root->GetComponent<RectTransform>(), {kStorageLeft, y},
                    {kStorageWidth, kGroupCaption + kStoragePitch * ((open + kStoragePerRow - 1) /
                                                                     kStoragePerRow)});
        y += kGroupCaption + kStoragePitch * ((open + kStoragePerRow - 1) / kStoragePerRow) +
             kGroupGap;

        const EquipmentSlotDisplay& shown = container.equipmentDisplay;
        // The trigger is a one-time signal: it is lowered here, and the timer carries the red
        // label on over the following frames.
        if (shown.startErrorTrigger) {
            // The container's no-free-space flash: the label turns red a moment.
            group.errorSeconds = kNoFreeSpaceSeconds;
            container.equipmentDisplay.startErrorTrigger = false;
        }
        if (Text* size = group.size.Get()) {
            size->gameObject().SetActive(shown.sizeTextVisible);
            size->text = shown.sizeText;
            size->color = group.errorSeconds > 0.0f ? skin::kWarning : skin::kDim;
        }
        // A container without an item keeps the name it already has, at first the layout's label.
        if (Text* name = group.name.Get(); name && container.item())
            name->text = container.item()->Name;
    }
}

void CharacterScreen::RefreshTexts() {
    const CarryState& carry = inventory_->character().carry();
    if (Text* t = CarryWeightText.Get()) t->text = carry.CarryWeightText;
    if (Image* panel = CarryWeightPanel.Get()) panel->color = carry.CarryWeightPanelColor;
    // The bar shows the share of the limit in use: 30 of 40 kg fills 0.75, and 55 of 40 stops at
    // 1. A capacity of zero or less shows a full bar and avoids the division.
    if (Image* fill = CarryWeightFill.Get()) {
        fill->fillAmount =
            carry.capacity > 0.0f ? std::clamp(carry.weight / carry.capacity, 0.0f, 1.0f) : 1.0f;
        fill->color = carry.IsOverload ? skin::kWarning : skin::kGood;
    }
    if (Text* t = PlayerNicknameText.Get()) t->text = Player::PlayerName;
    if (Text* t = WorkText.Get()) t->text = Player::Work;
    if (Text* t = PlayerAgeText.Get()) t->text = fmt::format("Age:{}", Player::Age);
    if (Text* t = PlayerWeightText.Get())
        t->text = fmt::format("Weight:{}Kg", FormatRounded(Player::PlayerWeight, 1));
    if (Text* t = WetnessText.Get())
        t->text = fmt::format("Wetness:{}%", FormatRounded(WornWetness(inventory_->slots()), 0));
}

void CharacterScreen::Update() {
    if (!isOpen()) return;
    if (!inventory_ && inventorySource)
        if (PlayerInventory* found = inventorySource()) Bind(*found);
    // Unscaled time lets the flash run out even when game time is slowed or stopped. Timers are
    // lowered before Refresh, so a flash raised in this frame starts with its full length.
    const float dt = engine().time().unscaledDeltaTime;
    for (StorageGroup& group : groups)
        group.errorSeconds = std::max(0.0f, group.errorSeconds - dt);
    // Food spoils and devices drain while the screen is open.
    Refresh();
}

}  // namespace dw
