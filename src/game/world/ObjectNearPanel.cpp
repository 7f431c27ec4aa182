/*
 * Builds the rows of the nearby-objects list and keeps them in step with the world and the
 * inventory. AddItemToPanel creates a row's widgets, then ObjectNear::Init fills them and sets the
 * row's height. A click reaches an ObjectNear method, which calls the rules in NearObjectRules or
 * one of the panel's callbacks; a successful pick-up or dismantling ends in RemoveEntry.
 * UpdateNearObjectSystem rechecks which tools are held, while UpdateNearObjDismantleSystem also
 * moves the tool slots on. Rows and world objects are held through ObjectRef, so a reference is
 * tested before use because its target may be gone.
 */
#include "game/world/ObjectNearPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/items/Item.h"
#include "game/items/SlotWidget.h"
#include "game/player/NeedsMinute.h"
#include "game/ui/AchievementSystem.h"
#include "game/ui/SidePanelFrame.h"
#include "game/ui/SleepPanel.h"
#include "game/ui/UiSkin.h"
#include "game/world/WorldObject.h"

namespace dw {

namespace {

using namespace skin;

// The entry fits the inventory's narrow side column: the icon and its figures
// on top, the actions below, a row of their own for taking it apart.
constexpr float kIconSize = 52;
constexpr float kTextLeft = 64;
constexpr float kLineHeight = 17;
constexpr float kFontSize = 12.5f;
constexpr float kInfoHeight = 62;
constexpr float kActionsHeight = 44;
constexpr float kDismantleHeight = 48;
constexpr Vec2 kActionSize{52, 38};
constexpr float kActionPitch = 58;
constexpr float kToolSlot = 42;
constexpr float kMarkSize = 18;

// The quality colours the sleep panel uses.
Color QualityColor(SleepingQuality quality) {
    const Color32 c = SleepPanel{}.ColorOf(quality);
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

// Makes a captionless button with a sliced background and lays the icon over it as a child image.
// Position and size are set on the button, and the icon stretches inside it with fixed margins.
Button* ActionButton(GameObject& row, const char* name, const char* icon, const char* skinSprite,
                     Vec2 at) {
    Button* button = CreateButton(row, name, "");
    auto* back = button->gameObject().GetComponent<Image>();
    back->sprite = skinSprite;
    back->type = Image::Type::Sliced;
    Place(button->gameObject().GetComponent<RectTransform>(), at, kActionSize);
    Image* glyph = CreateImage(button->gameObject(), "Icon", icon);
    // The icon covers part of the button, so it must not catch the pointer itself.
    glyph->raycastTarget = false;
    glyph->preserveAspect = true;
    glyph->rectTransform()->StretchToParent(12, 5, 12, 5);
    return button;
}

Image* Mark(GameObject& parent, const char* name, const char* icon, Vec2 at) {
    Image* mark = CreateImage(parent, name, icon);
    mark->raycastTarget = false;
    mark->preserveAspect = true;
    Place(mark->rectTransform(), at, {kMarkSize, kMarkSize});
    return mark;
}

}  // namespace

// Fills a row whose widgets already exist. Each widget reference is tested, so a row built with
// fewer parts still works. Without a placeable item only the link to the object is set.
void ObjectNear::Init(WorldObject& object) {
    worldObject = &object;
    const PlaceableItem* item = object.placeableItem;
    if (!item) return;
    if (image) image->sprite = item->ItemIcon;
    const NearObjectTexts texts = DescribeNearObject(*item);
    if (Size) Size->text = texts.size;
    if (Weight) Weight->text = texts.weight;
    if (Durability) Durability->text = texts.durability;
    if (PickUpButton) PickUpButton->gameObject().SetActive(item->CanPickUp);
    if (MoveButton) MoveButton->gameObject().SetActive(item->CanMove);

    const bool dismantlable = IsDismantlable(*item);
    if (DismantleRow) DismantleRow->SetActive(dismantlable);
    // The index must be back at the first tool before ShowTool reads it.
    IndexesOfItemsNeedToDism = 0;
    if (dismantlable) ShowTool();

    // Whether the object can be slept on is decided by its type, not by a flag on the item. Hiding
    // SleepingPanel hides its button and quality text together.
    const auto* bed = dynamic_cast<const SleepableObj*>(&object);
    if (SleepingPanel) SleepingPanel->SetActive(bed != nullptr);
    if (bed && SleepingQualityText) {
        SleepingQualityText->text = SleepingQualityName(bed->SleepingQuality);
        SleepingQualityText->color = QualityColor(bed->SleepingQuality);
    }
    // The action row goes when the object offers none of its buttons.
    float height = kInfoHeight;
    // Heights add up from the parts in use: 62 for the figures, 44 for actions, 48 for
    // dismantling. A movable, dismantlable object gets 154. One that can only be dismantled gets
    // 110, and its dismantle row moves up to y 62 in place of the missing action row.
    if (item->CanPickUp || item->CanMove || bed) height += kActionsHeight;
    if (dismantlable) {
        if (DismantleRow)
            Place(DismantleRow->GetComponent<RectTransform>(), {0, height},
                  {196, kDismantleHeight});
        height += kDismantleHeight;
    }
    gameObject().GetComponent<RectTransform>()->sizeDelta.y = height;
    // Comes last so that the button and its marks match the inventory from the moment the row
    // appears.
    UpdateDismantleButton();
}

// Puts a clone of the current tool into toolSlot and then refreshes the widget that was created
// over that slot. It does not change which tool is current, except to bring an index past the end
// back to 0.
void ObjectNear::ShowTool() {
    const WorldObject* object = worldObject.Get();
    if (!object || !object->placeableItem) return;
    const auto& tools = object->placeableItem->ItemVariantsToDismantle;
    if (tools.empty()) return;
    if (IndexesOfItemsNeedToDism >= static_cast<int>(tools.size())) IndexesOfItemsNeedToDism = 0;
    const Item* tool = tools[static_cast<std::size_t>(IndexesOfItemsNeedToDism)];
    toolSlot.SetItem(tool ? tool->Clone() : nullptr);
    if (NeedToDismatleSlot) NeedToDismatleSlot->Refresh();
}

// Enables the dismantle button and shows exactly one of the two marks, which share the same place.
// Without a panel or an inventory the tool counts as not held.
void ObjectNear::UpdateDismantleButton() {
    const WorldObject* object = worldObject.Get();
    if (!object || !object->placeableItem || !DismatleButton) return;
    const Inventory* inventory = panel ? panel->inventory : nullptr;
    // Any acceptable tool will do, not just the one on show: if the slot displays the first tool
    // and the player carries the third, the button is still enabled.
    const bool held = inventory && HeldDismantleTool(*object->placeableItem, *inventory);
    DismatleButton->SetInteractable(held);
    if (ApproveImage) ApproveImage->gameObject().SetActive(held);
    if (DisapproveImage) DisapproveImage->gameObject().SetActive(!held);
}

void ObjectNear::PickUp() {
    WorldObject* object = worldObject.Get();
    ObjectNearPanel* owner = panel.Get();
    if (!object || !owner || !owner->inventory) return;
    // When the item does not fit, the row stays so the player can try again. RemoveEntry destroys
    // this component's game object, so nothing may follow it here.
    if (PickUpWorldObject(*object, *owner->inventory, owner->removal)) owner->RemoveEntry(*this);
}

void ObjectNear::Dismantle() {
    WorldObject* object = worldObject.Get();
    ObjectNearPanel* owner = panel.Get();
    if (!object || !owner || !owner->inventory) return;
    // The rules check again for a held tool, so a button state left from before an inventory
    // change cannot dismantle anything by itself.
    if (!DismantleWorldObject(*object, *owner->inventory, owner->statistics, owner->removal))
        return;
    // Follows the dismantling because the counter in RunStatistics has risen by then.
    UpdateAchievementsOfScene(true);
    owner->RemoveEntry(*this);
}

// Hands the object to the game scene's callback and leaves the row in place; with no callback set
// the click does nothing.
void ObjectNear::MoveObject() {
    if (WorldObject* object = worldObject.Get(); object && panel && panel->startMoving)
        panel->startMoving(*object);
}

// Casts again rather than relying on the button being hidden, then passes the bed's quality to the
// callback.
void ObjectNear::SetPlayerSleep() {
    const auto* bed = dynamic_cast<const SleepableObj*>(worldObject.Get());
    if (bed && panel && panel->startSleeping) panel->startSleeping(bed->SleepingQuality);
}

void ObjectNearPanel::Init() {
    ClearNearObjectSystem();
}

// Adds a row for the object unless it has no placeable item or is already listed. The widgets are
// created first, then filled by Init, and only then does the row join ObjectsListNear.
void ObjectNearPanel::AddItemToPanel(WorldObject& object) {
    if (!SpawnTransform || !object.placeableItem) return;
    // Compares the objects themselves, so calling twice for one object gives one row while two
    // objects of the same kind get one each.
    for (const ObjectRef<ObjectNear>& e : ObjectsListNear)
        if (e && e->worldObject.Get() == &object) return;
    GameObject& list = SpawnTransform->gameObject();
    Image* background = CreateImage(list, "ObjectNearPan", "ui_panel_light");
    background->type = Image::Type::Sliced;
    background->rectTransform()->sizeDelta = {0, kInfoHeight};
    GameObject& row = background->gameObject();
    auto* entry = row.AddComponent<ObjectNear>();
    // Set before Init, which reaches the inventory through the panel to decide the dismantle
    // button's state.
    entry->panel = this;

    Image* icon = CreateImage(row, "Image", "ui_slot_empty");
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    Place(icon->rectTransform(), {6, 5}, {kIconSize, kIconSize});
    entry->image = icon;
    const Vec2 line{136, kLineHeight};
    // The three lines start at y 7, 24 and 41 and end at 58, within the 62 of the figures' part.
    float y = 7;
    entry->Size = Label(row, "Size", "", {kTextLeft, y}, line, kFontSize);
    entry->Weight = Label(row, "Weight", "", {kTextLeft, y += kLineHeight}, line, kFontSize);
    entry->Durability =
        Label(row, "Durability", "", {kTextLeft, y += kLineHeight}, line, kFontSize, kDim);

    ObjectRef<ObjectNear> self(entry);
    // Wraps a member function as a click handler. It captures the ObjectRef rather than the raw
    // pointer, so a click that arrives after the row is destroyed does nothing.
    auto on = [self](void (ObjectNear::*action)()) {
        return [self, action] {
            if (ObjectNear* e = self.Get()) (e->*action)();
        };
    };
    // The action buttons stand at x 6, 64 and 122. Their places are fixed, so hiding one leaves a
    // gap instead of shifting the others.
    float x = 6;
    entry->PickUpButton =
        ActionButton(row, "PickUpButton", "ui_icon_grab", "ui_button_green", {x, kInfoHeight});
    entry->PickUpButton->onClick.AddListener(on(&ObjectNear::PickUp));
    entry->MoveButton = ActionButton(row, "MoveButton", "ui_icon_move", "ui_button_normal",
                                     {x += kActionPitch, kInfoHeight});
    entry->MoveButton->onClick.AddListener(on(&ObjectNear::MoveObject));
    GameObject& sleeping = CreateWidget(row, "SleepingPanel")->gameObject();
    Place(sleeping.GetComponent<RectTransform>(), {0, kInfoHeight}, {196, kActionsHeight});
    entry->SleepingPanel = &sleeping;
    // Its y is 0 because it is placed inside the sleeping panel, which itself starts below the
    // figures.
    entry->SleepButton = ActionButton(sleeping, "SleepButton", "ui_icon_sleep", "ui_button_normal",
                                      {x + kActionPitch, 0});
    entry->SleepButton->onClick.AddListener(on(&ObjectNear::SetPlayerSleep));
    entry->SleepingQualityText = Label(sleeping, "SleepingQualityText", "",
                                       {x + 2 * kActionPitch - 2, 0}, {70, kActionSize.y}, 12.0f);

    GameObject& dismantle = CreateWidget(row, "DismantleRow")->gameObject();
    Place(dismantle.GetComponent<RectTransform>(), {0, kInfoHeight + kActionsHeight},
          {196, kDismantleHeight});
    entry->DismantleRow = &dismantle;
    // The slot only displays a tool; the player must not take the copy out of it.
    entry->toolSlot.Interactable = false;
    entry->NeedToDismatleSlot = CreateSlotWidget(dismantle, "NeedToDismatleSlot", {6, 2},
                                                 {kToolSlot, kToolSlot}, &entry->toolSlot);
    // The mark spans x 52 to 70, between the tool slot that ends at 48 and the button that starts
    // at 76.
    const Vec2 markAt{6 + kToolSlot + 4, 14};
    entry->ApproveImage = Mark(dismantle, "ApproveImage", "ui_icon_approve", markAt);
    entry->DisapproveImage = Mark(dismantle, "DisapproveImage", "ui_icon_disapprove", markAt);
    entry->DismatleButton = ActionButton(dismantle, "DismatleButton", "ui_icon_dismantle",
                                         "ui_button_red", {6 + kToolSlot + 28, 4});
    entry->DismatleButton->onClick.AddListener(on(&ObjectNear::Dismantle));

    entry->Init(object);
    ObjectsListNear.emplace_back(entry);
    // The list is no longer empty, so this hides the text for nothing in reach.
    ShowNothingText();
    UpdateNearObjectSystem();
}

// Matches by item ID, so with several objects of one kind the earliest listed row goes. With no
// match the rows are refreshed instead.
void ObjectNearPanel::RemoveItemFromPanel(const PlaceableItem& placeableItem) {
    for (const ObjectRef<ObjectNear>& e : ObjectsListNear) {
        const WorldObject* object = e ? e->worldObject.Get() : nullptr;
        if (object && object->placeableItem && object->placeableItem->ID == placeableItem.ID) {
            RemoveEntry(*e);
            // RemoveEntry erases from the list being walked, so the loop has to end here.
            return;
        }
    }
    UpdateNearObjectSystem();
}

void ObjectNearPanel::RemoveObjectFromPanel(const WorldObject& object) {
    for (const ObjectRef<ObjectNear>& e : ObjectsListNear)
        if (e && e->worldObject.Get() == &object) {
            RemoveEntry(*e);
            return;
        }
    UpdateNearObjectSystem();
}

// Rechecks the dismantle buttons against the inventory and drops rows whose object is gone. Rows
// that cannot be dismantled are passed over, as their dismantle row is hidden.
void ObjectNearPanel::UpdateNearObjectSystem() {
    // A block skips the clean-up as well as the buttons; with no callback set, nothing is blocked.
    if (blocked && blocked()) return;
    // Stale rows are gathered first because RemoveEntry erases from ObjectsListNear and would
    // invalidate the loop.
    std::vector<ObjectNear*> stale;
    for (const ObjectRef<ObjectNear>& e : ObjectsListNear) {
        if (!e) continue;
        if (!e->worldObject) {
            engine().log().Warning("Null near object tried to update! Removing...");
            stale.push_back(e.Get());
        } else if (e->worldObject->placeableItem &&
                   IsDismantlable(*e->worldObject->placeableItem)) {
            e->UpdateDismantleButton();
        }
    }
    for (ObjectNear* e : stale)
        RemoveEntry(*e);
    // Sweeps out references whose row was destroyed by other means; those were skipped above.
    std::erase_if(ObjectsListNear, [](const ObjectRef<ObjectNear>& e) { return !e; });
}

void ObjectNearPanel::UpdateNearObjDismantleSystem() {
    std::vector<ObjectNear*> stale;
    for (const ObjectRef<ObjectNear>& e : ObjectsListNear) {
        if (!e) continue;
        const WorldObject* object = e->worldObject.Get();
        if (!object || !object->placeableItem) {
            stale.push_back(e.Get());
            continue;
        }
        const PlaceableItem& item = *object->placeableItem;
        if (!IsDismantlable(item)) continue;
        // The tool count is read afresh each time, and NextToolIndex wraps at its end, so the
        // index stays valid for ShowTool.
        e->IndexesOfItemsNeedToDism = NextToolIndex(
            e->IndexesOfItemsNeedToDism, static_cast<int>(item.ItemVariantsToDismantle.size()));
        e->ShowTool();
        // What the player carries may have changed since the last minute.
        e->UpdateDismantleButton();
    }
    for (ObjectNear* e : stale)
        RemoveEntry(*e);
}

// Destroys the rows directly and empties the list once afterwards, which avoids erasing during the
// walk. The world objects are left alone.
void ObjectNearPanel::ClearNearObjectSystem() {
    for (const ObjectRef<ObjectNear>& e : ObjectsListNear)
        if (e) scene().Destroy(&e->gameObject());
    ObjectsListNear.clear();
    ShowNothingText();
}

// The common way out for a single row: it leaves the list, lets go of its object, is hidden and
// then destroyed. The world object itself is not touched.
void ObjectNearPanel::RemoveEntry(ObjectNear& entry) {
    // Also drops dead references, so they cannot keep the list from counting as empty below.
    std::erase_if(ObjectsListNear,
                  [&entry](const ObjectRef<ObjectNear>& e) { return !e || e.Get() == &entry; });
    // The row's methods return early without an object, so a late call on this row can no longer
    // act on it.
    entry.worldObject = nullptr;
    entry.gameObject().SetActive(false);
    scene().Destroy(&entry.gameObject());
    // The content has become shorter, so the scroll position may lie past its new end.
    if (scroll) scroll->Clamp();
    ShowNothingText();
}

void ObjectNearPanel::ShowNothingText() {
    if (NothingText) NothingText->SetActive(ObjectsListNear.empty());
}

ObjectNearPanel* CreateObjectNearPanel(GameObject& parent) {
    const SidePanelFrame frame =
        CreateSidePanelFrame(parent, "ObjectNearPanel", "ui_icon_move", "Nearby", "ObjectsNearList",
                             "NothingText", "Nothing stands in reach");
    // The inventory, statistics and callbacks are still unset here. Until the caller sets them,
    // rows can be listed but their buttons have no effect.
    auto* panel = frame.root->AddComponent<ObjectNearPanel>();
    panel->scroll = frame.scroll;
    panel->SpawnTransform = frame.scroll->content;
    panel->NothingText = frame.emptyText;
    return panel;
}

}  // namespace dw
