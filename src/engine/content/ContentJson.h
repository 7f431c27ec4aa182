#pragma once
// Parsing content files: the JSON text of one file into a document, with the
// faults a careless edit makes caught and located instead of crashing or
// passing silently: syntax errors (with line and column), numbers beyond a
// double, duplicate keys (the library would keep the last one), and nesting
// deeper than any content needs (copies of deep trees recurse).
// Include only from .cpp files: it brings in nlohmann/json.hpp.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"

namespace dw::content {

using Json = nlohmann::json;

/// Objects and arrays nested deeper than this are refused.
inline constexpr int kMaxNesting = 32;

/// The document, or nullopt when the text is not valid JSON. Duplicate keys
/// are recorded against `fileName` but the document is still returned, so the
/// rest of the file can be checked too.
std::optional<Json> Parse(std::string_view text, const std::string& fileName,
                          ContentErrors& errors);
inline std::optional<Json> Parse(const ContentFile& file, ContentErrors& errors) {
    return Parse(file.text, file.name, errors);
}
/// As Parse, for formats that allow "//" and "/* */" comments (prefabs).
std::optional<Json> ParseWithComments(std::string_view text, const std::string& fileName,
                                      ContentErrors& errors);

/// nlohmann's messages start with "[json.exception.parse_error.101] ": drops that.
std::string WithoutExceptionTag(std::string_view text);

}  // namespace dw::content
