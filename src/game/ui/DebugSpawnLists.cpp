/*
 * Fills the right side of the debug panel with two tabs, the amount and durability sliders, and
 * two scrolling lists of spawn buttons. BuildDebugSpawnLists works downwards from the top and
 * gives both lists the same rectangle, since ShowItemList shows one at a time. ButtonGrid makes
 * the buttons, SetUpUIItem ties each to an item or an object, and a click spawns it in the current
 * game. The panel must already be DebugMenu::instance, because the captions and clicks reach it
 * that way.
 */
#include "game/ui/DebugSpawnLists.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/items/Item.h"
#include "game/items/ItemCatalogue.h"
#include "game/ui/DebugMenu.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

constexpr float kTabHeight = 40, kTabGap = 16;
constexpr float kListTopGap = 10;
constexpr float kButtonHeight = 48, kButtonGap = 6;
constexpr float kIconSize = 38;
constexpr int kButtonsPerRow = 2;
/// Most of one stack the slider offers; each item keeps to its own MaxAmount.
constexpr float kMostAmount = 100;
constexpr Color kListBack{0.05f, 0.05f, 0.06f, 0.55f};

GameController* Game() {
    return GameController::instance;
}

/// The caption of a slider row, which shows the slider's value here.
Text* RowCaption(Slider& slider) {
    // Found by name beside the slider, so "Caption" must match the name the slider row gives its
    // label. The result is null if the row or label is not there.
    GameObject* row = slider.gameObject().parent();
    GameObject* caption = row ? row->FindChild("Caption") : nullptr;
    return caption ? caption->GetComponent<Text>() : nullptr;
}

ScrollView* SpawnList(GameObject& window, const char* name, Vec2 at, Vec2 size) {
    ScrollView* list = CreateScrollView(window, name);
    list->gameObject().GetComponent<Image>()->color = kListBack;
    Place(list->gameObject().GetComponent<RectTransform>(), at, size);
    // The same gap is used between the rows and around them; ButtonGrid counts on it when it works
    // out the button width.
    if (auto* layout = list->content->gameObject().GetComponent<ListLayout>()) {
        layout->spacing = kButtonGap;
        layout->paddingLeft = layout->paddingRight = kButtonGap;
        layout->paddingTop = layout->paddingBottom = kButtonGap;
    }
    return list;
}

/// The buttons go into rows of kButtonsPerRow; `add` fills each new button.
class ButtonGrid {
public:
    // Takes one gap on each side and one between the buttons out of the width: for 476 that is
    // (476 - 3 * 6) / 2 = 229 each. The list's content is held by reference, so the grid must not
    // outlive the list.
    ButtonGrid(ScrollView& list, float width)
        : content_(list.content->gameObject()),
          buttonWidth_((width - kButtonGap * (kButtonsPerRow + 1)) / kButtonsPerRow) {}

    DebugButtonToSpawnItem* Add(const char* name) {
        // A row is made only when a button needs it, so no empty row is left at the end. With two
        // per row, the third button starts the second row.
        if (!row_ || inRow_ == kButtonsPerRow) {
            RectTransform* row = CreateWidget(content_, "Row");
            row->sizeDelta = {0, kButtonHeight};
            row_ = &row->gameObject();
            inRow_ = 0;
        }
        Button* button = CreateButton(*row_, name, "");
        auto* back = button->gameObject().GetComponent<Image>();
        back->sprite = "ui_panel_light";
        back->type = Image::Type::Sliced;
        // Placed inside the row, so the side gap is not added here: at a width of 229 the buttons
        // sit at x = 0 and x = 235.
        Place(back->rectTransform(), {(buttonWidth_ + kButtonGap) * static_cast<float>(inRow_), 0},
              {buttonWidth_, kButtonHeight});
        ++inRow_;
        GameObject& go = button->gameObject();
        // The button's own caption is not used: the name sits beside the picture.
        if (auto* label = go.GetComponentInChildren<Text>(true))
            label->gameObject().SetActive(false);
        auto* spawn = go.AddComponent<DebugButtonToSpawnItem>();
        Image* icon = CreateImage(go, "Image");
        // The picture and the name below take no touches, leaving them to the button they cover.
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        // (48 - 38) / 2 = 5 centres the picture vertically and matches its left margin.
        Place(icon->rectTransform(), {5, (kButtonHeight - kIconSize) / 2}, {kIconSize, kIconSize});
        spawn->image = icon;
        // The name starts at 38 + 12 = 50, which is 7 past the picture's right edge at 43. On a
        // 229 wide button it gets 229 - 50 - 4 = 175.
        const float textLeft = kIconSize + 12;
        Text* caption = Label(go, "Name", "", {textLeft, 0},
                              {buttonWidth_ - textLeft - 4, kButtonHeight}, 14.0f);
        caption->raycastTarget = false;
        caption->wrap = true;  // the longer names take two lines
        spawn->caption = caption;
        return spawn;
    }

private:
    GameObject& content_;
    float buttonWidth_;
    GameObject* row_ = nullptr;
    int inRow_ = 0;
};

Button* Tab(GameObject& window, const char* name, const char* caption, Vec2 at, float width) {
    return menu::MenuButton(window, name, caption, at, {width, kTabHeight});
}

}  // namespace

// A button stands for an item or an object, not both: each overload clears the other's field, and
// the spawn methods test their own. A null item empties the picture and the name.
void DebugButtonToSpawnItem::SetUpUIItem(const Item* newItem) {
    item = newItem;
    object.reset();
    if (Image* i = image.Get()) i->sprite = newItem ? newItem->ItemIcon : std::string{};
    if (Text* t = caption.Get()) t->text = newItem ? newItem->Name : std::string{};
}

void DebugButtonToSpawnItem::SetUpUIItem(const DebugObject& newObject) {
    item = nullptr;
    object = newObject;
    if (Image* i = image.Get()) i->sprite = newObject.icon;
    if (Text* t = caption.Get()) t->text = newObject.caption;
}

void DebugButtonToSpawnItem::SpawnItem() {
    const DebugMenu* panel = DebugMenu::instance;
    GameController* game = Game();
    if (!item || !panel || !game) return;
    // The sliders are read at the click, so one button can give different amounts. The fallbacks 1
    // and 100 equal the values the sliders start with.
    const float amount = panel->AmountSlider ? panel->AmountSlider->value() : 1.0f;
    const float durability = panel->DurabilitySlider ? panel->DurabilitySlider->value() : 100.0f;
    SpawnDebugItem(*game, *item, amount, durability);
}

// Uses neither slider: amount and durability apply to items only.
void DebugButtonToSpawnItem::SpawnObject() {
    if (GameController* game = Game(); game && object) SpawnDebugObject(*game, *object);
}

void BuildDebugSpawnLists(DebugMenu& menu, GameObject& window, GameController* game, Vec2 at,
                          float width, float bottom) {
    // With a width of 476 each tab gets (476 - 16) / 2 = 230, and the second one ends exactly at
    // the column's right edge.
    const float tabWidth = (width - kTabGap) / 2;
    Button* items = Tab(window, "ItemsTabButton", "Items", at, tabWidth);
    Button* objects =
        Tab(window, "ObjectsTabButton", "Objects", {at.x + tabWidth + kTabGap, at.y}, tabWidth);
    menu.ItemsTabButton = items;
    menu.ObjectsTabButton = objects;
    ObjectRef<DebugMenu> self(&menu);
    items->onClick.AddListener([self] {
        if (self) self->ShowItemList(true);
    });
    objects->onClick.AddListener([self] {
        if (self) self->ShowItemList(false);
    });

    float y = at.y + kTabHeight + 8;
    // The caption is left empty and no counter is asked for, because UpdateAmountText writes the
    // name and the value together into the caption. The durability row works the same way.
    Slider* amount = menu::SliderRow(window, "AmountSlider", "", {at.x, y}, width, 1, kMostAmount,
                                     true, nullptr);
    y += menu::kRowHeight;
    Slider* durability =
        menu::SliderRow(window, "DurabilitySlider", "", {at.x, y}, width, 0, 100, true, nullptr);
    y += menu::kRowHeight + kListTopGap;
    menu.AmountSlider = amount;
    menu.DurabilitySlider = durability;
    // Must be set before the update calls below, which write through these two fields.
    menu.AmountText = RowCaption(*amount);
    menu.DurabilityText = RowCaption(*durability);
    amount->onValueChanged.AddListener(&DebugMenu::UpdateAmountText);
    durability->onValueChanged.AddListener(&DebugMenu::UpdateDurabilityText);
    // The silent setters do not run the listeners, so the captions are written by hand right
    // after.
    amount->SetValueWithoutNotify(1);
    durability->SetValueWithoutNotify(100);
    DebugMenu::UpdateAmountText(1);
    DebugMenu::UpdateDurabilityText(100);

    // The lists take whatever height the tabs and sliders leave above bottom, so changing a height
    // above shrinks or grows them.
    const Vec2 listSize{width, bottom - y};
    ScrollView* itemList = SpawnList(window, "ItemSpawnList", {at.x, y}, listSize);
    ScrollView* objectList = SpawnList(window, "ObjectSpawnList", {at.x, y}, listSize);
    menu.ItemSpawnList = itemList;
    menu.ObjectSpawnList = objectList;
    // Without a catalogue the item list stays empty, but its tab and the object list still work.
    if (game && game->catalogue) {
        ButtonGrid grid(*itemList, width);
        for (const Item* item : game->catalogue->AllItems()) {
            if (!item) continue;
            DebugButtonToSpawnItem* spawn = grid.Add("DebugButtonToSpawnItem");
            spawn->SetUpUIItem(item);
            // The listener holds a reference that it tests at the click, not the bare pointer.
            ObjectRef<DebugButtonToSpawnItem> button(spawn);
            spawn->gameObject().GetComponent<Button>()->onClick.AddListener([button] {
                if (button) button->SpawnItem();
            });
        }
    }
    if (game) {
        // A fresh grid for the second list, so its first button starts a row of its own.
        ButtonGrid grid(*objectList, width);
        for (const DebugObject& object : DebugObjects(*game)) {
            DebugButtonToSpawnItem* spawn = grid.Add("DebugButtonToSpawnObject");
            spawn->SetUpUIItem(object);
            ObjectRef<DebugButtonToSpawnItem> button(spawn);
            spawn->gameObject().GetComponent<Button>()->onClick.AddListener([button] {
                if (button) button->SpawnObject();
            });
        }
    }
    // Arranged once per list after all rows are in, not after each button.
    for (ScrollView* list : {itemList, objectList})
        if (auto* layout = list->content->gameObject().GetComponent<ListLayout>())
            layout->Arrange();
    // Hides the object list, which until now lies over the item list in the same place, and tints
    // the tabs to match.
    menu.ShowItemList(true);
}

}  // namespace dw
