#pragma once
// The player's weapons: choosing the active weapon slot (G, the swap button),
// firing the ranged weapon in it at the zombie aimed at (the shoot button, the
// left mouse button at the zombie nearest the pointer), reloading it as a
// timed task with its progress ring (R, the reload button), the scope (right
// mouse button, the scope button), and what a shot leaves behind: bullets,
// shells, the muzzle flash, the sound, the camera's kick, the noise zombies
// hear, the weapon's wear. A component beside the Player on its object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Task.h"
#include "game/player/WeaponsContent.h"

namespace dw {

class AmmoItem;
class AudioSource;
class Button;
class EquipmentSlots;
class GameObject;
class Image;
class Inventory;
class InventorySlots;
class Player;
class RangeWeapon;
class Text;
class ZombieAI;

class PlayerWeapons : public Component {
public:
    static constexpr float WEAPON_JAM_CHANCE = 0.04f;
    static constexpr float PLAYER_ACCURACY_MOD = 1.75f;
    static constexpr float SHOOT_CAMERA_EASE = 0.075f;
    static constexpr float RAND_DIST_TO_DROP_ITEM = 0.085f;
    /// Below this durability a shot may jam.
    static constexpr float kJamDurability = 50.0f;
    /// The player's squared sight distance for zombies while a shot is heard, and after.
    static constexpr float kShotSeeDistSquared = 35.0f;
    static constexpr float kQuietSeeDistSquared = 18.0f;
    static constexpr float kShotHeardSeconds = 5.0f;
    static constexpr float kShellMaxShift = 0.21f;
    static constexpr float kShellSeconds = 120.0f;
    static constexpr float kShotSoundSeconds = 5.0f;
    static constexpr float kScopedAccuracyMod = 0.5f;
    static constexpr float kReloadingGain = 0.2f;
    /// A reload wait fills the ring in this many steps.
    static constexpr int kReloadParts = 60;

    static constexpr const char* kBroken = "Weapon is broken";
    static constexpr const char* kNoAmmo = "No ammo";
    static constexpr const char* kReloading = "Reloading...";
    static constexpr const char* kJammed = "Weapon jammed";
    static constexpr const char* kAlreadyLoaded = "Weapon is already loaded";
    static constexpr const char* kNoAmmoToLoad = "No ammo to load";

    ObjectRef<Player> player;
    /// The player's inventory and its slots (the game controller's).
    Inventory* inventory = nullptr;
    InventorySlots* slots = nullptr;
    /// The refresh after a change of the inventory (Character.UpdateInventorySystem).
    std::function<void()> updateInventory;
    /// The Reloading skill's level (null: 0) and its progress.
    std::function<int()> reloadingLevel;
    std::function<void(float)> gainReloading;
    /// A fragment's damage to the player (random body part); null: it only stops.
    std::function<void(float)> damageFromRound;
    /// The worn sprites follow the active weapon.
    std::function<void()> refreshWornSprites;
    /// Where bullets, shells and shot sounds go (the scene root when none).
    ObjectRef<GameObject> TempObjectsContainer;
    const WeaponsContent* look = nullptr;
    /// The body's sprite prefix without a gun; with one it gains "gun_".
    std::string bodyOutfit;

    std::uint8_t PlayerEquipedWeaponSlotIndex = 0;
    float AccuracyMod = 1.0f;
    float ScopeAccuracyMod = 1.0f;
    float ReloadSpeedMod = 1.0f;
    /// Set by the debug menu; no attack reads it.
    float AttackDmgMod = 1.0f;
    bool IsReloadingStarted = false;

    // The HUD's weapon controls (any may be missing).
    ObjectRef<Image> ReloadImage;
    ObjectRef<Button> SwapButton, ShootButton, ReloadButtonWidget, ScopeButton;
    ObjectRef<AudioSource> ReloadSoundHandler, NoAmmoSoundHandler;
    /// "loaded/most" beside the shoot button.
    ObjectRef<Text> RoundsText;

    /// After every change of the inventory: the swap button is usable while a
    /// weapon slot that may not be chosen empty holds an item.
    void DetectWeapon();
    /// Cancels a reload and the scope, then picks the next weapon slot that holds
    /// an item or may be chosen empty; shows the ranged controls for a ranged slot.
    void NextWeapon();
    /// Toggles the scope while a zombie is in reach.
    void Scope();
    /// Fires at the zombie aimed at (nothing without one).
    void Shoot();
    /// The keyboard-and-mouse shot: at the zombie in reach nearest the pointer.
    void ShootAtPoint(Vec2 world);
    /// Starts the reload task.
    void ReloadButton();
    Task Reload();
    Task ReloadWait(float Time);
    void CancelReload();
    /// Zombies see the player from further away for a while (the shot is heard).
    void SetAITargetRadiusForSeconds(float Radius, float seconds);

    EquipmentSlots* ActiveWeaponSlot() const;
    RangeWeapon* ActiveRangeWeapon() const;
    /// Rounds in the active ranged weapon; -1 without one.
    int LoadedRounds() const;
    /// The ranged controls show (a ranged slot is active) and the aim buttons
    /// follow whether anything is in reach.
    void RefreshControls();

    void Update() override;
    const char* TypeName() const override { return "PlayerWeapons"; }

private:
    void PlayClick();
    void ShowRounds();
    void SpawnShell(Vec2 d, const AmmoItem& round);
    void MuzzleFlash(Vec2 d);
    void PlayShotSound(const RangeWeapon& weapon);
    void KickCamera();
    void ApplyBodyPose();
    Task RestoreSight(float seconds);

    CoroutineId reloadTask_ = 0;
};

/// A shot jams: the weapon is jammed already, or below 50 durability the draw
/// in [0, 1] falls under the jam chance.
bool ShotJams(const RangeWeapon& weapon, float draw);
/// The spread of one projectile (see Bullet::Init).
float ShotSpread(float accuracyCoef, float accuracyMult, float scopeAccuracyMod, float accuracyMod,
                 bool moving);
/// Seconds a reload waits: the weapon's time less a hundredth per Reloading level.
float ReloadSeconds(float reloadTime, int reloadingLevel, float reloadSpeedMod);
/// The weapon slot after `current` that holds an item or may be chosen empty,
/// trying each slot once; `current` itself when no other qualifies, -1 when none does.
int NextWeaponSlot(const InventorySlots& slots, int current);

}  // namespace dw
