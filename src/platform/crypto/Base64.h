#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) over OpenSSL.
#include <optional>
#include <string>
#include <string_view>

namespace dw {

std::string Base64Encode(std::string_view bytes);

/// Strict: the length must be a multiple of 4, every character from the alphabet,
/// and "=" only as the last one or two. Anything else (whitespace too) gives nullopt.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace dw
