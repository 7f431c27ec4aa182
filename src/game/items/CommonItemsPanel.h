#pragma once
// The chooser the tooltip opens over the inventory: the inventory's other
// liquid containers to pour the tooltip's container into (one LiquidItemBlock
// each, telling how much it can take), or the power sources that can go into
// the tooltip's device (one CommonItemBlock each). A block's button does the
// pouring or the inserting and closes the chooser. Reached as
// GameController::commonItemsPanel.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/items/Inventory.h"

namespace dw {

class Button;
class GameObject;
class RectTransform;
class Scene;
class ScreenStack;
class Text;

/// Whether a container can take the giver's liquid.
enum class PourState { CanFill, AlreadyFull, CanNotFill };

/// What a liquid block shows for a receiving slot.
struct LiquidBlockView {
    std::string slotText;     // "Slot:{n}"
    std::string maxCapacity;  // "Max capacity:{0}L"
    PourState state = PourState::CanNotFill;
    std::string stateText;  // "Can fill:{0}L", "Already full" or "Can not fill"
    Color32 buttonColor;    // CanPourOverColor exactly when pouring is possible
    /// The receiver sits in a fixed container (the hands): the block shows a hand.
    bool heldInHands = false;
};

inline constexpr Color32 kCanPourOverColor{60, 137, 0, 255};
inline constexpr Color32 kCanNotPourOverColor{150, 17, 0, 255};

/// The block of `receiverSlot` (holding a liquid container) for pouring `giver`.
LiquidBlockView DescribeLiquidBlock(const BaseItemSlot& receiverSlot,
                                    const LiquidContainerItem& giver);
/// Pours from `giver` into `receiver` as much as fits; an emptied giver holds no liquid.
void PourLiquid(LiquidContainerItem& giver, LiquidContainerItem& receiver);

class CommonItemsPanel : public Component {
public:
    /// A block's button: the slot it lists and the slot the chooser is for.
    using CommonItemPanelCallback =
        std::function<void(BaseItemSlot& slotWithItem, BaseItemSlot& ReferenceSlot)>;

    /// What a power block's button does; inserting the listed source into the
    /// reference slot's device (InsertPowerSource) unless replaced.
    CommonItemPanelCallback OnCommonItemPanelButtonClick;
    Inventory* inventory = nullptr;
    InventoryHooks* inventoryHooks = nullptr;
    /// The icon of a container held in a fixed container.
    std::string HandSprite = "ui_icon_grab";
    std::string pourTitle = "Pour into", powerTitle = "Insert a power source";
    std::string pourCaption = "Pour", insertCaption = "Insert";

    ObjectRef<GameObject> window;
    /// The windows over the game: Escape closes the chooser before what lies under it.
    ObjectRef<ScreenStack> screens;
    ObjectRef<GameObject> SpawnBlockTransform;
    ObjectRef<Text> TextToDisplay;

    /// Opens the chooser with every other inventory slot holding a liquid container.
    void CheckInventoryOnLiquidContainer(BaseItemSlot& ReferenceSlot);
    /// Opens the chooser with every other inventory slot holding a T.
    template <class T>
    void FindAllItemsOfType(BaseItemSlot& ReferenceSlot) {
        if (inventory)
            ShowBlocks(ReferenceSlot, inventory->GetListOfSlotsWithItemByType<T>(&ReferenceSlot),
                       false);
    }
    /// Moves one unit of the source in `sourceSlot` into the device of
    /// `deviceSlot`; the source it replaces comes back to the inventory.
    void InsertPowerSource(BaseItemSlot& sourceSlot, BaseItemSlot& deviceSlot);
    void DeleteAllBlocks();
    void CloseCommonItemPanel();

    bool isOpen() const;
    std::size_t blockCount() const { return CommonItems.size(); }
    /// The listed slot of block `i`, and its button's action (what a press does).
    BaseItemSlot* BlockSlot(std::size_t i) const;
    void PressBlock(std::size_t i);

    const char* TypeName() const override { return "CommonItemsPanel"; }

private:
    struct Block {
        ObjectRef<GameObject> object;
        ObjectRef<Button> button;
        BaseItemSlot* slotWithItem = nullptr;
        BaseItemSlot* ReferenceSlot = nullptr;
        bool liquid = false;
        // The display slots the block shows (the container it sits in, the item).
        std::unique_ptr<BaseItemSlot> holder, shown;
    };

    void ShowBlocks(BaseItemSlot& reference, const std::vector<BaseItemSlot*>& slots, bool liquid);
    void BuildBlock(Block& block);

    std::vector<std::unique_ptr<Block>> CommonItems;
};

/// Builds the chooser's canvas (closed), over the tooltip's.
CommonItemsPanel* CreateCommonItemsPanel(Scene& scene);

}  // namespace dw
