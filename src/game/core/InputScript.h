#pragma once
// Scripted input: a text file of timed steps that presses keys, taps and drags
// on the screen, takes screenshots, prints the stats line, runs debug actions
// and quits, the same way headless or in the window. One step a line:
// `SECONDS ACTION ARGS`, seconds of unscaled time from the moment the player
// gains control; `#` starts a comment. The format is documented in README.md.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Key.h"

namespace dw {

class Input;

enum class ScriptAction : std::uint8_t {
    KeyDown,
    KeyUp,
    Tap,
    Drag,
    Screenshot,
    Stats,
    Quit,
    Give,
    Teleport,
    Time,
    Spawn,
    Wear,
    SpawnZombie,
    SpawnVehicle,
    Sleep,
    Need,
    Damage,
    AirDrop,
    Save,
    Open,
};

struct ScriptStep {
    double time = 0.0;
    ScriptAction action = ScriptAction::Quit;
    /// The line of the file it came from, from 1.
    int line = 0;
    Key key = Key::Unknown;
    /// Tap: `from`; drag: `from` to `to`; teleport: `from` in world units;
    /// spawn: `from`, world units from the player.
    Vec2 from, to;
    /// Drag duration.
    float seconds = 0.0f;
    /// Screenshot path, item ID, or the body part to damage ("random" for any).
    std::string text;
    /// Units to give or spawn.
    /// Damage: the hit points and the injury grade forced ("" grades the hit).
    float amount = 0.0f;
    std::string wound;
    /// Units to give.
    int count = 1;
    int hour = 0, minute = 0;
};

/// A key name of the script to a key of the input model (Key::Unknown when
/// not one): the platform's names, with `_` standing for a space.
using KeyNameLookup = std::function<Key(std::string_view name)>;

struct ScriptParse {
    /// In the order they run: by time, then by line.
    std::vector<ScriptStep> steps;
    /// Empty when the whole script is good; else the first bad line's problem.
    std::string error;
    int errorLine = 0;
    bool ok() const { return error.empty(); }
};

ScriptParse ParseInputScript(std::string_view text, const KeyNameLookup& keys);

/// What the steps that reach beyond the input model do; a missing one is skipped.
struct ScriptHooks {
    std::function<void(const std::string& path)> screenshot;
    std::function<void()> stats;
    std::function<void()> quit;
    /// Saves the game as the in-game save button does.
    std::function<void()> save;
    std::function<void(const std::string& id, int count)> give;
    std::function<void(Vec2 position)> teleport;
    /// An air drop at the player plus `offset`.
    std::function<void(Vec2 offset)> airDrop;
    std::function<void(int hour, int minute)> setTime;
    /// Lays `count` of the item `id` on the ground at the player plus `offset`.
    std::function<void(const std::string& id, Vec2 offset, int count)> spawn;
    std::function<void(const std::string& id)> wear;
    /// A zombie of the kind (or a random kind for "random") near the player plus `offset`.
    std::function<void(const std::string& kind, Vec2 offset)> spawnZombie;
    /// spawn vehicle: a vehicle of `kind` (or "random") `offset` from the player.
    std::function<void(const std::string& kind, Vec2 offset)> spawnVehicle;
    /// The player lies down to sleep at the quality named (VeryBad, Bad, Medium, Good).
    std::function<void(const std::string& quality)> sleep;
    /// Sets one of the player's need bars (hunger, thirst, tiredness, endurance).
    std::function<void(const std::string& need, float value)> setNeed;
    std::function<void(const std::string& part, float amount, const std::string& wound)> damage;
};

/// Plays the steps against the input model, one call after every frame (what
/// it presses is seen by the next frame). Its clock starts at the first call
/// where the player has control.
class ScriptPlayer {
public:
    /// The finger id scripted taps and drags use.
    static constexpr int kFinger = 77;

    ScriptPlayer(std::vector<ScriptStep> steps, ScriptHooks hooks);

    /// `unscaledSeconds` is the frame's unscaled time.
    void AfterFrame(Input& input, float unscaledSeconds, bool playerHasControl);
    /// Every step has run and no tap or drag is still held.
    bool finished() const;
    bool started() const { return started_; }
    /// Seconds since the player gained control.
    double clock() const { return clock_; }

private:
    void Run(const ScriptStep& step, Input& input);
    void AdvanceGestures(Input& input);

    std::vector<ScriptStep> steps_;
    ScriptHooks hooks_;
    std::size_t next_ = 0;
    bool started_ = false;
    double clock_ = 0.0;
    bool tapHeld_ = false;
    Vec2 tapAt_;
    bool dragging_ = false;
    ScriptStep drag_;
    double dragStart_ = 0.0;
};

/// The frames a headless scripted run may take: room to enter a new world, then
/// the script's last step and a margin, at `frameSeconds` a frame.
long long ScriptFrameBudget(const std::vector<ScriptStep>& steps, float frameSeconds);

}  // namespace dw
