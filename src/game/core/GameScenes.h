#pragma once
// The game's two scenes. A run of the game (see GameRun.h) registers them on
// its engine and loads scene 0 (or, for --new-game, starts a new game); the
// application runs the loop.
#include "game/core/GameOptions.h"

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

}  // namespace dw
