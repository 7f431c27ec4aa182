/*
 * Checks that joining a relative path to a folder gives a result only when the path stays inside
 * that folder, and nothing otherwise.
 */
#include "engine/core/FolderPath.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(FolderPathTest, StaysInsideItsFolder) {
    const std::filesystem::path folder = "/data/assets";
    struct Case {
        const char* relative;
        const char* expected;  // nullptr: refused
    };
    // Dots that stay inside are accepted and kept as written, not folded away.
    // "sub/../../rain.wav" goes one level down and two up, so it is refused. A rooted path must be
    // refused too, because the / operator of std::filesystem would drop the folder in its favour.
    for (Case c : {Case{"rain.wav", "/data/assets/rain.wav"},
                   Case{"sub/rain.wav", "/data/assets/sub/rain.wav"},
                   Case{"sub/../rain.wav", "/data/assets/sub/../rain.wav"},
                   Case{"./rain.wav", "/data/assets/./rain.wav"}, Case{"", nullptr},
                   Case{"..", nullptr}, Case{"../rain.wav", nullptr},
                   Case{"sub/../../rain.wav", nullptr}, Case{"/etc/passwd", nullptr}}) {
        auto path = PathInFolder(folder, c.relative);
        if (c.expected) {
            ASSERT_TRUE(path) << c.relative;
            EXPECT_EQ(*path, std::filesystem::path(c.expected)) << c.relative;
        } else {
            EXPECT_FALSE(path) << c.relative;
        }
    }
}

}  // namespace
}  // namespace dw
