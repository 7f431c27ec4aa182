#pragma once
// The input model's keys by name, spelt as the desktop platform shows them
// ("W", "Tab", "Left Shift"), for settings files and the rebinding screen.
#include <string_view>

#include "engine/input/Key.h"

namespace dw {

/// The key's name; "" for Key::Unknown and Key::Count.
std::string_view KeyName(Key key);
/// The key of a name (any case); Key::Unknown for a name not known.
Key KeyFromName(std::string_view name);

}  // namespace dw
