/*
 * Turns relative content paths into named texts. The ContentSource helpers are built on the
 * virtual Read, List and Shown: ReadFolder lists the .json names, joins each to the folder and
 * passes it to ReadFile, which goes through ReadIfPresent to Read. MemoryContentSource answers
 * them from a sorted map, where folders exist only as path prefixes.
 */
#include "engine/content/ContentSource.h"

namespace dw {

std::string JoinContentPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (!path.ends_with('/')) path += '/';
    return path + std::string(name);
}

// Checks one '/'-separated segment per turn. "/a", "a//b" and "a/" all fail, as each yields an
// empty segment.
bool ContentSource::IsPlainPath(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos) return false;
    while (true) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

std::optional<ContentFile> ContentSource::ReadFile(std::string_view path,
                                                   ContentErrors& errors) const {
    if (auto file = ReadIfPresent(path)) return file;
    errors.push_back({Shown(path), "", "", "cannot be read"});
    return std::nullopt;
}

std::optional<ContentFile> ContentSource::ReadIfPresent(std::string_view path) const {
    std::optional<std::string> text = Read(path);
    if (!text) return std::nullopt;
    return ContentFile{Shown(path), std::move(*text)};
}

std::vector<ContentFile> ContentSource::ReadFolder(std::string_view folder,
                                                   ContentErrors& errors) const {
    std::vector<ContentFile> files;
    std::optional<std::vector<std::string>> names = List(folder, ".json");
    if (!names) {
        errors.push_back({Shown(folder), "", "", "cannot be listed"});
        return files;
    }
    // A file that cannot be read is recorded and skipped; the rest are still returned.
    for (const std::string& name : *names)
        if (auto file = ReadFile(JoinContentPath(folder, name), errors))
            files.push_back(std::move(*file));
    return files;
}

std::optional<std::string> MemoryContentSource::Read(std::string_view path) const {
    if (!IsPlainPath(path)) return std::nullopt;
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::vector<std::string>> MemoryContentSource::List(
    std::string_view folder, std::string_view extension) const {
    // The joined prefix ends in '/', so folder items gives items/ and does not match
    // items2/a.json. An empty folder gives an empty prefix, which matches every path.
    std::string prefix = folder.empty() ? std::string() : JoinContentPath(folder, "");
    std::vector<std::string> names;
    bool any = false;
    for (const auto& [path, text] : files_) {
        if (!path.starts_with(prefix)) continue;
        any = true;
        std::string_view rest = std::string_view(path).substr(prefix.size());
        // A further '/' means the file lies in a subfolder; it proves the folder exists but is not
        // listed.
        if (rest.find('/') == std::string_view::npos && rest.ends_with(extension))
            names.emplace_back(rest);
    }
    // A folder exists here when some file lies under it.
    if (!any && !folder.empty()) return std::nullopt;
    return names;  // the map keeps them sorted
}

std::string MemoryContentSource::Shown(std::string_view path) const {
    return JoinContentPath(root_, path);
}

}  // namespace dw
