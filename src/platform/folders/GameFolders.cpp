/*
 * Picks the folder for one kind of game data: the one the user named, or the first candidate that
 * passes the marker test. FindFolder hands a non-empty given value to CheckGiven and returns its
 * verdict, so candidates are consulted only when nothing was given. Failures travel back as text
 * in the result, and the disk tests report through an error_code instead of throwing.
 */
#include "platform/folders/GameFolders.h"

#include <system_error>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace dw {

namespace fs = std::filesystem;

std::vector<fs::path> InstalledCandidates(const fs::path& exeDir, std::string_view name) {
    if (exeDir.empty()) return {};
    // The .. is resolved in the text alone, without touching the disk: /opt/bin and "content" give
    // /opt/bin/content and /opt/share/dustward/content.
    return {(exeDir / name).lexically_normal(),
            (exeDir / ".." / "share" / "dustward" / name).lexically_normal()};
}

namespace {

// A path that cannot be examined counts as not holding the marker.
bool HoldsMarker(const fs::path& folder, const std::string& marker) {
    std::error_code ec;
    return fs::is_directory(folder / marker, ec);
}

FolderFound CheckGiven(const FolderSearch& search) {
    std::error_code ec;
    const fs::path given(search.given);
    auto refuse = [&](const std::string& why) {
        return FolderFound{{}, fmt::format("{} {}: {}", search.flag, search.given, why)};
    };
    if (!fs::exists(given, ec)) return refuse("no such folder");
    if (!fs::is_directory(given, ec)) return refuse("not a folder");
    if (!HoldsMarker(given, search.marker))
        return refuse(fmt::format("holds no {}/ folder, so it is not the game's {}", search.marker,
                                  search.what));
    return {search.given, {}};
}

}  // namespace

FolderFound FindFolder(const FolderSearch& search) {
    if (!search.given.empty()) return CheckGiven(search);
    for (const fs::path& candidate : search.candidates)
        if (HoldsMarker(candidate, search.marker)) return {candidate.string(), {}};
    std::vector<std::string> looked;
    for (const fs::path& candidate : search.candidates)
        looked.push_back(candidate.string());
    return {{},
            fmt::format("No {} folder found (looked in {}); name it with {} DIR", search.what,
                        looked.empty() ? std::string("no place: the executable's folder is unknown")
                                       : fmt::format("{}", fmt::join(looked, ", ")),
                        search.flag)};
}

}  // namespace dw
