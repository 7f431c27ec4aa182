#pragma once
// Writes the game save off the game thread. The game thread hands over a
// finished record by move; one worker serialises it, enciphers it when asked
// and writes it. A save handed over while another is waiting replaces it (the
// newest record wins), and writes never overlap. The worker has a Storage and a
// Log of its own (the engine log is the game thread's), and its messages come
// back through TakeResults.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/persistence/SaveLoadSystem.h"
#include "game/persistence/SaveRecords.h"
#include "platform/crypto/Cipher.h"
#include "platform/storage/Storage.h"

namespace dw {

class SaveWriter {
public:
    /// One finished write and what the storage said while doing it.
    struct Result {
        SaveFileResult outcome;
        std::vector<LogMessage> messages;
    };

    explicit SaveWriter(const std::filesystem::path& folder);
    /// Finishes the pending write first.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    const std::filesystem::path& folder() const { return storage_.folder(); }

    /// `cipher` set: the text is enciphered with it.
    void Submit(SaveGameData&& record, std::optional<Cipher> cipher);
    /// Drops a record not yet being written, then waits for the one that is.
    void Cancel();
    /// Blocks until nothing is waiting or being written.
    void Wait();
    /// Writes finished since the last call, oldest first.
    std::vector<Result> TakeResults();

    /// The whole write of one save through `storage`: the text, then the old
    /// save kept as the backup, then the new save in its place (each step atomic).
    static SaveFileResult WriteSave(Storage& storage, const SaveGameData& record,
                                    const std::optional<Cipher>& cipher);

private:
    struct Job {
        SaveGameData record;
        std::optional<Cipher> cipher;
    };
    void Run();

    Log workerLog_;
    Storage storage_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<Result> results_;
    std::thread worker_;
};

}  // namespace dw
