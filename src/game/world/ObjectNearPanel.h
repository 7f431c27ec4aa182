#pragma once
// The nearby-objects panel beside the inventory: one entry per world object in
// the player's reach, with its icon, size, weight and durability and, as the
// object allows, buttons to pick it up, move it, take it apart with a carried
// tool (the slot shows each acceptable tool in turn) or sleep on it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/items/ItemSlot.h"
#include "game/world/NearObjectRules.h"

namespace dw {

class Button;
class GameObject;
class Image;
class Inventory;
class ObjectNearPanel;
class PlaceableItem;
class RectTransform;
class ScrollView;
class SlotWidget;
class Text;
class WorldObject;
enum class SleepingQuality : std::uint8_t;

/// One panel entry.
class ObjectNear : public Component {
public:
    ObjectRef<WorldObject> worldObject;
    ObjectRef<ObjectNearPanel> panel;
    /// Holds a copy of the tool the slot shows.
    BaseItemSlot toolSlot;
    ObjectRef<SlotWidget> NeedToDismatleSlot;
    ObjectRef<Button> PickUpButton, MoveButton, DismatleButton, SleepButton;
    ObjectRef<Image> image, ApproveImage, DisapproveImage;
    ObjectRef<Text> Size, Weight, Durability, SleepingQualityText;
    ObjectRef<GameObject> SleepingPanel, DismantleRow;
    int IndexesOfItemsNeedToDism = 0;

    void Init(WorldObject& object);
    void UpdateDismantleButton();
    /// The slot shows the tool at IndexesOfItemsNeedToDism.
    void ShowTool();
    void PickUp();
    void Dismantle();
    void MoveObject();
    void SetPlayerSleep();

    const char* TypeName() const override { return "ObjectNear"; }
};

class ObjectNearPanel : public Component {
public:
    std::vector<ObjectRef<ObjectNear>> ObjectsListNear;
    /// The scroll list's content, where entries stack.
    ObjectRef<RectTransform> SpawnTransform;
    ObjectRef<ScrollView> scroll;
    /// Shown while nothing stands in reach.
    ObjectRef<GameObject> NothingText;

    // What the entries act on, set by the game scene.
    Inventory* inventory = nullptr;
    RunStatistics* statistics = nullptr;
    WorldObjectRemoval removal;
    std::function<void(SleepingQuality)> startSleeping;
    std::function<void(WorldObject&)> startMoving;
    /// The game's safety block stops every refresh.
    std::function<bool()> blocked;

    void Init();
    void AddItemToPanel(WorldObject& object);
    /// Removes the first entry whose object stands for an item of that ID.
    void RemoveItemFromPanel(const PlaceableItem& placeableItem);
    /// Removes the entry of exactly this object (two chairs of one kind side
    /// by side keep their own entries).
    void RemoveObjectFromPanel(const WorldObject& object);
    void UpdateNearObjectSystem();
    /// Once a game minute: each entry's slot shows its next tool.
    void UpdateNearObjDismantleSystem();
    void ClearNearObjectSystem();
    void RemoveEntry(ObjectNear& entry);

    const char* TypeName() const override { return "ObjectNearPanel"; }

private:
    void ShowNothingText();
};

/// Builds the panel to fill `parent`: a caption, the entries' scroll list and
/// the text for nothing in reach.
ObjectNearPanel* CreateObjectNearPanel(GameObject& parent);

}  // namespace dw
