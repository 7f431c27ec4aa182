// The game save of a late game in the largest world: about 30k items (ground
// items and slots), hundreds of generated and moved objects, full object
// streams, 75 zombies and vehicles, 7500 trees. Times writing the text,
// enciphering it, the whole write to disk (backup and fsync included), and
// reading it back. The file size is reported as a counter (bytes).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "game/persistence/SaveRecordsJson.h"
#include "game/persistence/SaveWriter.h"
#include "platform/crypto/Cipher.h"
#include "platform/storage/Storage.h"

namespace {

// Makes a 32-character id from 32 draws. Since 16 divides the generator's range evenly, each digit
// is equally likely.
std::string HexId(std::mt19937& random) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id(32, '0');
    for (char& c : id)
        c = kHex[random() % 16];
    return id;
}

// Gives every item an id, an amount from 1 to 20 and a durability. The rarer fields are filled by
// chance and otherwise keep their defaults, so item records vary in content as they are written.
dw::SaveItem RandomItem(std::mt19937& random) {
    std::uniform_real_distribution<float> percent(0.0f, 100.0f);
    dw::SaveItem item;
    item.ID = HexId(random);
    item.Amount = static_cast<std::int16_t>(1 + random() % 20);
    item.Durability = percent(random);
    if (random() % 4 == 0) {
        item.Wetness = percent(random);
        item.Dirtyness = percent(random);
    }
    // One item in twenty on average carries eight more ids, which is 256 extra characters of id
    // text.
    if (random() % 20 == 0)
        for (int r = 0; r < 8; ++r)
            item.Ammo.push_back(HexId(random));
    if (random() % 10 == 0) {
        item.LiquidID = HexId(random);
        item.LiquidAmount = percent(random) / 50.0f;
    }
    return item;
}

// The record is built on the first call and then shared as const, so the benchmarks work on
// identical data. The fixed generator seed also keeps the contents the same from run to run, which
// keeps file sizes comparable.
const dw::SaveGameData& LateLargestGame() {
    static const dw::SaveGameData record = [] {
        std::mt19937 random(5);
        std::uniform_real_distribution<float> place(-600.0f, 600.0f);
        dw::SaveGameData r(7500);
        r.MapSize = 600;
        // These loops over existing containers fill whatever sizes the record was constructed
        // with. The lists further down start empty and are grown here.
        for (auto& item : r.ItemsToSave)
            item = RandomItem(random);
        for (auto& item : r.EquippableItemsToSave)
            item = RandomItem(random);
        for (auto& part : r.AllBodyPartsDataToSave) {
            part.BodyPartHP = 80.5f;
            part.AllWounds = {{HexId(random), 2, 1}, {HexId(random), 1, 0}};
        }
        // Adds 29953 ground items on top of the slot items filled above. They are the largest
        // group of random items in the record.
        for (int i = 0; i < 30000 - 47; ++i)
            r.GroundItemsToSave.push_back({RandomItem(random), {place(random), place(random)}});
        // One zombie and one vehicle are added per pass, 75 of each. The remainder spreads the
        // zombies' first field over 0 to 5.
        for (int i = 0; i < 75; ++i) {
            r.AIToSave.push_back(
                {static_cast<std::uint8_t>(i % 6), 90.0f, 1.4f, {place(random), place(random)}});
            r.VehicleToSave.push_back({HexId(random),
                                       {place(random), place(random)},
                                       {0.6f, 0.8f},
                                       31.5f,
                                       77.0f,
                                       90,
                                       80,
                                       70,
                                       60,
                                       50,
                                       40,
                                       30});
        }
        for (int i = 0; i < 18; ++i)
            r.SpawnedSitiesToSave.push_back({{place(random), place(random)},
                                             static_cast<std::uint8_t>(i % 4),
                                             dw::CitySize::Large,
                                             std::vector<std::uint8_t>(60, 7)});
        for (int i = 0; i < 300; ++i)
            r.BuildingsToSave.push_back(
                {1 + i % 5, 1 + i % 3, i % 7, {place(random), place(random)}});
        // Long runs of a single code: these two streams contribute 50000 entries without using any
        // random draws.
        r.WorldObjectToSaves.assign(40000, dw::ObjCode::Looted);
        r.ExternalLocationObjects.assign(10000, dw::ObjCode::Default);
        for (int i = 0; i < 400; ++i)
            r.SpawnedWorldObjectToSaves.push_back(
                {HexId(random), {place(random), place(random)}, 0});
        for (int i = 0; i < 300; ++i)
            r.MovedWorldObjectToSaves.push_back({HexId(random), {place(random), place(random)}, 1});
        // The remainder is converted to int before 600 is subtracted, because the generator
        // returns an unsigned type and the difference would wrap. A draw of 250 gives -350, and
        // the range is -600 to 599.
        for (auto& tree : r.TreesPositionToSave)
            tree = {static_cast<int>(random() % 1200) - 600,
                    static_cast<int>(random() % 1200) - 600};
        return r;
    }();
    return record;
}

// One cipher object is shared by the benchmarks, so its construction is not repeated in each
// iteration and BM_SaveLoad deciphers with the same object that enciphered.
const dw::Cipher& TheCipher() {
    static const dw::Cipher cipher;
    return cipher;
}

// The string is created and destroyed inside the loop, so allocating and freeing it count as part
// of the time.
void BM_SaveSerialise(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = dw::SaveGameToJsonText(LateLargestGame());
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveSerialise)->Unit(benchmark::kMillisecond);

// Repeats the serialising as well, so the cost of enciphering alone is the difference from
// BM_SaveSerialise. The counter here gives the size of the enciphered text.
void BM_SaveSerialiseAndEncipher(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<std::string> text =
            TheCipher().Encrypt(dw::SaveGameToJsonText(LateLargestGame()));
        size = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveSerialiseAndEncipher)->Unit(benchmark::kMillisecond);

// The process id keeps two runs at the same time out of each other's folder. Within one process
// each call gives the same path, which the writing, measuring and removing steps rely on.
std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("dw-save-bench-" + std::to_string(::getpid()));
}

// The whole save as the writer thread does it; arg 1 enciphers.
void BM_SaveWholeWrite(benchmark::State& state) {
    dw::Log log;
    dw::Storage storage(BenchFolder(), log);
    std::optional<dw::Cipher> cipher;
    // For argument 0 the optional stays empty, and WriteSave is then given no cipher.
    if (state.range(0)) cipher = TheCipher();
    for (auto _ : state) {
        // The folder is kept between iterations, so later writes find the save of the earlier one
        // in place.
        dw::SaveFileResult result = dw::SaveWriter::WriteSave(storage, LateLargestGame(), cipher);
        if (!result) state.SkipWithError(result.reason.c_str());
    }
    // The size has to be read before the folder is removed below, since file_size throws when the
    // file does not exist.
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(BenchFolder() / "Save"));
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_SaveWholeWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Reading the file, deciphering (a plain file passes through) and parsing; arg 1 enciphered.
void BM_SaveLoad(benchmark::State& state) {
    dw::Log log;
    dw::Storage storage(BenchFolder(), log);
    std::string text = dw::SaveGameToJsonText(LateLargestGame());
    // Preparing and writing the file happens once, before the loop, so only reading it back is
    // timed.
    if (state.range(0)) text = *TheCipher().Encrypt(text);
    storage.WriteText("Save", text);
    for (auto _ : state) {
        // A new record for each iteration makes every parse start from an empty state. Its
        // destruction falls inside the loop and is timed too.
        dw::SaveGameData record;
        std::string error;
        if (!dw::ParseSaveGame(TheCipher().Decrypt(*storage.ReadText("Save")), record, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(record.GroundItemsToSave.data());
    }
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_SaveLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// For comparison: the same text parsed into a document tree only, as a
// general JSON library does before any record is filled.
void BM_SaveParseAsDocumentTree(benchmark::State& state) {
    // The text stays in memory and is not enciphered, so this leaves out the file read and the
    // deciphering that BM_SaveLoad includes.
    std::string text = dw::SaveGameToJsonText(LateLargestGame());
    for (auto _ : state) {
        // The tree is freed at the end of each iteration, so the time covers both building and
        // releasing it.
        nlohmann::json doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc.size());
    }
}
BENCHMARK(BM_SaveParseAsDocumentTree)->Unit(benchmark::kMillisecond);

}  // namespace
