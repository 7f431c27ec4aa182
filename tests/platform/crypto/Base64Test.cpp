/*
 * Pins the encoder and decoder to known pairs, then to each other over generated bytes of length 0
 * to 300, whole and in pieces. The last test lists texts the decoder must answer with an empty
 * optional.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(Base64Test, StandardVectorsBothWays) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // The last two pairs reach the end of the alphabet: FB FF splits into 62, 63 and 60, giving
    // "+/8" and one pad.
    for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                   Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"},
                   Case{"\xff\xfe\xfd", "//79"}, Case{"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(Base64Encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(Base64Decode(c.encoded), std::optional<std::string>(c.plain)) << c.encoded;
    }
}

TEST(Base64Test, ZeroBytesSurviveBothWays) {
    // Without the explicit size the string would end at its leading zero byte and be empty.
    std::string bytes("\0a\0\0", 4);
    std::string encoded = Base64Encode(bytes);
    EXPECT_EQ(encoded, "AGEAAA==");
    EXPECT_EQ(Base64Decode(encoded), bytes);  // trailing zeros are not mistaken for padding
}

// Every byte value at every place of a group, and every tail length.
TEST(Base64Test, AnyBytesRoundTripAndPiecesJoinToTheWhole) {
    for (std::size_t length = 0; length <= 300; ++length) {
        std::string bytes(length, '\0');
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<char>((i * 37 + length) & 0xFF);
        const std::string encoded = Base64Encode(bytes);
        ASSERT_EQ(encoded.size(), Base64EncodedSize(length));
        EXPECT_EQ(Base64Decode(encoded), bytes) << "length " << length;
        // Encoded in pieces of whole groups, the text is the same.
        const std::size_t cut = length / 3 / 2 * 3;
        std::string joined(encoded.size(), '?');
        Base64EncodeTo(std::string_view(bytes).substr(0, cut), joined.data());
        // For length 100 the cut is 48, so this piece starts at character 64. A cut inside a group
        // would put padding mid-text.
        Base64EncodeTo(std::string_view(bytes).substr(cut), joined.data() + cut / 3 * 4);
        EXPECT_EQ(joined, encoded) << "length " << length;
    }
    std::string decoded(6, '\0');
    EXPECT_TRUE(Base64DecodeGroupsTo("Zm9vYmFy", decoded.data()));
    EXPECT_EQ(decoded, "foobar");
    EXPECT_FALSE(Base64DecodeGroupsTo("Zm9vYg==", decoded.data())) << "no padding inside a text";
}

TEST(Base64Test, RejectsAnythingNotStrictlyBase64) {
    for (const char* bad : {"Zg=", "Zg", "Z", "Z===", "====", "Zm9v====", "Zm=v", "=Zm9", "Zm9-",
                            "Zm9_", " Zm9v", "Zm9v ", "Zm9v\n", "Zm\n9v", "{\"a\": 1}"}) {
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << '"' << bad << '"';
    }
    // The size of 4 keeps the zero byte in the view, so a full group is tested, not a short one.
    EXPECT_EQ(Base64Decode(std::string_view("Zm9\0", 4)), std::nullopt);
}

}  // namespace
}  // namespace dw
