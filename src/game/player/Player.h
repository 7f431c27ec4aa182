#pragma once
// The player: reads the keyboard-and-mouse scheme or the touch stick, moves the
// physics body at the walking, running or sprinting speed, drives the body's
// and the clothes layers' walk animation, plays the footsteps, keeps the
// endurance, makes the camera follow and eases its size towards the one asked
// for (indoors, outdoors, mist, storms). Reached through the game controller's
// `player` reference; there is exactly one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/player/KeyBindings.h"
#include "game/player/PlayerCombatLink.h"
#include "game/player/NeedsMinute.h"
#include "game/player/PlayerNeeds.h"
#include "game/player/PlayerSkillLink.h"
#include "game/world/HouseOccupant.h"

namespace dw {

class Animator;
class Button;
class Camera;
class ClothesAnim;
class EquipmentSlots;
class Footsteps;
class GameObject;
class Image;
class InterpolatedView;
class ItemOnGroundSODefinder;
class Looting;
class MessageLine;
class PlayerJoystick;
class Rigidbody2D;
class ZombieAI;
struct PlayerStats;

class Player : public Component, public HouseOccupant {
public:
    // The character (kept across the scene; the save record restores them).
    static inline std::string PlayerName = "Name";
    static inline std::string Work = "Unemployed";
    static inline int Age = 25;
    /// Body weight, kg.
    static inline float PlayerWeight = 80.0f;

    static constexpr float DEFAULT_CAMERA_SIZE = 2.5f;
    static constexpr float ZOOMED_CAMERA_SIZE = 1.15f;
    static constexpr float CAMERA_ZOOM_SPEED = 4.0f;
    static constexpr float RUN_THRESHOLD = 0.00003f;
    static constexpr float ENDURANCE_INCREANCE_SPEED = 0.04f;
    static constexpr float ENDURANCE_DECRESE_SPEED = 0.35f;
    static constexpr float ADDITIANAL_TIREDNESS_DECRESE_SPEED_FROM_SPRINTING = 0.001f;
    static constexpr float MIN_SEE_DIST_SQT = 0.04f;
    /// The per-frame amounts (endurance, walking progress) are per frame at
    /// this rate, and scaled by the frame's length, so any frame rate drains
    /// and trains alike.
    static constexpr float REFERENCE_FRAME_RATE = 60.0f;
    /// The camera holder's share of the way to its target each physics step.
    static constexpr float CAMERA_FOLLOW_SHARE = 0.35f;
    static constexpr const char* kTooHeavyToSprint = "Too heavy backpack to sprint";

    // Movement.
    float Speed = 42.0f;
    float SpeedMod = 1.0f;
    float SpeedModFromWeightToCarry = 1.0f;
    bool IsOverload = false;
    float x = 0.0f, y = 0.0f;
    float outX = 0.0f, outY = 0.0f;
    Vec2 moveDir;
    Vec2 lastPos;
    bool IsMoving = false;
    bool IsSprinting = false;
    bool IsUsingVehicle = false;
    bool IsSleepingBlockActive = false;
    float MaxZombSeeModFromSpeed = 1.0f;
    /// Set by the buildings' doorway triggers (and a new game's start inside).
    bool IsInsideHouse = false;

    // Camera.
    float TargetedCameraSize = DEFAULT_CAMERA_SIZE;

    // What the building triggers read and set.
    void SetInsideHouse(bool inside) override { IsInsideHouse = inside; }
    bool InsideHouse() const override { return IsInsideHouse; }
    void SetTargetedCameraSize(float size) override { TargetedCameraSize = size; }
    float GetTargetedCameraSize() const override { return TargetedCameraSize; }
    bool UsingVehicle() const override { return IsUsingVehicle; }
    ObjectRef<GameObject> CameraTransformTarget;
    bool TargetLocked = false;
    bool IsScoping = false;
    /// The object the camera sits on (moved in physics steps) and its camera.
    ObjectRef<GameObject> CameraHandler;
    ObjectRef<Camera> cam;

    // Combat.
    /// The zombies in reach of the zombie locator, in the order they came.
    std::vector<ObjectRef<ZombieAI>> AIList;
    /// The zombie aimed at, or none.
    ObjectRef<ZombieAI> AITarget;
    bool IsRangeWeaponActive = false;
    /// Zombies notice the player within this squared distance (a shot raises it a while).
    float MaxSeeDistSquared = 18.0f;
    float AttackSpeed = 1.2f;
    float AttackTimeParam = 0.0f;
    /// Unarmed damage range.
    Vec2 DeafaultDamage{7.0f, 11.0f};
    /// False only while the debug invisibility is on.
    bool IsPlayerVisibleForAI = true;
    /// What melee reaches: the weapon slots, the gloves, the skills and the hands.
    PlayerCombatLink combat;

    // Parts of the player's object tree (set by BuildPlayer).
    ObjectRef<Animator> anim;
    ObjectRef<Rigidbody2D> rb;
    ObjectRef<Footsteps> PlayerSoundHandler;
    ObjectRef<GameObject> WinterBreathing;
    std::vector<ObjectRef<ClothesAnim>> AllClothesAnim;
    ObjectRef<InterpolatedView> bodyView, cameraView;
    ObjectRef<PlayerJoystick> joystick;
    ObjectRef<MessageLine> messageLine;
    /// The exhaustion vignette (black, shown below 25.5 endurance).
    ObjectRef<Image> BlackVignette;

    /// Hit points, hunger, thirst, tiredness and endurance with their ranges.
    PlayerNeeds needs;
    /// The shared stats (SpeedBonus); the game controller's.
    PlayerStats* stats = nullptr;
    /// Athletics level and skill progress (no-ops until wired to the skills).
    PlayerSkillLink skills;
    /// The keyboard scheme's table of keys (features bind their actions).
    KeyBindings keys;
    /// The in-game menu is open (only Escape then works); null means closed.
    std::function<bool()> isMenuOpen;
    /// Each moving frame: the player's point on the inventory map.
    std::function<void(Vec2)> onMoved;
    /// The achievement statistic KmRun grows by this (v / 10000 a moving step).
    std::function<void(float)> addKmRun;

    /// Ground items in reach, in the order they came; the ground items keep it
    /// (see ItemOnGroundSODefinder). The first one is what E and the grab button take.
    std::vector<ObjectRef<ItemOnGroundSODefinder>> itemOnGroundList;
    /// The HUD's grab button (see BuildGroundControls).
    ObjectRef<Button> GrabButton;
    /// The unsearched container in reach (see ObjectReach); E and the grab button search it.
    ObjectRef<Looting> looting;
    bool IsContainerNear = false;

    float Endurance() const { return needs.EnduranceSlider.value; }

    // Needs, sleeping and death (PlayerLife.cpp).
    /// How cold or hot the player has grown.
    BodyTemperature bodyTemperature;
    bool IsSleeping = false;
    float SleepRecoveryModFromQuality = 1.0f;
    /// The run is over: the player died.
    bool IsDead = false;
    /// The health system the needs hurt and heal; null: the hit-point bar itself.
    NeedsBody* health = nullptr;
    /// One game minute of hunger, thirst, temperature and tiredness.
    void UpdatePlayer();
    /// Lies down to sleep at `quality` (sleepable objects call it): stops,
    /// fades to black, then sleeps with the clock running fast.
    void StartSleeping(SleepingQuality quality);
    /// The car's sleep button: sleeping at Medium quality.
    void StartSleepingFromButtonInCar();
    /// Wakes: the clock at its pace, the black fades away, control returns.
    void StopSleeping();
    /// Unless in god mode, death once the hit points are gone.
    void CheckOnDeath();
    /// The end of the run: no more reactions, silence, the save gone, the
    /// death statistics shown and time stopped.
    void Death();

    // Picking up (PlayerPickUp.cpp).
    /// The first ground item of the near list still lying there, or null.
    ItemOnGroundSODefinder* FirstItemOnGround() const;
    /// E and the grab button: takes the first ground item in reach into the
    /// inventory, or says "Inventory is full". Nothing under the safety block.
    void AddItemOrUseContainer();
    /// The grab button is interactable exactly while something is in reach.
    void CheckGrab();
    /// Searches the touched container (the container branch of AddItemOrUseContainer).
    void SearchContainer();

    /// Once, from the game controller's start-up: mute until the world is
    /// entered, WakeUpPlayer, ResetScoping.
    void InitPlayer();
    /// A new character's age, 22 to 34. Drawn once the world has grown (see
    /// EnterWorld), so the shared generator grows the same world from a seed.
    void DrawAge();
    /// A nudge of 0.00001 up so trigger areas report again (and a sleeping body wakes).
    void WakeUpPlayer();
    void StopPlayer();
    void RotatePlayer(Vec2 dir);
    void MovePlayerClothes(Vec2 dir);
    void StopMovingClothes();
    void SetCameraTarget(GameObject* target);
    void ResetScoping();
    void SetCameraOnce(Vec2 p);
    void SetCameraOnceLerped(Vec2 p);
    /// Puts the player (and the camera) at `p` at once, without sliding there.
    void Teleport(Vec2 p);
    float GetJoystickMagnitudeMod() const;
    /// The speed of one physics step now (see PlayerStepSpeed).
    float CurrentStepSpeed() const;
    /// The message line: `text` in `color`, after `delayInSeconds` when positive.
    void ThrowMessage(std::string text, Color color, float delayInSeconds = 0.0f);

    // Aiming and melee (PlayerCombat.cpp).
    /// AIList → AITarget: the nearest listed zombie, highlighted for the weapon in hand.
    void UpdateTargeting();
    /// Hits the target each 1 / AttackSpeed seconds while it is within reach and sees the player.
    void AutomaticMelee();
    /// One blow with the weapon in hand (ranged weapons hit with their own
    /// melee values) or the bare hands.
    void PlayerAttack(ZombieAI& zombie);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    const char* TypeName() const override { return "Player"; }

private:
    void ReadInput();
    /// False when the frame ends early (a facing requested by a shot).
    bool OnFootFrame(float frameScale);
    void TrainByWalking(float frameScale);
    void UpdateExhaustion();
    void FollowCamera();
    void RotateBreath(Vec2 dir);
};

/// The weapon slot in use: the one marked active, else the melee slot; null
/// without an inventory.
EquipmentSlots* PlayerActiveWeaponSlot(const Player& player);

/// Eases a camera size: size + (target − size) × clamp01(dt × 4).
float EaseCameraSize(float size, float target, float deltaTime);

}  // namespace dw
