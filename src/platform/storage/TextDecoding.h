#pragma once
// Turns stored bytes into UTF-8 text: a byte-order mark, if present, selects the
// encoding (UTF-8, UTF-16 or UTF-32, either byte order) and is dropped; without
// one the bytes are taken as UTF-8 as they are.
#include <string>
#include <string_view>

namespace dw {

/// Bytes to UTF-8 text without a byte-order mark. Malformed UTF-16/32 units (a lone
/// surrogate, a truncated last unit, a value past U+10FFFF) become U+FFFD.
std::string DecodeText(std::string_view bytes);

/// Appends one code point as UTF-8; a surrogate or a value past U+10FFFF as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace dw
