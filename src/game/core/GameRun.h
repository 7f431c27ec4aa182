#pragma once
// What a run of the game (in a window, headless or for a screenshot) asks of the
// game beyond its scenes: the start, when a headless run has reached what it
// was asked for, and the game's keys of the stats line. The application owns
// the engine and runs the loop.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/GameOptions.h"
#include "game/world/WorldGenRun.h"

namespace dw {

class Engine;
struct HeadlessRunResult;

/// Frames a new world is always entered within: its roads grow and the entry's
/// delay of a few seconds passes in far fewer.
inline constexpr long long kFramesToEnterWorld = 20000;

/// How a start went: the game runs, or its assets or its content have errors
/// (each one logged) and it must not start.
enum class GameStart { kStarted, kAssetsBroken, kContentBroken };

/// Starts a run of the game on `engine`: resets the game's statics, loads the
/// generated assets of `options.assetsDir`, registers the scenes (reading the
/// content under `options.contentDir`) and loads the first one. An empty
/// `assetsDir` (no asset folder) is no error: the game runs without art.
GameStart StartGameRun(Engine& engine, const GameOptions& options);

/// The frames a headless run may take: `frames` when given, else ample for a new
/// game's `gameMinutes` (saturating, never overflowing) or for entering a new
/// world without minutes, else 600.
long long HeadlessFrameBudget(const GameOptions& options);

/// True once a headless run has what it was asked for (checked after every
/// frame): the game asked to quit, a new game without frames or minutes has
/// entered its world, or `gameMinutes` game minutes of the game scene have passed.
bool HeadlessGoalReached(const Engine& engine, const GameOptions& options);

/// What the running game has reached, read from its controllers.
struct GameFigures {
    /// False when no game scene runs (the clock fields are then left at 0).
    bool inGame = false;
    int day = 0, hour = 0, minute = 0;
    float temperature = 0.0f;
    int weather = 0;
    float rainIntensity = 0.0f;
    int itemsInCatalogue = 0;
    /// Units the player carries (the starting kit in a new game).
    int carriedUnits = 0;
    bool inventoryOpen = false;
    /// Ground items in the player's reach (its near list).
    int groundItems = 0;
    /// Live zombies whose objects are active, and the kills of this game.
    int zombiesActive = 0;
    int vehicles = 0;
    bool inVehicle = false;
    float vehicleSpeed = 0.0f, vehicleFuel = 0.0f;
    int worldObjects = 0;
    /// Interactable scenery (bushes) registered in the world.
    int interactables = 0;
    int zombiesKilled = 0;
    int airDrops = 0;
    int containers = 0;
    int containersLooted = 0;
    /// Rounds in the active ranged weapon; -1 without one.
    int weaponRounds = -1;
    /// Items crafted this run.
    int crafted = 0;
    /// General experience towards the next level, and the player level.
    float xp = 0.0f;
    int level = 0;
    /// The player's endurance (0..100), once a player exists.
    bool hasPlayer = false;
    float endurance = 0.0f;
    /// The needs: hunger, thirst, tiredness (higher is more rested), the body's
    /// heat from −1 (frozen through) to 1 (overheated), and whether asleep.
    float hunger = 0.0f, thirst = 0.0f, tiredness = 0.0f, bodyTemperature = 0.0f;
    bool sleeping = false;
    /// The player's health: overall percent, bleeding, effects and death.
    bool hasHealth = false;
    float health = 0.0f;
    bool bleeding = false;
    int effects = 0;
    bool dead = false;
    /// The hash of the record a save would write now ("" before the world is entered).
    std::string worldHash;
    /// The generated world; `entered` stays false until it has been entered.
    WorldGenResult world;
};

GameFigures CollectGameFigures();

/// The stats line of a run: the keys of the loop that ran it, the peak memory,
/// and for a run of the game its keys: `entered` (0 or 1) always, the clock,
/// weather, catalogue, carried units, experience, level and health once a game scene runs, the
/// world's figures once it has been entered.
nlohmann::json RunStats(const nlohmann::json& loopKeys, const GameFigures* game);

/// The keys of a headless loop: frames, fixed_steps and wall_ms.
nlohmann::json HeadlessLoopKeys(const HeadlessRunResult& run);

}  // namespace dw
