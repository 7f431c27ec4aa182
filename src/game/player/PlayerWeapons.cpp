/*
 * Turns weapon choice, shots and reloads into changes of the gun in the active slot and into
 * short-lived scene objects. The gun is found anew through the active slot index for each action.
 * Reload moves rounds from the inventory into WeaponAmmo and Shoot takes them from its front,
 * while IsReloadingStarted keeps a shot from falling into a reload. Shoot needs the player's
 * AITarget, which ShootAtPoint picks before calling it; the aim buttons depend on AIList instead.
 * Widgets and the player are looked up through references at each use, because they may be
 * missing.
 */
#include "game/player/PlayerWeapons.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/items/InventorySlots.h"
#include "game/items/Rounding.h"
#include "game/player/Bullet.h"
#include "game/player/Player.h"
#include "game/player/ZombieAI.h"
#include "game/ui/MessageLine.h"
#include "game/world/BirdFlock.h"

namespace dw {

namespace {

constexpr const char* kEmptyClick = "empty_click";
constexpr float kShellMinShift = PlayerWeapons::RAND_DIST_TO_DROP_ITEM;
constexpr float kShellBelowPlayer = 0.2f;
// Bounds of the wear roll, which Shoot rounds to a whole number: a roll of 0.4 costs nothing, a
// roll of 0.7 costs 1.
constexpr float kLeastWear = 0.25f;
constexpr float kMostWear = 1.0f;
/// A shot sends up every flock of birds this near (world units).
constexpr float kShotStartlesBirdsWithin = 25.0f;

void SetShown(const ObjectRef<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}

void SetUsable(const ObjectRef<Button>& button, bool usable) {
    if (Button* b = button.Get()) b->SetInteractable(usable);
}

// Null for an empty list, so callers check before playing. The index relies on the integer Range
// leaving out its upper bound.
const AudioClip* RandomClip(Engine& engine, const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    const int pick = engine.random().Range(0, static_cast<int>(names.size()));
    return engine.audio().clips().TryFind(names[static_cast<std::size_t>(pick)]);
}

}  // namespace

// A weapon already jammed stays so whatever the draw. Otherwise both conditions must hold: at
// durability 30 a draw of 0.03 jams and 0.04 does not, and at durability 50 no draw does.
bool ShotJams(const RangeWeapon& weapon, float draw) {
    return weapon.IsJammed || (weapon.Durability < PlayerWeapons::kJamDurability &&
                               draw < PlayerWeapons::WEAPON_JAM_CHANCE);
}

// The two coefficients widen the spread and the three modifiers divide it, so none of the
// modifiers may be 0. With all of them 1 except the fixed 1.75, a standing shot spreads 1 / 1.75 =
// 0.57 and a moving one 1.14.
float ShotSpread(float accuracyCoef, float accuracyMult, float scopeAccuracyMod, float accuracyMod,
                 bool moving) {
    const float spread = accuracyCoef * accuracyMult / PlayerWeapons::PLAYER_ACCURACY_MOD /
                         scopeAccuracyMod / accuracyMod;
    return moving ? spread * 2.0f : spread;
}

// The level is turned into negative hundredths of a second and scaled by the modifier: 3 s at
// level 10 with modifier 1 gives 3 - 0.1 = 2.9 s, with modifier 2 it gives 2.8 s.
float ReloadSeconds(float reloadTime, int reloadingLevel, float reloadSpeedMod) {
    return reloadTime + (static_cast<float>(reloadingLevel) / -100.0f) * reloadSpeedMod;
}

// Steps forward with wrap-around, reaching `current` last: with 3 slots and current 1 it tries 2,
// 0, 1. With no slots the loop never runs, so the modulo by `count` cannot divide by zero.
int NextWeaponSlot(const InventorySlots& slots, int current) {
    const int count = static_cast<int>(slots.WeaponSlots.size());
    int index = current;
    for (int tries = 0; tries < count; ++tries) {
        index = (index + 1) % count;
        const EquipmentSlots& slot = *slots.WeaponSlots[static_cast<std::size_t>(index)];
        if (slot.HasItem() || slot.isStable) return index;
    }
    return -1;
}

// ---- choosing ----------------------------------------------------------------

EquipmentSlots* PlayerWeapons::ActiveWeaponSlot() const {
    // The index is checked against the list on each call, so a short or empty list gives null
    // instead of a read past its end.
    if (!slots || PlayerEquipedWeaponSlotIndex >= slots->WeaponSlots.size()) return nullptr;
    return slots->WeaponSlots[PlayerEquipedWeaponSlotIndex];
}

RangeWeapon* PlayerWeapons::ActiveRangeWeapon() const {
    EquipmentSlots* slot = ActiveWeaponSlot();
    return slot ? slot->rangeWeaponItem() : nullptr;
}

int PlayerWeapons::LoadedRounds() const {
    const RangeWeapon* gun = ActiveRangeWeapon();
    return gun ? static_cast<int>(gun->WeaponAmmo.size()) : -1;
}

// Slots marked isStable do not count, because NextWeaponSlot accepts them even when empty.
void PlayerWeapons::DetectWeapon() {
    bool any = false;
    if (slots)
        for (const EquipmentSlots* slot : slots->WeaponSlots)
            any = any || (!slot->isStable && slot->HasItem());
    SetUsable(SwapButton, any);
}

// The reload is cancelled first, because it belongs to the gun about to leave the hands. The old
// slot's flag is cleared before the index moves, since ActiveWeaponSlot goes by that index.
void PlayerWeapons::NextWeapon() {
    CancelReload();
    Player* p = player.Get();
    if (p) p->ResetScoping();
    if (EquipmentSlots* current = ActiveWeaponSlot()) current->isActiveAsWeapon = false;
    if (slots) {
        const int next = NextWeaponSlot(*slots, PlayerEquipedWeaponSlotIndex);
        if (next >= 0) {
            PlayerEquipedWeaponSlotIndex = static_cast<std::uint8_t>(next);
            slots->WeaponSlots[static_cast<std::size_t>(next)]->isActiveAsWeapon = true;
            // Slot 0 is the one slot that counts as not ranged, whatever the others hold. The
            // controls and the body pose refreshed below read this flag, so it has to be set
            // before them.
            if (p) p->IsRangeWeaponActive = next != 0;
        }
    }
    RefreshControls();
    ApplyBodyPose();
    if (refreshWornSprites) refreshWornSprites();
}

void PlayerWeapons::RefreshControls() {
    const Player* p = player.Get();
    const bool ranged = p && p->IsRangeWeaponActive;
    SetShown(ShootButton, ranged);
    SetShown(ReloadButtonWidget, ranged);
    SetShown(ScopeButton, ranged);
    const bool inReach = p && !p->AIList.empty();
    SetUsable(ShootButton, inReach);
    SetUsable(ScopeButton, inReach);
    ShowRounds();
}

void PlayerWeapons::ShowRounds() {
    Text* label = RoundsText.Get();
    if (!label) return;
    const RangeWeapon* gun = ActiveRangeWeapon();
    const Player* p = player.Get();
    std::string text =
        gun && p && p->IsRangeWeaponActive
            ? std::to_string(gun->WeaponAmmo.size()) + "/" + std::to_string(gun->MaxAmmoInWeapon)
            : std::string{};
    // This runs every frame through Update, so the label is written only when its text differs.
    if (label->text != text) label->text = std::move(text);
}

void PlayerWeapons::ApplyBodyPose() {
    const Player* p = player.Get();
    Animator* body = p ? p->anim.Get() : nullptr;
    if (!body || bodyOutfit.empty()) return;
    // The prefix is built from bodyOutfit each time, so "gun_" is never added twice: "coat_"
    // becomes "coat_gun_" and later "coat_" again.
    body->SetSpritePrefix(p->IsRangeWeaponActive ? bodyOutfit + "gun_" : bodyOutfit);
}

void PlayerWeapons::Update() {
    // The aim buttons follow the zombies in reach as the targeting step fills them.
    const Player* p = player.Get();
    const bool inReach = p && !p->AIList.empty();
    // The shoot button's state stands for both aim buttons, and the full refresh runs only when it
    // disagrees with the reach. RefreshControls ends in ShowRounds, so the round count is brought
    // up to date on either path.
    if (Button* shoot = ShootButton.Get(); shoot && shoot->IsInteractable() != inReach)
        RefreshControls();
    else
        ShowRounds();
}

// ---- the scope ---------------------------------------------------------------

void PlayerWeapons::Scope() {
    Player* p = player.Get();
    if (!p || p->AIList.empty()) return;
    p->IsScoping = !p->IsScoping;
    // The spread divides by this: a scoped shot spreads twice as wide.
    ScopeAccuracyMod = p->IsScoping ? kScopedAccuracyMod : 1.0f;
    // Scoping can be on without a target; the camera then stays with the player.
    ZombieAI* target = p->AITarget.Get();
    if (p->IsScoping && target)
        p->SetCameraTarget(&target->gameObject());
    else
        p->SetCameraTarget(&p->gameObject());
}

// ---- shooting ----------------------------------------------------------------

void PlayerWeapons::PlayClick() {
    const AudioClip* click = engine().audio().clips().TryFind(kEmptyClick);
    if (!click) return;
    if (AudioSource* source = NoAmmoSoundHandler.Get())
        source->PlayOneShot(click);
    else if (auto* own = gameObject().GetComponent<AudioSource>())
        own->PlayOneShot(click);
}

// Compares squared distances from each living zombie's aim point to `world`, which gives the same
// order without square roots; on a tie the earlier one in AIList wins. With none alive there is no
// shot.
void PlayerWeapons::ShootAtPoint(Vec2 world) {
    Player* p = player.Get();
    if (!p) return;
    ZombieAI* nearest = nullptr;
    float best = 0.0f;
    for (const ObjectRef<ZombieAI>& zombie : p->AIList) {
        ZombieAI* z = zombie.Get();
        if (!z || z->IsDead()) continue;
        const float d = (z->AimPoint() - world).LengthSqr();
        if (!nearest || d < best) {
            nearest = z;
            best = d;
        }
    }
    if (!nearest) return;
    if (p->AITarget.Get() != nearest) {
        // The old target is told while AITarget still names it; after the assignment it could no
        // longer be reached from here.
        if (ZombieAI* old = p->AITarget.Get()) old->VisualDisableOutline();
        p->AITarget = nearest;
        nearest->VisualAimRW();
    }
    Shoot();
}

// The refusals come before any change to the magazine, so a broken, empty, reloading or jammed gun
// uses up no round. Their order decides the message when several apply: an empty gun reports no
// ammo even during a reload.
void PlayerWeapons::Shoot() {
    Player* p = player.Get();
    ZombieAI* target = p ? p->AITarget.Get() : nullptr;
    if (!target) return;
    EquipmentSlots* slot = ActiveWeaponSlot();
    RangeWeapon* gun = slot ? slot->rangeWeaponItem() : nullptr;
    if (!gun) return;
    if (gun->Durability <= 0.0f) {
        p->ThrowMessage(kBroken, MessageLine::kRefusal);
        PlayClick();
        return;
    }
    if (gun->WeaponAmmo.empty()) {
        p->ThrowMessage(kNoAmmo, MessageLine::kRefusal);
        PlayClick();
        return;
    }
    if (IsReloadingStarted) {
        p->ThrowMessage(kReloading, MessageLine::kRefusal);
        return;
    }
    Random& random = engine().random();
    // A random number is drawn only when it can matter; the 1.0 used otherwise can never fall
    // under the jam chance.
    const float draw = gun->Durability < kJamDurability ? random.Value() : 1.0f;
    if (ShotJams(*gun, draw)) {
        p->ThrowMessage(kJammed, MessageLine::kRefusal);
        PlayClick();
        gun->IsJammed = true;
        if (inventory) inventory->UpdateInventoryWeight();
        return;
    }

    const Vec2 from = p->transform().position();
    const Vec2 d = target->AimPoint() - from;
    p->RotatePlayer(d);
    // Sharing ownership keeps the round alive for the bullets after it is erased from the magazine
    // below.
    const std::shared_ptr<const AmmoItem> round = gun->WeaponAmmo.front();
    GameObject* container = TempObjectsContainer.Get();
    static const WeaponsContent kDefaultLook;
    const WeaponsContent& looks = look ? *look : kDefaultLook;
    const ProjectileLook& projectile = looks.Projectile(round->Projectile);
    const float spread = ShotSpread(round->AccuracyCoef, gun->AccuracyMult, ScopeAccuracyMod,
                                    AccuracyMod, p->IsMoving);
    for (int i = 0; i < round->BulletsAmount; ++i) {
        Bullet* bullet = SpawnBullet(scene(), projectile, from, container);
        bullet->Init(d, round, d.Length(), spread);
    }
    if (gun->NeedsBulletShell) SpawnShell(d, *round);
    MuzzleFlash(d);
    KickCamera();
    PlayShotSound(*gun);
    StartleBirdsNear(scene(), from, kShotStartlesBirdsWithin);
    SetAITargetRadiusForSeconds(kShotSeeDistSquared, kShotHeardSeconds);

    // One round and one wear roll, however many projectiles it fired.
    const float wear = static_cast<float>(RoundHalfEven(random.Range(kLeastWear, kMostWear), 0));
    // The front round goes first, so rounds leave in the order Reload appended them. The erase
    // comes before updateInventory, so that refresh can already see the new count.
    gun->WeaponAmmo.erase(gun->WeaponAmmo.begin());
    if (inventory) inventory->ChangeDurability(*slot, -wear);
    if (updateInventory) updateInventory();
}

// The shell lands to the right of the line of fire, below the player's centre. For a shot straight
// right, d.y is 0, so x stays and y drops by 0.2 plus 0.085 to 0.21; a shot straight up shifts it
// right instead. A diagonal shot gets both shifts.
void PlayerWeapons::SpawnShell(Vec2 d, const AmmoItem& round) {
    Random& random = engine().random();
    Vec2 at = transform().position() + Vec2{0.0f, -kShellBelowPlayer};
    if (d.y > 0.0f) at.x += random.Range(kShellMinShift, kShellMaxShift);
    if (d.y < 0.0f) at.x -= random.Range(kShellMinShift, kShellMaxShift);
    if (d.x > 0.0f) at.y -= random.Range(kShellMinShift, kShellMaxShift);
    if (d.x < 0.0f) at.y += random.Range(kShellMinShift, kShellMaxShift);
    GameObject* shell = scene().CreateGameObject("BulletShell", TempObjectsContainer.Get());
    shell->transform.SetPosition(at);
    shell->transform.SetRotation(static_cast<float>(random.Range(0, 360)));
    auto* sprite = shell->AddComponent<SpriteRenderer>();
    if (look)
        sprite->SetSprite(round.BulletsAmount > 1 ? look->multiProjectileShellSprite
                                                  : look->shellSprite);
    sprite->SetSortingLayer("Objects");
    scene().Destroy(shell, kShellSeconds);
}

void PlayerWeapons::MuzzleFlash(Vec2 d) {
    static const MuzzleFlashLook kDefault;
    const MuzzleFlashLook& flash = look ? look->muzzleFlash : kDefault;
    const float length = d.Length();
    // A target exactly at the player's position has no direction, and dividing by its length of 0
    // would spoil the position and rotation, so the flash then points up.
    const Vec2 direction = length > 0.0f ? d / length : Vec2{0.0f, 1.0f};
    GameObject* object = scene().CreateGameObject("MuzzleFlash", TempObjectsContainer.Get());
    object->transform.SetPosition(transform().position() + direction * flash.reach);
    object->transform.SetRotation(BulletRotation(direction));
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSprite(flash.sprite);
    sprite->SetSortingLayer("Effects");
    auto* light = object->AddComponent<Light2D>();
    light->color = flash.lightColor;
    light->intensity = flash.lightIntensity;
    light->outerRadius = flash.lightRadius;
    light->innerRadius = flash.lightRadius * 0.2f;
    light->falloff = 0.8f;
    scene().Destroy(object, flash.seconds);
}

// Shifts the camera holder by up to 0.075 on each axis. The offset is added to its present
// position, so quick shots can add up.
void PlayerWeapons::KickCamera() {
    Player* p = player.Get();
    GameObject* holder = p ? p->CameraHandler.Get() : nullptr;
    if (!holder) return;
    Random& random = engine().random();
    const Vec2 kick{random.Range(-SHOOT_CAMERA_EASE, SHOOT_CAMERA_EASE),
                    random.Range(-SHOOT_CAMERA_EASE, SHOOT_CAMERA_EASE)};
    holder->transform.SetPosition(holder->transform.position() + kick);
}

// Each shot gets its own source, so a new shot does not cut off the last one. The object goes
// after kShotSoundSeconds, which also ends a longer clip.
void PlayerWeapons::PlayShotSound(const RangeWeapon& weapon) {
    const AudioClip* clip = RandomClip(engine(), weapon.fireSounds);
    GameObject* sound = scene().CreateGameObject("SoundWeaponShoot", TempObjectsContainer.Get());
    sound->transform.SetPosition(transform().position());
    auto* source = sound->AddComponent<AudioSource>();
    source->outputGroup = "Game";
    if (clip) {
        source->SetClip(clip);
        source->Play();
    }
    scene().Destroy(sound, kShotSoundSeconds);
}

// Radius is a squared distance: the 35 of a shot means about 5.9 units, the quiet 18 about 4.2.
void PlayerWeapons::SetAITargetRadiusForSeconds(float Radius, float seconds) {
    Player* p = player.Get();
    if (!p) return;
    p->MaxSeeDistSquared = Radius;
    StartCoroutine(RestoreSight(seconds));
}

Task PlayerWeapons::RestoreSight(float seconds) {
    // The player is looked up only after the wait, as it may be gone by then.
    co_await WaitForSeconds{seconds};
    // Each shot restores the quiet distance when its own time is up.
    if (Player* p = player.Get()) p->MaxSeeDistSquared = kQuietSeeDistSquared;
}

// ---- reloading ---------------------------------------------------------------

void PlayerWeapons::ReloadButton() {
    if (!ActiveRangeWeapon()) return;
    reloadTask_ = StartCoroutine(Reload());
}

// Stopping the task in its wait means its own clean-up never runs, so the sound, the flag and the
// ring are reset here. Left set, the flag would block later shots and reloads. Rounds move only
// after the wait, so a cancel during it costs none.
void PlayerWeapons::CancelReload() {
    if (reloadTask_ != 0) StopCoroutine(reloadTask_);
    reloadTask_ = 0;
    if (AudioSource* sound = ReloadSoundHandler.Get()) sound->Stop();
    IsReloadingStarted = false;
    if (Image* ring = ReloadImage.Get()) ring->fillAmount = 0.0f;
}

Task PlayerWeapons::ReloadWait(float Time) {
    // Each part ends at its share of the whole from the start, not a part's
    // length after the frame the last one ended in: short parts would otherwise
    // round up to whole frames and the reload would take longer the lower the
    // frame rate.
    const auto& gameClock = engine().time();
    const float start = gameClock.time;
    for (int part = 1; part <= kReloadParts; ++part) {
        // With Time 3, part 20 is due at start + 1.0 s. If its frame comes at 1.02, part 21, due
        // at 1.05, waits just 0.03 s; a part already overdue does not wait at all.
        const float left = start + Time * static_cast<float>(part) / kReloadParts - gameClock.time;
        if (left > 0.0f) co_await WaitForSeconds{left};
        if (Image* ring = ReloadImage.Get()) ring->fillAmount += 1.0f / kReloadParts;
    }
    if (Image* ring = ReloadImage.Get()) ring->fillAmount = 0.0f;
}

Task PlayerWeapons::Reload() {
    if (IsReloadingStarted) co_return;
    IsReloadingStarted = true;
    RangeWeapon* gun = ActiveRangeWeapon();
    Player* p = player.Get();
    auto finish = [this] {
        IsReloadingStarted = false;
        reloadTask_ = 0;
        if (updateInventory) updateInventory();
    };
    if (!gun || !inventory || !slots) {
        IsReloadingStarted = false;
        co_return;
    }
    // A full gun passes when it is jammed: `missing` is then 0 below, so the wait clears the jam
    // without taking a round.
    if (static_cast<int>(gun->WeaponAmmo.size()) >= gun->MaxAmmoInWeapon && !gun->IsJammed) {
        if (p) p->ThrowMessage(kAlreadyLoaded, MessageLine::kNotice);
        IsReloadingStarted = false;
        co_return;
    }
    bool found = false;
    for (std::size_t i = 0; i < slots->itemSlots.size(); ++i) {
        const auto* ammo = As<AmmoItem>(slots->itemSlots[i]->item());
        if (!ammo) continue;
        // This one-unit copy is what gets compared, removed and loaded. It stays valid through the
        // wait even if the stack it came from is used up or moved.
        std::shared_ptr<AmmoItem> one = CloneAs(*ammo);
        one->Amount = 1;
        if (one->Caliber != gun->WeaponCaliber) continue;
        // The wait and the skill gain happen once per reload: afterwards `found` is set and the
        // jam cleared, so further matching stacks load at once.
        if (!found || gun->IsJammed) {
            if (const AudioClip* clip = RandomClip(engine(), gun->reloadSounds))
                if (AudioSource* sound = ReloadSoundHandler.Get()) {
                    sound->SetClip(clip);
                    sound->Play();
                }
            const int level = reloadingLevel ? reloadingLevel() : 0;
            co_await ReloadWait(ReloadSeconds(gun->ReloadTime, level, ReloadSpeedMod));
            // The weapon may have left the hands while the wait ran.
            if (ActiveRangeWeapon() != gun) {
                finish();
                co_return;
            }
            gun->IsJammed = false;
            if (gainReloading) gainReloading(kReloadingGain);
        }
        found = true;
        // Counted afresh for each stack: with room for 30 and 12 loaded it is 18, and once the gun
        // is full it is 0, so later stacks are left alone.
        const int missing = gun->MaxAmmoInWeapon - static_cast<int>(gun->WeaponAmmo.size());
        for (int n = 0; n < missing; ++n) {
            // A round is loaded only after the inventory has given one up. When it cannot, the
            // reload ends and keeps what was loaded so far.
            if (!inventory->RemoveItem(*one, 1)) {
                finish();
                co_return;
            }
            gun->WeaponAmmo.push_back(one);
        }
    }
    if (!found && p) p->ThrowMessage(kNoAmmoToLoad, MessageLine::kRefusal);
    finish();
}

}  // namespace dw
