// The tooltip on screen: real items from the catalogue shown beside slots of a
// small inventory canvas at a desktop and a wide phone size. It must stay on
// the screen, grow with its sections and answer its buttons by a tap. With
// DUSTWARD_TOOLTIP_SHOTS set to a folder, the views are saved there as PNGs.
#include "game/items/ItemTooltip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "InventoryFixture.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameComposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/Liquid.h"
#include "game/items/SlotWidget.h"
#include "game/player/PlayerConsumption.h"
#include "game/player/PlayerNeeds.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UiSkin.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/FolderContentSource.h"

namespace dw::test {
namespace {

const Item* ByName(const ItemCatalogue& catalogue, const std::string& name) {
    for (const Item* item : catalogue.AllItems())
        if (item->Name == name) return item;
    return nullptr;
}

// The inventory, its slots and the hooks come from the base class; this one adds an engine, a
// canvas and the tooltip wired to them. Every test runs once for each screen size listed at the
// end.
class ItemTooltipTest : public InventoryTest, public ::testing::WithParamInterface<Vec2i> {
protected:
    void SetUp() override {
        ContentErrors errors;
        items = ItemCatalogue::Load(FolderContentSource(DUSTWARD_SOURCE_DIR "/data"), errors);
        LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
        // The scene starts empty, and a zero-length frame is run after the load before
        // activeScene() is dereferenced and filled.
        engine.scenes().Register(0, "Tooltip", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        Scene& scene = *engine.activeScene();
        size = GetParam();
        engine.eventSystem().SetScreen({static_cast<float>(size.x), static_cast<float>(size.y)});

        // A strip of inventory slots on the left, as the character screen has them.
        Canvas* canvas = CreateCanvas(scene, "InventoryCanvas");
        Image* back = CreateImage(canvas->gameObject(), "Back", "ui_panel");
        back->type = Image::Type::Sliced;
        skin::Place(back->rectTransform(), {20, 20}, {560, 680});
        WearBackpack(50.0f);
        for (int i : {kHand0, kHand1, kPack0, kPack1, kPack2}) {
            // ShowFor takes this running number, not a slot index: 0 and 1 are the hands, 2 to 4
            // the pack slots. All five fit in one row, at x = 24, 108, 192, 276 and 360, with 8
            // units between the 76 wide widgets.
            const int n = static_cast<int>(widgets.size());
            widgets.push_back(CreateSlotWidget(back->gameObject(), "Slot",
                                               {24.0f + 84 * (n % 5), 40.0f + 84 * (n / 5)},
                                               {76, 76}, &Slot(i)));
        }
        tooltip = CreateItemTooltip(scene);
        tooltip->inventory = &inventory;
        tooltip->inventoryHooks = &hooks;
        tooltip->consumption = &consumption;
        // Reads the member at the time of the call, so a test moves the pointer by setting
        // pointerAt, with no input event.
        tooltip->pointer = [this] { return pointerAt; };
        composer = std::make_unique<FrameComposer>(engine);
        Compose();
    }
    void Compose() {
        engine.Frame(0.02f);
        composer->Compose(size, 1.0f, list);
    }
    /// Opens the tooltip as a tap on slot widget `n` does.
    void ShowFor(int n) {
        // The tests put items straight into the slots, so the widgets are refreshed and a frame is
        // run before the rectangle is read. pointerAt has to be in place before ShowTT opens the
        // tooltip.
        for (SlotWidget* w : widgets)
            w->Refresh();
        Compose();
        pointerAt = widgets[static_cast<std::size_t>(n)]
                        ->gameObject()
                        .GetComponent<RectTransform>()
                        ->screenRect()
                        .Center();
        tooltip->ShowTT(*widgets[static_cast<std::size_t>(n)]->slot, true, 0);
        Compose();
    }
    Rect TooltipRect() const { return tooltip->body->GetComponent<RectTransform>()->screenRect(); }
    void ExpectOnScreen() {
        const Rect r = TooltipRect();
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        // Half a pixel of slack absorbs float rounding on the far edges; the near edges must be at
        // 0 or more.
        EXPECT_LE(r.xMax(), size.x + 0.5f);
        EXPECT_LE(r.yMax(), size.y + 0.5f);
    }
    // Press and release go into separate frames, so each is handled by itself; the second frame
    // also lets the click take effect before the test looks at the result.
    void Tap(Vec2 at) {
        engine.input().TouchDown(0, at);
        Compose();
        engine.input().TouchUp(0, at);
        Compose();
    }
    // Without the environment variable nothing is rendered, so ordinary runs load no fonts here.
    // The width in the name keeps the two sizes apart, as in food_1280.png and food_2400.png. A
    // failed ASSERT leaves this helper but not the test that called it.
    void Save(const std::string& name) {
        const char* folder = std::getenv("DUSTWARD_TOOLTIP_SHOTS");
        if (!folder) return;
        Log log;
        SdlFonts fonts(log, SdlFonts::FindFontFiles(DUSTWARD_BUILD_DIR "/assets"));
        SdlOffscreen target(size, fonts, log);
        ASSERT_TRUE(target.ok());
        target.Render(list, engine.render().textures());
        target.SavePng(std::string(folder) + "/" + name + "_" + std::to_string(size.x) + ".png");
    }
    // Gives the test an item of its own, so changing its amount leaves the catalogue alone. ASSERT
    // cannot be used in a function that returns a value, so a missing name is recorded as a
    // failure and a plain Item lets the caller go on.
    std::unique_ptr<Item> Copy(const char* name) {
        const Item* found = ByName(items, name);
        EXPECT_NE(found, nullptr) << name;
        return found ? found->Clone() : std::make_unique<Item>();
    }

    // Members are destroyed in reverse order, so the engine has to stand before the composer that
    // was built from it, and needs before consumption, whose initialiser takes it.
    Engine engine;
    ItemCatalogue items;
    Vec2i size;
    std::vector<SlotWidget*> widgets;
    ItemTooltip* tooltip = nullptr;
    PlayerNeeds needs;
    PlayerConsumption consumption{needs, inventory, hooks};
    Vec2 pointerAt;
    std::unique_ptr<FrameComposer> composer;
    DrawList list;
};

TEST_P(ItemTooltipTest, StaysOnScreenForFoodDrinkAndWeapons) {
    auto apple = Copy("Apple");
    apple->Amount = 3;
    Slot(kHand0).SetItem(std::move(apple));
    auto bottle = Copy("Bottle of water");
    Slot(kPack2).SetItem(std::move(bottle));
    Slot(kPack0).SetItem(Copy(".45 pistol"));

    ShowFor(0);
    ASSERT_TRUE(tooltip->isShown());
    EXPECT_TRUE(tooltip->content().eat);
    ExpectOnScreen();
    Save("food");
    const float foodHeight = TooltipRect().h;

    // Widget 4 is kPack2, which holds the bottle; widget 2 further down is kPack0 with the pistol.
    ShowFor(4);
    EXPECT_TRUE(tooltip->content().liquid.has_value());
    ExpectOnScreen();
    EXPECT_GT(TooltipRect().h, foodHeight * 0.8f);
    Save("liquid");

    ShowFor(2);
    ExpectOnScreen();
    Save("weapon");
}

TEST_P(ItemTooltipTest, ATapOnDrinkDrinksAndRebuildsInPlace) {
    Liquid water;
    water.ID = "water";
    water.Name = "Water";
    water.CanDrink = true;
    water.Water = 100;
    auto bottle = std::make_unique<LiquidContainerItem>();
    bottle->Name = "Flask";
    bottle->Liquid = &water;
    bottle->LiquidAmount = 0.5f;
    bottle->MaxContainerSize = 1.0f;
    Slot(kHand0).SetItem(std::move(bottle));
    ShowFor(0);
    auto* drink = tooltip->body->GetComponentInChildren<Button>();
    // The tooltip can hold several buttons, so the one wanted is picked by object name; the
    // assertion after the loop stops the test before a tap lands on another.
    for (Button* b : tooltip->body->GetComponentsInChildren<Button>())
        if (b->gameObject().name == "DrinkButton") drink = b;
    ASSERT_EQ(drink->gameObject().name, "DrinkButton");
    Tap(drink->gameObject().GetComponent<RectTransform>()->screenRect().Center());
    // One tap drinks all of the 0.5 in the flask, and an emptied flask drops its liquid pointer
    // instead of keeping water with an amount of 0.
    EXPECT_EQ(As<LiquidContainerItem>(Slot(kHand0).item())->Liquid, nullptr);
    EXPECT_FLOAT_EQ(needs.ThirstSlider.value, 100);
    // Still shown, now for the empty flask.
    EXPECT_TRUE(tooltip->isShown());
    EXPECT_EQ(tooltip->content().liquid->liquidName, "Empty");
}

TEST_P(ItemTooltipTest, EscapeClosesTheTooltipBeforeTheWindowUnderIt) {
    auto* stack = engine.activeScene()->CreateGameObject("Screens")->AddComponent<ScreenStack>();
    tooltip->screens = stack;
    int inventoryClosed = 0;
    // The counter's address serves as the key for the window below, and its callback would count a
    // close. The tooltip gets the stack before it opens, so a single Escape goes to the tooltip
    // and the window is on top again afterwards.
    stack->Opened(&inventoryClosed, [&] { ++inventoryClosed; });
    Slot(kHand0).SetItem(Copy("Apple"));
    ShowFor(0);
    ASSERT_TRUE(tooltip->isShown());
    engine.input().SetKey(Key::Escape, true);
    Compose();
    engine.input().SetKey(Key::Escape, false);
    EXPECT_FALSE(tooltip->isShown());
    EXPECT_EQ(inventoryClosed, 0);
    EXPECT_TRUE(stack->IsTop(&inventoryClosed));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ItemTooltipTest,
                         ::testing::Values(Vec2i{1280, 720}, Vec2i{2400, 1080}),
                         [](const auto& info) {
                             // Names the runs 1280x720 and 2400x1080, as gtest accepts just
                             // letters, digits and underscores here.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace dw::test
