/*
 * Gives scripts two hooks that act on the current player: one starts a sleep, the other sets a
 * need bar by name. Each hook looks the player up when it runs, so the hooks can be filled before
 * a player exists.
 */
#include "game/player/PlayerScriptHooks.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GameController.h"
#include "game/core/InputScript.h"
#include "game/player/Player.h"

namespace dw {

namespace {

// Null, with an error logged, when the controller or its player is missing.
Player* ScriptPlayerOrLog(Log& log, const char* what) {
    GameController* game = GameController::instance;
    Player* player = game ? game->player.Get() : nullptr;
    if (!player) log.Error(std::string("Script: no player to ") + what);
    return player;
}

// The pointer leads into `needs` and lives no longer than it; an unknown name gives null.
StatBarValue* NeedNamed(PlayerNeeds& needs, const std::string& name) {
    if (name == "hunger") return &needs.HungerSlider;
    if (name == "thirst") return &needs.ThirstSlider;
    if (name == "tiredness") return &needs.TirednessSlider;
    if (name == "endurance") return &needs.EnduranceSlider;
    return nullptr;
}

}  // namespace

// Both hooks keep a reference to `log`, which must outlive them.
void AddNeedsScriptHooks(ScriptHooks& hooks, Log& log) {
    hooks.sleep = [&log](const std::string& quality) {
        Player* player = ScriptPlayerOrLog(log, "put to sleep");
        if (!player) return;
        for (SleepingQuality q : {SleepingQuality::VeryBad, SleepingQuality::Bad,
                                  SleepingQuality::Medium, SleepingQuality::Good})
            if (quality == SleepingQualityName(q)) player->StartSleeping(q);
    };
    hooks.setNeed = [&log](const std::string& need, float value) {
        Player* player = ScriptPlayerOrLog(log, "set a need of");
        if (!player) return;
        if (StatBarValue* bar = NeedNamed(player->needs, need))
            bar->Set(value);
        else
            log.Error("Script: no need is named " + need);
    };
}

}  // namespace dw
