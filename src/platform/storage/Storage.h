#pragma once
// The persistent data folder: whole-text files by plain name (no paths). Writes are
// atomic (temp file in the same folder, flush, fsync, rename over the old file), so
// a reader sees the old text or the new one, never a part; a failed write leaves the
// old file as it was. A write killed midway leaves a temp file; the next write of
// that name clears it. A name that is a symbolic link is followed only to a file
// directly in the folder, never out of it. Every failure is logged and returned,
// never thrown.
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
    /// The longest name WriteText takes: its temp file's name adds a dot and a
    /// suffix, and must still fit in a file name (255 bytes).
    static constexpr std::size_t kMaxWritableName = 255 - 12;
    /// Where `name` lives; nullopt (logged) for a name that is not a plain file name.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    /// True when `name` is a regular file in the folder (or a link to one there):
    /// what ReadText can read.
    bool Exists(std::string_view name) const;
    /// The whole file as UTF-8 text (a byte-order mark selects the encoding and is
    /// dropped); nullopt (logged) when it is missing, unreadable, not a regular
    /// file, or a link that leads out of the folder.
    std::optional<std::string> ReadText(std::string_view name) const;
    /// Creates or replaces the file with `text`, atomically (a link of that name is
    /// replaced, not followed). Names longer than kMaxWritableName are refused.
    StorageResult WriteText(std::string_view name, std::string_view text);
    /// Deletes the file; a file that does not exist is not an error.
    StorageResult Delete(std::string_view name);
    /// Creates the folder (and its parents) if missing.
    StorageResult CreateFolder();

private:
    StorageResult Fail(std::string error) const;
    /// The file `path` stands for when it stays in the folder (itself, or a
    /// link's target directly in the folder); nullopt otherwise.
    std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& path) const;
    /// Removes the temp files an interrupted write of `name` left behind.
    void ClearStaleTemps(std::string_view name) const;

    std::filesystem::path folder_;
    Log& log_;
};

}  // namespace dw
