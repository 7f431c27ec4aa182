/*
 * Runs one zombie from initialisation to death. Each physics step FixedUpdate compares positions
 * and sight, then chases, bites, walks to a remembered point or asks for the wander timer. These
 * modes hand over through recentTarget: losing sight or RandomMove writes it, and arriving, a new
 * sighting or a timeout clears it. Hits come in through GetDamage, which settles experience,
 * counters and loot before KillZombie takes the zombie out of the shared lists and schedules its
 * destruction. Nothing moves until Init has run, and Start runs it with random values if nobody
 * else did.
 */
#include "game/player/ZombieAI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/GameController.h"
#include "game/core/RunStatistics.h"
#include "game/core/Utils.h"
#include "game/items/Item.h"
#include "game/items/ItemSlot.h"
#include "game/player/Player.h"
#include "game/player/ZombieWorld.h"
#include "game/vehicles/VehicleWear.h"
#include "game/world/WorldObjectWear.h"

namespace dw {

namespace {

const std::string kIsMoving = "IsMoving";
const std::string kX = "X";
const std::string kY = "Y";
const std::string kDie = "Die";

// An exact comparison is enough, because a target is forgotten by assigning {} and not by
// arithmetic.
bool IsZero(Vec2 v) {
    return v.x == 0.0f && v.y == 0.0f;
}

// Empty references and objects already in the wanted state are passed over, so FixedUpdate can
// call this every step without switching the object again.
void Show(const ObjectRef<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

template <typename T>
void EraseRef(std::vector<ObjectRef<T>>& list, const T* item) {
    // References whose object is gone are dropped along with the item, so the list is tidied
    // whenever a zombie leaves it.
    std::erase_if(list, [item](const ObjectRef<T>& r) { return r.Get() == item || !r; });
}

}  // namespace

void ZombieAI::Init(float ProvidedHp, float ProvidedSpeed) {
    // Without a world there is no target, and FixedUpdate then returns before it does anything.
    targetTransform = world ? world->player : ObjectRef<Player>();
    Hp = ProvidedHp;
    Speed = ProvidedSpeed;
    // A restored zombie is initialised a second time with its saved values; it
    // is still one zombie.
    if (world && std::none_of(world->AllAI.begin(), world->AllAI.end(),
                              [this](const ObjectRef<ZombieAI>& z) { return z.Get() == this; }))
        world->AllAI.push_back(this);
    IsInitilized = true;
}

void ZombieAI::InitRandom() {
    Random& random = engine().random();
    const float damageMod = world ? world->ZombieDamageDifficultyMod : 1.0f;
    const float speedMod = world ? world->ZombieSpeedDifficultyMod : 1.0f;
    const int r = random.Range(HpRange.x, HpRange.y);
    const float s = random.Range(SpeedRange.x, SpeedRange.y);
    // A draw of 40 hit points with a damage factor of 1.5 gives 60. The speed is scaled by its own
    // factor.
    Init(damageMod * static_cast<float>(r), s * speedMod);
}

void ZombieAI::Awake() {
    // A kind's object tree names its parts; whatever is set already stays.
    GameObject& self = gameObject();
    auto part = [&self](ObjectRef<GameObject>& ref, const char* name) {
        if (!ref) ref = self.FindChild(name);
    };
    part(BulletTarget, "BulletTarget");
    part(RaycastOrigin, "RaycastOrigin");
    part(OutlineHandler, "OutlineHandler");
    part(OutlineSprite, "OutlineSprite");
    part(RWOutlineSprite, "RWOutlineSprite");
    if (!BulletCatcher)
        if (GameObject* catcher = self.FindChild("BulletCatcher"))
            BulletCatcher = catcher->GetComponent<Collider2D>();
    if (!rb) rb = self.GetComponent<Rigidbody2D>();
    // The animator may sit on a child, unlike the body and the sound source, which are looked up
    // on the zombie's own object.
    if (!anim) anim = self.GetComponentInChildren<Animator>(true);
    if (!audioSource) audioSource = self.GetComponent<AudioSource>();
}

void ZombieAI::Start() {
    // The loader initialises a restored zombie before its first frame.
    if (!IsInitilized) InitRandom();
}

void ZombieAI::OnEnable() {
    // Forced with no wait, so an enabled zombie looks for a wander point without the usual pause.
    // A killed one whose object is enabled again must not start walking.
    if (!killed_) StartPathfingCouroutine(0.0f, true);
}

void ZombieAI::OnDisable() {
    StopPathfingCouroutine();
}

void ZombieAI::StartPathfingCouroutine(float waitTime, bool Forced) {
    // FixedUpdate asks for a timer on every idle step; this check turns all but the first request
    // into nothing while one is pending.
    if (!Forced && IsPathfindingCoroutineStarted) return;
    StartCoroutine(StartPathfindTimer(waitTime));
    IsPathfindingCoroutineStarted = true;
}

void ZombieAI::StopPathfingCouroutine() {
    if (!IsPathfindingCoroutineStarted) return;
    StopAllCoroutines();
    IsPathfindingCoroutineStarted = false;
}

// After the wait a wander point is chosen and the flag falls, so a new timer may be started from
// then on. The walk gets three more seconds; then the point is dropped even if it was not reached,
// which frees a zombie that is stuck on the way.
Task ZombieAI::StartPathfindTimer(float secToWait) {
    co_await WaitForSeconds{secToWait};
    RandomMove();
    IsPathfindingCoroutineStarted = false;
    co_await WaitForSeconds{3.0f};
    if (!IsZero(recentTarget)) recentTarget = {};
    co_await NextFrame{};
}

void ZombieAI::ForgetTarget() {
    recentTarget = {};
    // Lets the next unforced start through. The coroutine itself is not stopped here.
    IsPathfindingCoroutineStarted = false;
}

Vec2 ZombieAI::SightOrigin() const {
    if (const GameObject* origin = RaycastOrigin.Get()) return origin->transform.position();
    return gameObject().transform.position();
}

// The first thing the ray meets decides: a wall in front of the player hides it, and while the
// player drives, the vehicle must be hit instead. The direction is built from myPos, so
// FixedUpdate has to refresh that first.
bool ZombieAI::IsPlayerVisible(Vec2 target) {
    const Player* player = targetTransform.Get();
    if (!player || !player->IsPlayerVisibleForAI || !world) return false;
    // The squared-distance setting is the ray's length as it stands.
    const float length = player->MaxSeeDistSquared * player->MaxZombSeeModFromSpeed *
                         world->ZombieVisionDifficultyMod;
    hit = scene().physics().Raycast(SightOrigin(), target - myPos, length,
                                    world->ZombieVisionLayerDefault);
    if (!hit) return false;
    return hit.collider->gameObject().CompareTag(player->IsUsingVehicle ? "Vehicle" : "Player");
}

bool ZombieAI::IsTargetVisibleIncldingWorldObject(Vec2 target, float MaxSeeDistance) {
    if (!world) return false;
    // Here an empty ray means success, the reverse of IsPlayerVisible, because the target is a
    // bare point with nothing to hit.
    return !scene().physics().Raycast(SightOrigin(), target - myPos, MaxSeeDistance,
                                      world->ZombieVisionLayerIncludingWorldObjects);
}

void ZombieAI::FixedUpdate() {
    // A killed zombie lies still until its object goes.
    if (!IsInitilized || IsDead()) return;
    Player* player = targetTransform.Get();
    if (!player) return;
    // Every step begins at rest, so the branches that do not call Move leave the zombie standing.
    StopMoving();
    // Has to come before myPos is overwritten: Move measures the last step's real movement from
    // the two.
    lastPos = myPos;
    myPos = gameObject().transform.position();
    playerTarget = player->gameObject().transform.position();

    // The sight ray is cast at most once a step.
    int visible = -1;
    // -1 stands for not asked yet. Because the conditions below test the distance first where they
    // can, a zombie that remembers no point casts no ray for a player out of range.
    auto seen = [&] {
        if (visible < 0) visible = IsPlayerVisible(playerTarget) ? 1 : 0;
        return visible == 1;
    };
    Random& random = engine().random();
    // While a point is remembered, only the sight of the player interrupts the walk there.
    if (IsZero(recentTarget) || seen()) {
        const float d2 = Utils::DistanceSqr(myPos, playerTarget);
        // Both sides are squared: a setting of 9 with a modifier of 1 means the player is noticed
        // within 3 units.
        if (d2 < player->MaxSeeDistSquared * player->MaxZombSeeModFromSpeed) {
            // The bite limit of 0.04 is 0.2 units. At 0.3 units d2 is 0.09 and the zombie chases;
            // at 0.1 units it is 0.01 and the zombie bites.
            if (d2 > BITE_RANGE_SQR) {
                if (seen()) {
                    // Arms the single last-seen ray for the moment sight is lost. The old point
                    // and the timer are dropped too, so that no wander point is chosen in the
                    // middle of a chase.
                    IsLastSeen = true;
                    recentTarget = {};
                    Show(OutlineHandler, true);
                    Move(playerTarget - myPos);
                    StopPathfingCouroutine();
                } else {
                    Show(OutlineHandler, false);
                    if (IsLastSeen) {
                        // Cast once when sight breaks off. The zombie then walks to whatever the
                        // ray meets towards the player, such as the near side of a wall. If it
                        // meets nothing the target stays zero, and the next unseen step starts the
                        // wander timer.
                        const RaycastHit2D last =
                            scene().physics().Raycast(myPos, playerTarget - myPos, LAST_SEEN_RAY,
                                                      world->ZombieVisionLayerDefault);
                        recentTarget = last ? last.point : Vec2{};
                        IsLastSeen = false;
                    } else {
                        StartPathfingCouroutine(random.Range(2.0f, 2.75f), false);
                    }
                }
                return;
            }
            if (d2 < BITE_RANGE_SQR && seen()) {
                StopMoving();
                // The countdown runs only while the player is in reach and seen, and keeps its
                // value otherwise. With AttackSpeed 1 and steps of 0.02 s, about 50 steps pass
                // between bites.
                TimeParam -= engine().time().fixedDeltaTime;
                if (TimeParam < 0.0f) {
                    TimeParam = AttackSpeed;
                    const int strength = random.Range(AttackStrengthRange.x, AttackStrengthRange.y);
                    // seen() is true only with a world, so the pointer is not tested again here.
                    if (world->damagePlayer)
                        world->damagePlayer(world->ZombieDamageDifficultyMod *
                                            static_cast<float>(strength));
                }
                return;
            }
        }
        // Out of range, exactly at the bite distance, or close but unseen.
        StartPathfingCouroutine(random.Range(1.0f, 1.75f), false);
        return;
    }
    const Vec2 delta = recentTarget - myPos;
    // The limit is about 0.27 units. A remaining delta of (0.2, 0.2) gives 0.08 and the walk goes
    // on; (0.2, 0.1) gives 0.05 and counts as arrived.
    if (delta.x * delta.x + delta.y * delta.y >= ARRIVED_SQR) {
        Move(delta);
        if (IsPathfindingCoroutineStarted) ForgetTarget();
    } else {
        ForgetTarget();
    }
}

// Sets a velocity of fixed size along `dir`, whose length does not matter. With Speed 30, SpeedMod
// 1 and a step of 0.02 s it is 0.6, which is 0.012 units a step.
void ZombieAI::Move(Vec2 dir) {
    const Vec2 moved = myPos - lastPos;
    // Judged by the distance really covered in the last step, so a zombie pushing against a wall
    // does not play its walk.
    const bool moving = std::sqrt(moved.x * moved.x + moved.y * moved.y) > STAY_THRESHHOLD;
    if (Animator* a = anim.Get()) {
        a->SetBool(kIsMoving, moving);
        a->SetFloat(kX, dir.x);
        a->SetFloat(kY, dir.y);
    }
    // A zero direction would divide by zero below, so it becomes a zero velocity.
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (Rigidbody2D* body = rb.Get())
        body->SetVelocity(length > 0.0f
                              ? dir * (Speed * SpeedMod * engine().time().fixedDeltaTime / length)
                              : Vec2{});
}

void ZombieAI::StopMoving() {
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    if (Animator* a = anim.Get()) a->SetBool(kIsMoving, false);
}

// Points are drawn from a square around the zombie, so a corner can lie about 1.41 units away. The
// first one with a clear line wins. If all tries fail, recentTarget is left alone and a later idle
// step starts another timer.
void ZombieAI::RandomMove() {
    Random& random = engine().random();
    for (int i = 0; i < AMOUNT_OF_PATHFIND_TRY; ++i) {
        const Vec2 point =
            myPos + Vec2{random.Range(-MAX_MOVING_DISTANCE_ONCE, MAX_MOVING_DISTANCE_ONCE),
                         random.Range(-MAX_MOVING_DISTANCE_ONCE, MAX_MOVING_DISTANCE_ONCE)};
        const Vec2 d = point - myPos;
        if (IsTargetVisibleIncldingWorldObject(point, std::sqrt(d.x * d.x + d.y * d.y))) {
            recentTarget = point;
            return;
        }
    }
}

void ZombieAI::GetDamage(float damage, bool showDamage, bool TryKillingWithTrace) {
    if (IsDead() || killed_) return;
    // Durability divides the hit: 20 damage at a factor of 2 takes 10 hit points. The number shown
    // is rounded, while Hp loses the exact amount.
    if (world) damage /= world->ZombieDurabilityDifficultyMod;
    if (showDamage && world && world->showDamage)
        world->showDamage(gameObject(), static_cast<int>(std::nearbyint(damage)));
    Hp -= damage;
    if (Hp > 0.0f) {
        if (world) PlaySoundOnZombie(world->ZombieHitSound);
        return;
    }
    // Experience, counters and loot belong to this path only; a direct call to KillZombie grants
    // none of them.
    if (world && world->gainExperience)
        world->gainExperience(static_cast<float>(engine().random().Range(8, 15)));
    CountKill();
    DropLoot();
    // A kill with a trace removes the object without delay, any other leaves it for DestroyDelay
    // seconds.
    if (TryKillingWithTrace)
        KillZombieWithTrace(0.0f);
    else
        KillZombie(DestroyDelay);
}

void ZombieAI::CountKill() {
    if (!world || !world->statistics) return;
    RunStatistics& s = *world->statistics;
    ++s.ZombiesKilled;
    const Player* player = targetTransform.Get();
    // A kill while driving counts for the car alone, whatever weapon is in the active slot.
    if (player && player->IsUsingVehicle) {
        ++s.ZombiesKilledByCar;
        return;
    }
    EquipmentSlots* slot = world->activeWeaponSlot ? world->activeWeaponSlot() : nullptr;
    const Item* held = slot ? slot->item() : nullptr;
    const auto* equippable = As<EquippableItem>(held);
    // An empty hand and a melee weapon have their own counters; any other held item, even one that
    // cannot be equipped, counts as ranged.
    if (!held)
        ++s.ZombiesKilledNoWeap;
    else if (equippable && equippable->EquipmentType == EquipmentType::Melee)
        ++s.ZombiesKilledMeleeWeap;
    else
        ++s.ZombiesKilledRangeWeap;
}

void ZombieAI::DropLoot() {
    if (!world || !world->rollDeathDrop) return;
    std::vector<std::unique_ptr<Item>> loot = world->rollDeathDrop(ZombieDeathDrop);
    // GetDamage calls CountKill first, so the counters already include this kill when the
    // achievements are refreshed.
    if (world->refreshAchievements) world->refreshAchievements();
    if (!world->dropItem) return;
    for (std::unique_ptr<Item>& item : loot)
        world->dropItem(std::move(item), gameObject());
}

GameObject* ZombieAI::TempContainer() const {
    return world ? world->TempObjectsContainer.Get() : nullptr;
}

void ZombieAI::RemoveFromLists() {
    if (world) EraseRef(world->AllAI, this);
    if (Player* player = targetTransform.Get()) {
        EraseRef(player->AIList, this);
        // The player's aim is cleared only if it was on this zombie; a different target stays.
        if (player->AITarget.Get() == this) player->AITarget = nullptr;
    }
}

void ZombieAI::KillZombie(float delay) {
    if (killed_) return;
    // Set before anything else, so a second call, even one made from within the steps below,
    // returns at once.
    killed_ = true;
    if (Hp > 0.0f) Hp = 0.0f;  // however it was killed, it no longer counts as alive
    RemoveFromLists();
    StopPathfingCouroutine();
    // The timer's flag is already down during its last three seconds, when the call above does
    // nothing. This ends that tail as well.
    StopAllCoroutines();
    StopMoving();
    VisualDisableOutline();
    Show(OutlineHandler, false);
    const Vec2 at = gameObject().transform.position();
    if (HasDeathAnim) {
        SpeedMod = 0.0f;
        if (Animator* a = anim.Get()) a->SetTrigger(kDie);
        PlaySoundOnZombie(DeathSound);
        // The dying object stays for its animation but should no longer stop bullets.
        if (Collider2D* catcher = BulletCatcher.Get()) catcher->SetEnabled(false);
        const Vec2 from = AimPoint();
        Random& random = engine().random();
        for (int i = 0; i < BOMBER_FRAGMENT_AMOUNT; ++i) {
            const float x = random.Range(-2.0f, 2.0f);
            const float y = random.Range(-2.0f, 2.0f);
            if (world && world->fireFragment) world->fireFragment(from, {x, y});
        }
    } else {
        PlaySoundOnZombie(DeathSound);
    }
    if (DeadBodyPrefab) {
        if (GameObject* body = DeadBodyPrefab->Instantiate(scene(), at, 0.0f, TempContainer()))
            scene().Destroy(body, DEAD_BODY_LIFETIME);
        // The body takes the zombie's place at once; the object stays for its sounds.
        if (!HasDeathAnim)
            for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>())
                sprite->SetEnabled(false);
    }
    // Takes the remains out of the physics while the object waits for its destruction.
    if (Rigidbody2D* body = rb.Get()) body->SetEnabled(false);
    scene().Destroy(&gameObject(), delay);
}

void ZombieAI::KillZombieWithTrace(float delay) {
    const Vec2 at = gameObject().transform.position();
    KillZombie(delay);
    if (!world || world->VehicleZombieBloodTrace.empty()) return;
    // The result is used as an index, so this relies on the whole-number Range leaving out its
    // upper bound. With 3 traces it gives 0, 1 or 2.
    const auto pick =
        engine().random().Range(0, static_cast<int>(world->VehicleZombieBloodTrace.size()));
    if (const Prefab* trace = world->VehicleZombieBloodTrace[static_cast<std::size_t>(pick)])
        if (GameObject* blood = trace->Instantiate(scene(), at, 0.0f, TempContainer()))
            scene().Destroy(blood, BLOOD_TRACE_LIFETIME);
}

void ZombieAI::PlaySoundOnZombie(const AudioClip* clip) {
    if (AudioSource* source = audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

// The ranged and the melee mark replace each other, so setting one hides the other.
void ZombieAI::VisualAimRW() {
    if (Hp <= 0.0f) return;
    Show(RWOutlineSprite, true);
    Show(OutlineSprite, false);
}

void ZombieAI::VisualSetTarget() {
    if (Hp <= 0.0f) return;
    Show(OutlineSprite, true);
    Show(RWOutlineSprite, false);
}

// Has no check on Hp, unlike the two above, because KillZombie calls it when Hp is already 0.
void ZombieAI::VisualDisableOutline() {
    Show(OutlineSprite, false);
    Show(RWOutlineSprite, false);
}

// Both the body and the bullet catcher report a bush; the speed changes once
// per bush, when the first enters and when the last leaves.
void ZombieAI::OnTriggerEnter2D(Collider2D& other) {
    // The factors undo each other exactly: two bushes take 1 to 0.25 and leaving both restores 1.
    // A SpeedMod set to 0 by the death animation stays 0 whatever bush is left.
    if (other.gameObject().CompareTag("Bushes") && bushes_.Enter(other)) SpeedMod *= 0.5f;
}

void ZombieAI::OnTriggerExit2D(Collider2D& other) {
    if (bushes_.Exit(other)) SpeedMod *= 2.0f;
}

// The zombie's catcher pressed against a vehicle's body claws at its parts
// each step (its touch area, a trigger, is only where the player may get in).
void ZombieAI::OnTriggerStay2D(Collider2D& other) {
    if (Hp <= 0.0f || other.isTrigger() || !other.gameObject().CompareTag("Vehicle") ||
        GameController::statics.SafetyBlockerActive)
        return;
    WearVehicleByZombie(engine(), other.gameObject());
}

// Pushing against furniture wears it down, step by step.
void ZombieAI::OnCollisionStay2D(const Collision2D& collision) {
    if (collision.gameObject && Hp > 0.0f)
        WearByZombieContact(*collision.gameObject, DAMAGE_TO_STRUCTURES);
}

int CountActiveZombies(const ZombieWorld& world) {
    int count = 0;
    // Dead, uninitialised and inactive zombies may still be listed; they are skipped, as are
    // references whose object is gone.
    for (const ObjectRef<ZombieAI>& z : world.AllAI)
        if (const ZombieAI* zombie = z.Get())
            count += zombie->IsAlive() && zombie->gameObject().activeInHierarchy();
    return count;
}

Vec2 ZombieAI::AimPoint() const {
    if (const GameObject* target = BulletTarget.Get()) return target->transform.position();
    return gameObject().transform.position();
}

}  // namespace dw
