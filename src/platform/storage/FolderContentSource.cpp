/*
 * Serves content files from one root folder. The methods that touch the file system first pass the
 * path through Resolve, which refuses anything outside the root, and they report a refusal in the
 * same way as a missing file. Shown only builds a display name.
 */
#include "platform/storage/FolderContentSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace dw {

namespace fs = std::filesystem;

// "data/content/" has an empty filename, so the name comes from its parent path; both spellings
// show as "content".
FolderContentSource::FolderContentSource(fs::path folder) : folder_(std::move(folder)) {
    fs::path name =
        folder_.filename().empty() ? folder_.parent_path().filename() : folder_.filename();
    shownRoot_ = name.generic_string();
}

std::optional<fs::path> FolderContentSource::Resolve(std::string_view path) const {
    // An empty path stands for the root itself, which lets List read the top folder.
    if (!path.empty() && !IsPlainPath(path)) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(folder_, ec);
    if (ec) return std::nullopt;
    const fs::path full = fs::weakly_canonical(folder_ / fs::path(std::string(path)), ec);
    if (ec) return std::nullopt;
    // A link inside the content folder may point anywhere; stay within it.
    auto [rootEnd, fullAt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end()) return std::nullopt;
    return full;
}

std::optional<std::string> FolderContentSource::Read(std::string_view path) const {
    std::optional<fs::path> full = Resolve(path);
    std::error_code ec;
    if (!full || !fs::is_regular_file(*full, ec)) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<std::vector<std::string>> FolderContentSource::List(
    std::string_view folder, std::string_view extension) const {
    std::optional<fs::path> full = Resolve(folder);
    if (!full) return std::nullopt;
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(*full, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.ends_with(extension)) names.push_back(name);
    }
    if (ec) return std::nullopt;
    // Directory order is unspecified, so sorting gives callers a repeatable order.
    std::sort(names.begin(), names.end());
    return names;
}

bool FolderContentSource::Exists(std::string_view path) const {
    std::optional<fs::path> full = Resolve(path);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

std::string FolderContentSource::Locate(std::string_view path) const {
    std::optional<fs::path> full = Resolve(path);
    return full ? full->string() : std::string();
}

std::string FolderContentSource::Shown(std::string_view path) const {
    return JoinContentPath(shownRoot_, path);
}

}  // namespace dw
