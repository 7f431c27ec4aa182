#pragma once
// One zombie: its kind's settings, hit points and speed, and each physics step
// the choice between chasing the player it sees, biting within reach, walking
// to where it last saw the player, and wandering. It takes damage from
// bullets, melee and vehicles, dies with loot, a body and optionally a trace
// or an explosion, and is slowed by bushes. The player keeps the zombies in
// reach (`AIList`, filled by its ZombieLocator) and the one aimed at
// (`AITarget`). Everything zombies share sits in a ZombieWorld.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/OverlapCounter.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Task.h"

namespace dw {

class Animator;
class AudioSource;
struct AudioClip;
class Collider2D;
class Item;
class Player;
class Prefab;
class Rigidbody2D;
struct ZombieWorld;

class ZombieAI : public Component {
public:
    static constexpr int BOMBER_FRAGMENT_AMOUNT = 60;
    static constexpr int AMOUNT_OF_PATHFIND_TRY = 100;
    static constexpr float MAX_MOVING_DISTANCE_ONCE = 1.0f;
    static constexpr float DAMAGE_TO_STRUCTURES = -0.01f;
    static constexpr float TIME_TO_DELETE_ZOMBIE_BLOODTRACE = 120.0f;
    static constexpr float STAY_THRESHHOLD = 0.0025f;
    /// Squared distance within which a zombie bites (and the player's melee lands).
    static constexpr float BITE_RANGE_SQR = 0.04f;
    /// Squared distance at which a walk to a remembered point has arrived.
    static constexpr float ARRIVED_SQR = 0.075f;
    /// How far the ray that finds the last-seen point reaches.
    static constexpr float LAST_SEEN_RAY = 10.0f;
    static constexpr float DEAD_BODY_LIFETIME = 120.0f;
    static constexpr float BLOOD_TRACE_LIFETIME = 240.0f;

    // The kind's settings.
    Vec2i HpRange{30, 60};
    Vec2i AttackStrengthRange{5, 10};
    Vec2 SpeedRange{24.0f, 32.0f};
    std::uint8_t AIIndexType = 0;  // its kind's index among the zombie kinds
    float AttackSpeed = 1.0f;      // seconds between bites
    float DestroyDelay = 3.0f;
    bool HasDeathAnim = false;  // the exploding kind
    /// Rolled at death (see ZombieWorld::rollDeathDrop).
    std::vector<const Item*> ZombieDeathDrop;
    /// Left where the zombie died for 120 s; may be none.
    const Prefab* DeadBodyPrefab = nullptr;
    /// The kind's data names its body prefab; the kinds resolve it.
    std::string DeadBodyPrefabName;
    const AudioClip* DeathSound = nullptr;
    /// Aimed at by shots (the zombie's centre when unset).
    ObjectRef<GameObject> BulletTarget;
    /// Where the sight ray starts (the zombie's centre when unset).
    ObjectRef<GameObject> RaycastOrigin;
    /// Shown while chasing, the melee target mark and the ranged aim mark.
    ObjectRef<GameObject> OutlineHandler, OutlineSprite, RWOutlineSprite;
    ObjectRef<AudioSource> audioSource;
    ObjectRef<Animator> anim;
    ObjectRef<Rigidbody2D> rb;
    ObjectRef<Collider2D> BulletCatcher;

    /// Shared state; null until set (a zombie without one does nothing).
    ZombieWorld* world = nullptr;

    // Run time.
    float SpeedMod = 1.0f;
    float Hp = 0.0f;
    float Speed = 0.0f;
    bool IsPathfindingCoroutineStarted = false;
    bool IsLastSeen = false;
    bool IsInitilized = false;
    ObjectRef<Player> targetTransform;
    /// Zero means no target is remembered.
    Vec2 recentTarget;
    Vec2 playerTarget, myPos, lastPos;
    RaycastHit2D hit;
    /// Bite countdown: zero, so the first bite comes at once.
    float TimeParam = 0.0f;

    /// The player as target, hit points and speed set, listed once among the live zombies.
    void Init(float ProvidedHp, float ProvidedSpeed);
    /// A new zombie of its kind: hit points and speed drawn from the ranges and
    /// scaled by the difficulty (hit points by the damage factor).
    void InitRandom();

    /// Starts the wander timer when `Forced` or when none runs.
    void StartPathfingCouroutine(float waitTime, bool Forced);
    /// Stops the wander timer (every timed task of the zombie) if one runs.
    void StopPathfingCouroutine();

    bool IsPlayerVisible(Vec2 target);
    /// Nothing of the world objects' layers lies on the way to `target` within `MaxSeeDistance`.
    bool IsTargetVisibleIncldingWorldObject(Vec2 target, float MaxSeeDistance);

    /// A hit: ignored once `Hp` ≤ 0; at 0 the zombie dies (experience,
    /// counters, loot, body).
    void GetDamage(float damage, bool showDamage, bool TryKillingWithTrace);
    void KillZombie(float delay);
    void KillZombieWithTrace(float delay);
    void PlaySoundOnZombie(const AudioClip* clip);

    // Target highlights (only while alive).
    void VisualAimRW();
    void VisualSetTarget();
    void VisualDisableOutline();

    void Move(Vec2 dir);
    void StopMoving();
    /// Picks a free point within a unit of the zombie as the next target.
    void RandomMove();

    /// Where shots aim: `BulletTarget`, else the zombie itself.
    Vec2 AimPoint() const;
    bool IsDead() const { return Hp <= 0.0f; }
    /// Alive and initialised: what counts as a zombie in the world.
    bool IsAlive() const { return IsInitilized && !IsDead(); }

    /// Finds the parts a kind's tree names (BulletTarget, RaycastOrigin, the
    /// outlines, BulletCatcher) and its body, animator and sound.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    const char* TypeName() const override { return "ZombieAI"; }

private:
    Task StartPathfindTimer(float secToWait);
    Vec2 SightOrigin() const;
    /// Drops the remembered point and the timer flag.
    void ForgetTarget();
    void CountKill();
    void DropLoot();
    void RemoveFromLists();
    /// Parent of bodies and traces.
    GameObject* TempContainer() const;

    bool killed_ = false;
    /// Bush areas overlapped, each with how many of the zombie's colliders are in it.
    OverlapCounter bushes_;
};

}  // namespace dw
