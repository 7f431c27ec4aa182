/*
 * Parses hex colour text into a Color, two digits to a channel, refusing any other length or
 * character.
 */
#include "engine/core/Color.h"

namespace dw {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::ParseHex(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    std::size_t len = hex.size();
    if (len != 6 && len != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < len / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The digits 80 give 8 * 16 + 0 = 128.
        bytes[i] = hi * 16 + lo;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace dw
