#pragma once
// What the application tells the game: the command-line choices and the folders.
#include <cstdint>
#include <string>

namespace dw {

struct GameOptions {
    std::uint64_t seed = 0;
    /// Start a new game at once instead of showing the menu.
    bool newGame = false;
    /// Continue the saved game at once instead of showing the menu.
    bool continueGame = false;
    /// Headless or scripted: save the game (and wait for the write) when the run ends.
    bool saveOnExit = false;
    /// Headless: stop after this many game minutes of the game scene (negative: no limit).
    long long gameMinutes = -1;
    /// Headless: stop after this many frames (negative: no limit).
    long long frames = -1;
    /// World size of a new game (0, 1 or 2, see ApplyWorldSize); negative keeps
    /// the statics (the new-game menu's choice).
    int worldSize = -1;
    /// Difficulty (0..4) and scenario (0..4) of a new game, as the menu would
    /// choose them; negative keeps the statics.
    int difficulty = -1;
    int scenario = -1;
    /// Debug: once entered, the camera shows the whole map (for a screenshot).
    bool mapOverview = false;
    /// The keyboard-and-mouse scheme instead of the touch controls.
    bool keyboardScheme = false;
    /// Echo log messages to standard error (headless runs).
    bool echoLog = true;
    /// Authored content (JSON); the application finds it (see platform/folders).
    std::string contentDir;
    /// Generated art and sound (read by the headless run; the app loads its own).
    std::string assetsDir;
    /// Saves and settings; empty for the platform's default.
    std::string dataDir;
};

}  // namespace dw
