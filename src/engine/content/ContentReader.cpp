/*
 * Checks one JSON object key by key, copying well-formed values out and adding errors to a list
 * shared with the readers made from it. Take underlies the typed reads: it notes the key as asked
 * for, so that Finish can report the rest as unknown. A failure goes through Fail, PathOf and
 * Record, which place it and add the suffix; the reader stays usable, so one pass can gather
 * several errors. Finish runs from the destructor if it was not called before, so wanted keys must
 * be asked for by then.
 */
#include "engine/content/ContentReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/ContentKeyPath.h"
#include "engine/core/JsonNumber.h"

namespace dw {

namespace {

using Json = content::Json;

/// A short form of a value for messages (long arrays and objects are cut).
std::string Shown(const Json& v) {
    // Text of up to 40 bytes is kept whole; longer text becomes its first 37 bytes plus "...",
    // again 40.
    std::string text = v.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace

// Keeps references to the object and the error list, so both must outlive the reader. The list's
// size is taken before the object check, so a non-object value already makes failed() true.
ContentReader::ContentReader(const Json& object, ContentErrors& errors, ContentPlace place)
    : object_(object), errors_(errors), place_(std::move(place)), errorsAtStart_(errors.size()) {
    if (!object_.is_object()) Fail({}, "expected an object");
}

ContentReader::ContentReader(const Json& object, ContentErrors& errors, std::string file,
                             std::string entry, std::string path)
    : ContentReader(object, errors,
                    ContentPlace{std::move(file), std::move(entry), std::move(path), {}, {}}) {}

// Does not mark the key as read on the parent: the caller takes it there, as ForEach does through
// Array, or the parent reports it as unknown.
ContentReader::ContentReader(ContentReader& parent, std::string_view key, const Json& value)
    : ContentReader(value, parent.errors_,
                    ContentPlace{parent.place_.file, parent.place_.entry, parent.PathOf(key),
                                 parent.place_.style, parent.place_.suffix}) {}

ContentReader::ContentReader(ContentReader& parent, std::string_view key, std::size_t index,
                             const Json& value)
    : ContentReader(value, parent.errors_,
                    ContentPlace{parent.place_.file, parent.place_.entry, parent.PathOf(key, index),
                                 parent.place_.style, parent.place_.suffix}) {}

ContentReader::~ContentReader() {
    Finish();
}

void ContentReader::Finish() {
    // An explicit call followed by the destructor reports the unknown keys once.
    if (finished_) return;
    finished_ = true;
    if (!object_.is_object()) return;
    for (const auto& [key, value] : object_.items()) {
        if (std::find(read_.begin(), read_.end(), key) != read_.end()) continue;
        // Pointer style places the error at the object and names the key in the message; dotted
        // style puts the key in the path.
        if (place_.style == KeyPathStyle::kPointer)
            Fail({}, "unknown key '" + key + "'");
        else
            Fail(key, "unknown key");
    }
}

// With path Materials[1] and key Item this gives Materials[1].Item; in pointer style /children/3
// and components give /children/3/components. An empty key stands for the object itself.
std::string ContentReader::PathOf(std::string_view key) const {
    if (key.empty()) return place_.path;
    if (place_.style == KeyPathStyle::kPointer) return place_.path + "/" + PointerToken(key);
    if (place_.path.empty()) return std::string(key);
    return place_.path + "." + std::string(key);
}

std::string ContentReader::PathOf(std::string_view key, std::size_t index) const {
    if (place_.style == KeyPathStyle::kPointer) return PathOf(key) + "/" + std::to_string(index);
    return PathOf(key) + "[" + std::to_string(index) + "]";
}

void ContentReader::Record(std::string path, std::string_view message) {
    if (place_.style == KeyPathStyle::kPointer && path.empty()) path = "/";
    errors_.push_back(
        {place_.file, place_.entry, std::move(path), std::string(message) + place_.suffix});
}

bool ContentReader::Fail(std::string_view key, std::string_view message) {
    Record(PathOf(key), message);
    return false;
}

bool ContentReader::Fail(std::string_view key, std::size_t index, std::string_view message) {
    Record(PathOf(key, index), message);
    return false;
}

bool ContentReader::Has(std::string_view key) const {
    return object_.is_object() && object_.contains(key);
}

// Does not mark the key as read: a read must still follow, or Finish reports the present key as
// unknown.
bool ContentReader::Require(std::string_view key) {
    if (Has(key)) return true;
    if (place_.style == KeyPathStyle::kPointer)
        return Fail({}, "missing key '" + std::string(key) + "'");
    return Fail(key, "missing");
}

const Json* ContentReader::Take(std::string_view key) {
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

bool ContentReader::Read(std::string_view key, bool& out) {
    const Json* v = Take(key);
    if (!v) return true;
    if (!v->is_boolean())
        return Fail(key, std::string("expected true or false, got ") + v->type_name());
    out = v->get<bool>();
    return true;
}

bool ContentReader::ReadWhole(std::string_view key, std::optional<std::int64_t>& out,
                              std::int64_t min, std::int64_t max) {
    const Json* v = Take(key);
    if (!v) return true;
    // 2.0 is stored as a float and so refused here, even though its value is whole.
    if (!v->is_number_integer()) return Fail(key, "expected a whole number, got " + Shown(*v));
    const std::string range = fmt::format("number out of range {}..{}", min, max);
    // An unsigned value is compared before the cast, which could wrap: 18446744073709551615 would
    // become -1. For a range of 0..255, 300 stops at this comparison, while a parsed -1 is stored
    // signed and fails the min test below.
    if (v->is_number_unsigned()) {
        // Above every int64: beyond any field's range.
        if (v->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) return Fail(key, range);
    }
    const std::int64_t value = v->is_number_unsigned()
                                   ? static_cast<std::int64_t>(v->get<std::uint64_t>())
                                   : v->get<std::int64_t>();
    if (value < min || value > max) return Fail(key, range);
    out = value;
    return true;
}

bool ContentReader::Read(std::string_view key, float& out) {
    return Read(key, out, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

bool ContentReader::Read(std::string_view key, float& out, float min, float max) {
    const Json* v = Take(key);
    if (!v) return true;
    if (!v->is_number()) return Fail(key, std::string("expected a number, got ") + v->type_name());
    if (!IsFloatNumber(*v)) return Fail(key, "number out of range");
    const float value = v->get<float>();
    // The bounds are compared after rounding to float, so 0.1 passes a min of 0.1f; as a double it
    // would fall just below it.
    if (value < min || value > max)
        return Fail(key, fmt::format("number out of range {}..{}", min, max));
    out = value;
    return true;
}

bool ContentReader::Read(std::string_view key, std::string& out) {
    const Json* v = Take(key);
    if (!v) return true;
    if (!v->is_string()) return Fail(key, std::string("expected a string, got ") + v->type_name());
    out = v->get<std::string>();
    return true;
}

bool ContentReader::ReadText(std::string_view key, std::string& out) {
    // Read counts an absent key as success, so presence is checked first. The local keeps out
    // unchanged when the string is empty.
    if (!Require(key)) return false;
    std::string value;
    if (!Read(key, value)) return false;
    if (value.empty()) return Fail(key, "must not be empty");
    out = std::move(value);
    return true;
}

bool ContentReader::Read(std::string_view key, Vec2& out) {
    const Json* v = Take(key);
    if (!v) return true;
    // The size test must come before the indexing, since [] on a const array does not check
    // bounds.
    if (!v->is_array() || v->size() != 2 || !IsFloatNumber((*v)[0]) || !IsFloatNumber((*v)[1]))
        return Fail(key, "expected [x, y], got " + Shown(*v));
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

bool ContentReader::Read(std::string_view key, Color& out) {
    const Json* v = Take(key);
    if (!v) return true;
    if (v->is_string()) {
        const std::string& hex = v->get_ref<const std::string&>();
        // ParseHex also accepts digits without '#', so the '#' is demanded here.
        std::optional<Color> c = hex.starts_with('#') ? Color::ParseHex(hex) : std::nullopt;
        if (!c)
            return Fail(key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + hex + "\"");
        out = *c;
        return true;
    }
    bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
    for (std::size_t i = 0; ok && i < v->size(); ++i) {
        const Json& ch = (*v)[i];
        // Tested as a double: 1.00000001 is refused, though it would round to 1.0f.
        ok = IsFloatNumber(ch) && ch.get<double>() >= 0.0 && ch.get<double>() <= 1.0;
    }
    if (!ok) return Fail(key, "expected a colour [r, g, b(, a)] in 0..1, got " + Shown(*v));
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
           v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    return true;
}

bool ContentReader::Read(std::string_view key, Color32& out) {
    Color color;
    // Without this test an absent key would leave color at its default white, and out would be
    // overwritten with it.
    if (!Has(key)) {
        Take(key);
        return true;
    }
    if (!Read(key, color)) return false;
    out = color.ToBytes();
    return true;
}

bool ContentReader::Read(std::string_view key, std::vector<std::string>& out) {
    const Json* v = Take(key);
    if (!v) return true;
    if (!v->is_array()) return Fail(key, "expected a list of strings, got " + Shown(*v));
    // Pointer-style formats judge the list whole, at its key.
    if (place_.style == KeyPathStyle::kPointer &&
        !std::all_of(v->begin(), v->end(), [](const Json& e) { return e.is_string(); }))
        return Fail(key, "expected a list of strings, got " + Shown(*v));
    std::vector<std::string> strings;
    bool ok = true;
    // Dotted style goes through the whole list: ["a", 3, null] records errors at [1] and [2], and
    // out stays as it was.
    for (std::size_t i = 0; i < v->size(); ++i) {
        const Json& element = (*v)[i];
        if (element.is_string())
            strings.push_back(element.get<std::string>());
        else
            ok = Fail(key, i, "expected a string, got " + Shown(element));
    }
    if (ok) out = std::move(strings);
    return ok;
}

bool ContentReader::Read(std::string_view key, std::vector<float>& out) {
    const Json* v = Take(key);
    if (!v) return true;
    bool ok = v->is_array() && std::all_of(v->begin(), v->end(), IsFloatNumber);
    if (!ok) return Fail(key, "expected a list of numbers, got " + Shown(*v));
    out = v->get<std::vector<float>>();
    return true;
}

// Returns nullptr both for an absent key and for a wrong type; ForEach tells them apart with Has.
const Json* ContentReader::Array(std::string_view key) {
    const Json* v = Take(key);
    if (!v) return nullptr;
    if (!v->is_array()) {
        Fail(key, "expected an array, got " + Shown(*v));
        return nullptr;
    }
    return v;
}

}  // namespace dw
