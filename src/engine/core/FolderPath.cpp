#include "engine/core/FolderPath.h"

namespace dw {

std::optional<std::filesystem::path> PathInFolder(const std::filesystem::path& folder,
                                                  std::string_view relative) {
    const std::filesystem::path path(relative);
    if (relative.empty() || path.has_root_path()) return std::nullopt;
    // Normal form leaves any ".." that climbs out at the front.
    for (const auto& part : path.lexically_normal())
        if (part == "..") return std::nullopt;
    return folder / path;
}

}  // namespace dw
