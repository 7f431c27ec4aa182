// The new-game screen's sandbox choices reach the game they start: the air
// drops of the world tick and the wear of the player's items.
#include <functional>

#include <gtest/gtest.h>

#include "../items/InventoryFixture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/ui/Menu.h"
#include "platform/storage/FolderContentSource.h"
#include "support/CheckoutFolders.h"
#include "support/ContentErrorsText.h"

namespace dw {
namespace {

// Each test makes its choices through Menu's static functions and then calls StartGame, which
// builds a scene whose GameController has to pick those choices up.
class SandboxChoicesTest : public ::testing::Test {
protected:
    // The difficulty tables are read from disk once for the whole suite and shared by its tests. A
    // content error stops here with the joined messages.
    static void SetUpTestSuite() {
        const FolderContentSource source(test::kCheckoutContent);
        ContentErrors errors;
        tables = DifficultyTables::Load(source, errors);
        ASSERT_TRUE(errors.empty()) << test::Joined(errors);
    }
    void SetUp() override {
        ResetGameStatics();
        Menu::tables = &tables;
        // Registering only stores the builder. The controller is made when StartGame loads the
        // scene, which leaves room for the choices to be made in between.
        engine.scenes().Register(1, "Game", [this](Scene& scene, SceneSteps&) {
            controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
            controller->catalogue = &catalogue;
            controller->slotLayout = &layout;
        });
    }
    void TearDown() override {
        // Menu holds a bare pointer to the suite's tables, so it is taken back before the statics
        // are reset.
        Menu::tables = nullptr;
        ResetGameStatics();
    }

    /// The game scene as the menu's Start leaves it: the choices are made first.
    GameController& StartGame() {
        // Cleared so that a builder that failed to run shows up as null below, and not as the
        // controller left from the previous case.
        controller = nullptr;
        engine.scenes().LoadScene(1);
        engine.Frame(0.0f);  // builds the scene
        engine.Frame(0.0f);  // and starts it
        EXPECT_NE(controller, nullptr);
        return *controller;
    }

    static inline DifficultyTables tables;
    Engine engine;
    ItemCatalogue catalogue;
    SlotLayout layout = test::SmallLayout();
    GameController* controller = nullptr;
};

// The expected field is a number of air drops in the first test and a wear factor in the second.
struct Choice {
    const char* what;
    std::function<void()> choose;
    float expected;
};

TEST_F(SandboxChoicesTest, AirDropsComeAtNoonOfADropDayOnlyWhenTheChoiceAllowsThem) {
    const Choice choices[] = {
        {"air drops switched off", [] { Menu::EnableAirDrops(false); }, 0},
        {"air drops switched on again", [] { Menu::EnableAirDrops(true); }, 1},
        {"the hard preset", [] { Menu::SetDifficulty(3); }, 0},
        {"the easy preset", [] { Menu::SetDifficulty(1); }, 1},
        {"hard, then air drops on by hand",
         [] {
             // The order counts: the hard preset switches air drops off, and the choice made by
             // hand afterwards overrides it.
             Menu::SetDifficulty(3);
             Menu::EnableAirDrops(true);
         },
         1},
    };
    for (const Choice& c : choices) {
        // The choices live in statics that outlast a scene, so each case wipes them and begins
        // from preset 2 before applying its own.
        ResetGameStatics();
        Menu::SetDifficulty(2);
        c.choose();
        GameController& game = StartGame();
        // The last minute before noon of day 3, a drop day of the default interval.
        game.Days = 3;
        game.Hours = 11;
        game.Minutes = 59;
        // One tick takes the clock from 11:59 to 12:00, which is when a drop is due. The hour is
        // checked too, so that a count of 0 cannot come from a clock that stood still.
        game.RunWorldTick();
        EXPECT_EQ(game.Hours, 12) << c.what;
        EXPECT_EQ(game.airDrops, static_cast<int>(c.expected)) << c.what;
    }
}

TEST_F(SandboxChoicesTest, TheItemWearChoiceScalesEveryLossOfDurability) {
    const Choice choices[] = {
        {"normal", [] { Menu::SetDifficulty(2); }, 1.0f},
        {"easy", [] { Menu::SetDifficulty(1); }, 0.75f},
        {"apocalyptic", [] { Menu::SetDifficulty(4); }, 1.35f},
        {"the slider by hand", [] { Menu::SetSandboxItemBreakegeSpeed(1.8f); }, 1.8f},
    };
    for (const Choice& c : choices) {
        // After the reset only the case's own choice is applied, so the slider case shows that the
        // wear factor works without a preset being picked first.
        ResetGameStatics();
        c.choose();
        GameController& game = StartGame();
        // Fatal, because the lines below go through this pointer; the frames run in StartGame have
        // to have set it.
        ASSERT_NE(game.playerInventory, nullptr);
        EquipmentSlots* slot =
            game.playerInventory->slots().FirstEquipmentSlotOfType(EquipmentType::Coat);
        ASSERT_NE(slot, nullptr);
        slot->SetItem(test::MakeGarment("coat", EquipmentType::Coat, 0, 0.0f));
        // A reference to the item in the slot, so the durability read below is the one the
        // inventory changes.
        Item& coat = *slot->item();
        Inventory& inventory = game.playerInventory->inventory();
        inventory.ChangeDurability(*slot, -10.0f);
        // The coat starts at 100. With the easy factor a loss of 10 becomes 7.5 and leaves 92.5;
        // the apocalyptic one leaves 86.5.
        EXPECT_NEAR(coat.Durability, 100.0f - 10.0f * c.expected, 1e-3f) << c.what;
        // Mending is never scaled.
        inventory.ChangeDurability(*slot, 5.0f);
        // The full 5 comes back whatever the factor: on easy 92.5 becomes 97.5, where a scaled
        // gain would give 96.25.
        EXPECT_NEAR(coat.Durability, 105.0f - 10.0f * c.expected, 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace dw
