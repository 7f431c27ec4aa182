#pragma once
// The scripted steps that reach the player's needs: lying down to sleep and
// setting a need bar (to look at a sleeper, a hungry or an exhausted player;
// hit points follow the body parts, which `damage` hurts).
namespace dw {

class Log;
struct ScriptHooks;

/// Fills the `sleep` and `setNeed` hooks; problems go to `log`.
void AddNeedsScriptHooks(ScriptHooks& hooks, Log& log);

}  // namespace dw
