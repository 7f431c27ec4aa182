/*
 * Reads, replaces and deletes whole files by name inside one folder. Each operation starts at
 * PathOf, which validates the name; reading and Exists then go through InsideFolder to settle
 * links. WriteText fills a temporary file and renames it over the target as the last step that can
 * fail, so an error before that leaves the old file alone. Failures are logged through Fail or
 * PathOf and also returned to the caller.
 */
#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "platform/storage/TextDecoding.h"

namespace dw {

namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

/// Closes a descriptor on every path out.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice, and by then the number could belong to another
    // open file.
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    /// Closes now and reports the result (a failed close can mean lost data).
    int Close() { return fd_ < 0 ? 0 : ::close(std::exchange(fd_, -1)); }

private:
    // Negative when nothing is open: after a failed open, or once Close has run, so the destructor
    // does not close again.
    int fd_;
};

// A write's temp file is ".<name>.tmp-" and mkstemp's six characters.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::size_t kTempRandom = 6;

// "Save" gives ".Save.tmp-". The leading dot makes IsValidName refuse it, so temporary files
// cannot be reached through the public methods.
std::string TempPrefix(std::string_view name) {
    std::string prefix = ".";
    prefix.append(name).append(kTempInfix);
    return prefix;
}

// write may accept only part of the data, so the loop drops what was taken and goes on with the
// rest. An interrupted call is retried; other errors leave errno set for the caller to report.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

Storage::Storage(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

bool Storage::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    // The cast keeps UTF-8 names valid: where char is signed, bytes from 0x80 up are negative and
    // would fall below 0x20.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

// Logs a bad name itself, which is why callers return their failure directly rather than log it
// again through Fail.
std::optional<std::filesystem::path> Storage::PathOf(std::string_view name) const {
    if (!IsValidName(name)) {
        log_.Errorf(
            "Storage: '{}' is not a plain file name; only files directly in the data "
            "folder can be used",
            name);
        return std::nullopt;
    }
    return folder_ / std::string(name);
}

StorageResult Storage::Fail(std::string error) const {
    log_.Error("Storage: " + error);
    return {false, std::move(error)};
}

std::optional<std::filesystem::path> Storage::InsideFolder(
    const std::filesystem::path& path) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status looks at the link, not its target. A path that is no link, or does not exist,
    // passes through unchanged, and the later open reports a missing file.
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    fs::path folder = fs::weakly_canonical(folder_, ec);
    // The target must sit directly in the folder: a link to "sub/a.txt" is refused although it is
    // below it. Both sides are canonical, so a data folder reached through a link still compares
    // equal.
    if (ec || target.parent_path() != folder) return std::nullopt;
    return target;
}

bool Storage::Exists(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return false;
    auto file = InsideFolder(*path);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(std::filesystem::symlink_status(*file, ec));
}

std::optional<std::string> Storage::ReadText(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return std::nullopt;
    auto inside = InsideFolder(*path);
    if (!inside) {
        Fail(fmt::format("'{}' is a link that leads out of the data folder; not reading it", name));
        return std::nullopt;
    }
    // O_NOFOLLOW: a link swapped in after the check above is not followed either;
    // O_NONBLOCK: a pipe of that name does not hang the open (fstat refuses it).
    FileHandle file(::open(inside->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.get() < 0) {
        Fail(fmt::format("couldn't open '{}' for reading: {}", name, ErrnoText(errno)));
        return std::nullopt;
    }
    struct stat info {};
    // Checked on the open descriptor, so the answer is about the very file that will be read,
    // whatever happens to the name meanwhile.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Fail(fmt::format("couldn't read '{}': not a regular file", name));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(fmt::format("couldn't read '{}': {}", name, ErrnoText(errno)));
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    // Decoding waits for the whole file, as a character may straddle two reads.
    return DecodeText(bytes);
}

StorageResult Storage::CreateFolder() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return Fail(fmt::format("couldn't create the data folder: {}", ec.message()));
    return {};
}

void Storage::ClearStaleTemps(std::string_view name) const {
    namespace fs = std::filesystem;
    const std::string prefix = TempPrefix(name);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        // For "Save" the prefix has 10 characters, so only names of 16 characters that start with
        // it qualify.
        const std::string file = it->path().filename().string();
        // Exactly this name's pattern: ".Save.tmp-" never matches ".Save 2.tmp-".
        if (file.size() != prefix.size() + kTempRandom || file.compare(0, prefix.size(), prefix))
            continue;
        std::error_code kind;
        // Does not follow links, so a matching link is itself unlinked and its target stays.
        if (fs::is_directory(it->symlink_status(kind))) continue;
        if (::unlink(it->path().c_str()) == 0)
            log_.Infof("Storage: removed '{}', left by an interrupted write", file);
    }
}

StorageResult Storage::WriteText(std::string_view name, std::string_view text) {
    auto path = PathOf(name);
    if (!path) return {false, "not a plain file name"};
    // The temporary name adds 1 + 5 + 6 = 12 bytes, so a 243-byte name just reaches the 255 limit.
    // Longer names can still be read or deleted.
    if (name.size() > kMaxWritableName)
        return Fail(fmt::format("couldn't write '{}': a name to write may have at most {} bytes",
                                name, kMaxWritableName));
    if (auto made = CreateFolder(); !made) return made;
    // Has to run before mkstemp below, or it would remove this write's own temporary file.
    ClearStaleTemps(name);

    // The temp file sits in the same folder so that the rename stays on one file system.
    std::string tempName = TempPrefix(name);
    tempName.append(kTempRandom, 'X');
    std::string temp = (folder_ / tempName).string();
    // mkstemp replaces the X characters in place, so from here on temp holds the real name used
    // for rename and unlink.
    FileHandle file(::mkstemp(temp.data()));
    if (file.get() < 0)
        return Fail(
            fmt::format("couldn't write '{}': no temporary file: {}", name, ErrnoText(errno)));
    auto abandon = [&](const char* stage) {
        // Saved first, because close and unlink may overwrite errno before the message is built.
        int error = errno;
        file.Close();
        ::unlink(temp.c_str());
        return Fail(fmt::format("couldn't write '{}' ({}): {}; the old file is kept", name, stage,
                                ErrnoText(error)));
    };
    if (!WriteAll(file.get(), text)) return abandon("write");
    // Flushed before the rename; otherwise a power loss could leave the name pointing at a file
    // whose data never reached the disk.
    if (::fsync(file.get()) != 0) return abandon("flush");
    // Close forgets the descriptor even when it fails, so the second Close in abandon does
    // nothing.
    if (file.Close() != 0) return abandon("close");
    if (::rename(temp.c_str(), path->c_str()) != 0) return abandon("rename");
    // Make the rename itself durable; the new text is in place either way.
    FileHandle dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}

StorageResult Storage::Delete(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return {false, "not a plain file name"};
    // unlink removes a link itself, not its target. A missing file already is the wanted result,
    // so ENOENT counts as success.
    if (::unlink(path->c_str()) != 0 && errno != ENOENT)
        return Fail(fmt::format("couldn't delete '{}': {}", name, ErrnoText(errno)));
    return {};
}

}  // namespace dw
