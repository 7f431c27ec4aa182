#pragma once
// The catalogue rules one item template must keep so that play stays sound:
// what may stack, value ranges, and fields that must agree with each other.
#include <functional>
#include <string>
#include <string_view>

#include "game/items/Item.h"

namespace dw {

/// True for an item, liquid or recipe ID: 32 lowercase hexadecimal digits.
bool IsValidId(std::string_view id);

/// Calls `fail(key, message)` once for every rule the template breaks.
void CheckItemRules(const Item& item,
                    const std::function<void(const char* key, const std::string& message)>& fail);

}  // namespace dw
