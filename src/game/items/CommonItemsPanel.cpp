/*
 * Runs a chooser over inventory slots. ShowBlocks clears the old blocks, opens the window and
 * builds one block per slot it is given; a block points at the real slots but draws clones of
 * their items. A press goes through PressBlock, which pours liquid, runs the replacement callback
 * or inserts a power source, and then closes the chooser. DescribeLiquidBlock decides whether a
 * pour is possible, both when a block is drawn and again when it is pressed, and PourLiquid relies
 * on that decision.
 */
#include "game/items/CommonItemsPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/items/Liquid.h"
#include "game/items/Rounding.h"
#include "game/items/SlotWidget.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

constexpr Vec2 kWindowSize{600, 460};
constexpr float kBlockHeight = 84;

std::string SlotText(const BaseItemSlot& slot) {
    return "Slot:" + std::to_string(slot.indexInEquippableSlot);
}

Color ToColor(Color32 c) {
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

}  // namespace

LiquidBlockView DescribeLiquidBlock(const BaseItemSlot& receiverSlot,
                                    const LiquidContainerItem& giver) {
    LiquidBlockView view;
    // The view starts out as a refusal, and only the last branch below turns the colour and state
    // to pouring. A receiver that is no liquid container returns early with its capacity and state
    // texts empty.
    view.buttonColor = kCanNotPourOverColor;
    view.slotText = SlotText(receiverSlot);
    view.heldInHands = receiverSlot.myEquipmentSlots && receiverSlot.myEquipmentSlots->isStable;
    const auto* receiver = As<LiquidContainerItem>(receiverSlot.item());
    if (receiver == nullptr) return view;
    view.maxCapacity = "Max capacity:" + FormatShortest(receiver->MaxContainerSize) + "L";
    // A receiver without a liquid takes whatever the giver has. Otherwise the IDs are compared,
    // not the pointers, so two separate objects for the same liquid still match.
    const bool sameLiquid = receiver->Liquid == nullptr ||
                            (giver.Liquid != nullptr && receiver->Liquid->ID == giver.Liquid->ID);
    if (!sameLiquid) {
        view.state = PourState::CanNotFill;
        view.stateText = "Can not fill";
    } else if (receiver->LiquidAmount >= receiver->MaxContainerSize) {
        view.state = PourState::AlreadyFull;
        view.stateText = "Already full";
    } else {
        view.state = PourState::CanFill;
        view.buttonColor = kCanPourOverColor;
        view.stateText =
            "Can fill:" + FormatRounded(receiver->MaxContainerSize - receiver->LiquidAmount, 3) +
            "L";
    }
    return view;
}

// Moves the smaller of the giver's amount and the receiver's free room. With 2 in the giver and 1
// of 1.5 in the receiver, 0.5 moves and both end at 1.5. When the amount just fits, the giver is
// emptied and loses its liquid.
void PourLiquid(LiquidContainerItem& giver, LiquidContainerItem& receiver) {
    if (&giver == &receiver) return;
    // This overwrites the receiver's liquid without comparing the two, so the caller must have
    // established that they match or that the receiver has none.
    receiver.Liquid = giver.Liquid;
    const float free = receiver.MaxContainerSize - receiver.LiquidAmount;
    if (giver.LiquidAmount > free) {
        receiver.LiquidAmount = receiver.MaxContainerSize;
        giver.LiquidAmount -= free;
    } else {
        receiver.LiquidAmount += giver.LiquidAmount;
        giver.LiquidAmount = 0.0f;
        giver.Liquid = nullptr;
    }
}

void CommonItemsPanel::CheckInventoryOnLiquidContainer(BaseItemSlot& ReferenceSlot) {
    if (inventory)
        ShowBlocks(ReferenceSlot,
                   inventory->GetListOfSlotsWithItemByType<LiquidContainerItem>(&ReferenceSlot),
                   true);
}

void CommonItemsPanel::ShowBlocks(BaseItemSlot& reference, const std::vector<BaseItemSlot*>& slots,
                                  bool liquid) {
    // Blocks of an earlier opening must go first, or the new ones would be listed behind them.
    DeleteAllBlocks();
    // Open first: the blocks are built inside a live window.
    if (window) window->SetActive(true);
    if (ScreenStack* stack = screens.Get()) stack->Opened(this, [this] { CloseCommonItemPanel(); });
    if (TextToDisplay) TextToDisplay->text = liquid ? pourTitle : powerTitle;
    for (BaseItemSlot* slot : slots) {
        auto block = std::make_unique<Block>();
        // These are plain pointers to the real slots, so both slots must stay alive until the
        // blocks are deleted.
        block->slotWithItem = slot;
        block->ReferenceSlot = &reference;
        block->liquid = liquid;
        BuildBlock(*block);
        CommonItems.push_back(std::move(block));
    }
    // The list is arranged once, after all blocks are in it.
    if (SpawnBlockTransform)
        if (auto* list = SpawnBlockTransform->GetComponent<ListLayout>()) list->Arrange();
}

void CommonItemsPanel::BuildBlock(Block& block) {
    BaseItemSlot& slot = *block.slotWithItem;
    // The block's slot shows where the item is carried: the hands or the garment.
    block.holder = std::make_unique<BaseItemSlot>();
    // Both display slots refuse interaction and hold clones, so the carried item and its garment
    // stay where they are while the chooser shows them.
    block.holder->Interactable = false;
    EquipmentSlots* container = slot.myEquipmentSlots;
    const bool inHands = container && container->isStable;
    if (!inHands && container && container->item())
        block.holder->SetItem(container->item()->Clone());
    block.shown = std::make_unique<BaseItemSlot>();
    block.shown->Interactable = false;
    if (slot.item()) block.shown->SetItem(slot.item()->Clone());
    // Without a list to build in, the block gets no widgets, but ShowBlocks still records it, so
    // BlockSlot and PressBlock work on it.
    if (!SpawnBlockTransform) return;

    Image* back = CreateImage(*SpawnBlockTransform, "CommonItemBlock", "ui_panel");
    back->type = Image::Type::Sliced;
    back->rectTransform()->sizeDelta = {0, kBlockHeight};
    GameObject& go = back->gameObject();
    block.object = &go;

    SlotWidget* holder =
        CreateSlotWidget(go, "SlotWithItem", {10, 10}, {64, 64}, block.holder.get());
    holder->Refresh();
    if (inHands) {
        // The hands have no garment to show: the hand icon, opaque.
        holder->gameObject().SetActive(true);
        holder->icon->sprite = HandSprite;
        holder->icon->color = Color::White();
    }
    SlotWidget* item =
        CreateSlotWidget(go, "BlockItemImage", {84, 10}, {64, 64}, block.shown.get());
    item->Refresh();

    Button* button = SkinnedButton(go, "BlockButton", block.liquid ? pourCaption : insertCaption);
    button->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 0.5f}, {120, 48},
                                                                     {-12, 0});
    block.button = button;
    // ShowBlocks appends the block only after this method returns, so the current size is the
    // index the block is about to get. Building the first block reads 0, the second 1. Appending
    // before building would make each button press its neighbour.
    const std::size_t index = CommonItems.size();
    ObjectRef<CommonItemsPanel> self(this);
    button->onClick.AddListener([self, index] {
        if (self) self->PressBlock(index);
    });
    auto* image = button->gameObject().GetComponent<Image>();

    if (block.liquid) {
        const auto* giver = As<LiquidContainerItem>(block.ReferenceSlot->item());
        // If the reference slot holds no liquid container, the default view is used, and its
        // CanNotFill state leaves the button disabled.
        LiquidBlockView view = giver ? DescribeLiquidBlock(slot, *giver) : LiquidBlockView{};
        Label(go, "SlotText", view.slotText, {160, 6}, {160, 24}, 16);
        Label(go, "MaxCapacity", view.maxCapacity, {160, 30}, {260, 24}, 16, kDim);
        const Color stateColor = view.state == PourState::CanFill       ? kGood
                                 : view.state == PourState::AlreadyFull ? kDim
                                                                        : kWarning;
        Label(go, "PourState", view.stateText, {160, 54}, {260, 24}, 16, stateColor);
        image->color = ToColor(view.buttonColor);
        button->SetInteractable(view.state == PourState::CanFill);
    } else {
        Label(go, "SlotText", SlotText(slot), {160, 10}, {160, 30}, 17);
        if (const Item* held = slot.item())
            Label(go, "ItemName", held->Name, {160, 40}, {260, 30}, 16, kDim);
        // Only a source of the device's kind fits it.
        const auto* device = As<PowerConsumableItem>(block.ReferenceSlot->item());
        const auto* source = AsExactly<PowerSourceItem>(slot.item());
        const bool fits = device && source && source->powerItemType == device->PowerItemCompability;
        image->color = ToColor(fits ? kCanPourOverColor : kCanNotPourOverColor);
        // A replacement callback may accept sources that do not fit the device, so its presence
        // enables the button even then. The colour still shows whether the source fits.
        button->SetInteractable(fits || static_cast<bool>(OnCommonItemPanelButtonClick));
    }
}

BaseItemSlot* CommonItemsPanel::BlockSlot(std::size_t i) const {
    return i < CommonItems.size() ? CommonItems[i]->slotWithItem : nullptr;
}

// Carries out the action of block i and closes the chooser. An index past the end is ignored.
void CommonItemsPanel::PressBlock(std::size_t i) {
    if (i >= CommonItems.size()) return;
    Block& block = *CommonItems[i];
    if (block.liquid) {
        auto* giver = As<LiquidContainerItem>(block.ReferenceSlot->item());
        auto* receiver = As<LiquidContainerItem>(block.slotWithItem->item());
        // The block's look dates from when it was built, so the pour is judged again on the
        // present contents. If it is no longer possible, nothing moves and the chooser stays open.
        if (!giver || !receiver ||
            DescribeLiquidBlock(*block.slotWithItem, *giver).state != PourState::CanFill)
            return;
        PourLiquid(*giver, *receiver);
        if (inventoryHooks) inventoryHooks->UpdateInventorySystem();
    } else if (OnCommonItemPanelButtonClick) {
        OnCommonItemPanelButtonClick(*block.slotWithItem, *block.ReferenceSlot);
    } else {
        InsertPowerSource(*block.slotWithItem, *block.ReferenceSlot);
    }
    // Closing deletes every block, so the block reference above must not be used after this call.
    CloseCommonItemPanel();
}

void CommonItemsPanel::InsertPowerSource(BaseItemSlot& sourceSlot, BaseItemSlot& deviceSlot) {
    auto* device = As<PowerConsumableItem>(deviceSlot.item());
    // The inventory is needed both to insert the source and to take back the replaced one, so
    // nothing is changed without it.
    if (!device || !inventory) return;
    Inventory::InsertResult result = inventory->InsertNewEnergyBlock(*device, sourceSlot);
    // The source taken out is the player's again (on the ground if nothing has room).
    if (result.previous) inventory->AddItem(*result.previous, {.endDrop = true});
}

void CommonItemsPanel::DeleteAllBlocks() {
    // The scene objects are destroyed before the list is cleared because their slot widgets were
    // given pointers to display slots the blocks own. A block built without a list has no object
    // to destroy.
    for (auto& block : CommonItems)
        if (block->object) block->object->scene().Destroy(block->object.Get());
    CommonItems.clear();
}

void CommonItemsPanel::CloseCommonItemPanel() {
    DeleteAllBlocks();
    if (window) window->SetActive(false);
    // The stack is told on every close, whichever way it came about: a press, the close button or
    // the stack's own callback.
    if (ScreenStack* stack = screens.Get()) stack->Closed(this);
}

bool CommonItemsPanel::isOpen() const {
    return window && window->activeSelf();
}

CommonItemsPanel* CreateCommonItemsPanel(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "CommonItemsCanvas");
    canvas->sortOrder = 21;
    GameObject& root = canvas->gameObject();
    auto* panel = root.AddComponent<CommonItemsPanel>();

    Image* shade = CreateImage(root, "CommonItemsPanel", {}, kShade);
    shade->rectTransform()->StretchToParent();
    GameObject& holder = shade->gameObject();
    // The shade is what gets switched on and off, so the darkening comes and goes with the window
    // inside it. The panel component sits on the canvas root, which stays active.
    panel->window = &holder;
    Button* close = nullptr;
    GameObject& window = Window(holder, "Window", panel->pourTitle, kWindowSize, &close);
    // Looked up before the list is added, while the window contains only what Window built.
    // ShowBlocks later rewrites this text to suit pouring or inserting.
    panel->TextToDisplay = window.GetComponentInChildren<Text>();
    ObjectRef<CommonItemsPanel> self(panel);
    close->onClick.AddListener([self] {
        if (self) self->CloseCommonItemPanel();
    });

    ScrollView* list = CreateScrollView(window, "Blocks");
    // The list starts 12 below the header and stops 16 above the window's lower edge: 12 + 460 -
    // 28 = 444 of 460. At the sides it keeps 16 each, which leaves a width of 568.
    Place(list->gameObject().GetComponent<RectTransform>(), {16, kHeaderHeight + 12},
          {kWindowSize.x - 32, kWindowSize.y - kHeaderHeight - 28});
    list->gameObject().GetComponent<Image>()->color = Color(0, 0, 0, 0.25f);
    auto* layout = list->content->gameObject().GetComponent<ListLayout>();
    layout->spacing = 8;
    layout->paddingLeft = layout->paddingRight = layout->paddingTop = 6;
    panel->SpawnBlockTransform = &list->content->gameObject();
    holder.SetActive(false);
    return panel;
}

}  // namespace dw
