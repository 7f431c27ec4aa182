#pragma once
// The common shape of a small content file: one object whose `key` lists the
// entries, each read by `read(ContentReader&, index)`. A missing file, bad
// JSON, a missing list or an unknown top-level key is a located error.
// Include only from .cpp files: it brings in nlohmann/json.hpp.
#include <optional>
#include <string_view>

#include "engine/content/ContentReader.h"
#include "engine/content/ContentSource.h"

namespace dw {

template <typename Read>
void ReadContentList(const ContentSource& source, std::string_view path, std::string_view key,
                     ContentErrors& errors, Read&& read) {
    std::optional<ContentFile> file = source.ReadFile(path, errors);
    if (!file) return;
    std::optional<content::Json> doc = content::Parse(*file, errors);
    if (!doc) return;
    ContentReader root(*doc, errors, file->name);
    if (!root.IsObject()) return;
    if (root.Require(key)) root.ForEach(key, read);
    root.Finish();
}

}  // namespace dw
