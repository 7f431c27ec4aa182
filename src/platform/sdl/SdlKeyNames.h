#pragma once
// Key names as SDL spells them ("W", "Tab", "Left Shift"; any case), with `_`
// for a space so a name is one word, mapped to the input model's keys.
#include <string_view>

#include "engine/input/Key.h"

namespace dw {

/// Key::Unknown for a name SDL does not know or a key the game does not read.
Key KeyFromSdlName(std::string_view name);

}  // namespace dw
