#include "game/persistence/SaveWriter.h"

#include <exception>
#include <system_error>
#include <utility>

#include "game/persistence/SaveRecordsJson.h"

namespace dw {
namespace {

// The old save becomes the backup by a hard link renamed over the old backup:
// no copy, and "Save" itself stays in place until the new one replaces it.
// Where links are not available, the text is copied.
void KeepBackup(Storage& storage) {
    namespace fs = std::filesystem;
    auto save = storage.PathOf(SaveLoadSystem::kSaveFile);
    auto backup = storage.PathOf(SaveLoadSystem::kSaveBackupFile);
    if (!save || !backup) return;
    fs::path link = storage.folder() / ".Save.bak.link";
    std::error_code ec;
    fs::remove(link, ec);
    fs::create_hard_link(*save, link, ec);
    if (!ec) {
        fs::rename(link, *backup, ec);
        if (!ec) return;
        fs::remove(link, ec);
    }
    if (auto text = storage.ReadText(SaveLoadSystem::kSaveFile))
        storage.WriteText(SaveLoadSystem::kSaveBackupFile, *text);
}

}  // namespace

SaveFileResult SaveWriter::WriteSave(Storage& storage, const SaveGameData& record,
                                     const std::optional<Cipher>& cipher) {
    std::string text = SaveGameToJsonText(record);
    if (cipher) {
        std::optional<std::string> enciphered = cipher->Encrypt(text);
        if (!enciphered) return {false, "the save could not be enciphered (is the key 32 bytes?)"};
        text = std::move(*enciphered);
    }
    if (storage.Exists(SaveLoadSystem::kSaveFile)) KeepBackup(storage);
    StorageResult written = storage.WriteText(SaveLoadSystem::kSaveFile, text);
    if (!written) return {false, written.error};
    return {};
}

SaveWriter::SaveWriter(const std::filesystem::path& folder)
    : storage_(folder, workerLog_), worker_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SaveWriter::Submit(SaveGameData&& record, std::optional<Cipher> cipher) {
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{std::move(record), std::move(cipher)};
    }
    wake_.notify_all();
}

void SaveWriter::Cancel() {
    std::unique_lock lock(mutex_);
    pending_.reset();
    idle_.wait(lock, [this] { return !writing_; });
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::vector<SaveWriter::Result> SaveWriter::TakeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || pending_; });
        // A record handed over before the stop is still written: quitting keeps it.
        if (!pending_) return;
        Job job = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();

        Result result;
        // An exception must not end the game from this thread, nor leave
        // writing_ set for Wait to hang on; the save is reported as failed.
        try {
            result.outcome = WriteSave(storage_, job.record, job.cipher);
        } catch (const std::exception& e) {
            result.outcome = {false, std::string("the save could not be written: ") + e.what()};
        }
        result.messages.assign(workerLog_.Messages().begin(), workerLog_.Messages().end());
        workerLog_.Clear();

        lock.lock();
        results_.push_back(std::move(result));
        writing_ = false;
        idle_.notify_all();
    }
}

}  // namespace dw
