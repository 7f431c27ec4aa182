/*
 * Lists the ways to treat one health effect, a row per option, and carries out the chosen one.
 * TreatingButtonClick builds the rows and remembers the effect, InitRow colours them by what the
 * inventory holds, and a row's button leads to HealFromButtonFinnaly, which checks again, takes
 * the items, treats the effect and closes. The rows own the slots their widgets point to, so
 * ClearAll unhooks the widgets before freeing them. The effect is a borrowed pointer, dropped when
 * it ends or the window closes.
 */
#include "game/health/HealingScrollPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/health/BodyPart.h"
#include "game/health/HealthEffectPanel.h"
#include "game/health/HealthPanel.h"
#include "game/items/Inventory.h"
#include "game/items/ItemSlot.h"
#include "game/items/Rounding.h"
#include "game/items/SlotWidget.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

constexpr float kRowHeight = 88;
// Slots start at x = 14 and step by 74 (14, 88, 162 and so on); the row height of 88 leaves a
// margin of 12 above and below.
constexpr float kSlotSize = 64, kSlotGap = 10, kSlotsLeft = 14;
constexpr Vec2 kTreatButtonSize{130, 46};

}  // namespace

HealingScrollItem::HealingScrollItem() = default;
HealingScrollItem::~HealingScrollItem() = default;

// An entry with no item counts as lacking, which lets HealFromButtonFinnaly dereference the item
// once CanTreatWith has passed.
bool HasItemsToTreat(const Inventory& inventory, const ItemsToHealOneVariant& needed) {
    return needed.item && inventory.ItemCount(*needed.item, false) >= needed.Amount;
}

// An option that needs nothing passes.
bool CanTreatWith(const Inventory& inventory, const std::vector<ItemsToHealOneVariant>& option) {
    for (const ItemsToHealOneVariant& needed : option)
        if (!HasItemsToTreat(inventory, needed)) return false;
    return true;
}

// The screen stack gets a callback that closes through ClearAllAndClose, whose Closed call pairs
// with Opened here. Without a window nothing is registered.
void HealingScrollPanel::Show() {
    if (!window) return;
    window->SetActive(true);
    if (HealthPanel* panel = healthPanel.Get(); panel && panel->screens)
        panel->screens->Opened(this, [this] { ClearAllAndClose(); });
}

void HealingScrollPanel::ClearAll() {
    for (auto& item : TreatingItemsBars)
        if (GameObject* row = item->row.Get()) row->scene().Destroy(row);
    // The widgets go with their rows; the slots they show go now.
    for (auto& item : TreatingItemsBars)
        for (auto& widget : item->slotWidgets)
            if (SlotWidget* w = widget.Get()) w->slot = nullptr;
    TreatingItemsBars.clear();
}

void HealingScrollPanel::ClearAllAndClose() {
    ClearAll();
    healthEffectPanel = nullptr;
    if (window) window->SetActive(false);
    if (HealthPanel* panel = healthPanel.Get(); panel && panel->screens)
        panel->screens->Closed(this);
}

// Compares addresses only, so the end of an effect that is not listed here leaves the window open.
void HealingScrollPanel::EffectEnded(const HealthEffectPanel& effect) {
    if (healthEffectPanel == &effect) ClearAllAndClose();
}

// Rows are added to those already listed and the window is not shown here, so ClearAll and Show
// are separate steps. With no scroll parent the options are still recorded, but without slots or a
// button.
void HealingScrollPanel::TreatingButtonClick(const std::vector<ItemsToHealMultVariants>& options,
                                             HealthEffectPanel* effect) {
    healthEffectPanel = effect;
    if (Text* title = TitleText.Get()) {
        const HealthPanel* panel = healthPanel.Get();
        const std::string caption = panel && panel->content ? panel->content->texts.healingTitle
                                                            : HealthTexts{}.healingTitle;
        title->text = effect ? fmt::format("{}: {} ({})", caption, effect->healthEffect.Name,
                                           effect->myBodyPart.label)
                             : caption;
    }
    if (Text* none = NoOptionsText.Get()) none->gameObject().SetActive(options.empty());
    GameObject* parent = TreatingScrollBarTransform.Get();
    for (const ItemsToHealMultVariants& option : options) {
        auto item = std::make_unique<HealingScrollItem>();
        item->itemsToUseToHeal = option.Variant;
        if (parent) {
            Image* background = CreateImage(*parent, "HealingScrollItem", "ui_panel_light");
            background->type = Image::Type::Sliced;
            background->rectTransform()->sizeDelta = {0, kRowHeight};
            GameObject& row = background->gameObject();
            item->row = &row;
            item->BackGround = background;
            for (int i = 0; i < kSlotsPerRow; ++i) {
                // Each slot is allocated on its own, so the pointer handed to the widget survives
                // growth of the vector.
                auto& slot = item->TreatingItemSlots.emplace_back(std::make_unique<BaseItemSlot>());
                slot->Interactable = false;
                item->slotWidgets.emplace_back(CreateSlotWidget(
                    row, "TreatingItemSlot",
                    {kSlotsLeft + i * (kSlotSize + kSlotGap), (kRowHeight - kSlotSize) / 2},
                    {kSlotSize, kSlotSize}, slot.get()));
            }
            Button* treat = SkinnedButton(row, "TreatingButton",
                                          healthPanel && healthPanel->content
                                              ? healthPanel->content->texts.treat
                                              : HealthTexts{}.treat,
                                          "ui_button_green");
            treat->gameObject().GetComponent<RectTransform>()->SetFixedSize(
                {1, 0.5f}, kTreatButtonSize, {-16, 0});
            item->TreatingButton = treat;
            // Stays valid after the move into TreatingItemsBars, since only the unique_ptr moves,
            // and ends with ClearAll. The panel is held through ObjectRef, so a click does nothing
            // once that gives null.
            HealingScrollItem* raw = item.get();
            ObjectRef<HealingScrollPanel> self(this);
            treat->onClick.AddListener([self, raw] {
                if (HealingScrollPanel* p = self.Get()) p->HealFromButtonFinnaly(*raw);
            });
        }
        InitRow(*item);
        TreatingItemsBars.push_back(std::move(item));
    }
}

// Runs again on rows already drawn, so a slot is first put back to empty, with its label hidden
// and its frame white; otherwise an old amount, wear or tint could remain.
void HealingScrollPanel::InitRow(HealingScrollItem& item) {
    const HealthPanel* panel = healthPanel.Get();
    const Inventory* inventory = panel ? panel->inventory : nullptr;
    for (std::size_t i = 0; i < item.TreatingItemSlots.size(); ++i) {
        BaseItemSlot& slot = *item.TreatingItemSlots[i];
        SlotWidget* widget = i < item.slotWidgets.size() ? item.slotWidgets[i].Get() : nullptr;
        slot.SetItem(nullptr);
        slot.display.amountTextVisible = false;
        if (widget) {
            if (Text* label = widget->label.Get()) label->gameObject().SetActive(false);
            if (Image* frame = widget->frame.Get()) frame->color = Color::White();
        }
        if (i >= item.itemsToUseToHeal.size()) {
            if (widget) widget->Refresh();
            continue;
        }
        const ItemsToHealOneVariant& needed = item.itemsToUseToHeal[i];
        // The slot gets a clone, which leaves the option's own item untouched for the inventory
        // checks.
        if (needed.item) slot.SetItem(needed.item->Clone());
        if (needed.Amount > 1) {
            slot.display.amountTextVisible = true;
            slot.display.amountText = std::to_string(needed.Amount);
        }
        if (widget) {
            if (Text* label = widget->label.Get(); label && needed.DecreaseDurabilityOnUsing != 0) {
                label->gameObject().SetActive(true);
                // A wear of 15 is negated to -15, so the label reads as a loss.
                label->text = FormatRounded(-needed.DecreaseDurabilityOnUsing, 2) + "%";
            }
            if (Image* frame = widget->frame.Get())
                frame->color =
                    inventory && HasItemsToTreat(*inventory, needed) ? CanTreat : CanNotTreat;
            widget->Refresh();
        }
    }
    // Counts the whole option, including entries beyond the last slot, which are not drawn but are
    // still required and taken.
    item.available = inventory && CanTreatWith(*inventory, item.itemsToUseToHeal);
    if (Image* background = item.BackGround.Get())
        background->color = item.available ? CanTreat : CanNotTreat;
    if (Button* button = item.TreatingButton.Get()) {
        button->SetInteractable(item.available);
        if (auto* skin = button->gameObject().GetComponent<Image>())
            skin->sprite = item.available ? "ui_button_green" : "ui_button_disabled";
    }
}

void HealingScrollPanel::RefreshRows() {
    for (auto& item : TreatingItemsBars)
        InitRow(*item);
}

bool HealingScrollPanel::HealFromButtonFinnaly(HealingScrollItem& item) {
    HealthPanel* panel = healthPanel.Get();
    // Checked before anything is taken: a missing effect or a missing item
    // must not cost the player the items.
    if (!healthEffectPanel) {
        engine().log().Error("Error! HealthEffectPanel is null");
        return false;
    }
    Inventory* inventory = panel ? panel->inventory : nullptr;
    // The inventory may have changed since the row was drawn, so the check is repeated; on failure
    // the row is redrawn and nothing is taken.
    if (!inventory || !CanTreatWith(*inventory, item.itemsToUseToHeal)) {
        InitRow(item);
        return false;
    }
    for (const ItemsToHealOneVariant& needed : item.itemsToUseToHeal) {
        // An entry with wear costs durability in one slot, and its Amount is checked but not
        // removed. An entry without wear loses Amount pieces.
        if (needed.DecreaseDurabilityOnUsing != 0) {
            // Through the inventory: a tool made to go once broken leaves its slot.
            if (BaseItemSlot* slot = inventory->GetSlotWithItemFromInventory(*needed.item))
                inventory->ChangeDurability(*slot, -needed.DecreaseDurabilityOnUsing);
        } else {
            inventory->RemoveItem(*needed.item, needed.Amount);
        }
    }
    HealthEffectPanel* effect = healthEffectPanel;
    // Cleared before ForceTreat so that, if the treatment reaches EffectEnded, no match is found
    // there and the rows, with `item` among them, are not freed midway. Closing then happens once,
    // below.
    healthEffectPanel = nullptr;
    effect->ForceTreat();
    // This frees the row behind `item`, which must not be touched afterwards.
    ClearAllAndClose();
    return true;
}

}  // namespace dw
