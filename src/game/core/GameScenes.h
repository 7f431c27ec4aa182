#pragma once
// The game's two scenes and its headless entry. The application registers
// the scenes on its engine, loads scene 0 (or, for --new-game, starts a new
// game), and runs its loop.
#include <cstdint>

#include "game/core/GameOptions.h"
#include "game/world/WorldGenRun.h"

namespace dw {

class Engine;

/// Registers scene 0 (the menu) and scene 1 (the game, loaded asynchronously).
/// The content under `options.contentDir` is read once, here; the generated
/// assets (atlases, clips) must already be in the engine, as they are looked up
/// when the scenes are built. Returns false when the content has errors (each
/// one logged with its file and entry): the game must not start on broken content.
bool RegisterGameScenes(Engine& engine, const GameOptions& options);

/// Loads the first scene: the game scene directly for `options.newGame`, the
/// menu scene otherwise.
void StartGame(Engine& engine, const GameOptions& options);

struct HeadlessGameResult {
    std::int64_t frames = 0;
    std::uint64_t fixedSteps = 0;
    double wallMs = 0.0;
    /// False when no game scene ran (the clock fields are then left at 0).
    bool inGame = false;
    int day = 0, hour = 0, minute = 0;
    float temperature = 0.0f;
    int weather = 0;
    float rainIntensity = 0.0f;
    int itemsInCatalogue = 0;
    /// Units the player carries after the last frame (the starting kit in a new game).
    int carriedUnits = 0;
    /// False when the content had errors and no scene ran.
    bool contentOk = true;
    /// False when the asset manifests had errors and no scene ran.
    bool assetsOk = true;
    /// The generated world, once it has been entered.
    WorldGenResult world;
};

/// The frames a headless run may take: `frames` when given, else ample for a new
/// game's `gameMinutes` (saturating, never overflowing) or for entering a new
/// world without minutes, else 600.
long long HeadlessFrameBudget(const GameOptions& options);

/// Runs the game without a window at full speed until `gameMinutes` game
/// minutes of the game scene have passed or `frames` frames have run; a new
/// game with neither stops once its world has been entered.
HeadlessGameResult RunHeadlessGameFor(const GameOptions& options);

/// RunHeadlessGameFor, then (with `options.stats`) prints the stats JSON as the
/// last line of standard output. Returns the process exit code.
int RunHeadlessGame(const GameOptions& options);

}  // namespace dw
