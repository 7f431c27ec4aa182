#pragma once
// The ground-items panel beside the inventory: one entry per item in the
// player's reach, each with the item's slot, its weight, size, amount and
// durability, and a button that picks it up. The ground items add and remove
// their own entries as the player comes near and leaves; an entry stands for
// one ground object, so two items of one kind have two entries.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class GameObject;
class Item;
class ItemOnGroundSODefinder;
class OnGroundSlotsPanel;
class RectTransform;
class ScrollView;
class SlotWidget;
class Text;

/// What an entry shows of an item: "Weight:{0}Kg" and "Size:{0}L" for the
/// whole stack (3 decimals, ties to even), "Can be held only in hands" for a
/// hands-only item, "Amount:{0}" and "Durability:{0}%" (1 decimal).
struct GroundItemTexts {
    std::string weight, size, amount, durability;
};
GroundItemTexts DescribeGroundItem(const Item& item);

class OnGroundItemSlot : public Component {
public:
    /// The ground object this entry stands for.
    ObjectRef<ItemOnGroundSODefinder> ground;
    ObjectRef<OnGroundSlotsPanel> panel;
    ObjectRef<SlotWidget> ItemImage;
    ObjectRef<Text> WeightText, SizeText, AmountText, DurabilityText;
    ObjectRef<Button> PickUpButton;

    /// Shows the ground object's item.
    void Init(ItemOnGroundSODefinder& groundItem);
    /// The pick-up button: hides the tooltip, then takes the item into the
    /// inventory; with no room nothing changes. When the ground object is gone
    /// already, the stale entry goes.
    void AddItemToInvFromButton();

    const char* TypeName() const override { return "OnGroundItemSlot"; }
};

class OnGroundSlotsPanel : public Component {
public:
    /// The entries, in the order the items came into reach.
    std::vector<ObjectRef<OnGroundItemSlot>> GrItemSlots;
    /// Where entries are stacked (the scroll list's content).
    ObjectRef<RectTransform> content;
    ObjectRef<ScrollView> scroll;
    /// Shown while no item is in reach.
    ObjectRef<GameObject> emptyText;
    /// The item tooltip's HideTT, when there is a tooltip.
    std::function<void()> hideTooltip;

    /// Removes every entry (a game's start).
    void Init();
    void AddItemToPanel(ItemOnGroundSODefinder& groundItem);
    /// Removes the entry of exactly this ground object (none: nothing happens).
    void RemoveItemFromPanel(const ItemOnGroundSODefinder& groundItem);
    /// The entry of this ground object, or null.
    OnGroundItemSlot* EntryFor(const ItemOnGroundSODefinder& groundItem) const;
    /// Drops the entry from the list and destroys it.
    void RemoveEntry(OnGroundItemSlot& entry);

    const char* TypeName() const override { return "OnGroundSlotsPanel"; }

private:
    void ShowEmptyText();
};

/// Builds the panel to fill `parent` (a column beside the inventory, or any
/// widget): a caption, a scrolling list of entries and the text for nothing
/// in reach.
OnGroundSlotsPanel* CreateGroundItemsPanel(GameObject& parent);

}  // namespace dw
