// A save of the largest world late in a game: every city grown (the whole
// world grows before it is entered), every inventory and book-shelf slot
// filled, a worn body, half the containers searched, hundreds of dropped
// pieces of furniture, 500 items on the ground, 80 more zombies and the
// spawned vehicles. Measured: the game-thread stop (BuildSaveGameData, the
// world walk included; target under 10 ms), the whole save with the writer's
// JSON and file write, plain and enciphered (target under 100 ms), and
// loading the file into a fresh game scene (target under 100 ms). The file
// size is a counter. The load bench starts games of its own: run it last.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/core/GameRun.h"
#include "game/core/ResetGameStatics.h"
#include "game/crafting/CraftPanel.h"
#include "game/health/BodyPart.h"
#include "game/health/HealthPanel.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/items/PlayerInventory.h"
#include "game/persistence/GameSave.h"
#include "game/persistence/GameSaveFile.h"
#include "game/persistence/SaveRecordsJson.h"
#include "game/persistence/SaveWriter.h"
#include "game/persistence/WorldHash.h"
#include "game/player/Player.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieKinds.h"
#include "game/world/ContainerLoot.h"
#include "game/world/Looting.h"
#include "game/world/MapController.h"
#include "game/world/WorldPersistence.h"
#include "platform/crypto/Cipher.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/storage/Storage.h"

namespace dw {
namespace {

struct LateGame {
    std::unique_ptr<Engine> engine;
    GameController* game = nullptr;
};

constexpr int kGroundItems = 500;
constexpr int kDroppedPieces = 300;
constexpr int kMoreZombies = 80;

/// A new game of the largest world, entered; null game when it did not start.
LateGame NewLargestGame() {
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
    return made;
}

/// What a long game leaves in the world around the player.
void LeaveLateWorld(GameController& game) {
    Scene& scene = game.scene();
    MapController* map = MapController::instance;
    GameObject* parent = map ? map->Parent(map->MapContainer) : nullptr;
    int every = 0;
    for (Component* c : scene.AllComponents())
        if (auto* loot = dynamic_cast<Looting*>(c); loot && every++ % 2 == 0)
            VisualizeAsLooted(*loot);
    const Vec2 at = game.player ? game.player->transform().position() : Vec2{};
    const auto& items = game.catalogue->AllItems();
    for (int i = 0; i < kGroundItems; ++i)
        CreateGroundItem(scene, items[static_cast<std::size_t>(i) % items.size()]->Clone(),
                         at + Vec2{static_cast<float>(i % 25), static_cast<float>(i / 25)}, parent);
    std::vector<const PlaceableItem*> pieces;
    for (const Item* item : items)
        if (const auto* piece = AsExactly<PlaceableItem>(item)) pieces.push_back(piece);
    for (int i = 0, dropped = 0;
         !pieces.empty() && dropped < kDroppedPieces && i < 4 * kDroppedPieces; ++i)
        dropped += DropPlaceableObject(
            *pieces[static_cast<std::size_t>(i) % pieces.size()],
            at + Vec2{-2.0f * static_cast<float>(i % 20), -2.0f * static_cast<float>(i / 20)});
    if (game.AllAITypes && !game.AllAITypes->names().empty())
        for (int i = 0; i < kMoreZombies; ++i)
            if (ZombieAI* z = game.AllAITypes->Spawn(
                    scene, i % static_cast<int>(game.AllAITypes->names().size()),
                    at + Vec2{40.0f + static_cast<float>(i), 40.0f}, parent, &game.zombies))
                z->Init(50.0f, 1.0f);
}

LateGame& Late() {
    static LateGame late = [] {
        LateGame made = NewLargestGame();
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
        LeaveLateWorld(*made.game);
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
    SaveGameData record(0);
    for (auto _ : state) {
        record = BuildSaveGameData(*late.game);
        benchmark::DoNotOptimize(record);
    }
    state.counters["buildings"] = static_cast<double>(record.BuildingsToSave.size());
    state.counters["cities"] = static_cast<double>(record.SpawnedSitiesToSave.size());
    state.counters["slot_codes"] = static_cast<double>(record.WorldObjectToSaves.size() +
                                                       record.ExternalLocationObjects.size());
    state.counters["generated"] = static_cast<double>(record.SpawnedWorldObjectToSaves.size());
    state.counters["moved"] = static_cast<double>(record.MovedWorldObjectToSaves.size());
    state.counters["ground_items"] = static_cast<double>(record.GroundItemsToSave.size());
    state.counters["zombies"] = static_cast<double>(record.AIToSave.size());
    state.counters["vehicles"] = static_cast<double>(record.VehicleToSave.size());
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

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() /
           ("dw-game-save-bench-" + std::to_string(::getpid()));
}

// The whole save: the game-thread snapshot, then the writer's JSON, the
// cipher (arg 1) and the file replaced on disk.
void BM_WholeSaveLateLargestWorld(benchmark::State& state) {
    LateGame& late = Late();
    if (!late.game) {
        state.SkipWithError("the game did not start");
        return;
    }
    Log log;
    Storage storage(BenchFolder(), log);
    std::optional<Cipher> cipher;
    if (state.range(0)) cipher.emplace();
    for (auto _ : state) {
        SaveFileResult result =
            SaveWriter::WriteSave(storage, BuildSaveGameData(*late.game), cipher);
        if (!result) state.SkipWithError(result.reason.c_str());
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(BenchFolder() / "Save"));
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_WholeSaveLateLargestWorld)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Continuing: the file read, deciphered (arg 1: an enciphered file) and
// parsed, then applied into a fresh game scene, the world-entry states too.
// Each iteration gets a new scene, made outside the timing.
void BM_LoadLateLargestWorld(benchmark::State& state) {
    static LateGame& late = Late();
    static const bool started = late.game != nullptr;
    if (!started) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Both files are made while the late game still owns the statics.
    static const std::array<std::string, 2> files = [&] {
        const SaveGameData record = BuildSaveGameData(*late.game);
        std::string text = SaveGameToJsonText(record);
        std::string enciphered = *Cipher().Encrypt(text);
        return std::array<std::string, 2>{std::move(text), std::move(enciphered)};
    }();
    Log log;
    Storage storage(BenchFolder(), log);
    if (!storage.WriteText("Save", files[static_cast<std::size_t>(state.range(0))]).ok) {
        state.SkipWithError("the save was not written");
        return;
    }
    LateGame fresh;
    for (auto _ : state) {
        state.PauseTiming();
        fresh = {};
        fresh = NewLargestGame();
        if (!fresh.game) {
            state.SkipWithError("the fresh game did not start");
            break;
        }
        state.ResumeTiming();
        GameSaveRead read = ReadGameSave(storage);
        if (!read.ok) {
            state.SkipWithError(read.problem.c_str());
            break;
        }
        ApplySaveGameData(*fresh.game, read.record);
        ApplySaveOnWorldEntry(read.record);
    }
    fresh = {};
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_LoadLateLargestWorld)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw
