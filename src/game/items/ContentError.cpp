/*
 * Joins the location parts that are set, then the message, which stands alone without them.
 */
#include "game/items/ContentError.h"

namespace dw {

std::string ContentError::ToString() const {
    std::string text;
    for (const std::string* part : {&file, &entry, &keyPath}) {
        if (part->empty()) continue;
        text += *part;
        text += ": ";
    }
    return text + message;
}

}  // namespace dw
