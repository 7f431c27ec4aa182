#pragma once
// The item tooltip: a panel beside the pointer that describes the item of a
// slot (TooltipContent) and offers what can be done with it — split, eat a
// portion, use, read, dismantle with the tool it needs, unload, drink, refuel,
// pour out or over, drain fuel from a car, switch a device and change its
// power source. It sits on a canvas of its own over the inventory, placed in
// the units of a 1920×1080 design, and grows upwards as sections are added.
// Reached as GameController::tooltip; the character screen opens it on a
// slot click (ShowTT(slot, true, 0)) and closes it (HideTT).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/items/ItemSlot.h"
#include "game/items/TooltipContent.h"

namespace dw {

class Button;
class Canvas;
class FuelTank;
class CommonItemsPanel;
class ScreenStack;
class GameObject;
class Image;
class Inventory;
class LiquidContainerItem;
class InventoryHooks;
class PlayerConsumption;
class RecipeBook;
class Scene;
class SlotWidget;
class Text;

/// The tooltip's own words: button captions and the authored notes.
struct TooltipTexts {
    std::string split = "Split", eat = "Eat", eatHalf = "1/2", eatQuarter = "1/4", use = "Use",
                read = "Read", dismantle = "Dismantle", unload = "Unload", drink = "Drink",
                refuel = "Refuel", pourOut = "Pour out", pourOver = "Pour over",
                drain = "Drain fuel", turnOn = "Turn on", turnOff = "Turn off", insert = "Insert",
                remove = "Remove";
    std::string weaponJammed = "The weapon is jammed", itemDestroyed = "Item destroyed",
                nothing = "No tool needed", canDrink = "Safe to drink",
                canNotDrink = "Not for drinking";
};

class ItemTooltip : public Component {
public:
    /// The design the placement numbers are in (pointer ± 215, 290, 925, 1375).
    static constexpr float kDesignWidth = 1920, kDesignHeight = 1080;
    static constexpr const char* kTooFarFromCar = "Too far from car";

    /// The slot described, or none.
    BaseItemSlot* tempSlot = nullptr;
    /// The tool shown in the dismantle section (an index into the item's tools).
    std::int32_t IndexToDism = 0;

    // What the actions work on (set by the scene builder; actions without one do nothing).
    Inventory* inventory = nullptr;
    InventoryHooks* inventoryHooks = nullptr;
    PlayerConsumption* consumption = nullptr;
    /// Keeps `consumption` alive when the tooltip made it for the player.
    std::shared_ptr<PlayerConsumption> ownedConsumption;
    ObjectRef<CommonItemsPanel> commonItemsPanel;
    /// The open windows: a shown tooltip is the top one, so Escape closes it first.
    ObjectRef<ScreenStack> screens;
    /// The player's message line ("Too far from car").
    std::function<void(const std::string&, Color)> throwMessage;
    /// Crafting's: learn a book's recipes and record it; whether it was read.
    std::function<void(const RecipeBook&)> readBook;
    std::function<bool(const RecipeBook&)> isBookRead;
    /// The vehicle in reach of the player, or none (always none until vehicles exist).
    std::function<FuelTank*()> nearVehicle;
    std::function<bool()> playerInVehicle;
    /// Whether the player is awake (the tool carousel waits while asleep).
    std::function<bool()> playerAwake;
    /// Where the pointer was last pressed, screen pixels (y down); the mouse
    /// position when unset.
    std::function<Vec2()> pointer;

    // The widgets (set by CreateItemTooltip).
    ObjectRef<Canvas> canvas;
    ObjectRef<GameObject> body;

    /// Shows the tooltip for `baseItemSlot` (an empty slot leaves it as it is);
    /// `UpdateTransform` places it anew at the pointer.
    void ShowTT(BaseItemSlot& baseItemSlot, bool UpdateTransform, float defaultYOffset);
    /// Rebuilds it in place for the same slot.
    void UpdateTT(float defaultYOffset);
    void HideTT();
    void CloseAllPanels();
    /// Moves the tooltip up by `disp` design units.
    void DisplaceTT(float disp);
    /// Each game minute: the next tool of the item's list is shown.
    void FixedTooltipUpdate();
    void ResetTooltipInteraction();
    void SwitchVisibilityButtonClick(GameObject& obj);
    bool isShown() const;
    /// The record shown last.
    const TooltipContent& content() const { return content_; }

    // The buttons' actions (each hides the tooltip unless it is rebuilt in place).
    void Split();
    void Drink(float persentage);
    void Refuel(float persentage);
    void PourOut();
    void PourOver();
    void UseFoodInPlayer(float persentage);
    void UseUsableItemInPlayer();
    void ReadBook();
    void Dismantle();
    void Unload();
    void DrainGasoline();
    void TurnOn();
    void TurnOff();
    void InsertNewEnergySource();
    void RemoveEnergySource();

    TooltipTexts texts;

    /// The view's parts, filled by CreateItemTooltip.
    struct Widgets;
    std::shared_ptr<Widgets> widgets;

    const char* TypeName() const override { return "ItemTooltip"; }

private:
    TooltipContext Context() const;
    void Apply(const TooltipContent& shown);
    void ShowTool();
    float ScaleFactor() const;
    Vec2 ScreenSize() const;
    /// Puts the top-centre at a screen point (pixels, y up).
    void SetTopCentre(Vec2 upPixels);
    Vec2 TopCentre() const;
    float HeightPixels() const;
    void InventoryChanged();
    LiquidContainerItem* TempContainer();

    friend ItemTooltip* CreateItemTooltip(Scene& scene);

    TooltipContent content_;
    BaseItemSlot toolSlot_;  // the display slot of the dismantle section
};

/// Builds the tooltip's canvas (hidden) over the inventory (sort order 20).
ItemTooltip* CreateItemTooltip(Scene& scene);

}  // namespace dw
