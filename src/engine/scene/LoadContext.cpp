#include "engine/scene/LoadContext.h"

#include <fmt/format.h>

namespace dw {

std::string PointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

void LoadContext::Error(std::string_view message) {
    std::string where = pointer.empty() ? "/" : pointer;
    if (typeName.empty())
        errors.push_back(fmt::format("{}: {}: {}", file, where, message));
    else
        errors.push_back(fmt::format("{}: {}: {} in {}", file, where, message, typeName));
}

void LoadContext::ErrorAt(std::string_view key, std::string_view message) {
    std::string saved = pointer;
    pointer += '/';
    pointer += PointerToken(key);
    Error(message);
    pointer = std::move(saved);
}

}  // namespace dw
