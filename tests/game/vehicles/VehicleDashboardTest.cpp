/*
 * Checks that the on-screen controls disappear while the player drives and return once the car is
 * left. Both tests begin in a game already entered, spawn a vehicle near the player, hand it to
 * the driver, then enter and leave through the button handlers, reading each control's active
 * state in the hierarchy along the way. While driving they also call the refresh that could show
 * the controls again, so hiding must outlast the moment of entering.
 */
#include "game/vehicles/VehicleDashboard.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/player/PlayerJoystick.h"
#include "game/player/PlayerWeapons.h"
#include "game/ui/GameHud.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleDriver.h"
#include "game/vehicles/VehicleSpawning.h"
#include "support/EnteredGameFixture.h"

namespace dw {
namespace {

using VehicleDashboardTest = test::EnteredGameTest;

TEST_F(VehicleDashboardTest, TheWeaponAndGrabButtonsGoWhileDrivingAndComeBackOnLeaving) {
    Player& player = *game->player;
    auto* driver = player.gameObject().GetComponent<VehicleDriver>();
    auto* weapons = player.gameObject().GetComponent<PlayerWeapons>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(weapons, nullptr);
    VehicleController* car = SpawnVehicleNearPlayer(*game, "random", {2, 0});
    ASSERT_NE(car, nullptr);
    Frames(2);

    // An empty reference counts as not shown, so the two asserts below also prove that these
    // buttons exist before their absence is tested.
    auto shown = [](const ObjectRef<Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    };
    ASSERT_TRUE(shown(weapons->SwapButton));
    ASSERT_TRUE(shown(game->hud->GrabButton));

    // Assigned by hand, so entering does not depend on the car being detected as near.
    driver->NearVehicleController = car;
    driver->EnterVehicleFromButton(false);
    ASSERT_TRUE(driver->InVehicle());
    // Changing weapons inside (as the gun's buttons would show again) keeps them hidden.
    weapons->RefreshControls();
    for (const ObjectRef<Button>* b :
         {&weapons->SwapButton, &weapons->ShootButton, &weapons->ReloadButtonWidget,
          &weapons->ScopeButton, &game->hud->GrabButton})
        EXPECT_FALSE(shown(*b));

    driver->ExitVehicleFromButton(false);
    ASSERT_FALSE(driver->InVehicle());
    EXPECT_TRUE(shown(weapons->SwapButton));
    EXPECT_TRUE(shown(game->hud->GrabButton));
}

TEST_F(VehicleDashboardTest, TheTouchStickGoesWhileDrivingEvenWhenTheControlsAreReapplied) {
    // The flag is static and outlives this test, so its value is kept here and restored at the
    // end. UpdateInputType has to follow each change to apply it to the running game.
    const bool wasKeyboard = GameController::statics.PCController;
    GameController::statics.PCController = false;
    game->UpdateInputType();
    Player& player = *game->player;
    auto* driver = player.gameObject().GetComponent<VehicleDriver>();
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(player.joystick);
    GameObject& stick = player.joystick->gameObject();
    VehicleController* car = SpawnVehicleNearPlayer(*game, "random", {2, 0});
    ASSERT_NE(car, nullptr);
    Frames(2);
    // Without seeing the stick shown on foot, finding it hidden in the car would prove nothing.
    EXPECT_TRUE(stick.activeInHierarchy());

    driver->NearVehicleController = car;
    driver->EnterVehicleFromButton(false);
    ASSERT_TRUE(driver->InVehicle());
    EXPECT_FALSE(stick.activeInHierarchy());
    // The settings screen reapplies the scheme when it closes, driving or not.
    game->UpdateInputType();
    EXPECT_FALSE(stick.activeInHierarchy());

    driver->ExitVehicleFromButton(false);
    EXPECT_TRUE(stick.activeInHierarchy());
    GameController::statics.PCController = wasKeyboard;
    game->UpdateInputType();
}

}  // namespace
}  // namespace dw
