/*
 * Drives the character screen as a player would, through simulated touch, mouse and key input, and
 * checks both the inventory and what is shown. OpenScreen builds an engine, an empty scene, an
 * inventory and the screen on top of them; the fixture adds tooltip counters and gestures. A
 * gesture finds its slot through the on-screen rectangle of the widget, so the screen must be open
 * and have run a frame before positions are read. Each input step is followed by a frame, in which
 * the screen reacts to it. The last test builds its own OpenScreen for each screen size and
 * compares the slot rectangles.
 */
#include "game/items/CharacterScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "InventoryFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/CharacterStat.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/items/SlotLayout.h"
#include "game/items/SlotWidget.h"
#include "game/ui/ScreenStack.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {
namespace {

using test::MakeGarment;
using test::MakeItem;

/// The game's own slot layout, as the screen is built for it.
SlotLayout GameLayout() {
    // Errors are checked here as well, because a layout that loaded badly would make every later
    // position meaningless.
    ContentErrors errors;
    SlotLayout layout = SlotLayout::Load(FolderContentSource(DUSTWARD_SOURCE_DIR "/data"), errors);
    EXPECT_TRUE(errors.empty());
    return layout;
}

/// The game's inventory and its character screen, open on a screen of `size`.
struct OpenScreen {
    explicit OpenScreen(Vec2 size) {
        // An empty scene is enough, as the screen creates its own objects. The frame after
        // LoadScene lets the load take effect before the active scene is used.
        engine.scenes().Register(0, "Inventory", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        // The size is set before the screen is built and laid out, so the widget rectangles match
        // it.
        engine.eventSystem().SetScreen(size);
        Scene& scene = *engine.activeScene();
        stack = scene.CreateGameObject("Screens")->AddComponent<ScreenStack>();
        screen = CreateCharacterScreen(scene, layout);
        screen->screens = stack;
        // The hook holds this object's address, so an OpenScreen must stay where it was
        // constructed.
        screen->inventorySource = [this] { return &player; };
        player.character().maxWeightToCarry = [] { return 20.0f; };
    }
    void Open() {
        // The frame after opening lets the widgets be laid out, so their rectangles can be read.
        screen->Open();
        engine.Frame(0.02f);
    }

    // The order matters: members are built from top to bottom, and the player is constructed from
    // the catalogue, layout, stats, log and random declared above it.
    Engine engine;
    SlotLayout layout = GameLayout();
    ItemCatalogue catalogue;
    PlayerStats stats;
    Log log;
    // A fixed seed keeps every run the same.
    Random random{7};
    PlayerInventory player{catalogue, layout, stats, log, random};
    ScreenStack* stack = nullptr;
    CharacterScreen* screen = nullptr;
};

class CharacterScreenTest : public ::testing::Test, protected OpenScreen {
protected:
    CharacterScreenTest() : OpenScreen({1280, 720}) {
        // The hooks only count calls, so the tests need no real tooltip. They are in place before
        // the screen opens.
        screen->showTooltip = [this](BaseItemSlot&, Vec2) { ++tooltipShows; };
        screen->hideTooltip = [this] { ++tooltipHides; };
        Open();
    }

    BaseItemSlot& Hand(int k) { return *player.slots().itemSlots[static_cast<std::size_t>(k)]; }
    EquipmentSlots& Worn(EquipmentType type) {
        return *player.slots().FirstEquipmentSlotOfType(type);
    }
    /// The on-screen centre of a slot's widget.
    Vec2 At(const BaseItemSlot& slot) {
        // Looks through the hand widgets and the worn ones, skipping empty entries. A slot without
        // a widget fails the test and yields the point 0, 0, so the gesture that follows would
        // miss.
        for (auto* widgets : {&screen->itemSlotWidgets, &screen->equipmentSlotWidgets})
            for (auto& w : *widgets)
                if (w && w->slot == &slot)
                    return w->gameObject().GetComponent<RectTransform>()->screenRect().Center();
        ADD_FAILURE() << "no widget shows the slot";
        return {};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(0.02f);
    }
    /// A finger from `from` to `to` in a few steps, then lifted.
    void Drag(Vec2 from, Vec2 to) {
        engine.input().TouchDown(0, from);
        Frames(1);
        // Four moves with a frame each, so that the screen sees a drag in progress and not a jump.
        // Dividing by 4.0f keeps the fraction; whole numbers would give 0 until the last step.
        for (int i = 1; i <= 4; ++i) {
            engine.input().TouchMove(0, from + (to - from) * (i / 4.0f));
            Frames(1);
        }
        engine.input().TouchUp(0, to);
        Frames(1);
    }
    void Tap(Vec2 at) {
        // Down and up at the same point, with no move between them, is what sets a tap apart from
        // a drag.
        engine.input().TouchDown(0, at);
        Frames(1);
        engine.input().TouchUp(0, at);
        Frames(1);
    }

    int tooltipShows = 0, tooltipHides = 0;
};

TEST_F(CharacterScreenTest, AHatDraggedFromAHandOntoTheHeadIsWornWithItsIconFollowingTheFinger) {
    Hand(0).SetItem(MakeGarment("hat", EquipmentType::Helmet, 0, 0.0f));
    const Vec2 from = At(Hand(0)), to = At(Worn(EquipmentType::Helmet));
    engine.input().TouchDown(0, from);
    Frames(1);
    // Stops halfway so that the icon can be checked while the finger is still down.
    const Vec2 midway = from + (to - from) * 0.5f;
    engine.input().TouchMove(0, midway);
    Frames(1);
    ASSERT_TRUE(screen->draggableImage->gameObject().activeInHierarchy());
    EXPECT_EQ(screen->draggableImage->sprite, "icon_clothes_hat");
    // The picture is expected centred on the finger, within a pixel.
    const Vec2 shown = screen->dragImage->GetComponent<RectTransform>()->screenRect().Center();
    EXPECT_NEAR(shown.x, midway.x, 1.0f);
    EXPECT_NEAR(shown.y, midway.y, 1.0f);

    engine.input().TouchMove(0, to);
    Frames(1);
    engine.input().TouchUp(0, to);
    Frames(1);
    ASSERT_TRUE(Worn(EquipmentType::Helmet).HasItem());
    EXPECT_EQ(Worn(EquipmentType::Helmet).item()->ID, "hat");
    EXPECT_FALSE(Hand(0).HasItem());
    EXPECT_FALSE(screen->dragImage->activeSelf());
}

TEST_F(CharacterScreenTest, OnlyTheBackdropTakesAnItemOutOfTheInventory) {
    Hand(0).SetItem(MakeItem("rock"));
    // Between the slots, on the window itself: nothing happens.
    const Rect window = screen->inventoryPage->GetComponent<RectTransform>()->screenRect();
    // y grows downwards, so this point lies 20 pixels inside the window's lower edge. The item
    // stays in the hand, which lets the second drag start from the same slot.
    Drag(At(Hand(0)), {window.x + window.w * 0.5f, window.y + window.h - 20});
    EXPECT_TRUE(Hand(0).HasItem());

    // Below the window, on the dimmed backdrop: it leaves the inventory.
    Drag(At(Hand(0)), {window.x + window.w * 0.5f, window.y + window.h + 15});
    EXPECT_FALSE(Hand(0).HasItem());
    EXPECT_EQ(player.CarriedUnits(), 0);
}

TEST_F(CharacterScreenTest, TheMouseDragsAsAFingerDoes) {
    Hand(0).SetItem(MakeItem("rock"));
    Input& input = engine.input();
    const Vec2 from = At(Hand(0)), to = At(Hand(1));
    // The pointer rests on the slot for a frame before the button goes down, so the press begins
    // there.
    input.SetPointerPosition(from);
    Frames(1);
    input.SetMouseButton(MouseButton::Left, true);
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        input.SetPointerPosition(from + (to - from) * (i / 4.0f));
        Frames(1);
    }
    input.SetMouseButton(MouseButton::Left, false);
    Frames(1);
    EXPECT_FALSE(Hand(0).HasItem());
    ASSERT_TRUE(Hand(1).HasItem());
    EXPECT_EQ(Hand(1).item()->ID, "rock");
}

TEST_F(CharacterScreenTest, ATapOpensTheTooltipAndASecondTapClosesIt) {
    Hand(0).SetItem(MakeItem("rock"));
    Tap(At(Hand(0)));
    EXPECT_EQ(tooltipShows, 1);
    // Hiding may also be requested at other moments, so the second tap is checked by a rise in the
    // count and not by an exact number.
    const int hidesBefore = tooltipHides;
    Tap(At(Hand(0)));
    EXPECT_EQ(tooltipShows, 1);
    EXPECT_GT(tooltipHides, hidesBefore);
}

TEST_F(CharacterScreenTest, EscapeClosesTheScreenAndAnUnreadyWorldKeepsItShut) {
    EXPECT_TRUE(player.character().IsInventoryOpened);
    engine.input().SetKey(Key::Escape, true);
    Frames(1);
    // Only the press closes the screen, and the key is released so that it is not held into what
    // follows.
    engine.input().SetKey(Key::Escape, false);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_FALSE(player.character().IsInventoryOpened);

    // From here the world counts as not ready, so Toggle on the closed screen must leave it shut.
    screen->canOpen = [] { return false; };
    screen->Toggle();
    EXPECT_FALSE(screen->isOpen());
}

TEST_F(CharacterScreenTest, ClosingMidDragPutsTheItemsIconBack) {
    Hand(0).SetItem(MakeItem("rock"));
    engine.input().TouchDown(0, At(Hand(0)));
    Frames(1);
    // Moves far enough to start a drag; the assertion below confirms that it did, since closing
    // without one would prove nothing.
    engine.input().TouchMove(0, At(Hand(0)) + Vec2{80, 0});
    Frames(1);
    ASSERT_NE(player.character().draggedSlot(), nullptr);
    // The finger is still down, so no drop ever comes: closing has to end the drag itself and
    // restore the icon's colour.
    screen->Close();
    EXPECT_EQ(player.character().draggedSlot(), nullptr);
    EXPECT_EQ(Hand(0).display.iconColor, Color::White());
}

// Every container worn at once: every slot stays inside the window and no two
// overlap, on a desktop and on a wide phone.
TEST_F(CharacterScreenTest, AWeaponSlotsDurabilityDrawsOverItsInUseRim) {
    int weaponSlots = 0;
    for (const CharacterScreen::WornParts& parts : screen->wornParts) {
        // Slots without an in-use rim have nothing to compare.
        if (!parts.activeWeapon) continue;
        ++weaponSlots;
        GameObject& rim = parts.activeWeapon->gameObject();
        ASSERT_NE(rim.parent(), nullptr);
        // The rim is a child of the slot's widget, and the durability label belongs to the same
        // widget, so their sibling indices can be compared.
        auto* widget = rim.parent()->GetComponent<SlotWidget>();
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->label);
        // Children draw in order: the later one is on top.
        EXPECT_GT(widget->label->gameObject().GetSiblingIndex(), rim.GetSiblingIndex());
    }
    // Without this the test would pass even if no slot had a rim.
    EXPECT_GT(weaponSlots, 0);
}

TEST(CharacterScreenLayoutTest, EverySlotFitsTheWindowAtBothScreenSizes) {
    for (Vec2 size : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(size.x);
        OpenScreen open(size);
        PlayerInventory& player = open.player;
        for (auto& slot : player.slots().equipmentSlots) {
            auto garment = MakeGarment(slot->name, slot->EquipmentType, 64, 100.0f);
            // Slots of type None take no garment and stay empty.
            if (slot->EquipmentType != EquipmentType::None) slot->SetItem(std::move(garment));
        }
        // These hand slots are hidden by default; marking their parent active brings them into the
        // layout, so the fullest window is measured.
        for (BaseItemSlot* hidden : player.slots().additionalHandSlots)
            hidden->parentActive = true;
        // Runs after the garments are on and before the screen opens, so the widgets are shown for
        // the updated inventory.
        player.UpdateInventorySystem();
        open.Open();
        CharacterScreen* screen = open.screen;
        const SlotLayout& layout = open.layout;

        const Rect window = screen->inventoryPage->GetComponent<RectTransform>()->screenRect();
        EXPECT_LE(window.x + window.w, size.x);
        EXPECT_LE(window.y + window.h, size.y);
        std::vector<Rect> shown;
        for (auto* widgets : {&screen->itemSlotWidgets, &screen->equipmentSlotWidgets})
            for (auto& w : *widgets)
                if (w && w->gameObject().activeInHierarchy())
                    shown.push_back(w->gameObject().GetComponent<RectTransform>()->screenRect());
        // Every hand slot and all but one of the layout's equipment slots must be visible. Without
        // the count, a slot that is not shown would escape the checks below.
        EXPECT_EQ(shown.size(), player.slots().itemSlots.size() + layout.equipmentSlots.size() - 1);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Rect& r = shown[i];
            EXPECT_GE(r.x, window.x);
            EXPECT_GE(r.y, window.y);
            // The far edges get a hundredth of a pixel of slack, as their sums of floats can round
            // up.
            EXPECT_LE(r.x + r.w, window.x + window.w + 0.01f);
            EXPECT_LE(r.y + r.h, window.y + window.h + 0.01f);
            // Starting after i compares each pair once and never a slot with itself.
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Rect& o = shown[j];
                // Two rectangles are apart if one lies wholly to the left, right, above or below
                // the other; touching edges are allowed.
                const bool apart =
                    r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
                EXPECT_TRUE(apart) << "slots " << i << " and " << j << " overlap";
            }
        }
    }
}

}  // namespace
}  // namespace dw
