#pragma once
// The healing panel: for the effect being treated, one row per treatment
// option with the items it needs (each slot tinted by whether the inventory
// holds enough of it) and a treat button that works only when every item is
// there. Treating takes or wears the items and ends the effect at once.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/health/HealthEffect.h"

namespace dw {

class BaseItemSlot;
class Button;
class HealthEffectPanel;
class HealthPanel;
class Image;
class Inventory;
class SlotWidget;
class Text;

/// Whether the inventory's item slots hold `needed.Amount` usable units.
bool HasItemsToTreat(const Inventory& inventory, const ItemsToHealOneVariant& needed);
/// Every item of the option is there.
bool CanTreatWith(const Inventory& inventory, const std::vector<ItemsToHealOneVariant>& option);

/// One row: an option's items and its treat button.
struct HealingScrollItem {
    std::vector<ItemsToHealOneVariant> itemsToUseToHeal;
    /// Display slots holding copies of the needed items' templates.
    std::vector<std::unique_ptr<BaseItemSlot>> TreatingItemSlots;
    std::vector<ObjectRef<SlotWidget>> slotWidgets;
    ObjectRef<GameObject> row;
    ObjectRef<Image> BackGround;
    ObjectRef<Button> TreatingButton;
    bool available = false;

    HealingScrollItem();
    ~HealingScrollItem();
};

class HealingScrollPanel : public Component {
public:
    /// The most items one option may show.
    static constexpr int kSlotsPerRow = 4;

    std::vector<std::unique_ptr<HealingScrollItem>> TreatingItemsBars;
    /// The effect being treated; none while closed.
    HealthEffectPanel* healthEffectPanel = nullptr;
    ObjectRef<HealthPanel> healthPanel;
    /// The window shown and hidden, and where rows go.
    ObjectRef<GameObject> window;
    ObjectRef<GameObject> TreatingScrollBarTransform;
    ObjectRef<Text> TitleText;
    ObjectRef<Text> NoOptionsText;
    Color CanTreat{60 / 255.0f, 137 / 255.0f, 0.0f, 1.0f};
    Color CanNotTreat{150 / 255.0f, 17 / 255.0f, 0.0f, 1.0f};

    /// Shows `options` of `effect`, one row each.
    void TreatingButtonClick(const std::vector<ItemsToHealMultVariants>& options,
                             HealthEffectPanel* effect);
    /// The row's button: checks the option is still there, then takes or wears
    /// its items and ends the effect. False (and nothing taken) otherwise.
    bool HealFromButtonFinnaly(HealingScrollItem& item);
    /// Removes every row.
    void ClearAll();
    /// Removes every row and hides the panel.
    void ClearAllAndClose();
    void Show();
    bool isOpen() const { return window && window->activeSelf(); }
    /// The effect is ending elsewhere (by time): the panel lets go of it.
    void EffectEnded(const HealthEffectPanel& effect);
    /// Re-tints the rows after the inventory changed.
    void RefreshRows();

    const char* TypeName() const override { return "HealingScrollPanel"; }

private:
    void InitRow(HealingScrollItem& item);
};

}  // namespace dw
