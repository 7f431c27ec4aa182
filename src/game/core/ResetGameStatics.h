#pragma once
// The state that outlives a scene (GameController::statics and
// MapController::statics) goes back to its application-start values in one
// place, so a run of the game never inherits an earlier run's choices.
namespace dw {

/// Restores every static of the game to the value it has when the application
/// starts. Every run of the game (the app's, a test's, a benchmark's) calls it
/// before its first scene; never while a game scene is loaded.
void ResetGameStatics();

}  // namespace dw
