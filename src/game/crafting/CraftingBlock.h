#pragma once
// One known recipe on the craft panel: its materials and results in display
// slots, a background tinted by whether it can be made now, and the button
// that makes it. The panel creates blocks from its template and refreshes them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class BaseItemSlot;
class Button;
class Image;
class Inventory;
class SlotWidget;
class Text;
struct ItemAmount;
struct Recipes;

/// A display slot of a block and the widget that shows it (the widget may be
/// missing in a block built without a screen).
struct CraftingSlot {
    std::unique_ptr<BaseItemSlot> slot;
    ObjectRef<SlotWidget> widget;
};

class CraftingBlock : public Component {
public:
    /// Tool labels and the tint of a tool's slot.
    static constexpr Color kToolSlotColor{0.0f, 0.0f, 1.0f, 1.0f};
    /// A result's durability label sits on this tint.
    static constexpr Color kResultSlotColor{1.0f, 0.0f, 0.0f, 1.0f};

    const Recipes* craftingRecipe = nullptr;
    ObjectRef<Image> BackGround;
    ObjectRef<Button> CraftButton;
    /// The recipe's name, when the template has a place for it.
    ObjectRef<Text> Title;
    std::vector<CraftingSlot> SlotsInput;
    std::vector<CraftingSlot> SlotsOutput;

    /// What a craft takes from and adds to (set by the panel).
    Inventory* inventory = nullptr;
    /// Told once per item made.
    std::function<void()> onCrafted;

    /// Shows the recipe: every slot emptied, then each material and result in
    /// its slot with its amount (from 2 up) and its durability change.
    void UpdateRecipe();
    /// Every material is present: at least `Amount` units with durability
    /// above 0, counting what is worn.
    bool CanCraft() const;
    /// Wears each tool in the first copy of it that still works, removes the
    /// other materials from the item slots, then adds each result `Amount`
    /// times (equipped if it can be, dropped at the player when nothing fits).
    /// Nothing happens when the recipe cannot be made.
    void Craft();

    const char* TypeName() const override { return "CraftingBlock"; }
};

/// The durability-change label of a recipe entry: "+{0}%" for a positive
/// change and "{0}%" otherwise, the number as the change is written.
std::string DurabilityChangeLabel(float change, bool showPlus);

}  // namespace dw
