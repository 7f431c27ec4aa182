#pragma once
// Reads one component's fields from its prefab entry, strictly: a field of the
// wrong type is an error, and when the reader goes out of scope every key that no
// Read asked for is reported as unknown, so a misspelt key never passes silently.
// Include this only where loaders are written: it brings in nlohmann/json.hpp.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/LoadContext.h"

namespace dw {

class FieldReader {
public:
    /// `fields` is the entry's object without its "type"; errors go to `context`,
    /// placed at the context's pointer and type name as they are now.
    FieldReader(const nlohmann::json& fields, LoadContext& context);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Each Read leaves `out` as it was (its default) when `key` is absent, and
    // returns false, with an error recorded, when it is present but malformed.
    bool Read(std::string_view key, bool& out);
    /// A whole number; 2.5 is an error, not a truncation.
    bool Read(std::string_view key, int& out);
    /// Any finite number.
    bool Read(std::string_view key, float& out);
    bool Read(std::string_view key, std::string& out);
    /// [x, y].
    bool Read(std::string_view key, Vec2& out);
    /// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] with channels in 0..1.
    bool Read(std::string_view key, Color& out);
    bool Read(std::string_view key, std::vector<std::string>& out);
    bool Read(std::string_view key, std::vector<float>& out);
    /// A layer by name (through the context's table) or by index 0..31.
    bool ReadLayer(std::string_view key, int& out);

    /// Any type nlohmann can convert to (from_json); conversion errors are recorded.
    template <typename T>
    bool ReadAs(std::string_view key, T& out) {
        const nlohmann::json* value = Take(key);
        if (!value) return true;
        try {
            out = value->get<T>();
            return true;
        } catch (const nlohmann::json::exception& e) {
            return Fail(key, e.what());
        }
    }

    bool Has(std::string_view key) const;
    /// Records "missing key" unless `key` is present; returns whether it is.
    bool Require(std::string_view key);
    /// Marks `key` as read and returns its raw value, or nullptr when absent.
    const nlohmann::json* Take(std::string_view key);

    LoadContext& context() { return context_; }

private:
    /// Records `message` at this entry (or at its field `key` when not empty).
    bool Fail(std::string_view key, std::string_view message);

    const nlohmann::json& fields_;
    LoadContext& context_;
    std::string pointer_, typeName_;
    std::vector<std::string> read_;
};

}  // namespace dw
