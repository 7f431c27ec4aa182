/*
 * Turns located content problems into single lines of text and logs them as errors.
 */
#include "engine/content/ContentError.h"

#include "engine/core/Log.h"

namespace dw {

std::string ContentError::ToString() const {
    std::string text;
    for (const std::string* part : {&file, &entry, &keyPath}) {
        // With only file "a.json" set, the result is "a.json: message".
        if (part->empty()) continue;
        text += *part;
        text += ": ";
    }
    return text + message;
}

std::size_t LogContentErrors(const ContentErrors& errors, Log& log) {
    for (const ContentError& error : errors)
        log.Error(error.ToString());
    return errors.size();
}

}  // namespace dw
