/*
 * Sets up the player's weapons component in three steps: AddPlayerWeapons creates it with two
 * sound sources, BuildWeaponControls gives it HUD buttons and key rows, and WirePlayerWeapons
 * hands it the inventory, the skill callbacks and a first weapon. The last two look the component
 * up on the player's object and return when it is missing, so AddPlayerWeapons has to run first.
 * Button and key callbacks end in the same methods, except that the shoot button calls Shoot while
 * a mouse click calls ShootAtPoint with a place in the world. They hold ObjectRefs and test them
 * on each call, since they can outlast the player.
 */
#include "game/player/WeaponControls.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/items/CharacterScreen.h"
#include "game/items/PlayerInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerWeapons.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/GameHud.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

constexpr Color kDisc{0.05f, 0.06f, 0.07f, 0.6f};
constexpr Color kRing{0.98f, 0.80f, 0.42f, 0.95f};

// Offsets from the bottom-right corner (the grab button sits at (-36, -40), 96 wide).
constexpr Vec2 kShootSize{128, 128}, kShootOffset{-150, -150};
constexpr Vec2 kReloadSize{88, 88}, kReloadOffset{-40, -168};
constexpr Vec2 kScopeSize{80, 80}, kScopeOffset{-296, -84};
constexpr Vec2 kSwapSize{76, 76}, kSwapOffset{-226, -300};
// On the 88-wide reload button an inset of 18 leaves an icon of 88 - 36 = 52, while the ring's
// negative inset makes it 88 + 16 = 104, so it runs around the outside of the disc.
constexpr float kIconInset = 18.0f;
constexpr float kRingInset = -8.0f;

Button* RoundButton(GameObject& parent, const char* name, const char* icon, Vec2 size,
                    Vec2 offset) {
    // The text stays empty because the icon is the face; the button's own Image is turned into the
    // disc behind it.
    Button* button = CreateButton(parent, name, "");
    auto* disc = button->gameObject().GetComponent<Image>();
    disc->sprite = "ui_circle";
    disc->color = kDisc;
    // Anchored to the bottom-right corner, so the negative offsets move the button left and up,
    // into the screen.
    disc->rectTransform()->SetFixedSize({1, 1}, size, offset);
    Image* picture = CreateImage(button->gameObject(), "Icon", icon);
    // The icon lies over the disc and must not catch the pointer in the button's place.
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    picture->rectTransform()->StretchToParent(kIconInset, kIconInset, kIconInset, kIconInset);
    return button;
}

/// The keyboard scheme's weapon rows work only with the inventory closed.
bool InventoryClosed() {
    const GameController* game = GameController::instance;
    const CharacterScreen* screen = game ? game->character.Get() : nullptr;
    // With no controller or no screen there is nothing open, so the weapon keys stay usable.
    return !screen || !screen->isOpen();
}

Vec2 PointerInWorld(const Player& player) {
    Engine& engine = player.engine();
    const Camera* camera = player.cam.Get();
    const Vec2 pointer = engine.input().mousePosition();
    // Without a camera the screen position is passed on unconverted.
    return camera ? camera->ScreenToWorldPoint(pointer) : pointer;
}

}  // namespace

void AddPlayerWeapons(Player& player, const WeaponsContent& look, const std::string& bodyOutfit) {
    GameObject& root = player.gameObject();
    auto* weapons = root.AddComponent<PlayerWeapons>();
    weapons->player = &player;
    // Only the address is kept, so the content must outlive the component.
    weapons->look = &look;
    weapons->bodyOutfit = bodyOutfit;
    // Reloading and the empty-magazine sound each get a source of their own, both in the "Game"
    // output group.
    for (ObjectRef<AudioSource>* handler :
         {&weapons->ReloadSoundHandler, &weapons->NoAmmoSoundHandler}) {
        auto* source = root.AddComponent<AudioSource>();
        source->outputGroup = "Game";
        *handler = source;
    }
}

void BuildWeaponControls(GameHud& hud, Player& player) {
    auto* weapons = player.gameObject().GetComponent<PlayerWeapons>();
    if (!weapons) return;
    GameObject& canvas = hud.WeaponButtons();
    ObjectRef<PlayerWeapons> self(weapons);

    Button* shoot = RoundButton(canvas, "ShootButton", "ui_icon_shoot", kShootSize, kShootOffset);
    shoot->onClick.AddListener([self] {
        if (self) self->Shoot();
    });
    Text* rounds = CreateText(shoot->gameObject(), "Rounds", "", 22.0f);
    rounds->bold = true;
    rounds->outline = true;
    rounds->align = TextAlign::Center;
    rounds->color = skin::kLight;
    rounds->rectTransform()->SetFixedSize({0.5f, 1.0f}, {120, 30}, {0, 26});

    Button* reload =
        RoundButton(canvas, "ReloadButton", "ui_icon_reload", kReloadSize, kReloadOffset);
    reload->onClick.AddListener([self] {
        if (self) self->ReloadButton();
    });
    Image* ring = CreateImage(reload->gameObject(), "ReloadImage", "ui_ring", kRing);
    // The ring covers the whole reload button and would otherwise take its clicks.
    ring->raycastTarget = false;
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::FillOrigin::Top;
    // An empty fill draws nothing, so the ring is unseen until the weapons raise the amount.
    ring->fillAmount = 0.0f;
    ring->rectTransform()->StretchToParent(kRingInset, kRingInset, kRingInset, kRingInset);

    Button* scope = RoundButton(canvas, "ScopeButton", "ui_icon_scope", kScopeSize, kScopeOffset);
    scope->onClick.AddListener([self] {
        if (self) self->Scope();
    });
    Button* swap = RoundButton(canvas, "SwapButton", "ui_icon_swap", kSwapSize, kSwapOffset);
    swap->onClick.AddListener([self] {
        if (self) self->NextWeapon();
    });

    weapons->ShootButton = shoot;
    weapons->ReloadButtonWidget = reload;
    weapons->ScopeButton = scope;
    weapons->SwapButton = swap;
    weapons->ReloadImage = ring;
    weapons->RoundsText = rounds;

    ObjectRef<Player> who(&player);
    // Nothing of the weapons is used from the driver's seat.
    auto onFoot = [who] { return who && !who->IsUsingVehicle; };
    auto ranged = [who, onFoot] {
        // onFoot() must be tested first: it is what proves `who` can be dereferenced.
        return onFoot() && who->IsRangeWeaponActive && InventoryClosed();
    };
    // Bound with onFoot alone, since under `ranged` the key could not lead from a melee weapon
    // back to a gun.
    player.keys.Bind(
        PlayerAction::NextWeapon,
        [self] {
            if (self) self->NextWeapon();
        },
        onFoot);
    player.keys.Bind(
        PlayerAction::Shoot,
        [self, who] {
            // A click on a HUD button is that button's, not a shot at the world.
            if (!self || !who || who->engine().eventSystem().IsPointerOverUI()) return;
            // The pointer is converted at the moment of the click, so the shot follows the
            // camera's current place.
            self->ShootAtPoint(PointerInWorld(*who));
        },
        ranged);
    player.keys.Bind(
        PlayerAction::Scope,
        [self] {
            if (self) self->Scope();
        },
        ranged);
    player.keys.Bind(
        PlayerAction::Reload,
        [self] {
            if (self) self->ReloadButton();
        },
        ranged);
    // Comes last, when the widgets are assigned and the keys are bound.
    weapons->RefreshControls();
}

void WirePlayerWeapons(GameController& game) {
    Player* player = game.player.Get();
    auto* weapons = player ? player->gameObject().GetComponent<PlayerWeapons>() : nullptr;
    if (!weapons || !game.playerInventory) return;
    PlayerInventory& carried = *game.playerInventory;
    // The inventory and slots are kept as plain pointers and `carried` is captured by reference
    // below, so the PlayerInventory must outlive these uses.
    weapons->inventory = &carried.inventory();
    weapons->slots = &carried.slots();
    weapons->updateInventory = [&carried] { carried.UpdateInventorySystem(); };
    weapons->TempObjectsContainer = game.scene().Find("TempObjectsContainer");
    ObjectRef<PlayerWeapons> self(weapons);
    Character& character = carried.character();
    character.nextWeapon = [self] {
        if (self) self->NextWeapon();
    };
    character.detectWeapon = [self] {
        if (self) self->DetectWeapon();
    };
    carried.nextWeapon = character.nextWeapon;
    // The updater is looked up on each call, so it may be set on the character after this wiring;
    // until then the call does nothing.
    weapons->refreshWornSprites = [&character] {
        if (character.updateClothAnimations) character.updateClothAnimations();
    };
    ObjectRef<SkillsPanel> skills = game.skillPanel;
    weapons->reloadingLevel = [skills] {
        const SkillsPanel* s = skills.Get();
        // The cast drops the fraction: a skill at 2.9 counts as level 2. Without a skills panel
        // the level is 0.
        return s ? static_cast<int>(s->Reloading.Value) : 0;
    };
    weapons->gainReloading = [skills](float amount) {
        if (SkillsPanel* s = skills.Get()) s->ChangePassiveSkillVal(s->Reloading, amount);
    };
    // Both calls need the inventory, slots and callbacks assigned above, so they close the wiring.
    weapons->DetectWeapon();
    weapons->NextWeapon();
}

}  // namespace dw
