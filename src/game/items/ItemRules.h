#pragma once
// The catalogue rules one item template must keep so that play stays sound:
// what may stack, value ranges, and fields that must agree with each other.
#include <functional>
#include <string>

#include "game/items/Item.h"

namespace dw {

/// Calls `fail(key, message)` once for every rule the template breaks.
void CheckItemRules(const Item& item,
                    const std::function<void(const char* key, const std::string& message)>& fail);

}  // namespace dw
