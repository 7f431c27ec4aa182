/*
 * Turns JSON text into a tree and reads one object of it key by key, adding problems to a shared
 * error list instead of throwing them. A typed Read fetches its value through Child, which records
 * the key as read, then checks the type and, for numbers, the range before it writes the result.
 * Finish compares the object's keys with that record, so it has to run after the last Read. The
 * reader holds references to the JSON object and the error list, and both must outlive it.
 */
#include "game/items/JsonReader.h"

#include <limits>

#include "engine/core/JsonNumber.h"

namespace dw::content {

std::optional<Json> ParseJson(const std::string& text, const std::string& file,
                              ContentErrors& errors) {
    // The parser throws on bad syntax; the exception ends here as a list entry whose entry and
    // path are empty, since no object has been reached yet.
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        errors.push_back({file, "", "", std::string("not valid JSON: ") + e.what()});
        return std::nullopt;
    }
}

ObjectReader::ObjectReader(const Json& object, ContentErrors& errors, std::string file,
                           std::string entry, std::string path)
    : object_(object),
      errors_(errors),
      file_(std::move(file)),
      entry_(std::move(entry)),
      path_(std::move(path)) {
    // The members are used because the parameters have been moved from. This is the one report for
    // a non-object: Has then answers false, so each Read returns false without a message and
    // Finish returns at once.
    if (!object_.is_object()) errors_.push_back({file_, entry_, path_, "expected an object"});
}

bool ObjectReader::Has(std::string_view key) const {
    return object_.is_object() && object_.contains(key);
}

const Json* ObjectReader::Child(std::string_view key) {
    if (!Has(key)) return nullptr;
    // The key is recorded before its type is checked, so a value of the wrong type gets its own
    // error and is not reported again as unknown.
    read_.emplace(key);
    return &object_.find(key).value();
}

std::string ObjectReader::PathOf(std::string_view key) const {
    // A key "b" under the path "a" gives "a.b"; at the top of the entry it is just "b".
    if (path_.empty()) return std::string(key);
    return path_ + "." + std::string(key);
}

void ObjectReader::Error(std::string_view key, const std::string& message) {
    errors_.push_back({file_, entry_, PathOf(key), message});
}

void ObjectReader::Finish() {
    if (!object_.is_object()) return;
    for (const auto& [key, value] : object_.items()) {
        if (read_.count(key)) continue;
        bool ascii = true;
        // The bytes are taken as unsigned because a signed char would hold UTF-8 lead bytes as
        // negative numbers, and those would pass the test for ASCII.
        for (unsigned char c : key)
            ascii = ascii && c < 0x80;
        Error(key, ascii ? "unknown key"
                         : "unknown key (it holds non-Latin letters; KCAL is spelled in Latin)");
    }
}

bool ObjectReader::Read(std::string_view key, bool& out) {
    const Json* value = Child(key);
    if (!value) return false;
    // Nothing is converted: 1 and "true" are both refused.
    if (!value->is_boolean()) {
        Error(key, "expected true or false");
        return false;
    }
    out = value->get<bool>();
    return true;
}

bool ObjectReader::Read(std::string_view key, float& out) {
    const Json* value = Child(key);
    if (!value) return false;
    if (!value->is_number()) {
        Error(key, "expected a number");
        return false;
    }
    if (!IsFloatNumber(*value)) {
        Error(key, "number out of range");
        return false;
    }
    out = value->get<float>();
    return true;
}

template <class Int>
bool ObjectReader::ReadInteger(std::string_view key, Int& out) {
    const Json* value = Child(key);
    if (!value) return false;
    // The library stores 1.0 as a floating-point number, so it is refused here although its value
    // is whole.
    if (!value->is_number_integer()) {
        Error(key, "expected a whole number");
        return false;
    }
    long long number = value->is_number_unsigned()
                           ? static_cast<long long>(value->get<unsigned long long>())
                           : value->get<long long>();
    // The comparison is made in the wide type, before the narrowing cast could wrap. For a
    // uint8_t, 300 is refused with "number out of range 0..255".
    if (number < static_cast<long long>(std::numeric_limits<Int>::min()) ||
        number > static_cast<long long>(std::numeric_limits<Int>::max())) {
        Error(key, "number out of range " + std::to_string(std::numeric_limits<Int>::min() + 0) +
                       ".." + std::to_string(std::numeric_limits<Int>::max() + 0));
        return false;
    }
    out = static_cast<Int>(number);
    return true;
}

bool ObjectReader::Read(std::string_view key, int& out) {
    return ReadInteger(key, out);
}
bool ObjectReader::Read(std::string_view key, std::int16_t& out) {
    return ReadInteger(key, out);
}
bool ObjectReader::Read(std::string_view key, std::uint8_t& out) {
    return ReadInteger(key, out);
}
bool ObjectReader::Read(std::string_view key, std::uint16_t& out) {
    return ReadInteger(key, out);
}

bool ObjectReader::Read(std::string_view key, std::string& out) {
    const Json* value = Child(key);
    if (!value) return false;
    if (!value->is_string()) {
        Error(key, "expected a string");
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool ObjectReader::Read(std::string_view key, std::vector<std::string>& out) {
    const Json* value = Child(key);
    if (!value) return false;
    if (!value->is_array()) {
        Error(key, "expected an array of strings");
        return false;
    }
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& element = (*value)[i];
        if (!element.is_string()) {
            // A bad element is reported by its index and skipped, and the read still succeeds.
            // Under the key "tags", ["a", 5, "b"] reports tags[1] and yields "a" and "b", so
            // positions in the result can differ from those in the file.
            errors_.push_back(
                {file_, entry_, PathOf(key) + "[" + std::to_string(i) + "]", "expected a string"});
            continue;
        }
        strings.push_back(element.get<std::string>());
    }
    out = std::move(strings);
    return true;
}

}  // namespace dw::content
