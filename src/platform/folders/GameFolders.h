#pragma once
// Finds the game's read-only folders (the authored content, the generated art
// and sound) at run time, so a moved or installed game reads its own copy:
// the folder named on the command line, else beside the executable (the build
// tree, an unpacked archive), else the install prefix's share folder, found
// relative to the executable so a relocated prefix still works.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

struct FolderSearch {
    /// What is looked for, in messages: "content", "assets".
    std::string what;
    /// The flag that names the folder ("--content") and its value (empty: not given).
    std::string flag;
    std::string given;
    /// A folder every real candidate holds, so a stray folder of the same name is passed over.
    std::string marker;
    /// Where to look when the flag is not given, in order.
    std::vector<std::filesystem::path> candidates;
};

struct FolderFound {
    /// The folder to use; empty on failure.
    std::string folder;
    /// One line saying what is wrong and where it looked; empty on success.
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

/// `<exeDir>/<name>`, then `<exeDir>/../share/dustward/<name>`; none when the
/// executable's folder is unknown (empty).
std::vector<std::filesystem::path> InstalledCandidates(const std::filesystem::path& exeDir,
                                                       std::string_view name);

/// A given folder must exist, be a folder and hold the marker (never a silent
/// fallback to another); otherwise the first candidate that holds the marker.
FolderFound FindFolder(const FolderSearch& search);

}  // namespace dw
