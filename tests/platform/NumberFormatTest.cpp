/*
 * Checks how NumberFormat turns doubles into displayed amounts: rounded to fifteen significant
 * digits, then to the wanted decimals with halves going away from zero, then grouped in threes. A
 * table fixes chosen values, and a slow reference that works on exact decimal digits is compared
 * with the formatter over many random amounts and near ties. Separate tests cover the largest
 * double, non-finite values, the two-decimal default and the half-to-even helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/NumberFormat.h"
#include "support/CaseNames.h"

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

// The shortest text that reads back as the value: 0.49999999999999994, 1e15.
std::string ShortestText(double value) {
    // The shortest form of a double needs at most 24 characters, so the conversion cannot run out
    // of room and its error code is not looked at.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    std::string text(buf, end);
    // Turns "1e+15" into "1e15". A plus can only stand in the exponent, so there is at most one.
    if (const auto plus = text.find('+'); plus != std::string::npos) text.erase(plus, 1);
    return text;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// FormatCase.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << ShortestText(c.value) << " shows " << c.shown; }

class DisplayFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DisplayFormat, RoundsTo15DigitsThenHalfAwayFromZero) {
    EXPECT_EQ(Display().Format(GetParam().value), GetParam().shown) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, DisplayFormat,
    ::testing::Values(FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{0.5, "1"},
                      // Just below a half: fifteen digits make it 0.5, which then goes up.
                      FormatCase{0.49999999999999994, "1"}, FormatCase{0.4999999, "0"}, FormatCase{1.5, "2"},
                      FormatCase{2.5, "3"}, FormatCase{-2.5, "-3"}, FormatCase{-0.4, "0"}, FormatCase{999.5, "1,000"},
                      FormatCase{1234.5, "1,235"}, FormatCase{123456.7, "123,457"}, FormatCase{246913.4, "246,913"},
                      FormatCase{-1234567.0, "-1,234,567"}, FormatCase{1e15, "1,000,000,000,000,000"},
                      // 16 digits: the fifteen-digit step decides, before the whole number.
                      FormatCase{999999999999999.4, "999,999,999,999,999"},
                      FormatCase{9999999999999998.0, "10,000,000,000,000,000"},
                      FormatCase{123456789012345678.0, "123,456,789,012,346,000"},
                      FormatCase{12345678901234567890.0, "12,345,678,901,234,600,000"},
                      FormatCase{1e19, "10,000,000,000,000,000,000"}),
    [](const auto& info) { return CaseName(ShortestText(info.param.value) + " shows " + info.param.shown); });

// The rule worked on the exact decimal expansion of the double, digit by digit: the slow,
// obviously right way, to hold the fast one to it.
std::string ReferenceDisplay(double value) {
    // No double needs more than 1,074 decimals. The amounts compared here have at most 20 integer
    // digits, so 20 + 1 + 1,100 characters fit the buffer.
    char buf[1200];
    std::snprintf(buf, sizeof buf, "%.1100f", std::fabs(value));  // exact for every double
    std::string digits = buf;
    const auto point = digits.find('.');
    // The point is dropped so that both roundings work on one run of digits; integerDigits
    // remembers where it stood.
    std::string all = digits.substr(0, point) + digits.substr(point + 1);
    const int integerDigits = static_cast<int>(point);
    // Adds one in place, turning nines into zeros as it carries. It returns true when all digits
    // were nines, and the caller must then put a 1 in front.
    const auto increment = [](std::string& d, std::size_t upTo) {  // +1 at d[upTo - 1]
        for (std::size_t i = upTo; i-- > 0;) {
            if (d[i] != '9') {
                ++d[i];
                return false;
            }
            d[i] = '0';
        }
        return true;  // carried out of the first digit
    };
    std::string whole;
    const auto first = all.find_first_not_of('0');
    // Zero has no significant digit to count from, so it skips both roundings.
    if (first == std::string::npos) {
        whole = "0";
    } else {
        // Fifteen significant digits, the sixteenth rounding them.
        std::string rounded = all.substr(0, first + 15);
        int points = integerDigits;
        // One digit decides: 5 or more means at least half, whatever follows. For
        // 0.49999999999999994 the fifteen digits are 4 and fourteen nines and the next is 9, so
        // they become 5 and fourteen zeros; the first decimal is then 5 and the whole number goes
        // up to 1.
        if (all[first + 15] >= '5' && increment(rounded, rounded.size())) {
            rounded.insert(rounded.begin(), '1');
            // The extra 1 makes the integer part one digit longer, so the point moves right with
            // it.
            ++points;
        }
        // Fills the integer part when it is longer than the digits kept: a 20-digit amount keeps
        // fifteen and gets five zeros.
        rounded.append(static_cast<std::size_t>(std::max(0, points - static_cast<int>(rounded.size()))), '0');
        // Then the whole number, the first decimal deciding.
        whole = points > 0 ? rounded.substr(0, static_cast<std::size_t>(points)) : "0";
        const char firstDecimal = points >= 0 && static_cast<std::size_t>(points) < rounded.size()
                                      ? rounded[static_cast<std::size_t>(points)]
                                      : '0';
        if (firstDecimal >= '5' && increment(whole, whole.size())) whole.insert(whole.begin(), '1');
        // Drops leading zeros but leaves the last digit, so that an all-zero number still reads
        // "0".
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    }
    std::string shown;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes wherever the digits left are a multiple of three: in 1235 that is before
        // the 2, giving "1,235".
        if (i > 0 && (whole.size() - i) % 3 == 0) shown += ',';
        shown += whole[i];
    }
    return (std::signbit(value) && whole != "0" ? "-" : "") + shown;
}

TEST(NumberFormat, EveryAmountMatchesTheRuleWorkedOnItsExactDigits) {
    // A fixed seed, so a failing amount turns up again on the next run.
    std::mt19937_64 random(20260301);
    std::vector<double> values;
    for (int i = 0; i < 60000; ++i) {
        // Every magnitude a game reaches, from a fraction of a tap to past the ceiling.
        const double exponent = std::uniform_real_distribution<double>(-4.0, 19.5)(random);
        values.push_back(std::pow(10.0, exponent) * (i % 7 == 0 ? -1 : 1));
    }
    for (int i = 0; i < 6000; ++i) {
        // Near ties: halves, sixteen-digit whole numbers ending in 5, and their neighbours.
        const auto n = std::uniform_int_distribution<std::uint64_t>(0, 9007199254740991ull)(random);
        // Replacing the last digit of a sixteen-digit number with 5 makes a tie for the
        // fifteen-digit step; the halves are ties for the whole-number step, and the last entry
        // steps down from 0.5 in units of 1e-16.
        for (double v : {static_cast<double>(n) + 0.5, static_cast<double>(n / 10 * 10 + 5),
                         static_cast<double>(n % 1000000) + 0.5, 0.5 - 1e-16 * static_cast<double>(n % 10)}) {
            values.push_back(v);
            // The nearest doubles on either side must fall on their own side of the tie, unless
            // the fifteen-digit step has already merged them with it.
            values.push_back(std::nextafter(v, 0.0));
            values.push_back(std::nextafter(v, 1e300));
        }
    }
    const NumberFormat display = Display();
    int wrong = 0;
    for (double v : values) {
        const std::string expected = ReferenceDisplay(v);
        // Only the first ten mismatches are printed, but all are counted.
        if (display.Format(v) != expected && ++wrong <= 10)
            ADD_FAILURE() << std::setprecision(17) << v << " shows " << display.Format(v) << ", not " << expected;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(NumberFormat, LargestDoubleShowsAll309Digits) {
    const std::string shown = Display().Format(DBL_MAX);
    std::string digits;
    for (char c : shown)
        if (c != ',') digits.push_back(c);
    // The sixteenth digit of the largest double is 5, so ...231 goes up to ...232, and 309 - 15 =
    // 294 zeros follow.
    EXPECT_EQ(digits, "179769313486232" + std::string(294, '0'));
    // A search limited to position 0 is a prefix test.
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
    // The carry runs through both decimals and the whole part, which gains a digit.
    EXPECT_EQ(f.Format(99.996), "100.00");
    EXPECT_EQ(f.Format(-0.004), "0.00");
    f.groupSeparator = "";
    // 1234567.125 is exact in binary, so this is a true tie; rounding to even would give .12.
    EXPECT_EQ(f.Format(1234567.125), "1234567.13");
}

TEST(NumberFormat, RoundHalfEvenTakesTiesToTheEvenNeighbour) {
    struct Case {
        double in, out;
    };
    // 4503599627370495.5 is the largest double with a fraction, and its tie goes up to the even
    // 2^52. 1e19 is whole already and lies beyond the signed 64-bit range, so it must come back
    // unchanged. Since -0.0 equals 0.0, the sign of a zero result is not compared.
    for (const Case c :
         {Case{12.5, 12}, Case{13.5, 14}, Case{-2.5, -2}, Case{-3.5, -4}, Case{0.5, 0}, Case{12.4999, 12},
          Case{12.5001, 13}, Case{-0.2, -0.0}, Case{1e19, 1e19}, Case{4503599627370495.5, 4503599627370496.0}})
        EXPECT_EQ(NumberFormat::RoundHalfEven(c.in), c.out) << c.in;
}

}  // namespace
