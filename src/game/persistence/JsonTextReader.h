#pragma once
// A pull reader over JSON text for the save records: the caller asks for the
// value it expects next (an object's members, an array's elements, a string, a
// number...) and the reader checks the grammar as it goes, so the records fill
// straight from the text without a document tree. The first problem stops it:
// every later call does nothing, and Error() names the place in the record
// ("ItemsToSave[3].Amount") and the line. Never throws; nesting of skipped
// values is bounded, so hostile text cannot exhaust the stack.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

/// A JSON number as read: an integer when the text had no fraction or
/// exponent and fits 64 bits, a double otherwise (possibly infinite).
struct JsonNumber {
    bool isInteger = false;
    std::int64_t integer = 0;
    double real = 0.0;
};

class JsonTextReader {
public:
    explicit JsonTextReader(std::string_view text) : text_(text) {}

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    /// Records the first failure, at the current path and line.
    void Fail(std::string_view reason);

    /// The path of record keys and indices used in error messages. `key` must
    /// outlive the push (the records' field names are literals).
    void PushPath(const char* key) { path_.push_back({key, 0}); }
    void PushIndex(std::size_t index) { path_.push_back({nullptr, index}); }
    void PopPath() { path_.pop_back(); }

    /// True when the next value is `null` (it is not consumed).
    bool PeekNull();
    /// Skips one value of any kind.
    void SkipValue();

    void ReadString(std::string& out);
    void ReadBool(bool& out);
    bool ReadNumber(JsonNumber& out);

    /// Opens an object; then NextMember gives each key, and the caller reads or
    /// skips its value, until NextMember returns false (the object is closed).
    bool BeginObject();
    bool NextMember(std::string& key);
    /// Opens an array; NextElement is true before each element.
    bool BeginArray();
    bool NextElement();

    /// Only whitespace may follow the document.
    void ExpectEnd();

private:
    struct PathPart {
        const char* key;
        std::size_t index;
    };
    void SkipSpace();
    bool Consume(char c);
    bool ParseString(std::string& out);
    void SkipValueAt(int depth);
    std::string Describe() const;

    std::string_view text_;
    std::size_t pos_ = 0;
    // Set by Begin*, cleared by the first Next*: only the first member may
    // follow the opening bracket without a comma.
    bool first_ = false;
    bool failed_ = false;
    std::string error_;
    std::vector<PathPart> path_;
};

}  // namespace dw
