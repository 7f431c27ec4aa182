#pragma once
// DEPRECATED: the world loaders' old reader, kept only until they read through
// ContentReader (engine/content) like every other loader. Nothing new includes it.
// Strict reading of content JSON (include only from .cpp files: it pulls in the
// JSON library). Every key is read with its type and
// range checked; Finish() reports each key nobody asked for, so a typo is a
// load error rather than a silently default field.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "game/items/ItemEnums.h"

namespace dw::content {

using Json = nlohmann::json;

/// Parses `text`; a syntax error is reported against `file` and gives nothing.
std::optional<Json> ParseJson(const std::string& text, const std::string& file,
                              ContentErrors& errors);

class ObjectReader {
public:
    /// `path` is the key path of `object` inside the entry ("" at the entry's top).
    ObjectReader(const Json& object, ContentErrors& errors, std::string file, std::string entry,
                 std::string path = "");

    /// False (and reported) when the value is not a JSON object.
    bool IsObject() const { return object_.is_object(); }
    bool Has(std::string_view key) const;

    // Each Read leaves `out` untouched when the key is absent and reports a
    // wrong type or an out-of-range number. True when the key was read.
    bool Read(std::string_view key, bool& out);
    bool Read(std::string_view key, float& out);
    bool Read(std::string_view key, int& out);
    bool Read(std::string_view key, std::int16_t& out);
    bool Read(std::string_view key, std::uint8_t& out);
    bool Read(std::string_view key, std::uint16_t& out);
    bool Read(std::string_view key, std::string& out);
    bool Read(std::string_view key, std::vector<std::string>& out);

    template <class E>
    bool ReadEnum(std::string_view key, E& out) {
        std::string name;
        if (!Read(key, name)) return false;
        if (auto value = ParseEnum<E>(name)) {
            out = *value;
            return true;
        }
        Error(key, "unknown value \"" + name + "\"");
        return false;
    }

    /// The raw value of `key` (marked as read), or nullptr when absent.
    const Json* Child(std::string_view key);
    /// Reports a problem at `key` of this object.
    void Error(std::string_view key, const std::string& message);
    /// Reports every key that was never read.
    void Finish();

    /// The key path of `key` inside the entry.
    std::string PathOf(std::string_view key) const;
    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }
    ContentErrors& errors() { return errors_; }

private:
    template <class Int>
    bool ReadInteger(std::string_view key, Int& out);

    const Json& object_;
    ContentErrors& errors_;
    std::string file_;
    std::string entry_;
    std::string path_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace dw::content
