#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(Base64Test, StandardVectorsBothWays) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                   Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"},
                   Case{"\xff\xfe\xfd", "//79"}, Case{"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(Base64Encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(Base64Decode(c.encoded), std::optional<std::string>(c.plain)) << c.encoded;
    }
}

TEST(Base64Test, ZeroBytesSurviveBothWays) {
    std::string bytes("\0a\0\0", 4);
    std::string encoded = Base64Encode(bytes);
    EXPECT_EQ(encoded, "AGEAAA==");
    EXPECT_EQ(Base64Decode(encoded), bytes);  // trailing zeros are not mistaken for padding
}

TEST(Base64Test, RejectsAnythingNotStrictlyBase64) {
    for (const char* bad : {"Zg=", "Zg", "Z", "Z===", "====", "Zm9v====", "Zm=v", "=Zm9", "Zm9-",
                            "Zm9_", " Zm9v", "Zm9v ", "Zm9v\n", "Zm\n9v", "{\"a\": 1}"}) {
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << '"' << bad << '"';
    }
    EXPECT_EQ(Base64Decode(std::string_view("Zm9\0", 4)), std::nullopt);
}

}  // namespace
}  // namespace dw
