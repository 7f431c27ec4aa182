// The game controller's side of the zombies: what they share (the player, the
// sight layers, the difficulty, loot, experience and counters), spawning one
// of the kinds, the world's zombie markers, and the walk that keeps only
// zombies near the player active.
#include <set>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/ActivationByDistance.h"
#include "game/core/GameController.h"
#include "game/core/LootRoll.h"
#include "game/health/BodyPart.h"
#include "game/health/HealthPanel.h"
#include "game/items/GroundDrop.h"
#include "game/items/Item.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/player/Bullet.h"
#include "game/player/DamageNumbers.h"
#include "game/player/Player.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponsContent.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieKinds.h"
#include "game/player/ZombieLocator.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/AchievementSystem.h"
#include "game/ui/GameHud.h"
#include "game/world/MapController.h"
#include "game/world/SpawnerMarkers.h"

namespace dw {

namespace {

/// How far the player's zombie locator reaches (world units): past the edge of
/// the outdoor view, so a zombie can be aimed at as soon as it is seen.
constexpr float kZombieLocatorRadius = 3.2f;
/// A zombie's drop lands this far from it at most.
constexpr float kDropSpread = 0.085f;

}  // namespace

// Fills the shared block that SpawnZombie passes by address to each zombie. The difficulty factors
// are copied, so a later change in statics needs another call. The callbacks look up their panel
// or player when called and do nothing, or return null, if it is gone. The part after the player
// check wires the player's own combat, so without a player only the shared part is set.
void GameController::StartZombies() {
    Layers& layers = scene().physics().layers();
    // The second mask is no superset of the first: it adds WorldObjects and Trees but leaves out
    // Player.
    zombies.ZombieVisionLayerDefault = layers.GetMask({"Player", "Vehicle", "Walls"});
    zombies.ZombieVisionLayerIncludingWorldObjects =
        layers.GetMask({"Walls", "WorldObjects", "Vehicle", "Trees"});
    zombies.ZombieDamageDifficultyMod = statics.ZombieDamageDifficultyMod;
    zombies.ZombieSpeedDifficultyMod = statics.ZombieSpeedDifficultyMod;
    zombies.ZombieDurabilityDifficultyMod = statics.ZombieDurabilityDifficultyMod;
    zombies.ZombieVisionDifficultyMod = statics.ZombieVisionDifficultyMod;
    zombies.TempObjectsContainer = scene().Find("TempObjectsContainer");
    zombies.ZombieHitSound = ZombieHitSound;
    if (AllAITypes) zombies.VehicleZombieBloodTrace = AllAITypes->BloodTraces();
    zombies.statistics = &statistics;
    zombies.refreshAchievements = [] { UpdateAchievementsOfScene(true); };
    zombies.player = player;
    zombies.gainExperience = [this](float amount) { GainExperience(amount); };
    zombies.damagePlayer = [this](float damage) {
        if (HealthPanel* health = healthPanel.Get()) health->GetDamage(damage);
    };
    zombies.activeWeaponSlot = [this]() -> EquipmentSlots* {
        const Player* p = player.Get();
        return p ? PlayerActiveWeaponSlot(*p) : nullptr;
    };
    // The factors are gathered at each death, so the current Searching skill and loot settings
    // count. Without a skills panel, searching keeps the default of LootRollFactors.
    zombies.rollDeathDrop = [this](const std::vector<const Item*>& pool) {
        LootRollFactors factors;
        factors.ItemSpawnChanceMod = statics.ItemSpawnChanceMod;
        factors.LootSpawnrateDifficultyMod = statics.LootSpawnrateDifficultyMod;
        if (const SkillsPanel* skills = skillPanel.Get())
            factors.searching = skills->Searching.Value;
        factors.statistics = &statistics;
        return CalculateLoot(pool, 0.5f, 1, 0.4f, false, factors, engine().random());
    };
    // Takes over the item and passes ownership on to the ground drop. Each axis is drawn within
    // 0.085 either way, and the braces fix the order, x before y, which keeps the sequence of
    // random draws stable.
    zombies.dropItem = [this](std::unique_ptr<Item> item, GameObject& at) {
        Random& random = engine().random();
        const Vec2 spread{random.Range(-kDropSpread, kDropSpread),
                          random.Range(-kDropSpread, kDropSpread)};
        DropOnGround(std::move(item), at, spread);
    };

    Player* p = player.Get();
    if (!p) return;
    // The numbers are drawn on the HUD, so without one showDamage is not set here.
    if (GameHud* h = hud.Get()) {
        ObjectRef<DamageNumbers> numbers = CreateDamageNumbers(h->gameObject(), p->cam.Get());
        zombies.showDamage = [numbers](GameObject& zombie, int shown) {
            if (DamageNumbers* n = numbers.Get()) n->Show(zombie.transform.position(), shown);
        };
    }
    // Added only when the player has none, so running this start again does not stack a second
    // locator.
    if (!p->gameObject().GetComponentInChildren<ZombieLocator>(true))
        AddZombieLocator(*p, kZombieLocatorRadius);
    if (playerInventory) p->combat.inventory = &playerInventory->inventory();
    p->combat.skills = skillPanel;
    // A part index outside the list is ignored: with 6 parts, both -1 and 6 do nothing.
    p->combat.hurtBodyPart = [this](int part, float damage) {
        HealthPanel* health = healthPanel.Get();
        if (!health || part < 0 || part >= static_cast<int>(health->bodyParts.size())) return;
        health->bodyParts[static_cast<std::size_t>(part)]->GetBodyPartDamage(damage);
    };
    StartZombieFragments(*p);
}

// Sets fireFragment, or leaves it unset when the weapons, their look, the catalogue or the round
// is missing. GenerateExplosion tests for that and then throws no fragments.
void GameController::StartZombieFragments(Player& p) {
    // The exploding kind's fragments are the weapons' fragment rounds.
    const auto* weapons = p.gameObject().GetComponent<PlayerWeapons>();
    if (!weapons || !weapons->look || !catalogue) return;
    const ProjectileLook look = weapons->look->Projectile("fragment");
    // Null both when the catalogue lacks the id and when the item found is of another type; either
    // way the warning below is logged.
    const auto* ammo = As<AmmoItem>(catalogue->FindItem(look.ammoId));
    if (!ammo) {
        engine().log().Warning("The fragment round " + look.ammoId + " is not an ammunition item");
        return;
    }
    // One clone serves every fragment of every explosion, so it is shared and const. The closure
    // keeps it alive between explosions and each bullet holds its own share. The downcast relies
    // on Clone returning the same type as the ammo item it was called on.
    std::shared_ptr<const AmmoItem> round(static_cast<AmmoItem*>(ammo->Clone().release()));
    zombies.fireFragment = [this, look, round](Vec2 from, Vec2 direction) {
        Bullet* fragment = SpawnBullet(scene(), look, from, zombies.TempObjectsContainer.Get());
        // The round is set before the launch, so that InitFromExplosion already finds it on the
        // bullet.
        fragment->ammo = round;
        fragment->InitFromExplosion(direction);
    };
}

// Returns null without the zombie kinds, so callers must check. It does not call InitRandom;
// SpawnZombiesAtMarkers does that itself on the zombie it gets back.
ZombieAI* GameController::SpawnZombie(int kind, Vec2 at) {
    if (!AllAITypes) return nullptr;
    GameObject* parent = scene().Find("MapContainer");
    return AllAITypes->Spawn(scene(), kind, at, parent, &zombies);
}

// Rolls each zombie marker once and then removes it. In a loaded game nothing is rolled, but the
// markers still go. The markers are collected before the loop that spawns and destroys, so the
// component list is not being walked while the scene changes.
int GameController::SpawnZombiesAtMarkers() {
    // Markers inside buildings sit in hidden interiors, so every component is
    // looked at, not only the active ones.
    std::vector<AIGeneration*> markers;
    // A marker already waiting for its destruction is left out, so it cannot be rolled a second
    // time.
    for (Component* c : scene().AllComponents())
        if (auto* marker = dynamic_cast<AIGeneration*>(c); marker && !marker->IsDestroyRequested())
            markers.push_back(marker);
    const bool newGame = !MapController::NeedToLoadGame();
    Random& random = engine().random();
    std::set<std::string> unknown;
    int spawned = 0;
    for (AIGeneration* marker : markers) {
        GameObject& at = marker->gameObject();
        // The chance counts in ten-thousandths. With a chance of 2500 and a factor of 1.5 the
        // threshold is 3750, and a draw from 0 to 9999 falls below it 37.5 percent of the time.
        // From 10000 upwards the marker always succeeds.
        const int threshold = static_cast<int>(statics.ZombieSpawnRateDifficultyMod *
                                               static_cast<float>(marker->chance));
        // The order of the tests matters: a loaded game or an empty marker takes nothing from the
        // random sequence, and the pick below is never asked to choose from an empty list.
        if (newGame && !marker->ObjToSp.empty() && random.Range(0, 10000) < threshold) {
            const int pick = random.Range(0, static_cast<int>(marker->ObjToSp.size()));
            const std::string& name = marker->ObjToSp[static_cast<std::size_t>(pick)];
            const int kind = AllAITypes ? AllAITypes->IndexOf(name) : -1;
            if (kind < 0) {
                // The insert succeeds only for a name not seen before, so each unknown kind is
                // logged once per call however many markers use it.
                if (unknown.insert(name).second)
                    engine().log().Warning("A zombie marker names the unknown kind " + name);
            } else if (ZombieAI* zombie = SpawnZombie(kind, at.transform.position())) {
                // Listed now, so the walk below can put the far ones to sleep
                // before their first step.
                zombie->InitRandom();
                ++spawned;
            }
        }
        // Outside the roll, so a marker that produced nothing goes as well. The whole object that
        // holds it is destroyed, not just the component.
        scene().Destroy(&at);
    }
    // Only the zombies near the player stay awake.
    RecalculateZombieState();
    engine().log().Infof("{} zombies rose from {} markers", spawned, markers.size());
    return spawned;
}

// Wakes the zombies near the player and puts the others to sleep, with a separate threshold while
// riding. Without a player there is no centre to measure from, and all of them keep their state.
void GameController::RecalculateZombieState() {
    const Player* p = player.Get();
    if (!p) return;
    const bool riding = p->IsUsingVehicle;
    const float threshold =
        riding ? SQT_DISTANCE_TO_ACTIVATE_ZOMB_IN_CAR : SQT_DISTANCE_TO_ACTIVATE_ZOMB;
    ApplyActivationByDistance(
        zombies.AllAI, p->transform().position(), threshold,
        [](ZombieAI& z) { return z.gameObject().transform.position(); },
        [](ZombieAI& z, bool active) {
            // The path search is stopped before the object is switched off, so a sleeping zombie
            // leaves no search behind. SetActive is called only on a real change, so zombies
            // already in the right state are not switched again on each walk.
            if (!active) z.StopPathfingCouroutine();
            if (z.gameObject().activeSelf() != active) z.gameObject().SetActive(active);
        },
        engine().log());
}

}  // namespace dw
