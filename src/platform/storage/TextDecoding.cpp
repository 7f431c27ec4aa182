/*
 * Converts file bytes to UTF-8 text according to their byte-order mark. DecodeText picks the
 * encoding and strips the mark; the UTF-16 and UTF-32 loops assemble code units with Unit and pass
 * code points to AppendUtf8, which writes the bytes. Malformed units become U+FFFD instead of
 * stopping the conversion.
 */
#include "platform/storage/TextDecoding.h"

#include <cstdint>

namespace dw {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Takes the most significant byte first: little-endian bytes 3D D8 are read as D8, then 3D, giving
// 0xD83D. The caller makes sure that size bytes exist at that position.
std::uint32_t Unit(std::string_view bytes, std::size_t at, int size, bool bigEndian) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) {
        auto b = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : size - 1 - i)]);
        v = (v << 8) | b;
    }
    return v;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 2 <= bytes.size(); i += 2) {
        std::uint32_t u = Unit(bytes, i, 2, bigEndian);
        // Looks for a low half only when two more bytes remain, so Unit does not read past the
        // end.
        if (u >= 0xD800 && u <= 0xDBFF && i + 4 <= bytes.size()) {
            std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                // The extra step of 2 skips the low half as well.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);  // a lone surrogate turns into the replacement there
    }
    // An odd trailing byte cannot form a unit and is marked by one replacement character.
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4)
        AppendUtf8(out, Unit(bytes, i, 4, bigEndian));
    // One to three leftover bytes also give a single replacement.
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    // substr clamps to the input's length, so input shorter than the mark simply compares unequal.
    return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form. Replacing them here covers
    // both decoders.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte holds the top bits and each following byte six more: U+00E9 becomes C3 A9,
        // and in the next branch U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // UTF-32 LE before UTF-16 LE: its mark begins with the same two bytes.
    if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) return std::string(bytes.substr(3));
    // The sv suffix keeps the zero bytes in the mark; as a plain C string it would end at the
    // first one.
    if (StartsWith(bytes, "\xFF\xFE\x00\x00"sv)) return FromUtf32(bytes.substr(4), false);
    if (StartsWith(bytes, "\x00\x00\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
    if (StartsWith(bytes, "\xFF\xFE"sv)) return FromUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF"sv)) return FromUtf16(bytes.substr(2), true);
    // Without a mark the bytes are returned unchanged, as UTF-8.
    return std::string(bytes);
}

}  // namespace dw
