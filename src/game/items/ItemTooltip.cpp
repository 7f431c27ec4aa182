/*
 * Builds and drives the item tooltip, a box of stacked rows whose text, buttons and size are
 * rewritten for each item shown. CreateItemTooltip makes the widgets once and hides the box;
 * ShowTT then turns a slot into a content record, Apply copies that record into the widgets and
 * restacks the visible rows, and the box is placed from the height this gives. Button clicks reach
 * the action methods, which work on the slot kept in tempSlot through the inventory, consumption
 * or panel hooks, then either hide the tooltip or rebuild it in place. Positions pass through two
 * systems: screen pixels with y up for placement, and design units with y down for the widgets.
 */
#include "game/items/ItemTooltip.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/items/CommonItemsPanel.h"
#include "game/items/Inventory.h"
#include "game/items/Liquid.h"
#include "game/items/SlotWidget.h"
#include "game/player/PlayerConsumption.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

// Sizes in the tooltip canvas' design units (1920×1080).
constexpr float kWidth = 400, kPad = 18, kInner = kWidth - 2 * kPad, kGap = 4;
constexpr float kLine = 32, kTwoLines = 60, kNameHeight = 44;
// A button is centred in its row: (60 - 52) / 2 leaves 4 units above and below. kButtonGap is the
// space between neighbours in the same row.
constexpr float kButtonRow = 60, kButtonHeight = 52, kButtonGap = 10;
constexpr float kFont = 24, kNameFont = 30, kCaptionFont = 22;

/// One row of a stack: laid out only while its object is active. A row of
/// height 0 keeps the height it was given (a sub-panel sized by its own rows).
struct Row {
    // Not owned and never checked: Stack needs an object here that carries a RectTransform.
    GameObject* object = nullptr;
    float height = 0;
};

/// Stacks the active rows from `top`, at `left`; returns where the next would go.
float Stack(const std::vector<Row>& rows, float left, float top) {
    float y = top;
    for (const Row& row : rows) {
        // A hidden row takes neither height nor gap, so the rows below it close up.
        if (!row.object->activeSelf()) continue;
        auto* rt = row.object->GetComponent<RectTransform>();
        // For a row of height 0 the current sizeDelta is read, so a sub-panel must be stacked and
        // sized before the list that contains it.
        const float h = row.height > 0 ? row.height : rt->sizeDelta.y;
        Place(rt, {left, y}, {kInner, h});
        y += h + kGap;
    }
    return y;
}

/// Spreads the active buttons of a row across it; the row shows while any does.
void ArrangeButtons(GameObject& row, const std::vector<Button*>& buttons) {
    std::vector<Button*> shown;
    for (Button* b : buttons)
        if (b->gameObject().activeSelf()) shown.push_back(b);
    row.SetActive(!shown.empty());
    // Leaves before the division below, where n would be 0.
    if (shown.empty()) return;
    const float n = static_cast<float>(shown.size());
    const float w = (kInner - kButtonGap * (n - 1)) / n;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Place(shown[i]->gameObject().GetComponent<RectTransform>(),
              {static_cast<float>(i) * (w + kButtonGap), (kButtonRow - kButtonHeight) / 2},
              {w, kButtonHeight});
    }
}

GameObject& RowObject(GameObject& parent, const char* name) {
    return CreateWidget(parent, name)->gameObject();
}

// The height given here is provisional: Stack resizes the line to its row's height whenever it is
// laid out.
Text* Line(GameObject& parent, const char* name, Color color = kLight) {
    Text* text = Label(parent, name, "", {0, 0}, {kInner, kLine}, kFont, color);
    text->wrap = true;
    return text;
}

Button* TooltipButton(GameObject& parent, const char* name, const std::string& caption,
                      const char* sprite = "ui_button_normal") {
    Button* button = SkinnedButton(parent, name, caption, sprite);
    button->gameObject().GetComponentInChildren<Text>()->fontSize = kCaptionFont;
    return button;
}

/// The record's line ("\r\n" breaks it), shown exactly when set.
void SetLine(Text* text, const std::optional<std::string>& value) {
    text->gameObject().SetActive(value.has_value());
    if (!value) return;
    std::string shown = *value;
    // Only the '\r' is dropped, so "a\r\nb" becomes "a\nb" and the '\n' alone breaks the line.
    for (std::size_t at; (at = shown.find('\r')) != std::string::npos;)
        shown.erase(at, 1);
    text->text = shown;
}

void Show(Button* button, bool shown) {
    button->gameObject().SetActive(shown);
}

}  // namespace

// Plain pointers into the scene objects, held but not owned. Apply follows them without null
// checks, so CreateItemTooltip has to fill each one before it hands the struct to the tooltip.
struct ItemTooltip::Widgets {
    RectTransform* box = nullptr;
    Text *name, *size, *weight, *durability, *maxStack, *temperature, *defence, *armourClass,
        *speedBonus, *meleeType, *meleeDamage, *caliber, *ammoType, *wetness, *dirtyness, *calories,
        *condition, *jammed, *destroyed;
    // Rows that hold the buttons below. ArrangeButtons shows a row only while it has an active
    // button, so an unused row takes no space.
    GameObject *splitRow, *unloadRow, *useRow, *readRow;
    Button *split, *unload, *use, *read;
    // Eating: the half and quarter buttons are children of the eat button's object.
    GameObject* eatButton;
    Button *eat, *eatHalf, *eatQuarter;
    // Energy.
    GameObject *energyPanel, *energySwitchRow, *energySourceRow;
    Text* energySlotName;
    Image* energyFill;
    Button *turnOn, *turnOff, *insert, *remove;
    // Liquid.
    GameObject *liquidPanel, *drinkRow, *pourRow, *drainRow;
    Text *liquidText, *fullnessText, *canDrink, *canNotDrink;
    Image* liquidFill;
    Button *drink, *refuel, *pourOut, *pourOver, *drain;
    // Dismantling.
    GameObject* dismantlePanel;
    SlotWidget* toolSlot;
    Image *approve, *disapprove;
    Text* nothing;
    Button* dismantle;

    // List order is the order on screen, top to bottom. The energy and liquid lists are stacked
    // inside their own panels, and those panels are in turn entries of `rows`.
    std::vector<Row> rows, energyRows, liquidRows;
};

// ---- showing ----

TooltipContext ItemTooltip::Context() const {
    // Gathers what the item alone can't tell: tools in the inventory, books read and the vehicle
    // nearby. It is taken afresh on each ShowTT, so a rebuild sees the current state. Hooks that
    // are unset give no vehicle, no fuel and a player outside a vehicle.
    TooltipContext context;
    if (inventory) {
        Inventory* inv = inventory;
        // The lambda holds a plain inventory pointer, so the context must not be kept longer than
        // the inventory lives.
        context.usableCount = [inv](const Item& tool) { return inv->ItemCount(tool, true); };
    }
    context.isBookRead = isBookRead;
    FuelTank* tank = nearVehicle ? nearVehicle() : nullptr;
    context.vehicleNear = tank != nullptr;
    context.vehicleFuel = tank ? tank->Fuel() : 0.0f;
    context.playerInVehicle = playerInVehicle && playerInVehicle();
    return context;
}

// The steps depend on each other: the content is built first, the tool slot filled next, Apply
// then sets the box's height, and only after that can Finish place the box by its height.
// UpdateTransform false keeps the present position as the starting point for Finish.
void ItemTooltip::ShowTT(BaseItemSlot& baseItemSlot, bool UpdateTransform, float defaultYOffset) {
    if (!widgets) return;
    CloseAllPanels();
    if (!baseItemSlot.HasItem()) {
        // For an empty slot the widgets are cleared with a default record, but tempSlot, content_,
        // the position and whether the box is visible stay as they were.
        Apply(TooltipContent{});
        return;
    }
    // Only the address is kept, and HideTT doesn't clear it, so the slot must outlive its use by
    // the tooltip.
    tempSlot = &baseItemSlot;
    content_ = BuildTooltipContent(baseItemSlot, Context());
    // Cleared first because ShowTool returns early for an item without tools, which would
    // otherwise leave the previous item's tool in the display slot.
    toolSlot_.SetItem(nullptr);
    IndexToDism = 0;
    ShowTool();
    Apply(content_);

    const float s = ScaleFactor();
    if (UpdateTransform) {
        Vec2 press = pointer ? pointer() : engine().input().mousePosition();
        // The pointer's y runs down while placement works with y up, so it is flipped: a press at
        // y 300 on a screen 1080 high becomes 780.
        Vec2 at = TooltipPlacement::AtPointer({press.x, ScreenSize().y - press.y}, s);
        // The displacement is in design units, so it is scaled to pixels before it is added.
        at.y += content_.displacement * s;
        SetTopCentre(at);
    }
    // A destroyed item skips this last adjustment, so defaultYOffset has no effect for it.
    if (!content_.destroyed)
        SetTopCentre(TooltipPlacement::Finish(TopCentre(), defaultYOffset, s, HeightPixels()));
    if (body) body->SetActive(true);
    // The callback lets the screen stack close the tooltip through HideTT, the same path the close
    // button takes.
    if (ScreenStack* stack = screens.Get()) stack->Opened(this, [this] { HideTT(); });
}

// Because tempSlot survives HideTT, calling this on a hidden tooltip shows it again for the last
// slot, provided that slot still holds an item.
void ItemTooltip::UpdateTT(float defaultYOffset) {
    if (tempSlot) ShowTT(*tempSlot, false, defaultYOffset);
}

// Writes the record into the widgets in an order that matters: visibility and text first, then
// button rows, then the sub-panels with their heights, and the main stack last, since it reads all
// of these. Button captions and fixed notes are not touched here; they are set when the widgets
// are built.
void ItemTooltip::Apply(const TooltipContent& c) {
    Widgets& w = *widgets;
    SetLine(w.name, c.name);
    w.size->text = c.size;
    w.weight->text = c.weight;
    w.durability->text = c.durability;
    const bool any = !c.empty;
    w.size->gameObject().SetActive(any);
    w.weight->gameObject().SetActive(any);
    w.durability->gameObject().SetActive(any);
    SetLine(w.maxStack, c.maxStack);
    SetLine(w.temperature, c.temperature);
    SetLine(w.defence, c.defence);
    SetLine(w.armourClass, c.armourClass);
    SetLine(w.speedBonus, c.speedBonus);
    SetLine(w.meleeType, c.meleeType);
    SetLine(w.meleeDamage, c.meleeDamage);
    SetLine(w.caliber, c.caliber);
    SetLine(w.ammoType, c.ammoType);
    SetLine(w.wetness, c.wetness);
    SetLine(w.dirtyness, c.dirtyness);
    SetLine(w.calories, c.calories);
    SetLine(w.condition, c.foodCondition);
    w.jammed->gameObject().SetActive(c.jammed);
    w.destroyed->gameObject().SetActive(c.destroyed);

    Show(w.split, c.split);
    Show(w.unload, c.unload);
    Show(w.use, c.use);
    Show(w.read, c.read);
    ArrangeButtons(*w.splitRow, {w.split});
    ArrangeButtons(*w.unloadRow, {w.unload});
    ArrangeButtons(*w.useRow, {w.use});
    ArrangeButtons(*w.readRow, {w.read});
    Show(w.eat, c.eat);
    Show(w.eatHalf, c.eatHalf);
    Show(w.eatQuarter, c.eatQuarter);
    ArrangeButtons(*w.eatButton, {w.eat, w.eatHalf, w.eatQuarter});
    // Overrides what ArrangeButtons decided: a half or quarter flag alone would have shown the
    // row, but the portions may appear only together with the whole.
    w.eatButton->SetActive(c.eat);

    w.energyPanel->SetActive(c.energy.has_value());
    if (c.energy) {
        w.energySlotName->text = c.energy->slotName;
        // Fill arrives as a percentage and the bar takes 0 to 1: 45 gives 0.45, and 130 is held at
        // 1.
        w.energyFill->fillAmount = std::clamp(c.energy->fill / 100.0f, 0.0f, 1.0f);
        Show(w.turnOn, c.energy->turnOn);
        Show(w.turnOff, c.energy->turnOff);
        Show(w.insert, c.energy->insert);
        Show(w.remove, c.energy->remove);
        ArrangeButtons(*w.energySwitchRow, {w.turnOn, w.turnOff});
        ArrangeButtons(*w.energySourceRow, {w.insert, w.remove});
        // Stored as the panel's own height because its entry in `rows` has height 0. With the head
        // and both button rows shown this is 70 + 4 + 60 + 4 + 60 = 198.
        const float h = Stack(w.energyRows, 0, 0) - kGap;
        w.energyPanel->GetComponent<RectTransform>()->sizeDelta.y = h;
    }

    w.liquidPanel->SetActive(c.liquid.has_value());
    if (c.liquid) {
        const TooltipLiquidSection& l = *c.liquid;
        w.liquidText->text = l.liquidName;
        w.fullnessText->text = l.fullness;
        w.liquidFill->fillAmount = std::clamp(l.fill / 100.0f, 0.0f, 1.0f);
        // Alpha is fixed at 255, so the bar is opaque whatever the liquid's colour.
        w.liquidFill->color = Color::FromBytes(l.fillColor.r, l.fillColor.g, l.fillColor.b, 255);
        w.canDrink->gameObject().SetActive(l.canDrinkText);
        w.canNotDrink->gameObject().SetActive(l.canNotDrinkText);
        Show(w.drink, l.drink);
        Show(w.refuel, l.refuel);
        Show(w.pourOut, l.pourOut);
        Show(w.pourOver, l.pourOver);
        Show(w.drain, l.drain);
        ArrangeButtons(*w.drinkRow, {w.drink, w.refuel});
        ArrangeButtons(*w.pourRow, {w.pourOut, w.pourOver});
        ArrangeButtons(*w.drainRow, {w.drain});
        const float h = Stack(w.liquidRows, 0, 0) - kGap;
        w.liquidPanel->GetComponent<RectTransform>()->sizeDelta.y = h;
    }

    w.dismantlePanel->SetActive(c.dismantle.has_value());
    if (c.dismantle) {
        const bool needsTool = !c.dismantle->tools.empty();
        w.nothing->gameObject().SetActive(!needsTool);
        // Redraws the widget from toolSlot_, which ShowTT has filled by now; an item without tools
        // has left it empty, and the widget is then hidden.
        w.toolSlot->Refresh();
        w.toolSlot->gameObject().SetActive(needsTool);
        w.approve->gameObject().SetActive(c.dismantle->approved);
        w.disapprove->gameObject().SetActive(!c.dismantle->approved);
        w.dismantle->SetInteractable(c.dismantle->approved);
    }

    // Replaces the gap after the last row with the bottom padding. With only the name shown, Stack
    // returns 18 + 44 + 4 = 66, and the box is 66 - 4 + 18 = 80 high. With no rows the sum is 32,
    // so the minimum of 36 applies.
    const float height = Stack(w.rows, kPad, kPad) - kGap + kPad;
    w.box->sizeDelta = {kWidth, std::max(height, 2 * kPad)};
}

// Puts the tool at IndexToDism into the display slot. If the list is empty or the entry is null,
// the slot keeps what it had. The index must lie within the current item's list; ShowTT resets it
// to 0 and FixedTooltipUpdate wraps it.
void ItemTooltip::ShowTool() {
    if (!tempSlot || !tempSlot->item()) return;
    const auto& tools = tempSlot->item()->ItemVariantsToDismantle;
    if (tools.empty() || !tools[static_cast<std::size_t>(IndexToDism)]) return;
    // The display slot gets a clone, so the item's own list of tools keeps its entry.
    toolSlot_.SetItem(tools[static_cast<std::size_t>(IndexToDism)]->Clone());
    if (widgets) widgets->toolSlot->Refresh();
}

// Also leaves the screen stack, so that it doesn't go on listing a closed tooltip, and resets the
// slots' tooltip interaction. The item and the last content remain available.
void ItemTooltip::HideTT() {
    if (body) body->SetActive(false);
    if (ScreenStack* stack = screens.Get()) stack->Closed(this);
    CloseAllPanels();
    ResetTooltipInteraction();
}

// Hides the sub-panels without restacking, so the box keeps its height until the next Apply.
void ItemTooltip::CloseAllPanels() {
    if (!widgets) return;
    widgets->energyPanel->SetActive(false);
    widgets->liquidPanel->SetActive(false);
    widgets->dismantlePanel->SetActive(false);
}

void ItemTooltip::DisplaceTT(float disp) {
    Vec2 at = TopCentre();
    SetTopCentre({at.x, at.y + disp * ScaleFactor()});
}

// Advances the tool carousel, so three tools show as 0, 1, 2, 0, and a single one stays at 0. An
// unset playerAwake counts as awake. Only the tool slot is redrawn here: the approve mark and the
// dismantle button keep the state Apply gave them.
void ItemTooltip::FixedTooltipUpdate() {
    if (!isShown() || !tempSlot || !tempSlot->item()) return;
    if (playerAwake && !playerAwake()) return;
    const auto& tools = tempSlot->item()->ItemVariantsToDismantle;
    if (tools.empty()) return;
    IndexToDism = (IndexToDism + 1) % static_cast<std::int32_t>(tools.size());
    ShowTool();
}

void ItemTooltip::ResetTooltipInteraction() {
    if (inventory) inventory->slots().ResetTooltipInteraction();
}

void ItemTooltip::SwitchVisibilityButtonClick(GameObject& obj) {
    obj.SetActive(!obj.activeSelf());
}

bool ItemTooltip::isShown() const {
    return body && body->activeSelf();
}

// Pixels per design unit. Without a canvas it is 1, and ScreenSize falls back to the design size,
// so the two systems then differ only in the direction of y.
float ItemTooltip::ScaleFactor() const {
    return canvas ? canvas->scaleFactor() : 1.0f;
}

Vec2 ItemTooltip::ScreenSize() const {
    return canvas ? canvas->screenSize() : Vec2{kDesignWidth, kDesignHeight};
}

void ItemTooltip::SetTopCentre(Vec2 up) {
    if (!widgets) return;
    const float s = ScaleFactor();
    // Flips y and divides by the scale. At scale 0.5 on a screen 540 high, the point (480, 400)
    // becomes (960, 280) in design units.
    widgets->box->anchoredPosition = {up.x / s, (ScreenSize().y - up.y) / s};
}

// The exact inverse of SetTopCentre; change both together, or DisplaceTT and each rebuild in place
// would make the box drift.
Vec2 ItemTooltip::TopCentre() const {
    const float s = ScaleFactor();
    const Vec2 at = widgets->box->anchoredPosition;
    return {at.x * s, ScreenSize().y - at.y * s};
}

// Meaningful only after Apply has sized the box for the current content.
float ItemTooltip::HeightPixels() const {
    return widgets->box->sizeDelta.y * ScaleFactor();
}

// ---- actions ----

void ItemTooltip::InventoryChanged() {
    if (inventoryHooks) inventoryHooks->UpdateInventorySystem();
}

// Null when no slot is set or its item is no liquid container; callers treat both cases alike and
// hide the tooltip.
LiquidContainerItem* ItemTooltip::TempContainer() {
    return tempSlot ? As<LiquidContainerItem>(tempSlot->item()) : nullptr;
}

void ItemTooltip::Split() {
    if (inventory && tempSlot) {
        inventory->SplitItem(*tempSlot);
        InventoryChanged();
    }
    HideTT();
}

// Rebuilds in place rather than hiding, so that the new level is seen.
void ItemTooltip::Drink(float persentage) {
    LiquidContainerItem* container = TempContainer();
    if (!container || !consumption) return HideTT();
    consumption->Drink(*container, persentage);
    // Drinking the whole amount passes an offset of -120 to the placement, a part passes none. The
    // exact comparison works because the button passes the literal 1.0f.
    UpdateTT(persentage == 1.0f ? -120.0f : 0.0f);
}

// The vehicle is looked up again at the click, since it may have gone out of reach after the
// tooltip was shown. Without one the tooltip just hides, with no message.
void ItemTooltip::Refuel(float persentage) {
    LiquidContainerItem* container = TempContainer();
    FuelTank* tank = nearVehicle ? nearVehicle() : nullptr;
    if (!container || !consumption || !tank) return HideTT();
    consumption->RefuelCar(*container, persentage, *tank);
    UpdateTT(persentage == 1.0f ? -120.0f : 0.0f);
}

void ItemTooltip::PourOut() {
    LiquidContainerItem* container = TempContainer();
    if (!container) return HideTT();
    container->Liquid = nullptr;
    container->LiquidAmount = 0.0f;
    InventoryChanged();
    // Comes after the container is emptied, because the rebuild reads the slot's item anew.
    UpdateTT(-120.0f);
}

void ItemTooltip::PourOver() {
    if (tempSlot && commonItemsPanel) commonItemsPanel->CheckInventoryOnLiquidContainer(*tempSlot);
    HideTT();
}

void ItemTooltip::UseFoodInPlayer(float persentage) {
    if (tempSlot && consumption) consumption->UseFood(*tempSlot, persentage);
    HideTT();
}

void ItemTooltip::UseUsableItemInPlayer() {
    if (tempSlot && consumption) consumption->UseUsableItem(*tempSlot);
    HideTT();
}

void ItemTooltip::ReadBook() {
    const auto* book = tempSlot ? AsExactly<RecipeBook>(tempSlot->item()) : nullptr;
    if (book && readBook) readBook(*book);
    HideTT();
}

void ItemTooltip::Dismantle() {
    // The inventory releases loaded rounds and an inserted source first.
    if (tempSlot && inventory) inventory->Dismantle(*tempSlot);
    HideTT();
}

void ItemTooltip::Unload() {
    auto* weapon = tempSlot ? As<RangeWeapon>(tempSlot->item()) : nullptr;
    if (weapon && inventory) inventory->UnloadWeapon(*weapon);
    HideTT();
}

// Only a missing vehicle is reported to the player; a missing container or inventory ends in a
// silent hide. The inventory is needed to look up the fuel liquid that goes into the container.
void ItemTooltip::DrainGasoline() {
    LiquidContainerItem* container = TempContainer();
    FuelTank* tank = nearVehicle ? nearVehicle() : nullptr;
    if (!tank) {
        if (throwMessage) throwMessage(kTooFarFromCar, Color::FromBytes(255, 235, 4));
    } else if (container && inventory) {
        DrainFuel(*container, *tank, inventory->GetLiquidById(kFuelLiquidId));
        InventoryChanged();
    }
    HideTT();
}

void ItemTooltip::TurnOn() {
    auto* device = tempSlot ? As<PowerConsumableItem>(tempSlot->item()) : nullptr;
    if (device && inventory) inventory->SetPowerConsumableActiveState(*device, true);
    HideTT();
}

void ItemTooltip::TurnOff() {
    auto* device = tempSlot ? As<PowerConsumableItem>(tempSlot->item()) : nullptr;
    if (device && inventory) inventory->SetPowerConsumableActiveState(*device, false);
    HideTT();
}

// Only opens the search for power sources for this slot; the tooltip hides without waiting for a
// choice.
void ItemTooltip::InsertNewEnergySource() {
    if (tempSlot && commonItemsPanel)
        commonItemsPanel->FindAllItemsOfType<PowerSourceItem>(*tempSlot);
    HideTT();
}

void ItemTooltip::RemoveEnergySource() {
    auto* device = tempSlot ? As<PowerConsumableItem>(tempSlot->item()) : nullptr;
    if (device && inventory) inventory->RemoveEnergySource(*device);
    HideTT();
}

// ---- building ----

namespace {

/// A button that calls `action` on the tooltip while it exists.
Button* ActionButton(GameObject& parent, const char* name, const std::string& caption,
                     ItemTooltip& tooltip, void (*action)(ItemTooltip&),
                     const char* sprite = "ui_button_normal") {
    Button* button = TooltipButton(parent, name, caption, sprite);
    // The listener holds an ObjectRef instead of the raw pointer, so a click after the tooltip is
    // gone does nothing. `action` is a plain function pointer, so the lambdas passed in can't
    // capture anything.
    ObjectRef<ItemTooltip> self(&tooltip);
    button->onClick.AddListener([self, action] {
        if (ItemTooltip* t = self.Get()) action(*t);
    });
    return button;
}

}  // namespace

// Builds the whole widget tree once. The order of the pushes into the row lists sets the layout,
// so moving a block here moves its section on screen.
ItemTooltip* CreateItemTooltip(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "TooltipCanvas",
                                  {ItemTooltip::kDesignWidth, ItemTooltip::kDesignHeight});
    // Over the inventory and its windows.
    canvas->sortOrder = 20;
    GameObject& root = canvas->gameObject();
    auto* tooltip = root.AddComponent<ItemTooltip>();
    tooltip->canvas = canvas;
    // This slot only displays the needed tool; it is not one the player can work with.
    tooltip->toolSlot_.Interactable = false;
    auto w = std::make_shared<ItemTooltip::Widgets>();
    const TooltipTexts& t = tooltip->texts;

    Image* box = CreateImage(root, "ItemTooltip", "ui_panel_light");
    box->type = Image::Type::Sliced;
    RectTransform* rt = box->rectTransform();
    // Anchored to the canvas corner from which anchoredPosition counts right and down, which is
    // what SetTopCentre and TopCentre assume.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.0f};  // its top-centre: the tooltip grows downwards from there
    // The height is a placeholder until Apply sets the real one.
    rt->sizeDelta = {kWidth, 200};
    GameObject& go = box->gameObject();
    w->box = rt;
    tooltip->body = &go;

    Button* close = IconButton(go, "CloseTooltip", "ui_icon_close", {34, 34});
    close->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 0}, {34, 34}, {-10, 10});
    ObjectRef<ItemTooltip> self(tooltip);
    close->onClick.AddListener([self] {
        if (self) self->HideTT();
    });

    w->name = Label(go, "NameText", "", {0, 0}, {kInner - 40, kNameHeight}, kNameFont, kWarm);
    w->name->bold = true;
    w->name->wrap = true;
    w->rows.push_back({&w->name->gameObject(), kNameHeight});
    // Creates a line and appends its row in one step. Texts that may wrap get kTwoLines, because a
    // row's height is fixed and doesn't follow the text.
    auto line = [&](Text*& text, const char* name, float height = kLine, Color color = kLight) {
        text = Line(go, name, color);
        w->rows.push_back({&text->gameObject(), height});
    };
    line(w->size, "ItemSizeText");
    line(w->weight, "ItemWeightText");
    line(w->durability, "DurabilityText");
    line(w->maxStack, "MaxStackText");
    line(w->destroyed, "ItemDestroyedText", kLine, kWarning);
    w->destroyed->text = t.itemDestroyed;
    w->destroyed->bold = true;
    line(w->temperature, "TemperatureText");
    line(w->defence, "DefenceText");
    line(w->armourClass, "ArmourClassText");
    line(w->speedBonus, "SpeedBonusText");
    line(w->wetness, "ClothesWetnessText");
    line(w->dirtyness, "ClothesDirtynessText");
    line(w->meleeType, "MeleeWeaponTypeText", kTwoLines);
    line(w->meleeDamage, "MeleeDamageText");
    line(w->caliber, "AmmoCaliberText", kTwoLines);
    line(w->ammoType, "AmmoTypeText", kTwoLines);
    line(w->jammed, "WeaponJammedText", kLine, kWarning);
    w->jammed->text = t.weaponJammed;
    line(w->calories, "CloriesAmountText");
    line(w->condition, "FoodConditionText");

    auto buttonRow = [&](GameObject*& row, GameObject& parent, const char* name,
                         std::vector<Row>& rows) {
        row = &RowObject(parent, name);
        rows.push_back({row, kButtonRow});
    };

    // Energy: the slot's name and charge, then the switch and the source.
    w->energyPanel = &RowObject(go, "EnergyPanel");
    // Height 0 makes Stack use the size that Apply gives the panel; a fixed number here would
    // ignore its hidden rows.
    w->rows.push_back({w->energyPanel, 0});
    {
        GameObject& panel = *w->energyPanel;
        GameObject& head = RowObject(panel, "EnergyHead");
        w->energyRows.push_back({&head, 70});
        w->energySlotName = Label(head, "EnergySlotName", "", {0, 0}, {kInner, 32}, kFont, kWarm);
        w->energyFill =
            Bar(head, "EnergyFullnessBar", {0, 38}, {kInner, 24}, "ui_bar_fill_endurance");
        w->energySwitchRow = &RowObject(panel, "EnergySwitch");
        w->energyRows.push_back({w->energySwitchRow, kButtonRow});
        w->energySourceRow = &RowObject(panel, "EnergySource");
        w->energyRows.push_back({w->energySourceRow, kButtonRow});
        w->turnOn = ActionButton(
            *w->energySwitchRow, "EnergyTurnOn", t.turnOn, *tooltip,
            [](ItemTooltip& x) { x.TurnOn(); }, "ui_button_green");
        w->turnOff = ActionButton(*w->energySwitchRow, "EnergyTurnOff", t.turnOff, *tooltip,
                                  [](ItemTooltip& x) { x.TurnOff(); });
        w->insert = ActionButton(*w->energySourceRow, "EnergySourceInsert", t.insert, *tooltip,
                                 [](ItemTooltip& x) { x.InsertNewEnergySource(); });
        w->remove = ActionButton(*w->energySourceRow, "EnergySourceRemove", t.remove, *tooltip,
                                 [](ItemTooltip& x) { x.RemoveEnergySource(); });
    }

    // Liquid: what is held and how much, then drinking and pouring.
    w->liquidPanel = &RowObject(go, "LiquidPanel");
    w->rows.push_back({w->liquidPanel, 0});
    {
        GameObject& panel = *w->liquidPanel;
        GameObject& head = RowObject(panel, "LiquidHead");
        // Holds the bar, which ends at 38 + 26 = 64, and the note below it, which ends at 70 + 32
        // = 102.
        w->liquidRows.push_back({&head, 104});
        w->liquidText = Label(head, "LiquidText", "", {0, 0}, {kInner * 0.6f, 32}, kFont, kWarm);
        w->liquidText->bold = true;
        w->fullnessText = Label(head, "FullnessText", "", {kInner * 0.4f, 0}, {kInner * 0.6f, 32},
                                kFont, kLight, TextAlign::Right);
        w->liquidFill =
            Bar(head, "LiquidFullnessSlider", {0, 38}, {kInner, 26}, "ui_bar_fill_white");
        // This note and the next share one place, so they would overlap if the content ever set
        // both flags.
        w->canDrink = Label(head, "CanDrink", t.canDrink, {0, 70}, {kInner, 32}, kFont, kGood);
        w->canNotDrink =
            Label(head, "CanNotDrink", t.canNotDrink, {0, 70}, {kInner, 32}, kFont, kWarning);
        buttonRow(w->drinkRow, panel, "DrinkRow", w->liquidRows);
        buttonRow(w->pourRow, panel, "PourRow", w->liquidRows);
        buttonRow(w->drainRow, panel, "DrainRow", w->liquidRows);
        w->drink = ActionButton(
            *w->drinkRow, "DrinkButton", t.drink, *tooltip, [](ItemTooltip& x) { x.Drink(1.0f); },
            "ui_button_green");
        w->refuel = ActionButton(*w->drinkRow, "RefuelButton", t.refuel, *tooltip,
                                 [](ItemTooltip& x) { x.Refuel(1.0f); });
        w->pourOut = ActionButton(
            *w->pourRow, "PourOutButton", t.pourOut, *tooltip, [](ItemTooltip& x) { x.PourOut(); },
            "ui_button_red");
        w->pourOver = ActionButton(*w->pourRow, "PourOverButton", t.pourOver, *tooltip,
                                   [](ItemTooltip& x) { x.PourOver(); });
        w->drain = ActionButton(*w->drainRow, "DrainGasolineButton", t.drain, *tooltip,
                                [](ItemTooltip& x) { x.DrainGasoline(); });
    }

    // Dismantling: the tool needed (or none), whether one is at hand, the button.
    w->dismantlePanel = &RowObject(go, "DismantlePanel");
    // A fixed height, as this panel isn't stacked. Slot, mark and button are each centred on 42,
    // half of 84: 2 + 40, 18 + 24 and 16 + 26.
    w->rows.push_back({w->dismantlePanel, 84});
    {
        GameObject& panel = *w->dismantlePanel;
        // The widget is bound to the tooltip's own toolSlot_ by address, so it must not outlive
        // the component.
        w->toolSlot =
            CreateSlotWidget(panel, "NeedToDismatleSlot", {0, 2}, {80, 80}, &tooltip->toolSlot_);
        w->nothing = Label(panel, "NothingText", t.nothing, {0, 2}, {150, 80}, kFont - 2, kDim);
        w->nothing->wrap = true;
        w->approve = CreateImage(panel, "ApproveImage", "ui_icon_approve");
        w->disapprove = CreateImage(panel, "DisapproveImage", "ui_icon_disapprove");
        // Both marks take the same place, since Apply shows exactly one of them, and neither takes
        // pointer input.
        for (Image* mark : {w->approve, w->disapprove}) {
            mark->preserveAspect = true;
            mark->raycastTarget = false;
            Place(mark->rectTransform(), {100, 18}, {48, 48});
        }
        w->dismantle = ActionButton(panel, "DismantleButton", t.dismantle, *tooltip,
                                    [](ItemTooltip& x) { x.Dismantle(); });
        Place(w->dismantle->gameObject().GetComponent<RectTransform>(), {160, 16},
              {kInner - 160, kButtonHeight});
    }

    buttonRow(w->unloadRow, go, "UnloadRow", w->rows);
    w->unload = ActionButton(*w->unloadRow, "UnloadButton", t.unload, *tooltip,
                             [](ItemTooltip& x) { x.Unload(); });
    buttonRow(w->useRow, go, "UseRow", w->rows);
    w->use = ActionButton(
        *w->useRow, "UseButton", t.use, *tooltip, [](ItemTooltip& x) { x.UseUsableItemInPlayer(); },
        "ui_button_green");
    buttonRow(w->readRow, go, "ReadRow", w->rows);
    w->read = ActionButton(
        *w->readRow, "ReadButton", t.read, *tooltip, [](ItemTooltip& x) { x.ReadBook(); },
        "ui_button_green");
    // The half and quarter portions are the eat button's children: they show only with it.
    buttonRow(w->eatButton, go, "EatButton", w->rows);
    w->eat = ActionButton(
        *w->eatButton, "EatWhole", t.eat, *tooltip, [](ItemTooltip& x) { x.UseFoodInPlayer(1.0f); },
        "ui_button_green");
    w->eatHalf = ActionButton(*w->eatButton, "EatHalfButton", t.eatHalf, *tooltip,
                              [](ItemTooltip& x) { x.UseFoodInPlayer(0.5f); });
    w->eatQuarter = ActionButton(*w->eatButton, "EatQuarterButton", t.eatQuarter, *tooltip,
                                 [](ItemTooltip& x) { x.UseFoodInPlayer(0.25f); });
    buttonRow(w->splitRow, go, "SplitRow", w->rows);
    w->split = ActionButton(*w->splitRow, "SplitButton", t.split, *tooltip,
                            [](ItemTooltip& x) { x.Split(); });

    // Created before the rows, the close button is moved to the end of its siblings so that they
    // don't cover it.
    close->gameObject().SetAsLastSibling();
    // Handed over only once complete: ShowTT does nothing while `widgets` is null, so it never
    // meets a half-filled struct.
    tooltip->widgets = std::move(w);
    go.SetActive(false);
    return tooltip;
}

}  // namespace dw
