#pragma once
// Where authored content comes from: files named by '/'-separated paths
// relative to the content root ("items/food.json"). The platform layer gives
// the real one (a folder on a desktop, the package on a phone); tests use
// MemoryContentSource. Loaders never open files themselves.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace dw {

/// A file's text with its name as messages show it ("data/items/food.json").
struct ContentFile {
    std::string name;
    std::string text;
};

class ContentSource {
public:
    virtual ~ContentSource() = default;

    /// The whole file, or nullopt when it is missing or unreadable (or the path
    /// is not a plain relative path: no "..", no leading '/').
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// File names (not paths) directly in `folder` that end in `extension`,
    /// sorted; nullopt when the folder cannot be listed.
    virtual std::optional<std::vector<std::string>> List(std::string_view folder,
                                                         std::string_view extension) const = 0;
    /// How `path` is named in messages.
    virtual std::string Shown(std::string_view path) const = 0;
    /// True when `path` names a file, binary ones included (images, sounds):
    /// manifests check the files they name without reading them.
    virtual bool Exists(std::string_view path) const { return Read(path).has_value(); }
    /// The name a backend opens `path` by, for files it reads itself (atlas
    /// images, sounds): a file system path for a folder, the shown name here.
    virtual std::string Locate(std::string_view path) const { return Shown(path); }

    /// The file, or nullopt with "cannot be read" recorded.
    std::optional<ContentFile> ReadFile(std::string_view path, ContentErrors& errors) const;
    /// The file, or nullopt when it is absent (not an error: optional content).
    std::optional<ContentFile> ReadIfPresent(std::string_view path) const;
    /// Every "*.json" file of `folder` in name order; a folder that cannot be
    /// listed, or a file that cannot be read, is recorded.
    std::vector<ContentFile> ReadFolder(std::string_view folder, ContentErrors& errors) const;

    /// True for a plain relative path: not empty, no empty, "." or ".."
    /// segments, no backslashes.
    static bool IsPlainPath(std::string_view path);
};

/// Content held in memory, for tests and tools: path -> text.
class MemoryContentSource : public ContentSource {
public:
    explicit MemoryContentSource(std::string shownRoot = "data") : root_(std::move(shownRoot)) {}

    void Add(std::string path, std::string text) { files_[std::move(path)] = std::move(text); }

    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<std::vector<std::string>> List(std::string_view folder,
                                                 std::string_view extension) const override;
    std::string Shown(std::string_view path) const override;

private:
    std::string root_;
    std::map<std::string, std::string, std::less<>> files_;
};

/// Joins a folder and a name with '/' ("" folder gives the name).
std::string JoinContentPath(std::string_view folder, std::string_view name);

}  // namespace dw
