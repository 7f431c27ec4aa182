#pragma once
// The scripted steps that reach the player's needs: lying down to sleep and
// setting a need bar (to look at a sleeper, a starving or a dying player).
namespace dw {

class Log;
struct ScriptHooks;

/// Fills the `sleep` and `setNeed` hooks; problems go to `log`.
void AddNeedsScriptHooks(ScriptHooks& hooks, Log& log);

}  // namespace dw
