/*
 * Builds the crafting window in code and connects it to the recipe panel and the HUD button.
 * CreateCraftScreen puts the screen and the panel on the canvas root, then fills a hidden holder
 * with the recipe list and the book shelf. The panel receives BuildBlock as its template, so
 * recipe blocks come into being when recipes are added, not while the window is built. The button
 * and list callbacks hold an ObjectRef and test it before use, since their target may be gone by
 * then. Opening the window refreshes the blocks and returns the list to its top.
 */
#include "game/crafting/CraftScreen.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/crafting/CraftPanel.h"
#include "game/items/ItemSlot.h"
#include "game/items/SlotWidget.h"
#include "game/ui/GameHud.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

// The window, in canvas units: it fits the 644-unit-high canvas of a wide phone.
constexpr Vec2 kWindowSize{1180, 620};
// The list and the shelf both start at kBodyTop, which makes the list 620 - 90 - 20 = 510 units
// high.
constexpr float kCaptionTop = 56, kBodyTop = 90, kMargin = 20;
// The recipe list on the left.
constexpr float kListWidth = 790;
// A block: a title row over its slots, the Craft button at its right.
constexpr float kBlockHeight = 112, kSlotSize = 64, kSlotGap = 6, kBlockPad = 12;
// Padding, title and slots stack to 12 + 26 + 64 = 102 units, leaving 10 of the block's 112 below
// the slots.
constexpr float kTitleHeight = 26, kArrowSize = 36;
constexpr Vec2 kCraftButtonSize{140, 48};
// The shelf of read books on the right: three rows of six.
constexpr float kShelfLeft = kMargin + kListWidth + 24;
// Six columns take 6 * 54 - 4 = 320 units from x = 834 and end at 1154, just inside the right
// margin at 1160. A larger slot or gap needs a wider window or a narrower list.
constexpr float kShelfSlot = 50, kShelfGap = 4;
constexpr int kShelfColumns = 6;

// Lays out `count` display slots from `left`, 70 units apart, and returns them with their widgets.
// They stay empty until CraftingBlock::UpdateRecipe fills them.
std::vector<CraftingSlot> SlotRow(GameObject& block, const char* name, float left,
                                  std::size_t count) {
    std::vector<CraftingSlot> row(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float x = left + static_cast<float>(i) * (kSlotSize + kSlotGap);
        // An empty frame under each slot: display slots hide while empty.
        Image* frame = CreateImage(block, "EmptySlot", "ui_slot_empty", {1, 1, 1, 0.35f});
        frame->type = Image::Type::Sliced;
        frame->raycastTarget = false;
        Place(frame->rectTransform(), {x, kBlockPad + kTitleHeight}, {kSlotSize, kSlotSize});
        // The widget gets the raw pointer while the row ends up owning the slot. Moving the
        // unique_ptr does not move the slot itself, so that pointer holds for as long as the row's
        // owner keeps the slot.
        auto slot = std::make_unique<BaseItemSlot>();
        slot->Interactable = false;
        SlotWidget* widget = CreateSlotWidget(block, name, {x, kBlockPad + kTitleHeight},
                                              {kSlotSize, kSlotSize}, slot.get());
        // A drag over a block scrolls the list instead of grabbing the slot.
        widget->frame->raycastTarget = false;
        row[i].slot = std::move(slot);
        row[i].widget = widget;
    }
    return row;
}

// Leaves craftingRecipe and inventory unset; until both are filled in, CanCraft is false and a
// click on the button does nothing.
CraftingBlock* BuildBlock(GameObject& parent) {
    Image* background = CreateImage(parent, "RecipeBlock", "ui_panel_light");
    background->type = Image::Type::Sliced;
    // The 24 units taken off match the list layout's padding of 12 on each side, so a 766-unit
    // block fills the 790-unit list exactly.
    background->rectTransform()->sizeDelta = {kListWidth - 24, kBlockHeight};
    GameObject& go = background->gameObject();
    auto* block = go.AddComponent<CraftingBlock>();
    block->BackGround = background;
    Text* title = Label(go, "Title", "", {kBlockPad + 2, 6}, {460, kTitleHeight}, 18, kLight);
    title->bold = true;
    title->outline = true;
    block->Title = title;

    block->SlotsInput = SlotRow(go, "Input", kBlockPad, kRecipeInputSlots);
    // Right edge of the last input slot, with the trailing gap taken off again. The arrow starts
    // 10 units after it and the outputs 10 units after the arrow, so both shift along when
    // kRecipeInputSlots changes.
    const float inputsEnd = kBlockPad + kRecipeInputSlots * (kSlotSize + kSlotGap) - kSlotGap;
    Image* arrow = CreateImage(go, "Arrow", "ui_icon_arrow_right");
    arrow->raycastTarget = false;
    arrow->preserveAspect = true;
    Place(arrow->rectTransform(),
          {inputsEnd + 10, kBlockPad + kTitleHeight + (kSlotSize - kArrowSize) / 2},
          {kArrowSize, kArrowSize});
    block->SlotsOutput = SlotRow(go, "Output", inputsEnd + 20 + kArrowSize, kRecipeOutputSlots);

    Button* craft = SkinnedButton(go, "CraftButton", "Craft", "ui_button_green");
    // Anchored to the block's top right corner, hence the negative x of -16. The y of 12 + 26 +
    // (64 - 48) / 2 = 46 centres the button on the slot row.
    craft->gameObject().GetComponent<RectTransform>()->SetFixedSize(
        {1, 0}, kCraftButtonSize,
        {-kBlockPad - 4, kBlockPad + kTitleHeight + (kSlotSize - kCraftButtonSize.y) / 2});
    block->CraftButton = craft;
    ObjectRef<CraftingBlock> self(block);
    craft->onClick.AddListener([self] {
        if (self) self->Craft();
    });
    return block;
}

ScrollView* BuildRecipeList(GameObject& window) {
    Label(window, "RecipesCaption", "Recipes", {kMargin, kCaptionTop}, {300, 28}, 20, kWarm)->bold =
        true;
    ScrollView* list = CreateScrollView(window, "RecipeList");
    auto* background = list->gameObject().GetComponent<Image>();
    background->sprite = "ui_panel";
    background->type = Image::Type::Sliced;
    background->color = {1, 1, 1, 0.6f};
    Place(list->gameObject().GetComponent<RectTransform>(), {kMargin, kBodyTop},
          {kListWidth, kWindowSize.y - kBodyTop - kMargin});
    // The side padding here and the block width in BuildBlock depend on each other; change them
    // together.
    auto* layout = list->content->gameObject().GetComponent<ListLayout>();
    layout->spacing = 8;
    layout->paddingLeft = layout->paddingRight = 12;
    layout->paddingTop = layout->paddingBottom = 12;
    return list;
}

// Gives widgets to slots that the panel owns, one place per slot, wrapping after six. Index 7
// lands in column 1 of row 1, at x = 834 + 54 = 888 and y = 90 + 54 = 144.
void BuildShelf(GameObject& window, CraftPanel& panel) {
    Label(window, "BooksCaption", "Read books", {kShelfLeft, kCaptionTop}, {300, 28}, 20, kWarm)
        ->bold = true;
    for (std::size_t i = 0; i < panel.LearnedBooksSlots.size(); ++i) {
        const int column = static_cast<int>(i) % kShelfColumns;
        const int row = static_cast<int>(i) / kShelfColumns;
        const Vec2 at{kShelfLeft + column * (kShelfSlot + kShelfGap),
                      kBodyTop + row * (kShelfSlot + kShelfGap)};
        Image* frame = CreateImage(window, "ShelfPlace", "ui_slot_empty", {1, 1, 1, 0.35f});
        frame->type = Image::Type::Sliced;
        frame->raycastTarget = false;
        Place(frame->rectTransform(), at, {kShelfSlot, kShelfSlot});
        CraftingSlot& shelf = panel.LearnedBooksSlots[i];
        shelf.widget =
            CreateSlotWidget(window, "LearnedBook", at, {kShelfSlot, kShelfSlot}, shelf.slot.get());
    }
    // Ten units below a third row: 90 + 3 * 54 + 10 = 262. The 3 is not derived from the slot
    // count, so a shelf of more than 18 places would run into the text.
    const float below = kBodyTop + 3 * (kShelfSlot + kShelfGap) + 10;
    Text* hint = CreateText(window, "BooksHint",
                            "Reading a recipe book teaches its recipes. Materials are used up; "
                            "tools (marked in blue) only wear.",
                            15);
    Place(hint->rectTransform(), {kShelfLeft, below}, {kWindowSize.x - kShelfLeft - kMargin, 90});
    hint->color = kDim;
    hint->align = TextAlign::Left;
    hint->valign = TextVAlign::Top;
    hint->wrap = true;
}

}  // namespace

void CraftScreen::OnOpened() {
    // The inventory may have changed while the window was closed, so what can be made is worked
    // out anew.
    if (CraftPanel* p = panel.Get()) p->UpdateCraftPan();
    if (ScrollView* l = list.Get()) l->SetNormalizedPosition({0, 0});
}

CraftScreen* CreateCraftScreen(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "CraftCanvas");
    // Over the HUD and over the character screen it may be opened from.
    canvas->sortOrder = 11;
    GameObject& root = canvas->gameObject();
    auto* screen = root.AddComponent<CraftScreen>();
    // The panel sits on the root, not on the holder that gets hidden, so closing the window does
    // not deactivate the object it lives on.
    auto* panel = root.AddComponent<CraftPanel>();
    screen->panel = panel;

    Image* shade = CreateImage(root, "CraftPanel", {}, kShade);
    shade->rectTransform()->StretchToParent();
    GameObject& holder = shade->gameObject();
    screen->window = &holder;

    Button* close = nullptr;
    GameObject& window = Window(holder, "Window", "Crafting", kWindowSize, &close);
    screen->CloseButton = close;
    ObjectRef<CraftScreen> self(screen);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });

    ScrollView* list = BuildRecipeList(window);
    screen->list = list;
    // Both must be set before any recipe is added: they decide where a block goes and whether it
    // has widgets.
    panel->ScrollViewCont = &list->content->gameObject();
    panel->RecipePrefab = BuildBlock;
    ObjectRef<ScrollView> view(list);
    // Arrange comes before Clamp so that the scroll position is limited against the list's new
    // length.
    panel->onRecipesAdded = [view] {
        if (!view) return;
        if (auto* layout = view->content->gameObject().GetComponent<ListLayout>())
            layout->Arrange();
        view->Clamp();
    };
    BuildShelf(window, *panel);

    holder.SetActive(false);
    return screen;
}

Button* AddCraftHudButton(GameHud& hud, CraftScreen& screen) {
    Button* button = hud.AddWindowButton("CraftButton", "ui_icon_crafting");
    ObjectRef<CraftScreen> target(&screen);
    button->onClick.AddListener([target] {
        if (target) target->Toggle();
    });
    return button;
}

}  // namespace dw
