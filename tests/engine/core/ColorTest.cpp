/*
 * Checks the conversions between hex text, float colours and byte colours, and the blend between
 * two colours. The hex tests go through ToBytes, so they also depend on the rounding that the
 * channel tests pin down.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

#include <limits>

namespace dw {
namespace {

TEST(ColorTest, HexParsing) {
    struct Case {
        const char* hex;
        Color32 bytes;
    };
    // The leading # is optional, letter case does not matter, and six digits mean an alpha of 255.
    for (Case c : {Case{"#ff8000", {255, 128, 0, 255}}, Case{"FF8000", {255, 128, 0, 255}},
                   Case{"#0a0B0c80", {10, 11, 12, 128}}, Case{"#00000000", {0, 0, 0, 0}}}) {
        // Must be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(Color::ParseHex(c.hex)) << c.hex;
        EXPECT_EQ(Color::ParseHex(c.hex)->ToBytes(), c.bytes) << c.hex;
    }
}

TEST(ColorTest, MalformedHexIsRefused) {
    // Only six or eight digits count, so lengths such as 3, 4, 5, 7 and 10 fail, as do a second #
    // and a space among the digits.
    for (const char* bad : {"", "#", "#fff", "#ff80", "#ff800", "#ff80000", "#gg0000", "# ff000",
                            "#ff0000ff00", "##ff0000", "#ff00 0"}) {
        EXPECT_EQ(Color::ParseHex(bad), std::nullopt) << '"' << bad << '"';
    }
    EXPECT_EQ(Color::ParseHex("#ff00"), std::nullopt);
    EXPECT_EQ(Color::ParseHex(std::string_view("ff\0000", 6)), std::nullopt);  // no stop at NUL
    EXPECT_EQ(Color::ParseHex("#ffffff"), Color::White());  // white is not an error
}

TEST(ColorTest, ChannelToByteClampsAndRounds) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float v;
        int byte;
    };
    // Values are scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 0.499 gives 127.2 and so
    // 127. Clamping has to come before the conversion, because turning 1e30 or infinity into an
    // integer is undefined in C++. NaN becomes 0.
    for (Case c : {Case{0, 0}, Case{1, 255}, Case{0.5f, 128}, Case{0.499f, 127},
                   Case{1.0f / 255, 1}, Case{-0.2f, 0}, Case{1.7f, 255}, Case{nan, 0},
                   Case{inf, 255}, Case{-inf, 0}, Case{1e30f, 255}, Case{-0.0f, 0}}) {
        EXPECT_EQ(ChannelToByte(c.v), c.byte) << c.v;
    }
    EXPECT_EQ((Color{2, -1, nan, 0.5f}.ToBytes()), (Color32{255, 0, 0, 128}));
}

TEST(ColorTest, BytesRoundTrip) {
    for (int v = 0; v < 256; ++v) {
        // The channels mostly hold different values, so a swapped pair would show. Every byte must
        // survive division by 255 and back, which plain truncation could miss by one.
        Color c = Color::FromBytes(v, 255 - v, v / 2, 255);
        EXPECT_EQ(c.ToBytes(),
                  (Color32{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                           static_cast<std::uint8_t>(v / 2), 255}));
    }
}

TEST(ColorTest, LerpClampsItsParameter) {
    Color a = Color::Black(), b = Color::White();
    // The ends are compared exactly, so a parameter beyond 0..1 must give the end colour itself.
    EXPECT_EQ(Color::Lerp(a, b, -1), a);
    EXPECT_EQ(Color::Lerp(a, b, 2), b);
    EXPECT_FLOAT_EQ(Color::Lerp(a, b, 0.25f).g, 0.25f);
}

}  // namespace
}  // namespace dw
