/*
 * Reads typed values out of one JSON object and records each mismatch in the shared LoadContext.
 * The Read overloads fetch their value through Take, which also notes the key as asked for, then
 * check its shape before they write to the output. A failed check goes through Fail, which places
 * the message at this entry. The destructor compares the object's keys with the noted ones, so all
 * reads must be done before the reader goes out of scope.
 */
#include "engine/scene/FieldReader.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/JsonNumber.h"

namespace dw {

namespace {

const char* KindOf(const nlohmann::json& v) {
    return v.type_name();
}

}  // namespace

// The pointer and type name are copied because the context may move on to other entries, while the
// fields and the context are held by reference and must outlive the reader.
FieldReader::FieldReader(const nlohmann::json& fields, LoadContext& context)
    : fields_(fields), context_(context), pointer_(context.pointer), typeName_(context.typeName) {}

FieldReader::~FieldReader() {
    // There are no keys to compare when the entry is not an object, and Take has treated every
    // field as absent.
    if (!fields_.is_object()) return;
    for (const auto& [key, value] : fields_.items())
        if (std::find(read_.begin(), read_.end(), key) == read_.end())
            Fail({}, "unknown key '" + key + "'");
}

const nlohmann::json* FieldReader::Take(std::string_view key) {
    // Noted before the look-up, so a key whose value turns out malformed gets its own error and is
    // not reported as unknown as well.
    read_.emplace_back(key);
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &*it;
}

bool FieldReader::Fail(std::string_view key, std::string_view message) {
    // The context may have moved on to a nested entry since: report from this one.
    std::swap(context_.pointer, pointer_);
    // After the swaps the members hold the context's own place, and the same swaps below put it
    // back, so the caller's position survives the report.
    std::swap(context_.typeName, typeName_);
    if (key.empty())
        context_.Error(message);
    else
        context_.ErrorAt(key, message);
    std::swap(context_.pointer, pointer_);
    std::swap(context_.typeName, typeName_);
    // Always false, so that a reader can report and return in one statement.
    return false;
}

bool FieldReader::Has(std::string_view key) const {
    // Does not note the key: one that is only tested here or by Require, and never read, is still
    // reported as unknown.
    return fields_.is_object() && fields_.contains(key);
}

bool FieldReader::Require(std::string_view key) {
    return Has(key) || Fail({}, "missing key '" + std::string(key) + "'");
}

bool FieldReader::Read(std::string_view key, bool& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    if (!v->is_boolean())
        return Fail(key, fmt::format("expected true or false, got {}", KindOf(*v)));
    out = v->get<bool>();
    return true;
}

bool FieldReader::Read(std::string_view key, int& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    if (!v->is_number_integer())
        return Fail(key, fmt::format("expected a whole number, got {}", v->dump()));
    auto value = v->get<long long>();
    // The value is fetched as a long long first, so 3000000000 is seen whole and reported here
    // instead of being narrowed to some other int.
    if (value < INT32_MIN || value > INT32_MAX) return Fail(key, "number out of range");
    out = static_cast<int>(value);
    return true;
}

bool FieldReader::Read(std::string_view key, float& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    if (!IsFloatNumber(*v))
        return Fail(key, v->is_number() ? "number out of range"
                                        : fmt::format("expected a number, got {}", KindOf(*v)));
    out = v->get<float>();
    return true;
}

bool FieldReader::Read(std::string_view key, std::string& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    if (!v->is_string()) return Fail(key, fmt::format("expected a string, got {}", KindOf(*v)));
    out = v->get<std::string>();
    return true;
}

bool FieldReader::Read(std::string_view key, Vec2& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    // The order matters: the elements are indexed only once the value is known to be an array of
    // two.
    if (!v->is_array() || v->size() != 2 || !IsFloatNumber((*v)[0]) || !IsFloatNumber((*v)[1]))
        return Fail(key, fmt::format("expected [x, y], got {}", v->dump()));
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

bool FieldReader::Read(std::string_view key, Color& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    if (v->is_string()) {
        const std::string& hex = v->get_ref<const std::string&>();
        std::optional<Color> c = Color::ParseHex(hex);
        if (!c)
            return Fail(
                key,
                fmt::format("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"{}\"", hex));
        out = *c;
        return true;
    }
    bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
    // The loop stops at the first bad channel, and an array of the wrong length never enters it.
    // For [1, 2, 0] it ends after the 2, and the output keeps its old colour.
    for (std::size_t i = 0; ok && i < v->size(); ++i) {
        const auto& ch = (*v)[i];
        ok = IsFloatNumber(ch) && ch.get<double>() >= 0.0 && ch.get<double>() <= 1.0;
    }
    if (!ok)
        return Fail(key,
                    fmt::format("expected a colour [r, g, b(, a)] in 0..1, got {}", v->dump()));
    // Three channels mean opaque: [1, 0.5, 0] gets an alpha of 1.
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
           v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    return true;
}

bool FieldReader::Read(std::string_view key, std::vector<std::string>& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    bool ok =
        v->is_array() && std::all_of(v->begin(), v->end(), [](auto& e) { return e.is_string(); });
    // Checked as a whole before assigning, so ["a", 3] leaves the output untouched. An empty list
    // passes and replaces the default with nothing.
    if (!ok) return Fail(key, fmt::format("expected a list of strings, got {}", v->dump()));
    out = v->get<std::vector<std::string>>();
    return true;
}

bool FieldReader::Read(std::string_view key, std::vector<float>& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    bool ok = v->is_array() && std::all_of(v->begin(), v->end(), IsFloatNumber);
    if (!ok) return Fail(key, fmt::format("expected a list of numbers, got {}", v->dump()));
    out = v->get<std::vector<float>>();
    return true;
}

bool FieldReader::ReadLayer(std::string_view key, int& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return true;
    if (v->is_number_integer()) {
        auto index = v->get<long long>();
        if (index < 0 || index > 31)
            return Fail(key, fmt::format("layer index {} is not in 0..31", index));
        out = static_cast<int>(index);
        return true;
    }
    if (!v->is_string())
        return Fail(key, fmt::format("expected a layer name or index, got {}", v->dump()));
    const std::string& name = v->get_ref<const std::string&>();
    // An unset look-up is tested first because calling an empty std::function throws. Without a
    // table every name is therefore unknown, though indices still work.
    std::optional<int> index = context_.layers ? context_.layers(name) : std::nullopt;
    // The look-up's answer is held to the same 0..31 range as a literal index.
    if (!index || *index < 0 || *index > 31)
        return Fail(key, fmt::format("unknown layer '{}'", name));
    out = *index;
    return true;
}

}  // namespace dw
