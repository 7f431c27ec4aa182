#pragma once
// The one strict reader of content objects, used by every loader (items,
// slots, world, tuning, audio, prefabs, asset manifests). Each key is read
// with its type and range checked; when the reader finishes (or goes out of
// scope) every key nobody asked for is reported, so a typo is a load error
// rather than a silently default field. Errors carry file, entry and key path.
// Include only from .cpp files: it brings in nlohmann/json.hpp.
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentJson.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace dw {

/// How key paths are written: Materials[1].Item (game content) or
/// /children/3/components/0 (prefabs and manifests, JSON pointers).
enum class KeyPathStyle { kDotted, kPointer };

/// Where a reader's object sits, for its messages.
struct ContentPlace {
    std::string file;
    std::string entry;
    std::string path;
    KeyPathStyle style = KeyPathStyle::kDotted;
    /// Appended to every message, e.g. " in Lamp" for a component's fields.
    std::string suffix;
};

class ContentReader {
public:
    using Json = content::Json;

    /// Reads `object`; a value that is not an object is reported at once.
    ContentReader(const Json& object, ContentErrors& errors, ContentPlace place);
    ContentReader(const Json& object, ContentErrors& errors, std::string file,
                  std::string entry = "", std::string path = "");
    /// A reader over `value`, found at `key` of `parent` (same file, entry, style).
    ContentReader(ContentReader& parent, std::string_view key, const Json& value);
    /// A reader over element `index` of the array at `key` of `parent`.
    ContentReader(ContentReader& parent, std::string_view key, std::size_t index,
                  const Json& value);
    ~ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    bool IsObject() const { return object_.is_object(); }
    bool Has(std::string_view key) const;
    /// Records a missing key unless `key` is present; returns whether it is.
    bool Require(std::string_view key);
    /// Marks `key` as read and returns its raw value, or nullptr when absent.
    const Json* Take(std::string_view key);

    // Each Read leaves `out` as it was (its default) when `key` is absent and
    // returns false, with an error recorded, only when it is present but
    // malformed or out of range.
    bool Read(std::string_view key, bool& out);
    /// A whole number within the type's range; 2.5 is an error, not a truncation.
    template <std::integral T>
    requires(!std::same_as<T, bool>) bool Read(std::string_view key, T& out) {
        return Read(key, out, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }
    /// A whole number within [min, max].
    template <std::integral T>
    requires(!std::same_as<T, bool>) bool Read(std::string_view key, T& out,
                                               std::type_identity_t<T> min,
                                               std::type_identity_t<T> max) {
        std::optional<std::int64_t> value;
        if (!ReadWhole(key, value, static_cast<std::int64_t>(min), ClampedMax(max))) return false;
        if (value) out = static_cast<T>(*value);
        return true;
    }
    /// Any finite number a float holds.
    bool Read(std::string_view key, float& out);
    /// A finite number within [min, max].
    bool Read(std::string_view key, float& out, float min, float max);
    bool Read(std::string_view key, std::string& out);
    /// A string that must be present and not empty (a name, a caption); a
    /// missing or empty one is recorded and `out` is left as it was.
    bool ReadText(std::string_view key, std::string& out);
    /// [x, y], finite.
    bool Read(std::string_view key, Vec2& out);
    /// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] with channels in 0..1.
    bool Read(std::string_view key, Color& out);
    bool Read(std::string_view key, Color32& out);
    /// Each element a string; in pointer style a bad element is reported at the
    /// list's key, as a whole.
    bool Read(std::string_view key, std::vector<std::string>& out);
    bool Read(std::string_view key, std::vector<float>& out);

    /// As Read, but true only when the key was present and read well: for keys
    /// whose presence chooses what an entry is.
    template <typename T, typename... Bounds>
    bool ReadPresent(std::string_view key, T& out, Bounds... bounds) {
        if (!Has(key)) {
            Take(key);
            return false;
        }
        return Read(key, out, bounds...);
    }

    /// A name mapped through `parse` (string -> std::optional<E>); an unknown
    /// name is an error that quotes it.
    template <typename E, typename Parse>
    bool ReadEnum(std::string_view key, E& out, Parse&& parse) {
        std::string name;
        if (!Has(key)) {
            Take(key);
            return true;
        }
        if (!Read(key, name)) return false;
        if (std::optional<E> value = parse(name)) {
            out = *value;
            return true;
        }
        return Fail(key, "unknown value \"" + name + "\"");
    }

    /// Any type nlohmann converts to (from_json); conversion errors are recorded.
    template <typename T>
    bool ReadAs(std::string_view key, T& out) {
        const Json* value = Take(key);
        if (!value) return true;
        try {
            out = value->get<T>();
            return true;
        } catch (const nlohmann::json::exception& e) {
            return Fail(key, content::WithoutExceptionTag(e.what()));
        }
    }

    /// The array at `key` (marked as read): nullptr when absent, or (recorded)
    /// when it is not an array.
    const Json* Array(std::string_view key);
    /// Calls `fn(ContentReader& element, std::size_t index)` for each element
    /// of the array at `key`; each element must be an object. False when
    /// the key is present but not an array.
    template <typename Fn>
    bool ForEach(std::string_view key, Fn&& fn) {
        const Json* list = Array(key);
        if (!list) return !Has(key);
        for (std::size_t i = 0; i < list->size(); ++i) {
            ContentReader element(*this, key, i, (*list)[i]);
            if (element.IsObject()) fn(element, i);
        }
        return true;
    }

    /// Records `message` at `key` of this object (or at the object itself when
    /// `key` is empty). Always returns false.
    bool Fail(std::string_view key, std::string_view message);
    /// Records `message` at `key`[index].
    bool Fail(std::string_view key, std::size_t index, std::string_view message);
    /// Reports every key never read (also done by the destructor).
    void Finish();

    /// The key path of `key` (and of `key`[index]) in the entry.
    std::string PathOf(std::string_view key) const;
    std::string PathOf(std::string_view key, std::size_t index) const;
    const ContentPlace& place() const { return place_; }
    ContentErrors& errors() { return errors_; }
    /// True when this reader (or one made from it) has recorded an error.
    bool failed() const { return errors_.size() > errorsAtStart_; }

private:
    static std::int64_t ClampedMax(std::uint64_t max) {
        return max > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(max);
    }
    static std::int64_t ClampedMax(std::int64_t max) { return max; }
    template <std::integral T>
    static std::int64_t ClampedMax(T max) {
        if constexpr (std::is_signed_v<T>)
            return ClampedMax(static_cast<std::int64_t>(max));
        else
            return ClampedMax(static_cast<std::uint64_t>(max));
    }
    /// Leaves `out` empty when the key is absent.
    bool ReadWhole(std::string_view key, std::optional<std::int64_t>& out, std::int64_t min,
                   std::int64_t max);
    void Record(std::string path, std::string_view message);

    const Json& object_;
    ContentErrors& errors_;
    ContentPlace place_;
    std::size_t errorsAtStart_;
    std::vector<std::string> read_;
    bool finished_ = false;
};

}  // namespace dw
