#pragma once
// Paths that data files name relative to their own folder, kept inside it: a
// manifest may point into a subfolder, never above it or elsewhere on the disk.
#include <filesystem>
#include <optional>
#include <string_view>

namespace dw {

/// `folder / relative`, or nullopt when `relative` is empty, absolute or climbs
/// out of `folder` through "..".
std::optional<std::filesystem::path> PathInFolder(const std::filesystem::path& folder,
                                                  std::string_view relative);

}  // namespace dw
