#pragma once
// Scripted input against the running game: its debug steps (items through the
// inventory service, the player moved, the clock set; each logged and skipped
// when the game is not there to take it), when the player has control, and the
// headless loop of a scripted run.
#include "game/core/GameOptions.h"
#include "game/core/InputScript.h"
#include "platform/headless/HeadlessRunner.h"

namespace dw {

class Engine;

/// `hooks` with give, teleport and setTime filled in for the game on `engine`.
void AddGameDebugHooks(Engine& engine, ScriptHooks& hooks);

/// The player has control: without a game scene, always; in one, once its world
/// has been entered and the loading cover is gone.
bool PlayerHasControl(bool newOrContinuedGame);

/// A started game without a window at `frameSeconds` a frame, the script played
/// after every frame, until its last step has run, it quits, or `options.frames`
/// (when given) have run.
HeadlessRunResult RunScriptHeadless(Engine& engine, const GameOptions& options,
                                    const std::vector<ScriptStep>& steps, ScriptPlayer& script,
                                    float frameSeconds = 1.0f / 60.0f);

}  // namespace dw
