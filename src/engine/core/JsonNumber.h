#pragma once
// Floats read from JSON. JSON numbers are doubles, and making a float of one
// beyond the float range is undefined, so every loader checks with this first.
#include <nlohmann/json_fwd.hpp>

namespace dw {

/// True for a JSON number that a float can hold (finite, within the float range).
bool IsFloatNumber(const nlohmann::json& value);

}  // namespace dw
