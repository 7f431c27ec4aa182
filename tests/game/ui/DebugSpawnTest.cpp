/*
 * Tests the debug menu's spawning in an entered game: copying an item with a chosen amount and
 * durability, laying it on the ground by a tap, placing objects by their buttons, and scrolling
 * the list by gamepad. The fixture enters the game through its base class, opens the menu and lets
 * the lists lay themselves out. Tests then drive sliders, buttons and input, and compare the world
 * before and after. The copy test needs no game and runs alone.
 */
#include "game/ui/DebugSpawnLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GamepadNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/items/Item.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/player/Player.h"
#include "game/player/ZombieAI.h"
#include "game/ui/DebugMenu.h"
#include "game/ui/DebugSpawning.h"
#include "game/vehicles/VehicleController.h"
#include "support/EnteredGameFixture.h"

namespace dw {
namespace {

TEST(DebugItemCopyTest, TruncatesTheAmountIntoOneToMaxAndTheDurabilityToAWholePercent) {
    struct Case {
        float amount, durability;
        std::uint8_t maxAmount;
        int wantAmount;
        float wantDurability;
    };
    // The amount loses its fraction and is held between 1 and the item's maximum: 7.9 gives 7, 30
    // of at most 20 gives 20, and 0 or -4 gives 1. Durability is cut to a whole number from 0 to
    // 100, so 37.9 gives 37 and 150 gives 100.
    const Case cases[] = {
        {5, 100, 20, 5, 100}, {7.9f, 37.9f, 20, 7, 37}, {30, 50, 20, 20, 50}, {3, 50, 1, 1, 50},
        {0, 0, 20, 1, 0},     {-4, -10, 20, 1, 0},      {2, 150, 20, 2, 100},
    };
    for (const Case& c : cases) {
        // Adds the case's numbers to a failure, which would otherwise show only the line in the
        // loop.
        SCOPED_TRACE(testing::Message() << c.amount << " / " << c.durability);
        Item item;
        item.ID = "0123456789abcdef0123456789abcdef";
        item.MaxAmount = c.maxAmount;
        const auto copy = DebugItemCopy(item, c.amount, c.durability);
        // Fatal, since the copy is dereferenced right after.
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->ID, item.ID);
        EXPECT_EQ(copy->Amount, c.wantAmount);
        EXPECT_EQ(copy->Durability, c.wantDurability);
    }
}

class DebugSpawnTest : public test::EnteredGameTest {
protected:
    void SetUp() override {
        EnteredGameTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before the menu is used.
        if (HasFatalFailure()) return;
        panel = DebugMenu::instance;
        ASSERT_NE(panel, nullptr);
        panel->Open();
        Frames(2);  // the lists arrange themselves
        ASSERT_TRUE(panel->ItemSpawnList && panel->ObjectSpawnList);
    }
    // Takes the buttons from the list's content, so the other tab's buttons are not among them.
    std::vector<DebugButtonToSpawnItem*> ButtonsOf(const ObjectRef<ScrollView>& list) {
        return list->content->gameObject().GetComponentsInChildren<DebugButtonToSpawnItem>();
    }
    void Tap(const Component& c) {
        // Aims at the centre of the rectangle on the screen, then sends a press and a release
        // there with the same pointer.
        const Vec2 at = c.gameObject().GetComponent<RectTransform>()->screenRect().Center();
        Scene& scene = *engine.activeScene();
        engine.eventSystem().ProcessPointers(scene, {{kMousePointerId, at, true, true, {}}});
        engine.eventSystem().ProcessPointers(scene, {{kMousePointerId, at, false, false, {}}});
    }
    std::vector<const Item*> GroundItemsWithId(const std::string& id) {
        std::vector<const Item*> found;
        // Ground objects without an item are passed over.
        for (const auto* ground : engine.activeScene()->FindObjectsOfType<ItemOnGroundSODefinder>())
            if (const Item* i = ground->item(); i && i->ID == id) found.push_back(i);
        return found;
    }

    DebugMenu* panel = nullptr;
};

TEST_F(DebugSpawnTest, ATapOnAnItemButtonLaysItWithTheSlidersAmountAndDurability) {
    // Set before the tap, because the new item takes its amount and durability from the sliders.
    panel->AmountSlider->SetValue(5);
    panel->DurabilitySlider->SetValue(37);
    EXPECT_EQ(panel->AmountText->text, "Amount:5");
    EXPECT_EQ(panel->DurabilityText->text, "Durability:37%");

    const auto buttons = ButtonsOf(panel->ItemSpawnList);
    ASSERT_FALSE(buttons.empty());
    // One button per catalogue item, each showing it.
    EXPECT_EQ(buttons.size(), game->catalogue->AllItems().size());
    DebugButtonToSpawnItem* first = buttons.front();
    ASSERT_NE(first->item, nullptr);
    EXPECT_EQ(first->caption->text, first->item->Name);
    EXPECT_EQ(first->image->sprite, first->item->ItemIcon);

    const std::string id = first->item->ID;
    // Counted first, as the world may already hold items with this ID.
    const std::size_t before = GroundItemsWithId(id).size();
    Tap(*first);
    const auto after = GroundItemsWithId(id);
    ASSERT_EQ(after.size(), before + 1);
    // Takes the last one found as the new one, which relies on the search listing the newest item
    // last.
    const Item* laid = after.back();
    // An item that stacks to less than 5 is laid with its maximum instead.
    EXPECT_EQ(laid->Amount, std::min<int>(5, first->item->MaxAmount));
    EXPECT_EQ(laid->Durability, 37.0f);
    // The catalogue's template is left as it was.
    EXPECT_EQ(game->catalogue->FindItem(id)->Durability, 100.0f);
}

TEST_F(DebugSpawnTest, TheObjectListPlacesFurnitureZombiesAndVehiclesBesideThePlayer) {
    Scene& scene = *engine.activeScene();
    // Switching tabs must swap the visible list and the two tab colours together.
    panel->ObjectsTabButton->Press();
    EXPECT_FALSE(panel->ItemSpawnList->gameObject().activeSelf());
    EXPECT_TRUE(panel->ObjectSpawnList->gameObject().activeSelf());
    auto tint = [](const ObjectRef<Button>& tab) {
        return tab->gameObject().GetComponent<Image>()->color;
    };
    EXPECT_EQ(tint(panel->ObjectsTabButton), panel->ButtonActiveColor);
    EXPECT_EQ(tint(panel->ItemsTabButton), panel->ButtonNonActiveColor);

    const auto buttons = ButtonsOf(panel->ObjectSpawnList);
    // Returns the first button whose object is of the given kind, or null if there is none.
    // Buttons without an object are skipped.
    auto firstOf = [&](DebugObjectKind kind) -> DebugButtonToSpawnItem* {
        for (DebugButtonToSpawnItem* b : buttons)
            if (b->object && b->object->kind == kind) return b;
        return nullptr;
    };
    const Vec2 player = game->player->transform().position();
    struct Case {
        const char* what;
        DebugObjectKind kind;
        // Each kind is counted in its own way: furniture in the game's list of moved objects,
        // zombies and vehicles by searching the scene.
        std::function<std::size_t()> count;
    };
    const Case cases[] = {
        {"furniture", DebugObjectKind::Movable, [&] { return game->AllMovedObjects.size(); }},
        {"zombie", DebugObjectKind::Zombie,
         [&] { return scene.FindObjectsOfType<ZombieAI>().size(); }},
        {"vehicle", DebugObjectKind::Vehicle,
         [&] { return scene.FindObjectsOfType<VehicleController>().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DebugButtonToSpawnItem* button = firstOf(c.kind);
        ASSERT_NE(button, nullptr);
        // Without art loaded (as here, mostly) there is no picture to show.
        if (engine.render().sprites().Count() > 0) EXPECT_FALSE(button->object->icon.empty());
        // The entered world can hold such objects already, so the test looks for one more and not
        // for a fixed number.
        const std::size_t before = c.count();
        button->gameObject().GetComponent<Button>()->Press();
        EXPECT_EQ(c.count(), before + 1);
    }
    // The vehicle stands clear of the player, not on top of it.
    const auto vehicles = scene.FindObjectsOfType<VehicleController>();
    // Starts far above any real distance, so the first vehicle replaces it. As the minimum over
    // all vehicles, it bounds the new one too.
    float nearest = 1e9f;
    for (const VehicleController* v : vehicles)
        nearest = std::min(nearest, (v->transform().position() - player).Length());
    EXPECT_GT(nearest, 0.5f);
}

TEST_F(DebugSpawnTest, TheDpadScrollsTheItemListToKeepTheFocusedButtonInView) {
    auto* navigator = engine.activeScene()->FindObjectOfType<GamepadNavigator>();
    ASSERT_NE(navigator, nullptr);
    const RectTransform* window = panel->ItemSpawnList->gameObject().GetComponent<RectTransform>();
    Input& input = engine.input();
    int inList = 0;
    for (int press = 0; press < 40; ++press) {
        // One frame down and one frame up make each round a separate press, moving the focus by
        // steps.
        input.SetGamepadButton(GamepadButton::DpadDown, true);
        Frames(1);
        input.SetGamepadButton(GamepadButton::DpadDown, false);
        Frames(1);
        const Button* focused = navigator->focused();
        ASSERT_NE(focused, nullptr);
        // The focus may rest on buttons outside the list, where the window's edges do not apply.
        if (!focused->gameObject().GetComponent<DebugButtonToSpawnItem>()) continue;
        ++inList;
        const Rect r = focused->gameObject().GetComponent<RectTransform>()->screenRect();
        const Rect w = window->screenRect();
        // Half a pixel of slack allows for rounding in the layout and the scroll position.
        EXPECT_GE(r.y, w.y - 0.5f) << "press " << press;
        EXPECT_LE(r.y + r.h, w.y + w.h + 0.5f) << "press " << press;
    }
    // Without this and the scroll check, the loop could pass without ever having tested a list
    // button, or with a list that never had to move.
    EXPECT_GT(inList, 0) << "the focus never reached the list";
    EXPECT_GT(panel->ItemSpawnList->normalizedPosition().y, 0.0f) << "the list never scrolled";
}

}  // namespace
}  // namespace dw
