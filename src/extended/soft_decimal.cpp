// SPDX-License-Identifier: GPL-3.0-or-later
#include "soft_decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "big_unsigned.h"

namespace model {

namespace {

constexpr int Bias = 16383;

// value = significand x 2^exponent, subnormals included.
int binaryExponent(SoftExtended value)
{
    return std::max(value.signExponent() & 0x7FFF, 1) - Bias - 63;
}

// Beyond this many significant digits only whether more nonzero digits
// follow can matter: every extended value and every midpoint between two of
// them is written exactly with fewer (at most about 11,500 digits, for the
// midpoints among the subnormals).
constexpr std::size_t MaxSignificantDigits = 12'000;

// floor(value / 10^power) for a value significand x 2^exponent, and whether
// anything was left over; the quotient must stay below 2^128.
SmallQuotient dividedByPowerOfTen(std::uint64_t significand, int exponent, int power)
{
    BigUnsigned numerator(significand);
    BigUnsigned denominator(1);
    if (power >= 0)
        denominator = BigUnsigned::powerOfFive(static_cast<std::uint32_t>(power));
    else
        numerator *= BigUnsigned::powerOfFive(static_cast<std::uint32_t>(-power));
    const int twos = exponent - power;
    if (twos >= 0)
        numerator <<= twos;
    else
        denominator <<= -twos;
    return divideToSmallQuotient(std::move(numerator), denominator);
}

UInt128 powerOfTen(int power)
{
    UInt128 value = 1;
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

// The first `count` significant digits of a positive finite value as a whole
// number, the rest cut off, and the decimal exponent of the first.
struct CutDigits {
    UInt128 digits = 0;
    bool rest = false; // a nonzero digit follows
    int exponent = 0;
};

CutDigits cutDigits(SoftExtended magnitude, int count)
{
    const int exponent = binaryExponent(magnitude);
    const std::uint64_t significand = magnitude.significand();

    // The decimal exponent from the logarithm, corrected by one where that
    // misses.
    const int zeros = std::countl_zero(significand);
    const double log2 = exponent + 63 - zeros + std::log2(static_cast<double>(significand << zeros) * 0x1p-63);
    int decimalExponent = static_cast<int>(std::floor(log2 * 0.30102999566398120));
    for (;;) {
        const SmallQuotient kept = dividedByPowerOfTen(significand, exponent, decimalExponent + 1 - count);
        if (kept.quotient >= powerOfTen(count))
            ++decimalExponent;
        else if (kept.quotient < powerOfTen(count - 1))
            --decimalExponent;
        else
            return {kept.quotient, kept.remainder, decimalExponent};
    }
}

DecimalDigits digitsText(UInt128 digits, int count, int exponent)
{
    DecimalDigits out;
    out.exponent = exponent;
    out.digits.assign(static_cast<std::size_t>(count), '0');
    for (std::size_t i = out.digits.size(); i-- > 0; digits /= 10)
        out.digits[i] = static_cast<char>('0' + static_cast<int>(digits % 10));
    return out;
}

} // namespace

DecimalDigits softDecimalDigits(SoftExtended magnitude, int count)
{
    // One digit more than asked, the rest as a sticky bit; then to nearest,
    // ties to even, on the last digit dropped.
    const CutDigits kept = cutDigits(magnitude, count + 1);
    const auto lastDropped = static_cast<unsigned>(kept.digits % 10);
    UInt128 digits = kept.digits / 10;
    int exponent = kept.exponent;
    if (lastDropped > 5 || (lastDropped == 5 && (kept.rest || digits % 2 == 1)))
        ++digits;
    if (digits == powerOfTen(count)) {
        digits /= 10;
        ++exponent;
    }
    return digitsText(digits, count, exponent);
}

DecimalDigits softExactLeadingDigits(SoftExtended magnitude, int count)
{
    const CutDigits kept = cutDigits(magnitude, count);
    return digitsText(kept.digits, count, kept.exponent);
}

SoftDecimalReading softReadDecimal(bool negative, std::string_view digits, std::int64_t power)
{
    const SoftExtended zero = SoftExtended::fromBits(negative ? 0x8000 : 0, 0);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return {zero, DecimalRange::InRange};
    const std::size_t last = digits.find_last_not_of('0');
    std::string_view significant = digits.substr(first, last + 1 - first);
    power += static_cast<std::int64_t>(digits.size() - 1 - last);

    // The value lies in [10^(count - 1 + power), 10^(count + power)): far
    // outside the range of the type, no digit needs to be looked at.
    const auto count = static_cast<std::int64_t>(significant.size());
    if (count - 1 + power > 4932) // the largest value is 1.19 x 10^4932
        return {SoftExtended::fromBits(negative ? 0xFFFF : 0x7FFF, std::uint64_t{1} << 63), DecimalRange::Overflow};
    if (count + power < -4951) // below half the smallest subnormal, 3.6 x 10^-4951
        return {zero, DecimalRange::Underflow};

    bool sticky = false;
    if (significant.size() > MaxSignificantDigits) {
        sticky = true; // the digits left out end in a nonzero one
        power += static_cast<std::int64_t>(significant.size() - MaxSignificantDigits);
        significant = significant.substr(0, MaxSignificantDigits);
    }
    BigUnsigned number = BigUnsigned::fromDecimal(significant);

    // number x 10^power = number x 5^power x 2^power
    UInt128 mantissa;
    auto exponent = static_cast<int>(power);
    if (power >= 0) {
        number *= BigUnsigned::powerOfFive(static_cast<std::uint32_t>(power));
        const BigUnsigned::Top top = number.top128();
        mantissa = top.bits;
        exponent += top.exponent;
        sticky = sticky || top.sticky;
    } else {
        // A quotient of 66 to 67 bits, and whether a remainder is left.
        BigUnsigned divisor = BigUnsigned::powerOfFive(static_cast<std::uint32_t>(-power));
        const int surplus = number.bitLength() - divisor.bitLength() - 66;
        if (surplus > 0) {
            divisor <<= surplus;
            exponent += surplus;
        } else {
            number <<= -surplus;
            exponent += surplus;
        }
        const SmallQuotient q = divideToSmallQuotient(std::move(number), divisor);
        mantissa = q.quotient;
        sticky = sticky || q.remainder;
    }

    SoftExtended::RoundingOutcome outcome;
    const SoftExtended value = SoftExtended::rounded(negative, exponent, mantissa, sticky, &outcome);
    if (isinf(value))
        return {value, DecimalRange::Overflow};
    if (outcome.tiny && outcome.inexact)
        return {value, DecimalRange::Underflow};
    return {value, DecimalRange::InRange};
}

} // namespace model
