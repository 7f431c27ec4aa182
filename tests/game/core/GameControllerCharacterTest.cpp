// The game controller's side of the character rules: the carrying limit it
// hands them and the clothes getting wet in its world tick.
#include <gtest/gtest.h>

#include "../items/InventoryFixture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"

namespace dw {
namespace {

// Holds a started scene with one controller. The statics outlive the engine, so they are reset
// both before and after a test.
class GameControllerCharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        // The builder runs inside the first frame, so the controller pointer is null until then.
        // Catalogue, layout and perk target are set here to be in place before the controller
        // starts in the second frame.
        engine.scenes().Register(1, "Game", [this](Scene& scene, SceneSteps&) {
            controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
            controller->catalogue = &catalogue;
            controller->slotLayout = &layout;
            controller->perkTargets.MaxWeightToCarry = 12.5f;
        });
        engine.scenes().LoadScene(1);
        engine.Frame(0.0f);  // builds the scene
        engine.Frame(0.0f);  // and starts it
        ASSERT_NE(controller->playerInventory, nullptr);
    }
    void TearDown() override { ResetGameStatics(); }

    // Returns the item held by the slot itself, so a test sees the wetness that the world tick
    // writes.
    ClothesItem& WearCoat() {
        EquipmentSlots* slot =
            controller->playerInventory->slots().FirstEquipmentSlotOfType(EquipmentType::Coat);
        slot->SetItem(test::MakeGarment("coat", EquipmentType::Coat, 0, 0.0f));
        return *slot->clothesItem();
    }
    void Ticks(std::int64_t ticks) {
        const std::int64_t target = controller->worldTicks() + ticks;
        // The guard ends the loop if the clock stops advancing, so a stuck tick fails an
        // expectation instead of hanging the run.
        for (int guard = 0; controller->worldTicks() < target && guard < 100000; ++guard)
            engine.Frame(0.02f);
    }

    Engine engine;
    ItemCatalogue catalogue;
    SlotLayout layout = test::SmallLayout();
    GameController* controller = nullptr;
};

TEST_F(GameControllerCharacterTest, TheCarryingLimitIsThePlayersWithoutSkills) {
    controller->playerInventory->UpdateInventorySystem();
    EXPECT_FLOAT_EQ(controller->playerInventory->character().carry().capacity, 12.5f);
}

TEST_F(GameControllerCharacterTest, EachWorldTickSoaksWornClothesInTheRainAndDriesThemAfter) {
    ClothesItem& coat = WearCoat();
    controller->Weather = Weather::Cloudy;
    // Current and target rain are set equal so that the intensity stays level while the ticks run.
    // Three wet ticks then give a wetness of 3, and two dry ones bring it down to 1.5.
    controller->RainToReach = 0.6f;
    GameController::statics.RainIntensity = 0.6f;
    Ticks(3);
    EXPECT_FLOAT_EQ(coat.Wetness, 3.0f);

    controller->RainToReach = 0.0f;
    GameController::statics.RainIntensity = 0.0f;
    Ticks(2);
    EXPECT_FLOAT_EQ(coat.Wetness, 1.5f);
}

}  // namespace
}  // namespace dw
