#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), table-driven:
// enciphered saves pass megabytes through it on every save and load.
#include <optional>
#include <string>
#include <string_view>

namespace dw {

std::string Base64Encode(std::string_view bytes);

/// The length of the Base64 text of `byteCount` bytes.
constexpr std::size_t Base64EncodedSize(std::size_t byteCount) {
    return 4 * ((byteCount + 2) / 3);
}
/// Writes the Base64 text of `bytes` (Base64EncodedSize characters, no NUL) to `out`.
/// Pieces whose lengths are multiples of 3 concatenate to the text of the whole.
void Base64EncodeTo(std::string_view bytes, char* out);

/// Decodes whole groups with no padding (a length that is a multiple of 4) to
/// 3 bytes a group at `out`; false when any character is outside the alphabet
/// ("=" included). For a long text taken in pieces, all but the last.
bool Base64DecodeGroupsTo(std::string_view text, char* out);

/// Strict: the length must be a multiple of 4, every character from the alphabet,
/// and "=" only as the last one or two. Anything else (whitespace too) gives nullopt.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace dw
