#pragma once
// Key paths in content messages written as JSON pointers (/children/3/name).
#include <string>
#include <string_view>

namespace dw {

/// Escapes a key for use as one JSON pointer token ("~" -> "~0", "/" -> "~1").
std::string PointerToken(std::string_view key);

}  // namespace dw
