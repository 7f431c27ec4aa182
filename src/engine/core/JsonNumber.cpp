/*
 * Tests in double, before narrowing, that a JSON value is a number in float range; NaN fails the
 * comparison.
 */
#include "engine/core/JsonNumber.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace dw {

bool IsFloatNumber(const nlohmann::json& value) {
    return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace dw
