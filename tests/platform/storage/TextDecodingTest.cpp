/*
 * Feeds DecodeText byte strings in several encodings and checks the UTF-8 it returns, first for
 * valid text with and without a byte order mark, then for broken units.
 */
#include "platform/storage/TextDecoding.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

using namespace std::string_literals;

TEST(TextDecodingTest, ByteOrderMarkSelectsTheEncoding) {
    // U+1F30D lies past U+FFFF, so UTF-16 needs the surrogate pair D83C DF0D for it.
    const std::string expected = "{\"\xC3\xA9\xF0\x9F\x8C\x8D\"}";  // {"é🌍"}
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The s suffix keeps the length, so zero bytes inside the literals survive.
    for (const Case& c : {
             Case{"no mark", expected},
             Case{"UTF-8", "\xEF\xBB\xBF"s + expected},
             Case{"UTF-16 LE", "\xFF\xFE{\0\"\0\xE9\0\x3C\xD8\x0D\xDF\"\0}\0"s},
             Case{"UTF-16 BE", "\xFE\xFF\0{\0\"\0\xE9\xD8\x3C\xDF\x0D\0\"\0}"s},
             Case{"UTF-32 LE",
                  "\xFF\xFE\0\0{\0\0\0\"\0\0\0\xE9\0\0\0\x0D\xF3\x01\0\"\0\0\0}\0\0\0"s},
             Case{"UTF-32 BE",
                  "\0\0\xFE\xFF\0\0\0{\0\0\0\"\0\0\0\xE9\0\x01\xF3\x0D\0\0\0\"\0\0\0}"s},
         }) {
        EXPECT_EQ(DecodeText(c.bytes), expected) << c.what;
    }
}

TEST(TextDecodingTest, MalformedUnitsBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    // D83C is followed by 0041, which isn't a low surrogate: the A must not be swallowed.
    EXPECT_EQ(DecodeText("\xFF\xFE\x3C\xD8"s + "A\0"s), fffd + "A");  // high surrogate alone
    EXPECT_EQ(DecodeText("\xFF\xFE\x0D\xDF"s), fffd);                 // low surrogate alone
    EXPECT_EQ(DecodeText("\xFF\xFE"
                         "A\0B"s),
              "A" + fffd);                                   // odd byte count
    // Big-endian 00 11 00 00 is 0x110000, one past the last code point.
    EXPECT_EQ(DecodeText("\0\0\xFE\xFF\0\x11\0\0"s), fffd);  // past U+10FFFF
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF"), "");
    EXPECT_EQ(DecodeText(""), "");
}

}  // namespace
}  // namespace dw
