/*
 * Handles the grab action: searching a container in reach or picking up an item from the ground.
 * The screen button and the PickUp key both lead to AddItemOrUseContainer, which chooses between
 * the two. CheckGrab enables the button from the same conditions, so it has to run whenever the
 * container flag or the list of ground items changes.
 */
#include "game/player/PlayerPickUp.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/AchievementSystem.h"
#include "game/ui/GameHud.h"
#include "game/world/ContainerLoot.h"
#include "game/world/Looting.h"

namespace dw {

namespace {

constexpr Vec2 kGrabButtonSize{96, 96};
// Bottom right, clear of the stick's half of the screen and of the message line.
constexpr Vec2 kGrabButtonOffset{-36, -40};
constexpr Color kDisc{0.05f, 0.06f, 0.07f, 0.6f};

}  // namespace

ItemOnGroundSODefinder* Player::FirstItemOnGround() const {
    // Entries may be dead references, lack an item or be in the middle of destruction; the first
    // usable one in list order wins.
    for (const ObjectRef<ItemOnGroundSODefinder>& ground : itemOnGroundList)
        if (ground && ground->item() && !ground->IsBeingDestroyed()) return ground.Get();
    return nullptr;
}

void Player::AddItemOrUseContainer() {
    if (GameController::statics.SafetyBlockerActive) return;
    // A container in reach takes precedence, so ground items are not considered during that press.
    if (IsContainerNear) {
        SearchContainer();
        return;
    }
    ItemOnGroundSODefinder* ground = FirstItemOnGround();
    if (!ground) return;
    if (ground->PickUp())
        WakeUpPlayer();
    else
        ThrowMessage("Inventory is full", Color::White());
}

// Loots the container in reach once, then forgets it. Searching skill is trained only after the
// checks for a missing or already looted container, so repeated presses earn nothing.
void Player::SearchContainer() {
    Looting* container = looting.Get();
    if (!container) {
        engine().log().Error("Looting obj is null in AddItemOrUseContainer()!");
        return;
    }
    if (container->IsLooted) return;
    GameController* game = GameController::instance;
    if (!game) return;
    if (SkillsPanel* skills = game->skillPanel.Get())
        skills->ChangePassiveSkillVal(skills->Searching, 0.075f, 3.0f);
    Loot(*container, game->ContainerRules());
    UpdateAchievementsOfScene(true);
    // The outline is cleared while the container is still at hand; the reference and the flag are
    // then dropped together, since a set flag with no container is reported as an error above.
    ClearOutline(*container);
    looting = nullptr;
    IsContainerNear = false;
    WakeUpPlayer();
    // Must follow the reset of IsContainerNear, which it reads: the button stays enabled only if
    // an item lies on the ground.
    CheckGrab();
}

void Player::CheckGrab() {
    if (GrabButton) GrabButton->SetInteractable(IsContainerNear || FirstItemOnGround() != nullptr);
}

// Creates the button and binds the key to the same action. Both callbacks hold an object reference
// and do nothing once the player is gone.
void BuildGroundControls(GameHud& hud, Player& player) {
    // A hand on a dark disc, readable over grass, floors and snow alike.
    Button* grab = CreateButton(hud.WeaponButtons(), "GrabButton", "");
    auto* disc = grab->gameObject().GetComponent<Image>();
    disc->sprite = "ui_circle";
    disc->color = kDisc;
    disc->rectTransform()->SetFixedSize({1, 1}, kGrabButtonSize, kGrabButtonOffset);
    Image* hand = CreateImage(grab->gameObject(), "Icon", "ui_icon_grab");
    // The icon lies over the disc, so it must let presses through to the button.
    hand->raycastTarget = false;
    hand->preserveAspect = true;
    hand->rectTransform()->StretchToParent(18, 18, 18, 18);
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
    // Gives the new button its correct state at once, before anything nearby changes.
    player.CheckGrab();
}

}  // namespace dw
