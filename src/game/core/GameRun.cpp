/*
 * Starts a run of the game on an engine the caller owns, decides when a headless run may end, and
 * turns the state of the running game into the flat JSON of the stats line. The start goes in a
 * fixed order: static state, assets, scenes with their content, then the first scene. For the
 * report, the live controllers are first copied into a plain GameFigures, and the JSON is built
 * from that copy, apart from a few keys still read live.
 */
#include "game/core/GameRun.h"
#include "game/world/ContainerLoot.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "game/core/GameController.h"
#include "game/core/GameScenes.h"
#include "game/core/ResetGameStatics.h"
#include "game/crafting/CraftPanel.h"
#include "game/health/HealthPanel.h"
#include "game/items/CharacterScreen.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/persistence/WorldHash.h"
#include "game/player/Player.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/ZombieAI.h"
#include "game/skills/SkillsPanel.h"
#include "game/world/BirdFlock.h"
#include "game/vehicles/VehicleFigures.h"
#include "game/ui/AchievementSystem.h"
#include "game/world/MapController.h"
#include "game/world/WorldObjectWear.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/storage/AssetFolder.h"

namespace dw {

// The reset has to come first: the control scheme set here and the new-game choices applied by
// RegisterGameScenes live in static state, and a later reset would wipe them. A failed step
// returns at once, so no scene is loaded on broken assets or content.
GameStart StartGameRun(Engine& engine, const GameOptions& options) {
    // A run is an application start: the static state begins at its defaults.
    ResetGameStatics();
    // Until the settings file restores it, the scheme follows the device.
    GameController::statics.PCController = options.keyboardScheme;
    // Assets go before the scenes because registering reads the sprite names out of the engine's
    // atlas and binds the world content to it.
    if (!LoadAssets(engine, options.assetsDir).errors.empty()) return GameStart::kAssetsBroken;
    if (!RegisterGameScenes(engine, options)) return GameStart::kContentBroken;
    StartGame(engine, options);
    return GameStart::kStarted;
}

// An explicit frame count wins, even 0. The minutes count towards the budget for a new game;
// without newGame or frames the result is 600 whatever gameMinutes holds.
long long HeadlessFrameBudget(const GameOptions& options) {
    if (options.frames >= 0) return options.frames;
    if (!options.newGame) return 600;
    // A new game without minutes runs until its world has been entered.
    if (options.gameMinutes < 0) return kFramesToEnterWorld;
    // A run always ends: a game minute takes about 61 frames of 1/60 s, so 100 a
    // minute is ample. Minutes from the command line may be any number.
    constexpr long long kMost = std::numeric_limits<long long>::max();
    // Compares against the limit already divided by 100, so the product below is never formed for
    // a number it would overflow on. Such huge requests get the largest value instead.
    if (options.gameMinutes >= (kMost - 600) / 100 - 1) return kMost;
    // Ten minutes give (10 + 1) * 100 + 600 = 1700 frames, of which the minutes themselves take
    // about 610. The rest covers building the scene and entering the world.
    return (options.gameMinutes + 1) * 100 + 600;
}

// Giving frames switches off the stop on entering the world, so such a run lasts until its budget,
// its minutes or a quit request.
bool HeadlessGoalReached(const Engine& engine, const GameOptions& options) {
    if (engine.quitRequested()) return true;
    const bool untilEntered = options.newGame && options.frames < 0 && options.gameMinutes < 0;
    if (untilEntered && WorldEntered()) return true;
    const GameController* c = GameController::instance;
    // Without a controller, as in the menu or while the scene is still being built, no minutes
    // count as passed.
    return c && options.gameMinutes >= 0 && c->worldTicks() >= options.gameMinutes;
}

// Each optional part is tested before it is read, so a missing panel or player leaves its figures
// at their defaults. The has flags let RunStats tell a default from a measured zero.
GameFigures CollectGameFigures() {
    GameFigures figures;
    if (GameController* c = GameController::instance) {
        figures.inGame = true;
        figures.day = c->Days;
        figures.hour = c->Hours;
        figures.minute = c->Minutes;
        figures.temperature = c->WorldTemperature();
        figures.weather = static_cast<int>(c->Weather);  // stats print the saved number
        figures.rainIntensity = GameController::statics.RainIntensity;
        if (c->catalogue)
            figures.itemsInCatalogue = static_cast<int>(c->catalogue->AllItems().size());
        if (c->playerInventory) figures.carriedUnits = c->playerInventory->CarriedUnits();
        figures.inventoryOpen = c->character && c->character->isOpen();
        if (const CraftPanel* craft = c->craftPanel.Get()) figures.crafted = craft->crafted;
        if (const SkillsPanel* skills = c->skillPanel.Get()) {
            figures.xp = skills->GeneralXp;
            figures.level = skills->PlayerLevel;
        }
        figures.zombiesActive = CountActiveZombies(c->zombies);
        CollectVehicleFigures(*c, figures);
        figures.worldObjects = CountWorldObjects(c->scene());
        figures.interactables = static_cast<int>(c->AllInteractableObjects.size());
        figures.zombiesKilled = c->statistics.ZombiesKilled;
        figures.airDrops = c->airDrops;
        figures.containers = CountContainers(c->scene());
        figures.containersLooted = c->statistics.ContainersSearched;
        if (const HealthPanel* health = c->healthPanel.Get()) {
            figures.hasHealth = true;
            figures.health = health->OverallHealthPercent();
            figures.bleeding = health->IsBleeding();
            figures.effects = health->EffectCount();
            figures.dead = health->dead;
        }
        if (const Player* p = c->player.Get()) {
            figures.hasPlayer = true;
            figures.endurance = p->Endurance();
            figures.hunger = p->needs.HungerSlider.value;
            figures.thirst = p->needs.ThirstSlider.value;
            figures.tiredness = p->needs.TirednessSlider.value;
            // Two separate progress values fold into one signed figure: overheating 0 and freezing
            // 0.4 give -0.4.
            figures.bodyTemperature =
                p->bodyTemperature.StivingProgress - p->bodyTemperature.FreezingProgress;
            figures.sleeping = p->IsSleeping;
            figures.groundItems = static_cast<int>(p->itemOnGroundList.size());
            // Without the weapons component the figure keeps its default of -1.
            if (const auto* weapons = p->gameObject().GetComponent<PlayerWeapons>())
                figures.weaponRounds = weapons->LoadedRounds();
        }
    }
    if (const MapController* map = MapController::instance) figures.world = CollectWorldGen(*map);
    figures.worldHash = LiveWorldHashText();
    return figures;
}

// Flags are written as 0 or 1, not as JSON booleans. A null game leaves the loop's keys and the
// peak memory.
nlohmann::json RunStats(const nlohmann::json& loopKeys, const GameFigures* game) {
    nlohmann::json stats = loopKeys;
    stats["peak_rss_mb"] = PeakResidentMegabytes();
    if (!game) return stats;
    // A run reports what it reached, however early it stopped.
    stats["entered"] = game->world.entered ? 1 : 0;
    // A part that was not there has its keys left out, so a reader must allow for missing keys.
    if (game->inGame) {
        stats["day"] = game->day;
        stats["hour"] = game->hour;
        stats["minute"] = game->minute;
        stats["temperature"] = game->temperature;
        stats["weather"] = game->weather;
        stats["rain_intensity"] = game->rainIntensity;
        stats["items_in_catalogue"] = game->itemsInCatalogue;
        stats["carried_units"] = game->carriedUnits;
        stats["inventory_open"] = game->inventoryOpen ? 1 : 0;
        stats["crafted"] = game->crafted;
        stats["xp"] = game->xp;
        stats["level"] = game->level;
        if (game->hasPlayer) stats["endurance"] = game->endurance;
        if (game->hasPlayer) stats["ground_items"] = game->groundItems;
        stats["zombies_active"] = game->zombiesActive;
        stats["vehicles"] = game->vehicles;
        stats["in_vehicle"] = game->inVehicle ? 1 : 0;
        stats["vehicle_speed"] = game->vehicleSpeed;
        stats["vehicle_fuel"] = game->vehicleFuel;
        stats["world_objects"] = game->worldObjects;
        stats["interactables"] = game->interactables;
        // The birds, difficulty, scenario and achievements come from the live scene and statics,
        // not from the figures. They describe the moment of this call, so make it while the scene
        // that was collected still stands.
        if (GameController* c = GameController::instance)
            stats["birds"] = CountBirdFlocks(c->scene());
        stats["zombies_killed"] = game->zombiesKilled;
        stats["air_drops"] = game->airDrops;
        stats["containers"] = game->containers;
        stats["containers_looted"] = game->containersLooted;
        stats["difficulty"] = GameController::statics.DifficultyNumber;
        stats["scenario"] = static_cast<int>(GameController::statics.ScenarioNumber);
        stats["achievements_unlocked"] = UnlockedAchievementsOfScene();
        if (game->hasPlayer) {
            stats["hunger"] = game->hunger;
            stats["thirst"] = game->thirst;
            stats["tiredness"] = game->tiredness;
            stats["body_temperature"] = game->bodyTemperature;
            stats["sleeping"] = game->sleeping ? 1 : 0;
        }
        if (game->hasHealth) {
            stats["health"] = game->health;
            stats["bleeding"] = game->bleeding ? 1 : 0;
            stats["effects"] = game->effects;
            stats["dead"] = game->dead ? 1 : 0;
        }
        if (game->hasPlayer) stats["weapon_rounds"] = game->weaponRounds;
        if (!game->worldHash.empty()) stats["world_hash"] = game->worldHash;
    }
    if (game->world.entered) AddWorldGenStats(game->world, stats);
    return stats;
}

// The result is an object, not an array: nlohmann::json reads a list of pairs that each begin with
// a string as keys and values.
nlohmann::json HeadlessLoopKeys(const HeadlessRunResult& run) {
    return {{"frames", run.frames}, {"fixed_steps", run.fixedSteps}, {"wall_ms", run.wallMs}};
}

}  // namespace dw
