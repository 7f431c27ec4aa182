#pragma once
// What every zombie shares: the list of live zombies, the sight layers, the
// difficulty it is tuned by and the ways it reaches the rest of the game (the
// player's body, experience, loot, the kill counters, bodies and traces). The
// game controller owns one; tests and benchmarks make their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

struct AudioClip;
class EquipmentSlots;
class GameObject;
class Item;
class Player;
class Prefab;
class ZombieAI;
struct RunStatistics;

struct ZombieWorld {
    /// Every zombie alive, in the order they were initialised (each once).
    std::vector<ObjectRef<ZombieAI>> AllAI;
    ObjectRef<Player> player;
    /// Sight: what hides the player (walls), and, for picking a wander point,
    /// what also stands in the way (furniture, trees, vehicles).
    LayerMask ZombieVisionLayerDefault;
    LayerMask ZombieVisionLayerIncludingWorldObjects;

    float ZombieDamageDifficultyMod = 1.0f;
    float ZombieSpeedDifficultyMod = 1.0f;
    float ZombieDurabilityDifficultyMod = 1.0f;
    float ZombieVisionDifficultyMod = 1.0f;

    /// Bodies, fragments and traces are parented here (a root object when null).
    ObjectRef<GameObject> TempObjectsContainer;
    const AudioClip* ZombieHitSound = nullptr;
    /// Blood left by a zombie run over; one is drawn at random.
    std::vector<const Prefab*> VehicleZombieBloodTrace;
    /// The exploding kind's fragment round, fired towards an offset; null fires none.
    std::function<void(Vec2 from, Vec2 direction)> fireFragment;

    RunStatistics* statistics = nullptr;
    /// The player is hit on a random body part.
    std::function<void(float damage)> damagePlayer;
    /// General experience for the player.
    std::function<void(float amount)> gainExperience;
    /// The weapon slot in use (null when none is known): a kill is counted by its item.
    std::function<EquipmentSlots*()> activeWeaponSlot;
    /// Rolls a zombie's death drop; null drops nothing.
    std::function<std::vector<std::unique_ptr<Item>>(const std::vector<const Item*>& pool)>
        rollDeathDrop;
    /// Lays a dropped item at a zombie's place.
    std::function<void(std::unique_ptr<Item> item, GameObject& at)> dropItem;
    /// A damage number over a zombie, removed after 0.8 s.
    std::function<void(GameObject& zombie, int shown)> showDamage;
    /// The achievements look at the counters again.
    std::function<void()> refreshAchievements;
};

/// The listed zombies that are alive and whose objects are active.
int CountActiveZombies(const ZombieWorld& world);

}  // namespace dw
