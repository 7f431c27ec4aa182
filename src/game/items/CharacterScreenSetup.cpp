/*
 * Creates the character screen and wires it to the rest of the game. The callbacks look up the
 * game controller each time they run instead of capturing it, so the screen can be built before
 * the controller, its inventory or its tooltip exists. The HUD button and the key binding share
 * one toggle, and a missing HUD, button or player merely leaves that way of opening out.
 */
#include "game/items/CharacterScreenSetup.h"

#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "game/items/CharacterScreen.h"
#include "game/items/ItemTooltip.h"
#include "game/items/PlayerInventory.h"
#include "game/player/Player.h"
#include "game/ui/GameHud.h"
#include "game/world/WorldGenRun.h"

namespace dw {

CharacterScreen* BuildCharacterScreen(Scene& scene, const SlotLayout& layout,
                                      ObjectRef<ScreenStack> screens, ObjectRef<GameHud> hud,
                                      ObjectRef<Player> player) {
    CharacterScreen* screen = CreateCharacterScreen(scene, layout);
    screen->screens = screens;
    screen->canOpen = [] { return WorldEntered(); };
    screen->inventorySource = []() -> PlayerInventory* {
        GameController* controller = GameController::instance;
        return controller ? controller->playerInventory.get() : nullptr;
    };
    // The tooltip is the controller's, made after this screen.
    // It opens beside the press (a finger's as well as the mouse's).
    screen->showTooltip = [](BaseItemSlot& slot, Vec2 pointer) {
        GameController* controller = GameController::instance;
        if (ItemTooltip* tooltip = controller ? controller->tooltip.Get() : nullptr) {
            // The position is captured by value because the parameter is gone by the time the
            // tooltip asks for it.
            tooltip->pointer = [pointer] { return pointer; };
            tooltip->ShowTT(slot, true, 0.0f);
        }
    };
    screen->hideTooltip = [] {
        GameController* controller = GameController::instance;
        if (ItemTooltip* tooltip = controller ? controller->tooltip.Get() : nullptr)
            tooltip->HideTT();
    };
    // The toggle holds a reference it tests on each press, not the raw pointer, so a press does
    // nothing once that reference is empty.
    ObjectRef<CharacterScreen> self(screen);
    auto toggle = [self] {
        if (self) self->Toggle();
    };
    if (GameHud* h = hud.Get()) {
        if (h->InventoryButton) h->InventoryButton->onClick.AddListener(toggle);
    }
    if (Player* p = player.Get()) p->keys.Bind(PlayerAction::ToggleInventory, toggle);
    return screen;
}

}  // namespace dw
