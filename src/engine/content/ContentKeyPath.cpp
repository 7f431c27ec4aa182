/*
 * Escapes keys so that a slash inside one cannot split a JSON pointer.
 */
#include "engine/content/ContentKeyPath.h"

namespace dw {

std::string PointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    // One pass, so added tildes are not escaped again: "a/b~" gives "a~1b~0".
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

}  // namespace dw
