#include "platform/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace dw {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// An enciphered save is megabytes of Base64 both ways, so both directions go
// through tables: 12 bits to two characters, and one character to its 6 bits
// already shifted into place for each of the four positions of a group.
struct EncodeTable {
    std::array<std::array<char, 2>, 4096> pairs{};
    constexpr EncodeTable() {
        for (int i = 0; i < 4096; ++i)
            pairs[static_cast<std::size_t>(i)] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
    }
};

// A bit above the 24 data bits marks a character outside the alphabet.
constexpr std::uint32_t kBad = 1u << 24;

struct DecodeTable {
    std::array<std::array<std::uint32_t, 256>, 4> shifted{};
    constexpr DecodeTable() {
        for (auto& position : shifted)
            position.fill(kBad);
        for (std::uint32_t v = 0; v < 64; ++v) {
            const auto c = static_cast<unsigned char>(kAlphabet[v]);
            for (std::size_t p = 0; p < 4; ++p)
                shifted[p][c] = v << (18 - 6 * p);
        }
    }
};

constexpr EncodeTable kEncode;
constexpr DecodeTable kDecode;

char* PutPair(char* out, std::uint32_t twelveBits) {
    const auto& pair = kEncode.pairs[twelveBits];
    out[0] = pair[0];
    out[1] = pair[1];
    return out + 2;
}

std::uint32_t Group(const unsigned char* in) {
    return kDecode.shifted[0][in[0]] | kDecode.shifted[1][in[1]] | kDecode.shifted[2][in[2]] |
           kDecode.shifted[3][in[3]];
}

/// Decodes `groups` whole groups; the OR of every group's value (kBad set when
/// any character was outside the alphabet).
std::uint32_t DecodeGroups(const unsigned char* in, std::size_t groups, unsigned char* o) {
    std::uint32_t bad = 0;
    for (std::size_t g = 0; g < groups; ++g, in += 4, o += 3) {
        const std::uint32_t v = Group(in);
        bad |= v;
        o[0] = static_cast<unsigned char>(v >> 16);
        o[1] = static_cast<unsigned char>(v >> 8);
        o[2] = static_cast<unsigned char>(v);
    }
    return bad;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.resize(Base64EncodedSize(bytes.size()));
    Base64EncodeTo(bytes, out.data());
    return out;
}

bool Base64DecodeGroupsTo(std::string_view text, char* out) {
    if (text.size() % 4 != 0) return false;
    return !(DecodeGroups(reinterpret_cast<const unsigned char*>(text.data()), text.size() / 4,
                          reinterpret_cast<unsigned char*>(out)) &
             kBad);
}

void Base64EncodeTo(std::string_view bytes, char* o) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; i += 3) {
        const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) |
                                std::uint32_t{in[i + 2]};
        o = PutPair(o, v >> 12);
        o = PutPair(o, v & 0xFFF);
    }
    const std::size_t rest = bytes.size() - whole;
    if (rest > 0) {
        std::uint32_t v = std::uint32_t{in[whole]} << 16;
        if (rest == 2) v |= std::uint32_t{in[whole + 1]} << 8;
        o = PutPair(o, v >> 12);
        o[0] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        o[1] = '=';
    }
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;

    std::string out;
    out.resize(text.size() / 4 * 3 - padding);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // Every whole group but the last; a bad character anywhere shows in `bad`.
    const std::size_t groups = text.size() / 4 - 1;
    std::uint32_t bad = DecodeGroups(in, groups, o);
    in += 4 * groups;
    o += 3 * groups;
    // The last group, with its "=" read as zero bits.
    unsigned char last[4] = {in[0], in[1], in[2], in[3]};
    for (std::size_t p = 4 - padding; p < 4; ++p)
        last[p] = static_cast<unsigned char>('A');
    const std::uint32_t v = Group(last);
    bad |= v;
    if (bad & kBad) return std::nullopt;
    o[0] = static_cast<unsigned char>(v >> 16);
    if (padding < 2) o[1] = static_cast<unsigned char>(v >> 8);
    if (padding < 1) o[2] = static_cast<unsigned char>(v);
    return out;
}

}  // namespace dw
