// The game-thread part of a save: BuildSaveGameData on the largest world late
// in a game (every inventory slot and book-shelf slot filled, a worn body, the
// world's lists full). The save must stop the game for well under 10 ms; the
// JSON, cipher and file write happen off the game thread.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime/Engine.h"
#include "game/core/GameController.h"
#include "game/core/GameRun.h"
#include "game/core/ResetGameStatics.h"
#include "game/crafting/CraftPanel.h"
#include "game/health/BodyPart.h"
#include "game/health/HealthPanel.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/persistence/GameSave.h"
#include "game/persistence/WorldHash.h"
#include "platform/headless/HeadlessRunner.h"

namespace dw {
namespace {

struct LateGame {
    std::unique_ptr<Engine> engine;
    GameController* game = nullptr;
};

LateGame& Late() {
    static LateGame late = [] {
        LateGame made;
        ResetGameStatics();
        EngineConfig config;
        config.seed = 7;
        config.echoLog = false;
        made.engine = std::make_unique<Engine>(config);
        GameOptions options;
        options.seed = 7;
        options.newGame = true;
        options.worldSize = 2;
        options.echoLog = false;
        options.contentDir = DUSTWARD_SOURCE_DIR "/data";
        if (StartGameRun(*made.engine, options) != GameStart::kStarted) return made;
        RunHeadless(*made.engine, HeadlessFrameBudget(options), 1.0f / 60.0f,
                    [&] { return HeadlessGoalReached(*made.engine, options); });
        made.game = GameController::instance;
        if (!made.game || !made.game->playerInventory) return made;
        Inventory& inventory = made.game->playerInventory->inventory();
        for (const Item* item : made.game->catalogue->AllItems()) {
            if (const auto* book = AsExactly<RecipeBook>(item); book && made.game->craftPanel)
                made.game->craftPanel->LearnBook(*book, false);
            else
                inventory.AddItem(*item, {.CanEquip = true});
        }
        for (auto& part : made.game->healthPanel->bodyParts)
            if (auto effect = made.game->healthPanel->GetEffectById("cut"))
                part->SetEffect(*effect, &part->LightWounds()[0]);
        // An hour of play: the clock, the needs and the zombies move on.
        RunHeadless(*made.engine, 60 * 60, 1.0f / 60.0f);
        return made;
    }();
    return late;
}

void BM_BuildSaveGameDataLateLargestWorld(benchmark::State& state) {
    LateGame& late = Late();
    if (!late.game) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        SaveGameData record = BuildSaveGameData(*late.game);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_BuildSaveGameDataLateLargestWorld)->Unit(benchmark::kMillisecond);

void BM_WorldHashLateLargestWorld(benchmark::State& state) {
    LateGame& late = Late();
    if (!late.game) {
        state.SkipWithError("the game did not start");
        return;
    }
    const SaveGameData record = BuildSaveGameData(*late.game);
    for (auto _ : state)
        benchmark::DoNotOptimize(WorldHash(record));
}
BENCHMARK(BM_WorldHashLateLargestWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw
