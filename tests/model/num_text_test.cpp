// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "model/num_text.h"

using model::ConvertError;
using model::Extended;
using model::NumText;

namespace {

// The character given is the decimal separator for both reading and writing. The other one is
// rejected when read, not taken as an alternative.
const NumText comma(',');
const NumText point('.');

// The value is of the extended type, so fractions in the table are written as divisions such as
// Extended(5) / 100. A literal 0.05 would already be rounded to double.
struct FormatCase {
    Extended value;
    const char *text;
};

TEST(NumTextFormat, GeneralFormWithFifteenDigits)
{
    const auto bits = model::extendedFromBits;
    const FormatCase cases[] = {
        {89, "89"},
        {21.5, "21,5"},
        {-0.5, "-0,5"},
        {Extended(5) / 100, "0,05"},
        {Extended(1) / 100000, "1E-5"},
        {Extended(1) / 3, "0,333333333333333"},
        {1e15, "1E15"},
        {46, "46"},
        {400, "400"},
        {0, "0"},
        {-0.0, "0"},
        {-15, "-15"},
        {Extended(1) / 10000, "0,0001"},
        {Extended(15) / 100000, "0,00015"},
        {Extended(15) / 1000000, "1,5E-5"},
        {999999999999999, "999999999999999"},
        {999999999999999.5, "1E15"},
        {1234567890123456, "1,23456789012346E15"},
        {123456789012344.5, "123456789012345"},
        {Extended(2) / 3, "0,666666666666667"},
        {-1e-300, "-1E-300"},
        {1.5e20, "1,5E20"},
        // Exact digits 16 to 21 of 499999 and more after them: rounded to 21
        // digits first, these would carry into the 16th and come out one
        // unit too high. From 2^41 to 2^76, around 10^15, the extended values
        // lie on too coarse a grid to have such digits, so the nearest
        // binades on either side stand in.
        {bits(0x20C0, 0xFFFBFFFFFFFFFF2C), "2,30180310432051E-2408"}, // 2,30180310432051 4999999574...E-2408
        {bits(0x3FFF, 0xEAC82172882BB362), "1,83423250286463"},       // 1,83423250286463 4999995355...
        {bits(0x3FFE, 0xEF6A53C6EBEB7028), "0,935216175141176"},      // 0,935216175141176 4999998565...
        {bits(0x4025, 0xE1E91EBFE136872B), "485139374064,606"},       // 485139374064,606 4999997615...
        {bits(0x4027, 0xCDDB5DF9CDC0A3D7), "1768297329563,5"},        // 1768297329563,50 4999995231...
        {bits(0x404B, 0xF9FC49B073DC7F41), "1,47565392951558E23"},    // 1,47565392951558 499999744E23 exactly
        // An exact tie at the 16th digit rounds up.
        {1000000000000005, "1,00000000000001E15"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(comma.formatFloat(c.value), c.text) << "value " << static_cast<double>(c.value);
    EXPECT_EQ(point.formatFloat(21.5), "21.5");
}

TEST(NumTextFormat, WholeNumbersAsFormatIntWritesThem)
{
    EXPECT_EQ(NumText::formatInt(-15), "-15");
    EXPECT_EQ(NumText::formatInt(0), "0");
    // The lowest value has no positive counterpart in 64 bits, so writing it by negating first
    // would overflow.
    EXPECT_EQ(NumText::formatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // Fifteen digits is the longest whole number for which both functions must agree. Beyond that
    // formatFloat rounds and uses an exponent.
    for (std::int64_t v : {-2LL, 0LL, 2LL, 45LL, 685LL, 123456789012345LL})
        EXPECT_EQ(comma.formatFloat(static_cast<Extended>(v)), NumText::formatInt(v));
}

// An exponent mark without digits is ignored, and a lone separator reads as 0. A result too small
// becomes 0 instead of an error. In "0,000001E5" the decimals and the exponent must be combined
// before rounding, 10^-6 times 10^5, to match 1/10 to the last bit.
TEST(NumTextParse, FloatAcceptsExactlyTheGrammar)
{
    const struct {
        const char *text;
        Extended value;
    } cases[] = {
        // clang-format off
        {" 12 ", 12},   {"+12", 12},         {"1,5", 1.5}, {",", 0},      {"400", 400}, {"1E", 1},
        {"1e3", 1000},  {"-2,5E-1", -0.25}, {"1E+2", 100}, {",5", 0.5},  {"5,", 5},    {"  -0", 0},
        {"1E-5000", 0}, {"007", 7},          {"1e+", 1},    {"0,1", Extended(1) / 10}, {"60", 60},
        {"0,000001E5", Extended(1) / 10}, {"1E-99999999999999999999", 0}, {"0E99999999999999999999", 0},
        // clang-format on
    };
    for (const auto &c : cases)
        EXPECT_EQ(comma.parseFloat(c.text), c.value) << "text '" << c.text << "'";
    EXPECT_EQ(point.parseFloat("1.5"), 1.5);
}

// Only spaces may surround a number, so a tab is refused. Overflow is an error, unlike underflow.
// The message must quote the text as given, including its spaces.
TEST(NumTextParse, FloatRejectsWithTheWholeTextInTheMessage)
{
    const char *bad[] = {"1.5", "",        "+",     "12a",  "\t12", "1 000", "E5",   "1E5E", "--1",
                         " ",   "1e99999", "1,2,3", "12 a", "0x10", "-",     "1E 5", "ab",   "1E99999999999999999999"};
    for (const char *text : bad) {
        try {
            comma.parseFloat(text);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the next text.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConvertError &e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
    EXPECT_THROW(point.parseFloat("1,5"), ConvertError);
}

// Leading spaces are allowed, but trailing ones are not, unlike for floats. A sign goes before the
// hexadecimal prefix. Hexadecimal digits fill the 32 bits as a pattern, so "$FFFFFFFF" is -1 and
// "$80000000" is the lowest value.
TEST(NumTextParse, IntAcceptsDecimalAndHexadecimal)
{
    const struct {
        const char *text;
        std::int32_t value;
    } cases[] = {
        {" 12", 12},
        {"+2", 2},
        {"$2", 2},
        {"-2", -2},
        {"254", 254},
        {"2", 2},
        {" 2", 2},
        {"$FFFFFFFF", -1},
        {"0x10", 16},
        {"0X10", 16},
        {"x1f", 31},
        {"X1F", 31},
        {"-$1", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$000000001", 1},
        {"007", 7},
        {"0", 0},
        {"$80000000", -2147483647 - 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumText::parseInt(c.text), c.value) << "text '" << c.text << "'";
}

TEST(NumTextParse, IntRejectsWithTheWholeTextInTheMessage)
{
    // "$123456789" needs more than 32 bits. The limit is on the value and not on the number of
    // digits, as "$000000001" is accepted.
    const char *bad[] = {"12 ", "1,0", "",     " ",          "+",          "-",
                         "$",   "0x",  "x",    "$123456789", "2147483648", "-2147483649",
                         "1e3", "$G",  "0x-1", "abc",        "--2",        "99999999999999999999"};
    for (const char *text : bad) {
        try {
            NumText::parseInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConvertError &e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// The floats are compared as text, because 15 digits do not pin down an extended value: 1/3 comes
// back as 0.333333333333333, a slightly different number that is written the same way.
TEST(NumTextParse, ReadingBackWhatWasWrittenGivesTheSameValue)
{
    for (const Extended v : {Extended(5) / 100, Extended(21.5), Extended(-0.5), Extended(1) / 3, Extended(89),
                             Extended(1) / 100000, Extended(123456789) / 1000}) {
        const Extended back = comma.parseFloat(comma.formatFloat(v));
        EXPECT_EQ(comma.formatFloat(back), comma.formatFloat(v));
    }
    for (std::int64_t v : {-2L, 0L, 2L, 2147483647L})
        EXPECT_EQ(NumText::parseInt(NumText::formatInt(v)), v);
}

// The C library's locale follows the user's (Qt sets it so on Linux); the
// texts must not.
TEST(NumTextLocale, TextsIgnoreTheCLibrarysLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char *withComma = nullptr;
    for (const char *name : {"uk_UA.UTF-8", "de_DE.UTF-8", "Ukrainian_Ukraine.1251", "German_Germany.1252"}) {
        // Locale names differ between systems, so each is tried and its decimal point checked. The
        // first with a comma stays set for the checks below.
        if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") {
            withComma = name;
            break;
        }
    }
    if (!withComma) {
        // The skip leaves the function, so the locale has to be put back before it.
        std::setlocale(LC_ALL, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    EXPECT_EQ(point.parseFloat("21.5"), 21.5) << withComma;
    EXPECT_EQ(comma.parseFloat("-2,5E-1"), -0.25) << withComma;
    EXPECT_EQ(comma.parseFloat("0,1"), Extended(1) / 10) << withComma;
    EXPECT_THROW(point.parseFloat("1,5"), ConvertError) << withComma;
    EXPECT_EQ(point.formatFloat(Extended(1) / 3), "0.333333333333333") << withComma;
    EXPECT_EQ(comma.formatFloat(21.5), "21,5") << withComma;
    // The locale belongs to the whole process, so it is restored for the tests that run
    // afterwards.
    std::setlocale(LC_ALL, before.c_str());
}

} // namespace
