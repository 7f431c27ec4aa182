/*
 * Formats load errors with the file, the JSON pointer and the component type being read.
 */
#include "engine/scene/LoadContext.h"

namespace dw {

std::string LoadContext::Suffix() const {
    return typeName.empty() ? std::string() : " in " + typeName;
}

void LoadContext::Error(std::string_view message) {
    errors.push_back({file, "", pointer.empty() ? "/" : pointer, std::string(message) + Suffix()});
}

void LoadContext::ErrorAt(std::string_view key, std::string_view message) {
    // The pointer is extended only for this one message, then restored for those that follow:
    // "/components/0" becomes "/components/0/speed" for the key "speed".
    std::string saved = pointer;
    pointer += '/';
    pointer += PointerToken(key);
    Error(message);
    pointer = std::move(saved);
}

}  // namespace dw
