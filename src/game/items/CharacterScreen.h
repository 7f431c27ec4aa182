#pragma once
// The character screen window over the game: the player's worn slots around
// a figure, the weapons, each container's storage under its name and load,
// the carried weight, the player's particulars, a side column for the items on
// the ground and a Map page. Items move by dragging (mouse or finger) with
// their icon following the pointer; dropped on the dimmed backdrop they fall
// to the ground. A click or a long press shows the item's tooltip. Tab and the
// HUD's inventory button open and close it, Escape (through the screen stack)
// closes it. The rules are the player inventory's Character; this shows them.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/ui/GameWindow.h"

namespace dw {

class BaseItemSlot;
class Button;
class DropItemArea;
class Image;
class PlayerInventory;
class Scene;
class SlotWidget;
class Text;
struct PointerEventData;
struct SlotLayout;

class CharacterScreen : public GameWindow {
public:
    enum class Page { Inventory, Map };

    // ---- hooks the game fills ----
    /// The item tooltip: shown for a slot, hidden.
    std::function<void(BaseItemSlot&, Vec2 pointer)> showTooltip;
    std::function<void()> hideTooltip;
    /// The craft button opens the craft panel.
    std::function<void()> openCraft;
    /// Where the player's inventory is; the screen binds to it once it exists.
    std::function<PlayerInventory*()> inventorySource;

    /// Empty containers for others to fill: the items on the ground beside
    /// the storage, and the Map page.
    ObjectRef<GameObject> sidePanel;
    ObjectRef<GameObject> mapPage;

    // ---- parts of the window (set by CreateCharacterScreen) ----
    ObjectRef<GameObject> inventoryPage;
    ObjectRef<DropItemArea> dropItemArea;
    /// What follows the pointer while dragging: a lit slot holding the
    /// dragged item's icon (`draggableImage`) and count.
    ObjectRef<GameObject> dragImage;
    ObjectRef<Image> draggableImage;
    ObjectRef<Text> draggableImageText;
    ObjectRef<Text> CarryWeightText;
    ObjectRef<Image> CarryWeightPanel;
    ObjectRef<Image> CarryWeightFill;
    ObjectRef<Text> PlayerNicknameText, WorkText, PlayerAgeText, PlayerWeightText, WetnessText;
    ObjectRef<Button> InventoryTab, MapTab, CraftButton, CloseButton;

    /// One widget per item slot (by index) and per equipment slot (by order;
    /// none for a fixed container, whose storage is its face).
    std::vector<ObjectRef<SlotWidget>> itemSlotWidgets;
    std::vector<ObjectRef<SlotWidget>> equipmentSlotWidgets;
    /// Per equipment slot: its ammunition and jam marks (weapons), the
    /// caption under it and, for a container, its storage group.
    struct WornParts {
        ObjectRef<Text> ammo;
        ObjectRef<Image> jam;
        ObjectRef<Image> activeWeapon;
    };
    std::vector<WornParts> wornParts;
    struct StorageGroup {
        int equipmentIndex = 0;
        ObjectRef<GameObject> root;
        ObjectRef<Text> name;
        ObjectRef<Text> size;
        std::vector<int> itemSlots;  // indices into itemSlotWidgets
        float errorSeconds = 0.0f;   // the no-free-space flash still showing
    };
    std::vector<StorageGroup> groups;

    void ShowPage(Page page);
    /// The craft button: the tooltip closes, the craft panel opens over this.
    void OpenCraft();
    Page page() const { return page_; }

    /// Joins the widgets to the inventory's slots and the pointer to its rules.
    void Bind(PlayerInventory& inventory);
    PlayerInventory* boundInventory() const { return inventory_; }
    /// Shows the slots, labels and texts as the model has them.
    void Refresh();

    void Update() override;
    const char* TypeName() const override { return "CharacterScreen"; }

protected:
    /// The Inventory page with everything refreshed.
    void OnOpened() override;
    /// Ends a drag in progress, resets the size labels, hides the tooltip.
    void OnClosing() override;

private:
    void BindWidget(SlotWidget& widget, BaseItemSlot* slot);
    void OnSlotClick(BaseItemSlot& slot, Vec2 pointer);
    void MoveDragImage(const PointerEventData& data);
    void RefreshGroups();
    void RefreshTexts();

    PlayerInventory* inventory_ = nullptr;
    Page page_ = Page::Inventory;
};

/// Builds the screen's canvas (closed) for the slots of `layout`; the widgets
/// bind to the inventory when it exists (CharacterScreen::Bind).
CharacterScreen* CreateCharacterScreen(Scene& scene, const SlotLayout& layout);

}  // namespace dw
