#pragma once
// Content read from a folder of the file system (the desktop's content folder,
// found at start-up). Paths are confined to the folder: only plain relative
// paths are read, and a symbolic link that leads out of the folder is not
// followed.
#include <filesystem>

#include "engine/content/ContentSource.h"

namespace dw {

class FolderContentSource : public ContentSource {
public:
    /// `folder` is the content root; messages name files as "<its name>/<path>".
    explicit FolderContentSource(std::filesystem::path folder);

    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<std::vector<std::string>> List(std::string_view folder,
                                                 std::string_view extension) const override;
    std::string Shown(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    /// `folder / path`, for a path Exists accepts.
    std::string Locate(std::string_view path) const override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    /// The file system path of `path`, or nullopt when it is not plain or
    /// resolves outside the folder.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::filesystem::path folder_;
    std::string shownRoot_;
};

}  // namespace dw
