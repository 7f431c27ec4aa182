/*
 * Connects script steps to the live game and drives a windowless run of them. Each hook fetches
 * the current controllers when it is called, checks what it needs, and logs an error instead of
 * acting when something is absent. RunScriptHeadless advances the engine and feeds the script
 * after each frame, with PlayerHasControl telling it whether the player can act yet.
 */
#include "game/core/ScriptedRun.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/health/HealthDebug.h"
#include "game/health/HealthPanel.h"
#include "game/items/GroundDrop.h"
#include "game/items/Item.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerScriptHooks.h"
#include "game/player/WornDebug.h"
#include "game/player/ZombieSpawning.h"
#include "game/vehicles/VehicleSpawning.h"
#include "game/world/MapController.h"
#include "game/world/WorldGenRun.h"

namespace dw {

namespace {

/// A copy of the item `id` with `count` units, or null (logged) when there is
/// no game catalogue or no such item.
std::unique_ptr<Item> ScriptItem(Log& log, const std::string& id, int count) {
    // The catalogue's item is only a template; the caller receives its own clone and may change or
    // give it away.
    GameController* game = GameController::instance;
    const Item* item = game && game->catalogue ? game->catalogue->FindItem(id) : nullptr;
    if (!item) {
        log.Error("Script: no item has the ID " + id);
        return nullptr;
    }
    std::unique_ptr<Item> copy = item->Clone();
    // Amount is a 16-bit field, so a larger count is capped before the narrowing cast: 40000
    // becomes 32767 rather than wrapping to a negative number.
    copy->Amount = static_cast<std::int16_t>(
        std::min(count, static_cast<int>(std::numeric_limits<std::int16_t>::max())));
    return copy;
}

}  // namespace

// The hooks keep a reference to the engine's log, so they must not be called after the engine is
// gone. Controllers are not captured, because a scene change can replace them between two steps.
void AddGameDebugHooks(Engine& engine, ScriptHooks& hooks) {
    Log& log = engine.log();
    hooks.give = [&log](const std::string& id, int count) {
        GameController* game = GameController::instance;
        if (!game || !game->playerInventory) {
            log.Error("Script: no game to give " + id + " to");
            return;
        }
        std::unique_ptr<Item> copy = ScriptItem(log, id, count);
        // ScriptItem has already logged an unknown ID, so a null copy adds no second message. The
        // inventory is given a reference, and the local copy is released when the hook returns.
        if (copy && !game->playerInventory->inventory().AddItem(*copy))
            log.Error("Script: " + id + " did not fit in the inventory");
    };
    hooks.spawn = [&log](const std::string& id, Vec2 offset, int count) {
        GameController* game = GameController::instance;
        if (!game || !game->player) {
            log.Error("Script: no player to spawn " + id + " beside");
            return;
        }
        // Ownership of the copy passes to the ground drop, unlike in the give hook.
        if (std::unique_ptr<Item> copy = ScriptItem(log, id, count))
            DropOnGround(std::move(copy), game->player->gameObject(), offset);
    };
    hooks.spawnZombie = [&log](const std::string& kind, Vec2 offset) {
        GameController* game = GameController::instance;
        if (!game || !game->player || !game->AllAITypes) {
            log.Error("Script: no game to spawn a zombie in");
            return;
        }
        if (!SpawnZombieNearPlayer(*game, kind, offset))
            log.Error("Script: no zombie kind is called " + kind);
    };
    hooks.spawnVehicle = [&log](const std::string& kind, Vec2 offset) {
        GameController* game = GameController::instance;
        if (!game || !SpawnVehicleNearPlayer(*game, kind, offset))
            log.Error("Script: no vehicle kind is called " + kind);
    };
    hooks.wear = [&log](const std::string& id) {
        GameController* game = GameController::instance;
        const Item* item = game && game->catalogue ? game->catalogue->FindItem(id) : nullptr;
        // A non-null item implies a non-null game, which is why the game pointer is used here
        // without another test. An unknown ID, an absent inventory and a refusal by PutOn all end
        // in the same message.
        if (!item || !game->playerInventory || !PutOn(*game->playerInventory, *item))
            log.Error("Script: nothing to wear with the ID " + id);
    };
    hooks.teleport = [&log](Vec2 position) {
        MapController* map = MapController::instance;
        if (!map || !map->player) {
            log.Error("Script: no player to teleport");
            return;
        }
        // Works on the player held by the map controller, whereas the spawn hook goes through the
        // game controller's player.
        map->player->transform.SetPosition(position);
    };
    hooks.airDrop = [&log](Vec2 offset) {
        GameController* game = GameController::instance;
        MapController* map = MapController::instance;
        if (!game || !map || !map->player) {
            log.Error("Script: no world for an air drop");
            return;
        }
        // The offset is relative to the player: at (10, 5) an offset of (3, 0) asks for a drop at
        // (13, 5).
        game->GenerateAirDrop(map->player->transform.position() + offset);
    };
    hooks.damage = [&log](const std::string& part, float amount, const std::string& wound) {
        GameController* game = GameController::instance;
        if (!game || !game->healthPanel) {
            log.Error("Script: no body to damage");
            return;
        }
        ApplyDebugDamage(*game->healthPanel, part, amount, wound, log);
    };
    hooks.save = [&log] {
        // The menu scene's manager registers itself as the instance too, so IsInGame is what
        // separates a running game from the menu.
        if (Manager* manager = Manager::instance; manager && manager->IsInGame)
            manager->SaveGameForButton();
        else
            log.Error("Script: no game to save");
    };
    hooks.setTime = [&log](int hour, int minute) {
        GameController* game = GameController::instance;
        if (!game) {
            log.Error("Script: no game clock to set");
            return;
        }
        game->SetClock(hour, minute);
    };
    AddNeedsScriptHooks(hooks, log);
}

// The parameter says whether the run was started with a new or continued game. Without one there
// is no world to wait for, so input is allowed at once; otherwise a missing map controller means
// no control yet.
bool PlayerHasControl(bool newOrContinuedGame) {
    if (!newOrContinuedGame) return true;
    const MapController* map = MapController::instance;
    return map && WorldEntered() && !map->LoadingScreen;
}

HeadlessRunResult RunScriptHeadless(Engine& engine, const GameOptions& options,
                                    const std::vector<ScriptStep>& steps, ScriptPlayer& script,
                                    float frameSeconds) {
    // Zero counts as a given limit; only a negative value falls back to the budget worked out from
    // the steps and the frame length.
    const long long budget =
        options.frames >= 0 ? options.frames : ScriptFrameBudget(steps, frameSeconds);
    return RunHeadless(engine, budget, frameSeconds, [&] {
        // The script is fed unscaled time, so changing the game's time scale does not stretch or
        // shrink its steps.
        script.AfterFrame(engine.input(), engine.time().unscaledDeltaTime,
                          PlayerHasControl(options.newGame || options.continueGame));
        // Either condition ends the run early; otherwise the frame budget does.
        return engine.quitRequested() || script.finished();
    });
}

}  // namespace dw
