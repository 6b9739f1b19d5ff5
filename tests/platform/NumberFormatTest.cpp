#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "platform/NumberFormat.h"

namespace {

NumberFormat Display() {
    NumberFormat f;
    f.groupSeparator = ",";
    f.decimalDigits = 0;
    return f;
}

struct FormatCase {
    double value;
    const char* shown;
};

class DisplayFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DisplayFormat, RoundsTo15DigitsThenHalfAwayFromZero) {
    EXPECT_EQ(Display().Format(GetParam().value), GetParam().shown) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, DisplayFormat,
    ::testing::Values(FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{0.5, "1"},
                      // Just below a half: fifteen digits make it 0.5, which then goes up.
                      FormatCase{0.49999999999999994, "1"}, FormatCase{0.4999999, "0"},
                      FormatCase{1.5, "2"},
                      FormatCase{2.5, "3"}, FormatCase{-2.5, "-3"}, FormatCase{-0.4, "0"},
                      FormatCase{999.5, "1,000"}, FormatCase{1234.5, "1,235"},
                      FormatCase{123456.7, "123,457"}, FormatCase{246913.4, "246,913"},
                      FormatCase{-1234567.0, "-1,234,567"}, FormatCase{1e15, "1,000,000,000,000,000"},
                      // 16 digits: the fifteen-digit step decides, before the whole number.
                      FormatCase{999999999999999.4, "999,999,999,999,999"},
                      FormatCase{9999999999999998.0, "10,000,000,000,000,000"},
                      FormatCase{123456789012345678.0, "123,456,789,012,346,000"},
                      FormatCase{12345678901234567890.0, "12,345,678,901,234,600,000"},
                      FormatCase{1e19, "10,000,000,000,000,000,000"}));

TEST(NumberFormat, LargestDoubleShowsAll309Digits) {
    const std::string shown = Display().Format(DBL_MAX);
    std::string digits;
    for (char c : shown)
        if (c != ',') digits.push_back(c);
    EXPECT_EQ(digits, "179769313486232" + std::string(294, '0'));
    EXPECT_EQ(shown.rfind("179,769,313,486,232,000,", 0), 0u);
    EXPECT_EQ(shown.size(), 309u + 102u);  // 103 groups, 102 separators
}

TEST(NumberFormat, NonFiniteValuesUseTheCultureSymbols) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Display().Format(inf), "\u221E");
    EXPECT_EQ(Display().Format(-inf), "-\u221E");
    EXPECT_EQ(Display().Format(std::nan("")), "NaN");
}

TEST(NumberFormat, CultureDefaultShowsTwoDecimals) {
    NumberFormat f;  // as built, before a component sets its digits
    EXPECT_EQ(f.Format(1234.5), "1,234.50");
    EXPECT_EQ(f.Format(0.005), "0.01");
    EXPECT_EQ(f.Format(99.996), "100.00");
    EXPECT_EQ(f.Format(-0.004), "0.00");
    f.groupSeparator = "";
    EXPECT_EQ(f.Format(1234567.125), "1234567.13");
}

TEST(NumberFormat, RoundHalfEvenTakesTiesToTheEvenNeighbour) {
    struct Case {
        double in, out;
    };
    for (const Case c : {Case{12.5, 12}, Case{13.5, 14}, Case{-2.5, -2}, Case{-3.5, -4},
                         Case{0.5, 0}, Case{12.4999, 12}, Case{12.5001, 13}, Case{-0.2, -0.0},
                         Case{1e19, 1e19}, Case{4503599627370495.5, 4503599627370496.0}})
        EXPECT_EQ(NumberFormat::RoundHalfEven(c.in), c.out) << c.in;
}

}  // namespace
