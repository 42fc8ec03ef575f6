// SPDX-License-Identifier: GPL-3.0-or-later
#include "num_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "extended/soft_decimal.h"

namespace model {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value of an exponent's digits, held at a bound far beyond where every
// value overflows or vanishes, so that no text can overflow it.
std::int64_t boundedExponent(std::string_view digits)
{
    constexpr std::int64_t bound = 1'000'000'000'000'000;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (value < bound)
            value = value * 10 + (c - '0');
    }
    return value;
}

// The digits of a magnitude rounded to 15 significant places, and its
// exponent E such that the magnitude is 0.d1d2d3... x 10^E.
struct Digits {
    std::string digits; // no trailing zeros, at least one digit
    int exponent = 0;
};

// The first 16 significant digits exactly as they stand: the 16th alone
// decides the rounding to 15, which is then the only rounding. Both paths
// take them from the same exact conversion, so they write the same texts.
DecimalDigits exactLeadingDigits(Extended magnitude)
{
    constexpr int count = 16;
#if ZUMBELAT_SOFTWARE_EXTENDED
    return softExactLeadingDigits(magnitude, count);
#else
    return softExactLeadingDigits(toSoft(magnitude), count);
#endif
}

struct DecimalReading {
    Extended value;
    DecimalRange range;
};

// The value of digits x 10^power, rounded once. strtold is handed the number
// as all its digits times a power of ten, with no decimal point: the point is
// the one character of its grammar that the C library's locale changes, and
// not every C library can be handed a locale of its own (Windows' has no
// strtold_l).
DecimalReading readDecimal(bool negative, const std::string &digits, std::int64_t power)
{
#if ZUMBELAT_SOFTWARE_EXTENDED
    const SoftDecimalReading reading = softReadDecimal(negative, digits, power);
    return {reading.value, reading.range};
#else
    const std::string canonical = (negative ? "-" : "") + digits + 'e' + NumText::formatInt(power);
    errno = 0;
    char *end = nullptr;
    const Extended value = std::strtold(canonical.c_str(), &end);
    if (errno == ERANGE)
        return {value, std::isinf(value) ? DecimalRange::Overflow : DecimalRange::Underflow};
    return {value, DecimalRange::InRange};
#endif
}

Digits roundedDigits(Extended magnitude)
{
    const DecimalDigits leading = exactLeadingDigits(magnitude);
    const std::string &mantissa = leading.digits;
    const int exponent10 = leading.exponent;

    Digits out;
    out.exponent = exponent10 + 1;
    std::string kept = mantissa.substr(0, 15);
    if (mantissa[15] >= '5') {
        int i = 14;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++out.exponent;
        } else {
            ++kept[i];
        }
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();
    out.digits = kept;
    return out;
}

} // namespace

std::string NumText::formatInt(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string NumText::formatFloat(Extended value) const
{
    if (isnan(value))
        return "NAN";
    if (isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    std::string text = value < 0 ? "-" : "";
    const Digits d = roundedDigits(fabs(value));
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent > 15 || d.exponent < -3) {
        text += d.digits[0];
        if (count > 1) {
            text += decimalSeparator_;
            text.append(d.digits, 1);
        }
        text += 'E';
        text += formatInt(d.exponent - 1);
    } else if (d.exponent > 0) {
        if (count <= d.exponent) {
            text += d.digits;
            text.append(static_cast<size_t>(d.exponent - count), '0');
        } else {
            text.append(d.digits, 0, static_cast<size_t>(d.exponent));
            text += decimalSeparator_;
            text.append(d.digits, static_cast<size_t>(d.exponent));
        }
    } else {
        text += '0';
        text += decimalSeparator_;
        text.append(static_cast<size_t>(-d.exponent), '0');
        text += d.digits;
    }
    return text;
}

Extended NumText::parseFloat(std::string_view text) const
{
    const auto fail = [&] { return ConvertError(ConvertError::Kind::Float, text); };
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string whole, fraction;
    while (i < n && isDigit(text[i]))
        whole += text[i++];
    bool separator = false;
    if (i < n && text[i] == decimalSeparator_) {
        separator = true;
        ++i;
        while (i < n && isDigit(text[i]))
            fraction += text[i++];
    }
    if (whole.empty() && !separator)
        throw fail();

    bool negativeExponent = false;
    std::string_view exponentDigits;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const size_t first = i;
        while (i < n && isDigit(text[i]))
            ++i;
        // An exponent without digits counts as 0.
        exponentDigits = text.substr(first, i - first);
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        throw fail();

    const std::int64_t exponent = boundedExponent(exponentDigits);
    const std::int64_t power = (negativeExponent ? -exponent : exponent) - static_cast<std::int64_t>(fraction.size());
    const std::string digits = whole.empty() && fraction.empty() ? "0" : whole + fraction;
    const DecimalReading reading = readDecimal(negative, digits, power);
    if (reading.range == DecimalRange::Overflow)
        throw fail();
    if (reading.range == DecimalRange::Underflow)
        return 0; // too small for the extended type: quietly zero
    return reading.value;
}

std::int32_t NumText::parseInt(std::string_view text)
{
    const auto fail = [&] { return ConvertError(ConvertError::Kind::Integer, text); };
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n)
        throw fail();

    bool hex = false;
    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
        hex = true;
        ++i;
    } else if (text[i] == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n)
        throw fail();

    if (hex) {
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int digit = hexDigitValue(text[i]);
            if (digit < 0)
                throw fail();
            if (significant > 0 || digit != 0)
                ++significant;
            if (significant > 8)
                throw fail();
            pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
        }
        // Up to FFFFFFFF the digits are the 32-bit pattern itself.
        const std::uint32_t signedPattern = negative ? 0u - pattern : pattern;
        return static_cast<std::int32_t>(signedPattern);
    }

    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            throw fail();
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 2147483648LL)
            throw fail();
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL)
        throw fail();
    return static_cast<std::int32_t>(value);
}

} // namespace model
