/*
 * Checks that a pad press reaches the callback bound to its action through Dispatch, that an open
 * menu holds the pick-up action back, and that no two rows of the key table share a pad button.
 */
#include "game/player/GamepadActions.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/input/Input.h"

namespace dw {
namespace {

TEST(GamepadActionsTest, APadButtonRunsItsActionAndNoButtonServesTwo) {
    KeyBindings keys;
    int menu = 0, pickUp = 0;
    keys.Bind(PlayerAction::ToggleMenu, [&] { ++menu; });
    keys.Bind(PlayerAction::PickUp, [&] { ++pickUp; });
    Input input;
    input.SetGamepadButton(GamepadButton::Start, true);
    EXPECT_EQ(keys.Dispatch(input, /*menuOpen=*/true), 1);  // the menu row runs even then
    EXPECT_EQ(menu, 1);
    // Ends the press of Start; if it still counted, the next Dispatch would run the menu action
    // and return 1 instead of 0.
    input.EndFrame();
    input.SetGamepadButton(*GamepadButtonFor(PlayerAction::PickUp), true);
    EXPECT_EQ(keys.Dispatch(input, /*menuOpen=*/true), 0);
    // The blocked call above did not use the press up: it still runs in the same frame.
    EXPECT_EQ(keys.Dispatch(input, /*menuOpen=*/false), 1);
    EXPECT_EQ(pickUp, 1);

    std::set<GamepadButton> used;
    for (const KeyBinding& row : KeyTable())
        if (auto b = GamepadButtonFor(row.action)) {
            EXPECT_TRUE(used.insert(*b).second) << static_cast<int>(row.action);
            // The d-pad moves the screens' focus.
            EXPECT_LT(*b, GamepadButton::DpadUp);
        }
}

}  // namespace
}  // namespace dw
