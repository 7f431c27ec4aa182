// Builds the character screen's widget tree: the backdrop that takes dropped
// items, the window with its two tabs, and on the Inventory page the player's
// particulars and weight, the weapons, the figure with its worn slots, the
// containers' storage and the side column.
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/items/CharacterScreen.h"
#include "game/items/CharacterScreenLayout.h"
#include "game/items/DropItemArea.h"
#include "game/items/SlotLayout.h"
#include "game/items/SlotWidget.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;
using namespace charlayout;

/// Cards that group things inside the window.
constexpr Color kCard{1.0f, 1.0f, 1.0f, 0.55f};
/// The figure the worn slots surround.
constexpr Color kSilhouette{0.80f, 0.76f, 0.66f, 0.28f};
// The count label in BuildDragImage is measured from this size, so the two change together.
constexpr Vec2 kDragImageSize{66, 66};

// Returns the image so that callers can parent widgets to its object or keep it for recolouring.
// Sliced drawing lets one panel sprite serve cards of different sizes without stretching its
// borders.
Image* Card(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color tint = kCard) {
    Image* card = CreateImage(parent, name, "ui_panel_light", tint);
    card->type = Image::Type::Sliced;
    Place(card->rectTransform(), at, size);
    return card;
}

// The starting sprites match the Inventory page, the screen's default; after that ShowPage swaps
// them. The listeners hold an ObjectRef and test it, so a click does nothing once the screen is
// gone.
void BuildTabs(GameObject& window, CharacterScreen& screen) {
    ObjectRef<CharacterScreen> self(&screen);
    Button* inventory = SkinnedButton(window, "InventoryTab", "Inventory", "ui_button_hover");
    Place(inventory->gameObject().GetComponent<RectTransform>(), {14, 6}, {170, 38});
    inventory->onClick.AddListener([self] {
        if (self) self->ShowPage(CharacterScreen::Page::Inventory);
    });
    Button* map = SkinnedButton(window, "MapTab", "Map", "ui_button_disabled");
    Place(map->gameObject().GetComponent<RectTransform>(), {192, 6}, {170, 38});
    map->onClick.AddListener([self] {
        if (self) self->ShowPage(CharacterScreen::Page::Map);
    });
    screen.InventoryTab = inventory;
    screen.MapTab = map;
}

// The value texts start empty and are filled by RefreshTexts, which finds them through the
// references stored on the screen here.
void BuildInfoColumn(GameObject& page, CharacterScreen& screen) {
    GameObject& info = Card(page, "PlayerInfo", {kInfoLeft, kTop}, {kInfoWidth, 150})->gameObject();
    // Leaves a margin of 12 on both sides of the card.
    const float w = kInfoWidth - 24;
    Text* name = Label(info, "PlayerNicknameText", "", {12, 8}, {w, 30}, 21, kLight);
    name->bold = true;
    screen.PlayerNicknameText = name;
    screen.WorkText = Label(info, "WorkText", "", {12, 38}, {w, 22}, 16, kWarm);
    screen.PlayerAgeText = Label(info, "PlayerAgeText", "", {12, 66}, {w, 22}, 16);
    screen.PlayerWeightText = Label(info, "PlayerWeightText", "", {12, 90}, {w, 22}, 16);
    screen.WetnessText = Label(info, "WetnessText", "", {12, 114}, {w, 22}, 16);

    // The card above is 150 high, so starting at 160 leaves a gap of 10. White is a neutral start,
    // since RefreshTexts sets the panel's colour from the carry state.
    Image* panel =
        Card(page, "CarryWeightPanel", {kInfoLeft, kTop + 160}, {kInfoWidth, 84}, Color::White());
    screen.CarryWeightPanel = panel;
    GameObject& weight = panel->gameObject();
    Label(weight, "CarryCaption", "Carried", {12, 6}, {w, 20}, 14, kDim);
    // Eight wider than the other lines, so it ends 4 short of the card's edge instead of 12.
    Text* total = Label(weight, "CarryWeightText", "", {12, 26}, {w + 8, 24}, 15, kLight);
    screen.CarryWeightText = total;
    // The fill sprite is white because RefreshTexts tints it, with one colour for normal and one
    // for overloaded.
    Image* fill = Bar(weight, "CarryWeightBar", {12, 56}, {w, 14}, "ui_bar_fill_white");
    screen.CarryWeightFill = fill;

    // Just the heading; the weapon slots are made with the other equipment in BuildWornSlots.
    Text* weapons = Label(page, "WeaponsCaption", "Weapons", {kInfoLeft, kTop + 262},
                          {kInfoWidth, 22}, 16, kWarm);
    weapons->bold = true;

    Button* craft = SkinnedButton(page, "CraftButton", "Crafting", "ui_button_normal");
    // Measured up from kBottom by its own height, so the button's lower edge lines up with the
    // cards that reach down to kBottom.
    Place(craft->gameObject().GetComponent<RectTransform>(), {kInfoLeft, kBottom - 52},
          {kInfoWidth, 52});
    ObjectRef<CharacterScreen> self(&screen);
    craft->onClick.AddListener([self] {
        if (self) self->OpenCraft();
    });
    screen.CraftButton = craft;
}

/// The figure of a person between the worn slots.
void BuildFigure(GameObject& page) {
    // The card comes first and the figure second, as later siblings are drawn over earlier ones.
    Card(page, "FigurePanel", {kFigureLeft, kTop}, {kFigureWidth, kBottom - kTop});
    Image* figure = CreateImage(page, "Figure", "ui_figure_silhouette", kSilhouette);
    // The figure is decoration and must not catch the pointer in place of what lies around it.
    figure->raycastTarget = false;
    figure->preserveAspect = true;
    // Subtracting 90, half of the width of 180, centres the figure in its column.
    Place(figure->rectTransform(), {kFigureLeft + kFigureWidth / 2 - 90, 138}, {180, 392});
}

// Adds the active rim, the ammunition text and the jam icon to a weapon's widget. All three start
// hidden, and CharacterScreen::Refresh switches them on from the slot's state through the
// references put in parts.
void AddWeaponMarks(GameObject& slot, Vec2 size, CharacterScreen::WornParts& parts) {
    Image* active = CreateImage(slot, "ActiveWeapon", "ui_slot_selected");
    active->type = Image::Type::Sliced;
    // Over the icon: only its rim, so the weapon stays in sight.
    active->fillCenter = false;
    active->raycastTarget = false;
    active->rectTransform()->StretchToParent();
    active->gameObject().SetActive(false);
    parts.activeWeapon = active;
    // Starts 20 above the slot's lower edge and is 18 high, which leaves 2 free below the text.
    Text* ammo = Label(slot, "AmmoText", "", {6, size.y - 20}, {size.x - 12, 18}, 14, kLight);
    ammo->outline = true;
    ammo->gameObject().SetActive(false);
    parts.ammo = ammo;
    Image* jam = CreateImage(slot, "WeaponJamIcon", "ui_icon_weapon_jam");
    jam->raycastTarget = false;
    jam->preserveAspect = true;
    jam->rectTransform()->SetFixedSize({1, 0}, {22, 22}, {-3, 3});
    jam->gameObject().SetActive(false);
    parts.jam = jam;
    // The durability reads over the rim, which otherwise cut through its top.
    if (auto* widget = slot.GetComponent<SlotWidget>(); widget && widget->label)
        widget->label->gameObject().SetAsLastSibling();
}

// Adds one entry to wornParts and one to equipmentSlotWidgets for each equipment slot of the
// layout, in layout order. Bind and Refresh use the same index for the inventory's equipment
// slots, so skipping an entry would shift the ones after it.
void BuildWornSlots(GameObject& page, CharacterScreen& screen, const SlotLayout& layout) {
    int extras = 0;
    for (const EquipmentSlotLayout& def : layout.equipmentSlots) {
        screen.wornParts.emplace_back();
        // The hands hold nothing themselves: their storage is their face.
        if (def.EquipmentType == EquipmentType::None) {
            // An empty reference holds the place in the list; Bind and Refresh pass over it.
            screen.equipmentSlotWidgets.emplace_back();
            continue;
        }
        std::optional<SlotPlace> place = EquipmentSlotPlace(def.name);
        // The counter moves on just for names without a place of their own, so the first such slot
        // gets extra place 0, the next 1.
        const SlotPlace at = place ? *place : ExtraSlotPlace(extras++);
        SlotWidget* widget = CreateSlotWidget(page, def.name.c_str(), at.topLeft, at.size, nullptr);
        // The reference to back() is used within the call and not kept, since the next
        // emplace_back may move the vector's elements.
        if (def.isWeapon) AddWeaponMarks(widget->gameObject(), at.size, screen.wornParts.back());
        // Ten further left and twenty wider keeps the text centred under the slot: a slot from 100
        // to 164 has a caption from 90 to 174, both with their middle at 132.
        Text* caption =
            Label(page, "Caption", def.label, {at.topLeft.x - 10, at.topLeft.y + at.size.y},
                  {at.size.x + 20, kSlotCaption}, 12, kDim, TextAlign::Center);
        // The caption is wider than its slot, so it must let the pointer through to whatever it
        // overlaps.
        caption->raycastTarget = false;
        screen.equipmentSlotWidgets.emplace_back(widget);
    }
}

void BuildStorage(GameObject& page, CharacterScreen& screen, const SlotLayout& layout) {
    // Runs on across all containers: with 2 and 3 storage slots, the first group gets 0 and 1, the
    // second 2, 3 and 4. It has to equal both the position in itemSlotWidgets and the slot's index
    // in the inventory.
    int index = 0;
    for (std::size_t j = 0; j < layout.equipmentSlots.size(); ++j) {
        const EquipmentSlotLayout& def = layout.equipmentSlots[j];
        // A slot without storage gets no group, yet j still counts it, so equipmentIndex stays a
        // position in the full equipment list.
        if (def.storageSlots == 0) continue;
        CharacterScreen::StorageGroup group;
        group.equipmentIndex = static_cast<int>(j);
        // The groups all start at the same spot with one row of height; RefreshGroups gives the
        // open ones their real place and size.
        GameObject& root = Card(page, ("Storage" + def.name).c_str(), {kStorageLeft, kTop},
                                {kStorageWidth, kGroupCaption + kStoragePitch})
                               ->gameObject();
        group.root = &root;
        Text* name = Label(root, "Name", def.label, {10, 0}, {kStorageWidth - 150, kGroupCaption},
                           15, kWarm);
        name->bold = true;
        group.name = name;
        // Begins where the name's width ends and stops 10 short of the right edge, so the two
        // texts do not overlap.
        group.size = Label(root, "SizeText", "", {kStorageWidth - 150, 0}, {140, kGroupCaption}, 14,
                           kDim, TextAlign::Right);
        for (int k = 0; k < def.storageSlots; ++k, ++index) {
            // Remainder gives the column and whole division the row: with 4 per row, k = 5 lands
            // in column 1 of row 1. The division must happen before the cast to float, or rows
            // would become fractions.
            const Vec2 at{8 + kStoragePitch * static_cast<float>(k % kStoragePerRow),
                          kGroupCaption + kStoragePitch * static_cast<float>(k / kStoragePerRow)};
            SlotWidget* widget = CreateSlotWidget(root, "Slot", at, kStorageSlot, nullptr);
            screen.itemSlotWidgets.emplace_back(widget);
            group.itemSlots.push_back(index);
        }
        screen.groups.push_back(std::move(group));
    }
}

void BuildSideColumn(GameObject& page, CharacterScreen& screen) {
    GameObject& side =
        Card(page, "SideColumn", {kSideLeft, kTop}, {kSideWidth, kBottom - kTop})->gameObject();
    // The ground-items panel that fills it brings its own caption.
    RectTransform* panel = CreateWidget(side, "SidePanel");
    panel->StretchToParent();
    screen.sidePanel = &panel->gameObject();
}

void BuildDragImage(GameObject& root, CharacterScreen& screen) {
    // A lit slot behind the icon keeps it readable over the slots it passes.
    Image* back = CreateImage(root, "DragImage", "ui_slot_empty");
    back->type = Image::Type::Sliced;
    // The follower lies right under the pointer; if it took raycasts, a drop would hit it instead
    // of the slot beneath.
    back->raycastTarget = false;
    back->rectTransform()->SetFixedSize({0, 0}, kDragImageSize);
    // With the pivot in the middle, SetScreenPosition centres the image on the pointer.
    back->rectTransform()->pivot = {0.5f, 0.5f};
    Image* glow = CreateImage(back->gameObject(), "Glow", "ui_slot_highlight");
    glow->type = Image::Type::Sliced;
    glow->raycastTarget = false;
    glow->rectTransform()->StretchToParent();
    // Made after the glow and before the count, so the icon is drawn between them. The inset of 6
    // leaves 54 by 54 of the 66 square.
    Image* image = CreateImage(back->gameObject(), "DraggableImage");
    image->raycastTarget = false;
    image->preserveAspect = true;
    image->rectTransform()->StretchToParent(6, 6, 6, 6);
    Text* count = Label(back->gameObject(), "DraggableImageText", "", {0, kDragImageSize.y - 24},
                        {kDragImageSize.x - 5, 22}, 18, kLight, TextAlign::Right);
    count->bold = true;
    count->outline = true;
    count->raycastTarget = false;
    back->gameObject().SetActive(false);
    // This object hangs on the canvas root, outside the window's panel, so closing the panel does
    // not hide it and OnClosing has to.
    screen.dragImage = &back->gameObject();
    screen.draggableImage = image;
    screen.draggableImageText = count;
}

}  // namespace

// The returned pointer is for use, not ownership: the component belongs to the canvas object in
// the scene. The widgets have no slots until Bind runs.
CharacterScreen* CreateCharacterScreen(Scene& scene, const SlotLayout& layout) {
    Canvas* canvas = CreateCanvas(scene, "CharacterCanvas");
    // Over the HUD.
    canvas->sortOrder = 10;
    GameObject& root = canvas->gameObject();
    // The component sits on the canvas root, not on the panel that opening and closing switch, so
    // it stays on an active object while the window is shut.
    auto* screen = root.AddComponent<CharacterScreen>();

    RectTransform* holder = CreateWidget(root, "CharacterPanel");
    holder->StretchToParent();
    GameObject& panel = holder->gameObject();
    // The inventory screen's CharacterPanel: backdrop and window.
    screen->window = &panel;

    // The backdrop and the window are siblings, so a drop on the window's own
    // background never counts as a drop outside it.
    Image* shade = CreateImage(panel, "DropItemArea", {}, kShade);
    shade->rectTransform()->StretchToParent();
    screen->dropItemArea = shade->gameObject().AddComponent<DropItemArea>();

    // Window hands back its close button through this pointer, which is used straight afterwards.
    Button* close = nullptr;
    GameObject& window = Window(panel, "Window", "", kWindowSize, &close);
    ObjectRef<CharacterScreen> self(screen);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    screen->CloseButton = close;
    BuildTabs(window, *screen);

    RectTransform* page = CreateWidget(window, "InventoryPage");
    page->StretchToParent();
    GameObject& inventory = page->gameObject();
    screen->inventoryPage = &inventory;
    // The order of these calls matters for drawing: the figure is built before the worn slots so
    // that the slots lie on top of it.
    BuildInfoColumn(inventory, *screen);
    BuildFigure(inventory);
    BuildWornSlots(inventory, *screen, layout);
    BuildStorage(inventory, *screen, layout);
    BuildSideColumn(inventory, *screen);

    RectTransform* map = CreateWidget(window, "MapPage");
    // Taking kInfoLeft off twice gives the page the same margin left and right.
    Place(map, {kInfoLeft, kTop}, {kWindowSize.x - 2 * kInfoLeft, kBottom - kTop});
    map->gameObject().SetActive(false);
    screen->mapPage = &map->gameObject();

    // Built after the panel, so the dragged icon is drawn above the window.
    BuildDragImage(root, *screen);
    panel.SetActive(false);
    return screen;
}

}  // namespace dw
