#include "game/player/PlayerPickUp.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/player/Player.h"
#include "game/ui/GameHud.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

constexpr Vec2 kGrabButtonSize{96, 96};
// Bottom right, clear of the stick's half of the screen and of the message line.
constexpr Vec2 kGrabButtonOffset{-36, -40};

}  // namespace

ItemOnGroundSODefinder* Player::FirstItemOnGround() const {
    for (const ObjectRef<ItemOnGroundSODefinder>& ground : itemOnGroundList)
        if (ground && ground->item() && !ground->IsBeingDestroyed()) return ground.Get();
    return nullptr;
}

void Player::AddItemOrUseContainer() {
    if (GameController::statics.SafetyBlockerActive) return;
    // Containers to loot join here, before the ground items, when they come.
    ItemOnGroundSODefinder* ground = FirstItemOnGround();
    if (!ground) return;
    if (ground->PickUp())
        WakeUpPlayer();
    else
        ThrowMessage("Inventory is full", Color::White());
}

void Player::CheckGrab() {
    if (GrabButton) GrabButton->SetInteractable(FirstItemOnGround() != nullptr);
}

void BuildGroundControls(GameHud& hud, Player& player) {
    Button* grab =
        skin::IconButton(hud.gameObject(), "GrabButton", "ui_icon_grab", kGrabButtonSize);
    grab->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 1}, kGrabButtonSize,
                                                                   kGrabButtonOffset);
    ObjectRef<Player> self(&player);
    grab->onClick.AddListener([self] {
        if (self) self->AddItemOrUseContainer();
    });
    player.GrabButton = grab;
    hud.GrabButton = grab;
    player.keys.Bind(
        PlayerAction::PickUp,
        [self] {
            if (self) self->AddItemOrUseContainer();
        },
        [self] { return self && !self->IsUsingVehicle; });
    player.CheckGrab();
}

}  // namespace dw
