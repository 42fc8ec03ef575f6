// SPDX-License-Identifier: GPL-3.0-or-later
#include "soft_decimal.h"

#include <algorithm>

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

} // namespace

DecimalDigits softDecimalDigits(SoftExtended magnitude, int count)
{
    // The exact value as a whole number of 10^shift: significand x 2^e is
    // significand x 5^-e x 10^e when e is negative.
    const int exponent = binaryExponent(magnitude);
    BigUnsigned whole(magnitude.significand());
    int shift = 0;
    if (exponent >= 0) {
        whole <<= exponent;
    } else {
        BigUnsigned power = BigUnsigned::powerOfFive(static_cast<std::uint32_t>(-exponent));
        power *= magnitude.significand();
        whole = std::move(power);
        shift = exponent;
    }
    const std::string all = whole.decimal();

    DecimalDigits out;
    out.exponent = static_cast<int>(all.size()) - 1 + shift;
    const auto kept = static_cast<std::size_t>(count);
    if (all.size() <= kept) {
        out.digits = all + std::string(kept - all.size(), '0');
        return out;
    }
    out.digits = all.substr(0, kept);
    const char next = all[kept];
    const bool restNonzero = all.find_first_not_of('0', kept + 1) != std::string::npos;
    const bool odd = (out.digits.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (restNonzero || odd))) {
        std::size_t i = kept;
        while (i > 0 && out.digits[i - 1] == '9')
            out.digits[--i] = '0';
        if (i == 0) {
            out.digits.insert(out.digits.begin(), '1');
            out.digits.pop_back();
            ++out.exponent;
        } else {
            ++out.digits[i - 1];
        }
    }
    return out;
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
