#pragma once
// The persistent data folder: whole-text files by plain name (no paths). Writes are
// atomic (temp file in the same folder, flush, fsync, rename over the old file), so
// a reader sees the old text or the new one, never a part; a failed write leaves the
// old file as it was. Every failure is logged and returned, never thrown.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

class Log;

/// Outcome of a change to the folder; on failure `error` says why (it was also logged).
struct StorageResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

class Storage {
public:
    /// `folder` is the persistent data folder; it is created by the first write if missing.
    Storage(std::filesystem::path folder, Log& log);

    const std::filesystem::path& folder() const { return folder_; }

    /// A plain file name: not empty, no path separators, no leading dot (which also
    /// rules out "." and ".."), no control characters or ':'.
    static bool IsValidName(std::string_view name);
    /// Where `name` lives; nullopt (logged) for a name that is not a plain file name.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    /// True when `name` is an existing regular file.
    bool Exists(std::string_view name) const;
    /// The whole file as UTF-8 text (a byte-order mark selects the encoding and is
    /// dropped); nullopt (logged) when it is missing or unreadable.
    std::optional<std::string> ReadText(std::string_view name) const;
    /// Creates or replaces the file with `text`, atomically.
    StorageResult WriteText(std::string_view name, std::string_view text);
    /// Deletes the file; a file that does not exist is not an error.
    StorageResult Delete(std::string_view name);
    /// Creates the folder (and its parents) if missing.
    StorageResult CreateFolder();

private:
    StorageResult Fail(std::string error) const;

    std::filesystem::path folder_;
    Log& log_;
};

}  // namespace dw
