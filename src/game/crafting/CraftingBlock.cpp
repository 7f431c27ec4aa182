/*
 * Shows one recipe in display slots and carries it out on the player's inventory. UpdateRecipe
 * clears the slots and fills them again from the recipe, while CanCraft and Craft ignore the
 * display and work from the recipe and the inventory alone. A material with a durability change is
 * a tool that gets worn; one without is used up. The slots work without widgets, so the same code
 * runs with no window.
 */
#include "game/crafting/CraftingBlock.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/items/Recipes.h"
#include "game/items/SlotWidget.h"

namespace dw {

namespace {

/// The first copy of `tool` that still works: active item slots first, then
/// the worn ones. The plain look-up by kind would also return a broken copy,
/// which would take the wear while the working one is never touched.
BaseItemSlot* FindWorkingTool(InventorySlots& slots, const Item& tool) {
    // An empty or inactive slot does not match, and neither does a copy whose durability has
    // reached 0.
    auto works = [&](const BaseItemSlot& slot) {
        const Item* held = slot.item();
        return slot.IsActive() && held && held->SameKind(tool) && held->Durability > 0.0f;
    };
    for (auto& slot : slots.itemSlots)
        if (works(*slot)) return slot.get();
    for (auto& slot : slots.equipmentSlots)
        if (works(*slot)) return slot.get();
    return nullptr;
}

/// Puts one recipe entry in a display slot; `tint` colours the slot of an
/// entry whose durability changes.
void ShowEntry(CraftingSlot& shown, const ItemAmount& entry, bool showPlus, Color tint) {
    // The slot gets its own clone because the amount is overwritten; the recipe's item must stay
    // as it is.
    std::unique_ptr<Item> copy = entry.Item->Clone();
    copy->Amount = entry.Amount;
    shown.slot->SetItem(std::move(copy));
    shown.slot->display.amountTextVisible = entry.Amount >= 2;
    shown.slot->display.amountText = std::to_string(entry.Amount);
    SlotWidget* widget = shown.widget.Get();
    if (!widget) return;
    widget->Refresh();
    // An entry without a durability change keeps the hidden label and white frame that Clear left,
    // which is why UpdateRecipe clears the slots first.
    if (entry.ChangeDurability == 0.0f) return;
    if (Text* label = widget->label.Get()) {
        label->text = DurabilityChangeLabel(entry.ChangeDurability, showPlus);
        label->gameObject().SetActive(true);
    }
    if (Image* frame = widget->frame.Get()) frame->color = tint;
}

void Clear(CraftingSlot& shown) {
    shown.slot->SetItem(nullptr);
    shown.slot->display.amountTextVisible = false;
    if (SlotWidget* widget = shown.widget.Get()) {
        if (Text* label = widget->label.Get()) label->gameObject().SetActive(false);
        if (Image* frame = widget->frame.Get()) frame->color = Color::White();
        widget->Refresh();
    }
}

}  // namespace

// With `showPlus`, 25 gives "+25%"; without it, "25%". A negative change brings its own sign, so
// -12.5 gives "-12.5%" either way.
std::string DurabilityChangeLabel(float change, bool showPlus) {
    return showPlus && change > 0.0f ? fmt::format("+{}%", change) : fmt::format("{}%", change);
}

void CraftingBlock::UpdateRecipe() {
    for (CraftingSlot& s : SlotsInput)
        Clear(s);
    for (CraftingSlot& s : SlotsOutput)
        Clear(s);
    if (!craftingRecipe) return;
    // Named after what it makes (the recipe's own name is for authors).
    if (Text* title = Title.Get();
        title && !craftingRecipe->Results.empty() && craftingRecipe->Results.front().Item)
        title->text = craftingRecipe->Results.front().Item->Name;
    // Entry i goes to slot i. An entry without an item leaves its slot empty, and entries beyond
    // the last slot are not shown, though CanCraft and Craft still count them.
    const auto& materials = craftingRecipe->Materials;
    for (std::size_t i = 0; i < materials.size() && i < SlotsInput.size(); ++i)
        if (materials[i].Item) ShowEntry(SlotsInput[i], materials[i], true, kToolSlotColor);
    const auto& results = craftingRecipe->Results;
    for (std::size_t i = 0; i < results.size() && i < SlotsOutput.size(); ++i)
        if (results[i].Item) ShowEntry(SlotsOutput[i], results[i], false, kResultSlotColor);
}

// One material entry without an item makes the whole recipe impossible, while a recipe with no
// materials passes.
bool CraftingBlock::CanCraft() const {
    if (!craftingRecipe || !inventory) return false;
    for (const ItemAmount& material : craftingRecipe->Materials) {
        if (!material.Item) return false;
        if (inventory->ItemCount(*material.Item, true) < material.Amount) return false;
    }
    return true;
}

void CraftingBlock::Craft() {
    // Checked again here, before anything is taken, because the button's state may be older than
    // the inventory's.
    if (!CanCraft()) return;
    for (const ItemAmount& material : craftingRecipe->Materials) {
        // The wear goes to a single copy, once, whatever the entry's Amount is.
        if (material.ChangeDurability != 0.0f) {
            if (BaseItemSlot* tool = FindWorkingTool(inventory->slots(), *material.Item))
                inventory->ChangeDurability(*tool, material.ChangeDurability);
        } else {
            inventory->RemoveItem(*material.Item, material.Amount);
        }
    }
    // Results follow the materials, so room freed by the removed items can take them.
    for (const ItemAmount& result : craftingRecipe->Results) {
        if (!result.Item) continue;
        // One unit per call: an Amount of 3 means three AddItem calls and three onCrafted calls.
        for (int made = 0; made < result.Amount; ++made) {
            inventory->AddItem(*result.Item, {.endDrop = true, .CanEquip = true});
            if (onCrafted) onCrafted();
        }
    }
}

}  // namespace dw
