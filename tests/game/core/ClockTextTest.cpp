/*
 * Pins the exact text of the clock, temperature, wind, day and sleep labels, and the hours that
 * count as day for the icon.
 */
#include "game/core/ClockText.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(ClockTextTest, TimeIsPaddedAndJoinedByColonSpace) {
    EXPECT_EQ(FormatGameTime(0, 0), "00: 00");
    EXPECT_EQ(FormatGameTime(9, 5), "09: 05");
    EXPECT_EQ(FormatGameTime(12, 7), "12: 07");
    EXPECT_EQ(FormatGameTime(23, 59), "23: 59");
}

// 2.25, 2.75 and -3.25 are exact in binary, so they are true ties: 2.25 goes to 2.2 and 2.75 to
// 2.8. The plus sign follows the value before rounding, while -0.04 loses its minus. A zero
// decimal is dropped.
TEST(ClockTextTest, TemperatureHasOneDecimalTiesToEvenAndAPlusAboveZero) {
    struct Case {
        float celsius;
        const char* text;
    };
    for (Case c : {Case{0.0f, "0"}, Case{21.5f, "+21.5"}, Case{17.0f, "+17"}, Case{2.25f, "+2.2"},
                   Case{2.75f, "+2.8"}, Case{-3.25f, "-3.2"},
                   Case{0.04f, "+0"},  // above zero before rounding
                   Case{-0.04f, "0"}, Case{-12.0f, "-12"}})
        EXPECT_EQ(FormatTemperature(c.celsius), c.text) << c.celsius;
}

TEST(ClockTextTest, WindDayAndSleepTexts) {
    EXPECT_EQ(FormatWindStrength(2.25f), "2.2 mps");
    EXPECT_EQ(FormatWindStrength(15.0f), "15 mps");
    EXPECT_EQ(FormatWindStrength(3.46f), "3.5 mps");
    EXPECT_EQ(FormatDayCounter(2), "Day: 2");
    EXPECT_EQ(FormatSleepEstimate(7), "Estimated time: ~7");
}

// Both ends count as day; 5 and 22 are the nearest hours outside.
TEST(ClockTextTest, DayIconFromSixToTwentyOne) {
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(IsDayIconHour(h), h >= 6 && h <= 21) << h;
}

}  // namespace
}  // namespace dw
