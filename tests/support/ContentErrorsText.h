#pragma once
// Content errors as text, one a line, for test failure messages.
#include <string>

#include "engine/content/ContentError.h"

namespace dw::test {

inline std::string Joined(const ContentErrors& errors) {
    std::string text;
    for (const ContentError& e : errors)
        text += e.ToString() + "\n";
    return text;
}

}  // namespace dw::test
