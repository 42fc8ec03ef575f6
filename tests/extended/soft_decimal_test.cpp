// SPDX-License-Identifier: GPL-3.0-or-later
// The hard cases of reading and writing decimal digits for the software
// extended type: ties, the ends of the range, subnormals, very long digit
// strings. On x86 the C library's strtold and to_chars on the x87's type are
// asked too, so the expected results are theirs.
#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "extended/big_unsigned.h"
#include "extended/soft_decimal.h"
#include "support/extended_bits.h"

using model::DecimalRange;
using model::SoftExtended;

namespace {

constexpr std::uint64_t I = 0x8000000000000000;

// 1 + 2^-64, halfway between 1 and the next value above it, exactly.
const std::string halfAboveOne = "10000000000000000000542101086242752217003726400434970855712890625";

// The exact digits of 2^-power: those of 5^power, as a multiple of 10^-power.
std::string digitsOfTwoToMinus(std::uint32_t power)
{
    return model::BigUnsigned::powerOfFive(power).decimal();
}

const char *rangeName(DecimalRange range)
{
    switch (range) {
    case DecimalRange::InRange:
        return "in range";
    case DecimalRange::Overflow:
        return "overflow";
    case DecimalRange::Underflow:
        return "underflow";
    }
    return "?";
}

#if ZUMBELAT_TEST_HAS_X87
// What the C library makes of the same number on the x87's type.
model::SoftDecimalReading readWithStrtold(bool negative, const std::string &digits, std::int64_t power)
{
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(power);
    errno = 0;
    const long double value = std::strtold(text.c_str(), nullptr);
    const DecimalRange range = errno != ERANGE     ? DecimalRange::InRange
                               : std::isinf(value) ? DecimalRange::Overflow
                                                   : DecimalRange::Underflow;
    return {model::toSoft(value), range};
}
#endif

TEST(SoftDecimal, ReadingRoundsOnceWithTheCLibrarysRange)
{
    const struct {
        const char *what;
        std::string digits;
        std::int64_t power;
        DecimalRange range;
        std::uint16_t signExponent; // of the value, where it is in range
        std::uint64_t significand;
    } cases[] = {
        {"one", "1", 0, DecimalRange::InRange, 0x3FFF, I},
        {"0.1", "1", -1, DecimalRange::InRange, 0x3FFB, 0xCCCCCCCCCCCCCCCD},
        {"halfway above 1: a tie, to even", halfAboveOne, -64, DecimalRange::InRange, 0x3FFF, I},
        {"just above halfway", halfAboveOne + "1", -65, DecimalRange::InRange, 0x3FFF, I + 1},
        {"halfway, then 13,000 zeros and a one: the digits beyond 12,000 still count",
         halfAboveOne + std::string(13'000, '0') + "1", -64 - 13'001, DecimalRange::InRange, 0x3FFF, I + 1},
        {"halfway, then 13,000 zeros", halfAboveOne + std::string(13'000, '0'), -64 - 13'000, DecimalRange::InRange,
         0x3FFF, I},
        {"just below the largest value", "118973149535723176502", 4912, DecimalRange::InRange, 0x7FFE,
         0xFFFFFFFFFFFFFFFF},
        {"beyond the largest value and half a unit", "118973149535723176506", 4912, DecimalRange::Overflow, 0, 0},
        {"far beyond", "1", 99'999, DecimalRange::Overflow, 0, 0},
        {"just below the smallest normal: rounds to it, not tiny", "336210314311209350626", -4952,
         DecimalRange::InRange, 0x0001, I},
        {"a subnormal, inexact: tiny", "33621031431120935", -4948, DecimalRange::Underflow, 0, 0},
        {"exactly the smallest subnormal", digitsOfTwoToMinus(16'445), -16'445, DecimalRange::InRange, 0x0000, 1},
        {"half the smallest subnormal: a tie, to 0", digitsOfTwoToMinus(16'446), -16'446, DecimalRange::Underflow, 0,
         0},
        {"far below", "1", -5000, DecimalRange::Underflow, 0, 0},
        {"zero with a huge exponent", "000", 99'999, DecimalRange::InRange, 0x0000, 0},
        {"no digits", "", 0, DecimalRange::InRange, 0x0000, 0},
    };
    for (const bool negative : {false, true}) {
        for (const auto &c : cases) {
            const std::string what = std::string(c.what) + (negative ? ", negative" : "");
            const model::SoftDecimalReading reading = model::softReadDecimal(negative, c.digits, c.power);
            EXPECT_STREQ(rangeName(reading.range), rangeName(c.range)) << what;
            const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
            if (c.range == DecimalRange::InRange) {
                EXPECT_EQ(model::bitsText(reading.value),
                          model::bitsText(SoftExtended::fromBits(sign | c.signExponent, c.significand)))
                    << what;
            }
#if ZUMBELAT_TEST_HAS_X87
            const model::SoftDecimalReading x87 = readWithStrtold(negative, c.digits.empty() ? "0" : c.digits, c.power);
            EXPECT_STREQ(rangeName(x87.range), rangeName(c.range)) << what << ", strtold";
            if (c.range == DecimalRange::InRange) {
                EXPECT_EQ(model::bitsText(x87.value), model::bitsText(reading.value)) << what << ", strtold";
            }
#endif
        }
    }
}

// The first `count` digits of a value, and the decimal exponent of the first.
struct DigitsCase {
    const char *what;
    SoftExtended value;
    int count;
    const char *digits;
    int exponent;
};

TEST(SoftDecimal, WritingRoundsTheLeadingDigitsToNearestEven)
{
    const DigitsCase cases[] = {
        {"one", 1, 21, "100000000000000000000", 0},
        {"10^18 + 1/8: a tie, to even below", SoftExtended(1'000'000'000'000'000'000) + 0.125, 21,
         "100000000000000000012", 18},
        {"10^18 + 3/8: a tie, to even above", SoftExtended(1'000'000'000'000'000'000) + 0.375, 21,
         "100000000000000000038", 18},
        {"0.1", SoftExtended::fromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD), 21, "100000000000000000001", -1},
        {"the largest value", SoftExtended::fromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF), 21, "118973149535723176502", 4932},
        {"the smallest normal", SoftExtended::fromBits(0x0001, I), 21, "336210314311209350626", -4932},
        {"the smallest subnormal", SoftExtended::fromBits(0x0000, 1), 21, "364519953188247460253", -4951},
        {"999.5 to three digits: a tie, carried to 1000", 999.5, 3, "100", 3},
        {"1/3", SoftExtended(1) / 3, 21, "333333333333333333342", -1},
    };
    for (const auto &c : cases) {
        const model::DecimalDigits d = model::softDecimalDigits(c.value, c.count);
        EXPECT_EQ(d.digits, c.digits) << c.what;
        EXPECT_EQ(d.exponent, c.exponent) << c.what;
#if ZUMBELAT_TEST_HAS_X87
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, model::toHardware(c.value),
                                          std::chars_format::scientific, c.count - 1);
        std::string expected = std::string(c.digits).insert(1, ".") + "e" + (c.exponent < 0 ? "-" : "+");
        expected += (std::abs(c.exponent) < 10 ? "0" : "") + std::to_string(std::abs(c.exponent));
        EXPECT_EQ(std::string(buffer, result.ptr), expected) << c.what << ", to_chars";
#endif
    }
}

TEST(SoftDecimal, ExactLeadingDigitsAreCutOffNotRounded)
{
    const DigitsCase cases[] = {
        {"2/3", SoftExtended(2) / 3, 16, "6666666666666666", -1},
        {"999.5 to three digits", 999.5, 3, "999", 2},
        {"1000 to one digit", 1000, 1, "1", 3},
        {"2.30180310432051499999957 x 10^-2408", SoftExtended::fromBits(0x20C0, 0xFFFBFFFFFFFFFF2C), 22,
         "2301803104320514999999", -2408},
        {"the largest value", SoftExtended::fromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF), 21, "118973149535723176502", 4932},
        {"the smallest subnormal", SoftExtended::fromBits(0x0000, 1), 21, "364519953188247460252", -4951},
    };
    for (const auto &c : cases) {
        const model::DecimalDigits d = model::softExactLeadingDigits(c.value, c.count);
        EXPECT_EQ(d.digits, c.digits) << c.what;
        EXPECT_EQ(d.exponent, c.exponent) << c.what;
    }
}

} // namespace
