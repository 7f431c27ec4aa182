/*
 * Parses JSON in place with one cursor over the text, building no tree. The caller drives it:
 * Begin opens a container, Next steps to each entry, and a Read or Skip call must take the value
 * before the next step. All calls share the cursor, the flag for a container's first entry and the
 * failure flag. Once that flag is set, the Next calls return false, so the caller's loops end by
 * themselves and it has to check Failed to tell an error from a normal end.
 */
#include "game/persistence/JsonTextReader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/storage/TextDecoding.h"

namespace dw {
namespace {

// Deeper than any record; only unknown members can nest further, and they are skipped.
constexpr int kMaxSkipDepth = 256;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Joins keys with dots and puts indices in brackets; a key at the start gets no dot, and an empty
// path reads as "document".
std::string JsonTextReader::Describe() const {
    std::string where;
    for (const PathPart& part : path_) {
        if (part.key) {
            if (!where.empty()) where += '.';
            where += part.key;
        } else {
            where += '[' + std::to_string(part.index) + ']';
        }
    }
    return where.empty() ? "document" : where;
}

void JsonTextReader::Fail(std::string_view reason) {
    // Only the first failure is kept, because later ones would mostly be its consequences and
    // would hide the real place.
    if (failed_) return;
    failed_ = true;
    std::size_t at = std::min(pos_, text_.size());
    auto line =
        1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    error_ = Describe() + ": " + std::string(reason) + " (line " + std::to_string(line) + ")";
}

void JsonTextReader::SkipSpace() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++pos_;
    }
}

bool JsonTextReader::Consume(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

// Whitespace before the value is consumed even though the value is not. At the end of the text the
// slice is empty, so the answer is false.
bool JsonTextReader::PeekNull() {
    if (failed_) return false;
    SkipSpace();
    return text_.substr(pos_, 4) == "null";
}

// The cursor must stand on the opening quote, which every caller checks first. On success it ends
// just behind the closing quote; on failure `out` may hold the part decoded so far.
bool JsonTextReader::ParseString(std::string& out) {
    out.clear();
    ++pos_;  // the opening quote
    while (true) {
        // A run of ordinary bytes is copied in one append, up to a quote, backslash or control
        // character.
        std::size_t plainFrom = pos_;
        while (pos_ < text_.size()) {
            // Without the unsigned cast, bytes of multi-byte UTF-8 characters would be negative
            // where char is signed and be taken for control characters.
            auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"' || c == '\\' || c < 0x20) break;
            ++pos_;
        }
        out.append(text_, plainFrom, pos_ - plainFrom);
        if (pos_ >= text_.size()) {
            Fail("unterminated string");
            return false;
        }
        char c = text_[pos_];
        if (c == '"') {
            ++pos_;
            return true;
        }
        if (c != '\\') {
            Fail("control character inside a string");
            return false;
        }
        if (++pos_ >= text_.size()) {
            Fail("unterminated string");
            return false;
        }
        char escape = text_[pos_++];
        switch (escape) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // Moves the cursor only when all four digits are good, so a failed attempt leaves
                // it where it was.
                auto readHex4 = [this](std::uint32_t& code) {
                    if (pos_ + 4 > text_.size()) return false;
                    code = 0;
                    for (int i = 0; i < 4; ++i) {
                        int digit = HexDigit(text_[pos_ + static_cast<std::size_t>(i)]);
                        if (digit < 0) return false;
                        code = code * 16 + static_cast<std::uint32_t>(digit);
                    }
                    pos_ += 4;
                    return true;
                };
                std::uint32_t code = 0;
                if (!readHex4(code)) {
                    Fail("bad \\u escape");
                    return false;
                }
                // Characters above U+FFFF are written as two escapes, a high surrogate and then a
                // low one.
                if (code >= 0xD800 && code < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
                    std::size_t mark = pos_;
                    pos_ += 2;
                    std::uint32_t low = 0;
                    if (readHex4(low) && low >= 0xDC00 && low < 0xE000) {
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        pos_ = mark;  // not a pair: the next escape is read on its own
                    }
                }
                // A lone surrogate has no UTF-8 form.
                if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;
                AppendUtf8(out, code);
                break;
            }
            default:
                Fail("bad escape in a string");
                return false;
        }
    }
}

void JsonTextReader::ReadString(std::string& out) {
    if (failed_) return;
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != '"') {
        Fail("expected a string");
        return;
    }
    ParseString(out);
}

// On failure `out` keeps its value. Only the word itself is taken, so letters stuck to it are
// refused by the next comma, bracket or end check.
void JsonTextReader::ReadBool(bool& out) {
    if (failed_) return;
    SkipSpace();
    if (text_.substr(pos_, 4) == "true") {
        pos_ += 4;
        out = true;
    } else if (text_.substr(pos_, 5) == "false") {
        pos_ += 5;
        out = false;
    } else {
        Fail("expected true or false");
    }
}

// First walks over the text by JSON's number grammar, which is stricter than from_chars, then
// converts exactly the characters it walked over.
bool JsonTextReader::ReadNumber(JsonNumber& out) {
    if (failed_) return false;
    SkipSpace();
    std::size_t start = pos_;
    // Reads a NUL past the end, which matches nothing in a number, so the scan needs no further
    // bounds checks.
    auto at = [this](std::size_t i) { return i < text_.size() ? text_[i] : '\0'; };
    if (at(pos_) == '-') ++pos_;
    std::size_t integerStart = pos_;
    // A leading zero ends the integer part: "012" reads as 0 and leaves "12" for the following
    // check to refuse.
    if (at(pos_) == '0') {
        ++pos_;
    } else if (IsDigit(at(pos_))) {
        while (IsDigit(at(pos_)))
            ++pos_;
    } else {
        pos_ = start;
        Fail("expected a number");
        return false;
    }
    bool zeroInteger = pos_ == integerStart + 1 && text_[integerStart] == '0';
    bool real = false;
    bool negativeExponent = false;
    if (at(pos_) == '.') {
        real = true;
        ++pos_;
        if (!IsDigit(at(pos_))) {
            Fail("expected a digit after '.'");
            return false;
        }
        while (IsDigit(at(pos_)))
            ++pos_;
    }
    if (at(pos_) == 'e' || at(pos_) == 'E') {
        real = true;
        ++pos_;
        if (at(pos_) == '+' || at(pos_) == '-') negativeExponent = text_[pos_++] == '-';
        if (!IsDigit(at(pos_))) {
            Fail("expected a digit in the exponent");
            return false;
        }
        while (IsDigit(at(pos_)))
            ++pos_;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (!real) {
        // A whole number too big for 64 bits, such as 9223372036854775808, fails here and is read
        // as a double below.
        auto result = std::from_chars(first, last, out.integer);
        // "-0" is a float's negative zero; as a real it keeps its sign.
        if (result.ec == std::errc{} && !(out.integer == 0 && *first == '-')) {
            out.isInteger = true;
            return true;
        }
    }
    out.isInteger = false;
    auto result = std::from_chars(first, last, out.real);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond a double: too small reads as zero, too large as infinity
        // (which every field then refuses).
        bool tiny = negativeExponent || zeroInteger;
        double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        out.real = *first == '-' ? -magnitude : magnitude;
    } else if (result.ec != std::errc{}) {
        Fail("expected a number");
        return false;
    }
    return true;
}

bool JsonTextReader::BeginObject() {
    if (failed_) return false;
    SkipSpace();
    if (!Consume('{')) {
        Fail("expected an object");
        return false;
    }
    // One flag serves every nesting level, because the Next call clears it before the caller can
    // open an inner container.
    first_ = true;
    return true;
}

// Returns true with the cursor behind the colon, ready for the value. False means either a closed
// object or a failure.
bool JsonTextReader::NextMember(std::string& key) {
    if (failed_) return false;
    SkipSpace();
    if (Consume('}')) {
        // An empty object must clear the flag too, or the enclosing container would accept its
        // next entry without a comma.
        first_ = false;
        return false;
    }
    if (first_) {
        first_ = false;
    } else if (!Consume(',')) {
        Fail("expected ',' or '}'");
        return false;
    } else {
        SkipSpace();
    }
    // A comma has to be followed by a key, so a trailing one, as in {"a":1,}, fails here.
    if (pos_ >= text_.size() || text_[pos_] != '"') {
        Fail("expected a key");
        return false;
    }
    if (!ParseString(key)) return false;
    SkipSpace();
    if (!Consume(':')) {
        Fail("expected ':' after a key");
        return false;
    }
    return true;
}

bool JsonTextReader::BeginArray() {
    if (failed_) return false;
    SkipSpace();
    if (!Consume('[')) {
        Fail("expected an array");
        return false;
    }
    first_ = true;
    return true;
}

bool JsonTextReader::NextElement() {
    if (failed_) return false;
    SkipSpace();
    if (first_) {
        first_ = false;
        // The flag is already cleared at this point, so an empty array leaves the enclosing
        // container expecting a comma.
        return !Consume(']');
    }
    if (Consume(']')) return false;
    if (!Consume(',')) {
        Fail("expected ',' or ']'");
        return false;
    }
    // A trailing comma is not noticed here: for [1,] this returns true, and reading the value then
    // fails on the bracket.
    return true;
}

void JsonTextReader::SkipValue() {
    SkipValueAt(0);
}

void JsonTextReader::SkipValueAt(int depth) {
    if (failed_) return;
    // The skipped value itself is depth 0, so a value 257 levels further in is refused. The limit
    // bounds the recursion below.
    if (depth > kMaxSkipDepth) {
        Fail("nested too deeply");
        return;
    }
    SkipSpace();
    char c = pos_ < text_.size() ? text_[pos_] : '\0';
    std::string scratch;
    if (c == '{') {
        BeginObject();
        // A failure deeper down makes NextMember return false at every level, so the recursion
        // unwinds without extra checks.
        while (NextMember(scratch))
            SkipValueAt(depth + 1);
    } else if (c == '[') {
        BeginArray();
        while (NextElement())
            SkipValueAt(depth + 1);
    } else if (c == '"') {
        ParseString(scratch);
    } else if (c == 't' || c == 'f') {
        bool ignored = false;
        ReadBool(ignored);
    } else if (c == 'n') {
        if (text_.substr(pos_, 4) == "null")
            pos_ += 4;
        else
            Fail("expected a value");
    } else {
        // Whatever is left must be a number; other characters and the end of the text fail inside
        // ReadNumber.
        JsonNumber ignored;
        ReadNumber(ignored);
    }
}

void JsonTextReader::ExpectEnd() {
    if (failed_) return;
    SkipSpace();
    if (pos_ != text_.size()) Fail("unexpected text after the document");
}

}  // namespace dw
