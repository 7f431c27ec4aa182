/*
 * Tests saves handed to a writer thread: what reaches the disk, when the results come back, and
 * what is left after a failure or a delete. Records go in through SaveGameInBackground or Submit,
 * a newer one may take the place of one still waiting, and a wait has to come before the file is
 * read. The last two tests leave the thread out: one feeds damaged text to the parser, the other
 * kills a process that is calling WriteSave.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "game/persistence/RecordsFixture.h"
#include "game/persistence/SaveRecordsJson.h"
#include "game/persistence/SaveWriter.h"
#include "game/persistence/StorageFilesFixture.h"

namespace dw::test {
namespace {

// Days tells which record was read back. More ground items make a longer text, so the write takes
// longer and the next hand-over, a delete or a kill is more likely to fall inside it.
SaveGameData Numbered(int number, int groundItems = 0) {
    SaveGameData record(50);
    record.Days = number;
    record.Name = "game " + std::to_string(number);
    for (int i = 0; i < groundItems; ++i)
        record.GroundItemsToSave.push_back({FilledItem(i), {float(i), float(-i)}});
    return record;
}

TEST_F(SaveFilesTest, SavesHandedToTheWriterCoalesceAndTheNewestIsOnDisk) {
    GameController::statics.UseEncryptor = true;
    for (int i = 1; i <= 20; ++i)
        SaveLoadSystem::SaveGameInBackground(Numbered(i, 200));
    // Read nothing before this returns, since the writer may still be replacing the file.
    SaveLoadSystem::WaitForSave();

    SaveGameData read;
    ASSERT_TRUE(SaveLoadSystem::ReadSaveGame(read));
    EXPECT_EQ(read.Days, 20);
    EXPECT_EQ(read.GroundItemsToSave.size(), 200u);
    EXPECT_NE(Raw("Save").front(), '{');  // enciphered, as asked when handed over

    // Results come back on the polling thread only, with "Game saved" logged there.
    EXPECT_FALSE(log.Contains("Game saved"));
    // One poll clears whatever has finished: twenty hand-overs give a single result here, and the
    // next poll finds nothing.
    std::optional<SaveFileResult> result = SaveLoadSystem::PollSave();
    ASSERT_TRUE(result);
    EXPECT_TRUE(*result) << result->reason;
    EXPECT_TRUE(log.Contains("Game saved"));
    EXPECT_FALSE(SaveLoadSystem::PollSave());
}

TEST_F(SaveFilesTest, AFailedBackgroundWriteIsReportedWhenPolled) {
    // A folder in the way of the save file: the write cannot replace it.
    std::filesystem::create_directories(folder / "Save");
    SaveLoadSystem::SaveGameInBackground(Numbered(1));
    SaveLoadSystem::WaitForSave();
    std::optional<SaveFileResult> result = SaveLoadSystem::PollSave();
    // Two levels: the optional says that a write has ended, the result inside it says whether it
    // worked.
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_TRUE(log.Contains("The game could not be saved"));
    EXPECT_FALSE(log.Contains("Game saved"));
    EXPECT_TRUE(log.Contains("couldn't write 'Save'")) << "the storage's own words come along";
}

TEST_F(SaveFilesTest, DeletingTheSaveDropsAQueuedOneSoTheGameStaysGone) {
    for (int i = 1; i <= 5; ++i)
        SaveLoadSystem::SaveGameInBackground(Numbered(i, 500));
    // A write may be under way or waiting at this point. The wait that follows gives a late one
    // time to bring the file back, which the checks would then catch.
    SaveLoadSystem::DeleteSave();
    SaveLoadSystem::WaitForSave();
    EXPECT_FALSE(SaveLoadSystem::IsSaveExists());
    EXPECT_FALSE(Has("Save.bak"));
}

// Opens the folder with a Storage of its own, apart from the writer's. The optional is tested
// before it is read, so a missing file shows as a failed check, and the caller then gets a default
// record.
SaveGameData ReadSaveIn(const std::filesystem::path& folder) {
    Log log;
    Storage storage(folder, log);
    SaveGameData read;
    std::string error;
    std::optional<std::string> text = storage.ReadText("Save");
    EXPECT_TRUE(text && ParseSaveGame(*text, read, error)) << error;
    return read;
}

TEST(SaveWriterTest, ManyHandOversFromAnotherThreadNeverInterleave) {
    std::random_device entropy;
    auto folder =
        std::filesystem::temp_directory_path() / ("dw-writer-" + std::to_string(entropy()));
    {
        // Lives in this inner block so that its destructor has run before the folder is read for
        // the last time.
        SaveWriter writer(folder);
        std::thread game([&] {
            for (int i = 1; i <= 40; ++i)
                writer.Submit(Numbered(i, 50), std::nullopt);
        });
        // Join before Wait: otherwise Wait could return between two hand-overs, before record 40
        // is in.
        game.join();
        writer.Wait();
        EXPECT_EQ(ReadSaveIn(folder).Days, 40);
        std::vector<SaveWriter::Result> results = writer.TakeResults();
        // How many records are replaced while they wait depends on timing, so the count has bounds
        // and no fixed value.
        EXPECT_GE(results.size(), 1u);
        EXPECT_LE(results.size(), 40u);
        for (const auto& r : results)
            EXPECT_TRUE(r.outcome) << r.outcome.reason;
        // Destruction with a record pending still writes it.
        writer.Submit(Numbered(41), std::nullopt);
    }
    EXPECT_EQ(ReadSaveIn(folder).Days, 41);
    std::filesystem::remove_all(folder);
}

// Truncated and bit-flipped saves: every parse ends, and a failed one leaves
// the record as it was; one that succeeds is a whole record that writes again.
TEST(RecordsFuzzTest, DamagedSavesNeverCrashOrLeaveAHalfRecord) {
    const std::string good = SaveGameToJsonText(FilledSaveGame());
    const std::string sentinel = SaveGameToJsonText(Numbered(7));
    // The fixed seed repeats the same damage on every run with the same standard library, so a
    // failing round can be found again.
    std::mt19937 random(20240611);
    // Half of the 400 rounds are cuts, which do not parse, so the count can reach 200 at most.
    // Staying below that means at least one flipped text was refused.
    int parsed = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = good;
        if (round % 2 == 0) {
            // At most size - 1 characters stay, so a cut loses at least the last one.
            text.resize(std::uniform_int_distribution<std::size_t>(0, good.size() - 1)(random));
        } else {
            int flips = std::uniform_int_distribution<int>(1, 4)(random);
            for (int f = 0; f < flips; ++f) {
                std::size_t at =
                    std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
                // Flips one bit of one byte. Two flips can hit the same bit and undo each other;
                // the text is then whole again and counts as parsed.
                text[at] = static_cast<char>(text[at] ^ (1 << (random() % 8)));
            }
        }
        SaveGameData out = Numbered(7);
        std::string error;
        if (ParseSaveGame(text, out, error)) {
            ++parsed;
            SaveGameData again;
            EXPECT_TRUE(ParseSaveGame(SaveGameToJsonText(out), again, error)) << error;
        } else {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(SaveGameToJsonText(out), sentinel) << "round " << round << ": " << error;
        }
    }
    // Some flips land in string text and still parse; truncations never do.
    EXPECT_LT(parsed, 200);
}

// A process writing saves in a loop is killed at random moments; each time the
// save on disk reads as one whole record, the old or the new.
TEST(SaveKillTest, ASaveKilledMidWriteLeavesTheOldOrTheNewRecord) {
    std::random_device entropy;
    auto folder = std::filesystem::temp_directory_path() / ("dw-kill-" + std::to_string(entropy()));
    const SaveGameData first = Numbered(1, 3000);
    const SaveGameData second = Numbered(2, 3000);
    std::mt19937 random(77);
    for (int round = 0; round < 20; ++round) {
        // The child has no way out of its loop but the kill, so it cannot run on into the checks
        // below.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log;
            Storage storage(folder, log);
            for (int i = 0;; ++i)
                SaveWriter::WriteSave(storage, i % 2 ? second : first, std::nullopt);
        }
        // The pause of 2 to 40 ms picks where in the loop the kill lands. SIGKILL cannot be
        // caught, so no destructor or cleanup runs in the child.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Returns once the child is gone; reading earlier could meet a file still being replaced.
        waitpid(child, &status, 0);

        Log log;
        // The folder stays between rounds, so later kills also hit a replacement of an existing
        // save and its backup.
        Storage storage(folder, log);
        if (!storage.Exists("Save")) continue;  // killed before the first write finished
        SaveGameData read;
        std::string error;
        ASSERT_TRUE(ParseSaveGame(*storage.ReadText("Save"), read, error))
            << "kill " << round << ": " << error;
        EXPECT_TRUE(read.Days == 1 || read.Days == 2);
        EXPECT_EQ(read.GroundItemsToSave.size(), 3000u);
        if (storage.Exists("Save.bak")) {
            ASSERT_TRUE(ParseSaveGame(*storage.ReadText("Save.bak"), read, error)) << error;
            EXPECT_EQ(read.GroundItemsToSave.size(), 3000u);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dw::test
