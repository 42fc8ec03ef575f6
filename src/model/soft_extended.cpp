// SPDX-License-Identifier: GPL-3.0-or-later
#include "soft_extended.h"

#include <limits>

namespace model {

namespace {

constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

bool isInvalidForm(SoftExtended a)
{
    const int exponent = a.signExponent() & 0x7FFF;
    return exponent != 0 && (a.significand() >> 63) == 0;
}

bool isNaN(SoftExtended a)
{
    return (a.signExponent() & 0x7FFF) == 0x7FFF && a.significand() != std::uint64_t{1} << 63;
}

bool isInfinity(SoftExtended a)
{
    return (a.signExponent() & 0x7FFF) == 0x7FFF && a.significand() == std::uint64_t{1} << 63;
}

SoftExtended signedInfinity(bool negative)
{
    return SoftExtended::fromBits(negative ? 0xFFFF : 0x7FFF, std::uint64_t{1} << 63);
}

SoftExtended signedZero(bool negative)
{
    return SoftExtended::fromBits(negative ? 0x8000 : 0, 0);
}

// value / 2^shift, for a shift from 1 up, rounded to nearest, ties to even.
std::uint64_t shiftedToNearest(std::uint64_t value, int shift)
{
    if (shift > 64)
        return 0; // below one half
    const std::uint64_t kept = shift == 64 ? 0 : value >> shift;
    const std::uint64_t rest = value << (64 - shift) >> (64 - shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

SoftExtended quieted(SoftExtended nan)
{
    return SoftExtended::fromBits(nan.signExponent(), nan.significand() | QuietBit);
}

} // namespace

// The x87's choice between NaN operands: a quiet one before a signalling
// one, else the larger significand, else the positive one.
SoftExtended SoftExtended::nanResult(SoftExtended a, SoftExtended b)
{
    if (isInvalidForm(a) || isInvalidForm(b))
        return DefaultNaN;
    if (!isNaN(b))
        return quieted(a);
    if (!isNaN(a))
        return quieted(b);
    const bool quietA = (a.significand_ & QuietBit) != 0;
    const bool quietB = (b.significand_ & QuietBit) != 0;
    if (quietA != quietB)
        return quietA ? a : b;
    if (a.significand_ != b.significand_)
        return quieted(a.significand_ > b.significand_ ? a : b);
    return quieted(a.negative() ? b : a);
}

SoftExtended SoftExtended::specialSum(SoftExtended a, SoftExtended b, bool subtract)
{
    if (a.unordered() || b.unordered())
        return nanResult(a, b);
    const bool negativeB = b.negative() != subtract;
    if (isInfinity(a) && isInfinity(b) && a.negative() != negativeB)
        return DefaultNaN; // inf - inf
    return isInfinity(a) ? a : signedInfinity(negativeB);
}

SoftExtended SoftExtended::specialProduct(SoftExtended a, SoftExtended b)
{
    if (a.unordered() || b.unordered())
        return nanResult(a, b);
    if (a.isZero() || b.isZero())
        return DefaultNaN; // inf x 0
    return signedInfinity(a.negative() != b.negative());
}

SoftExtended SoftExtended::specialQuotient(SoftExtended a, SoftExtended b)
{
    if (a.unordered() || b.unordered())
        return nanResult(a, b);
    const bool negative = a.negative() != b.negative();
    if ((isInfinity(a) && isInfinity(b)) || (a.isZero() && b.isZero()))
        return DefaultNaN;
    if (isInfinity(a) || b.isZero())
        return signedInfinity(negative); // a division by zero, masked
    return signedZero(negative);         // x / inf, 0 / x
}

SoftExtended::operator double() const
{
    const std::uint64_t sign = negative() ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t infinityBits = std::uint64_t{0x7FF} << 52;
    if (isInvalidForm(*this))
        return std::bit_cast<double>(0xFFF8000000000000);
    if (isInfinity(*this))
        return std::bit_cast<double>(sign | infinityBits);
    if (isNaN(*this)) {
        // Quieted, with the top of the payload.
        const std::uint64_t fraction = (significand_ >> 11 & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 51;
        return std::bit_cast<double>(sign | infinityBits | fraction);
    }
    if (significand_ == 0)
        return std::bit_cast<double>(sign);

    const int zeros = std::countl_zero(significand_);
    const std::uint64_t normalised = significand_ << zeros;
    // normalised x 2^(exponent + 63) with the leading bit as the double's
    // hidden bit; below its range the double keeps fewer bits.
    int exponent = binaryExponent() - zeros + 63 + 1023;
    int shift = 11;
    if (exponent <= 0) {
        shift += 1 - exponent;
        exponent = 0;
    }
    std::uint64_t kept = shiftedToNearest(normalised, shift);
    if (exponent == 0) {
        // A subnormal double; a carry into bit 52 makes it the smallest normal.
        return std::bit_cast<double>(sign | kept);
    }
    if (kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= 0x7FF)
        return std::bit_cast<double>(sign | infinityBits);
    return std::bit_cast<double>(sign | static_cast<std::uint64_t>(exponent) << 52
                                 | (kept & ((std::uint64_t{1} << 52) - 1)));
}

std::int64_t SoftExtended::nearestInt64() const
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    if (special())
        return indefinite;
    const int exponent = binaryExponent();
    // From 2^63 up nothing fits; -2^63 itself is the indefinite pattern too.
    if (exponent >= 0 && significand_ != 0)
        return indefinite;
    const std::uint64_t whole = shiftedToNearest(significand_, -exponent);
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (whole > half || (whole == half && !negative()))
        return indefinite;
    return negative() ? static_cast<std::int64_t>(0 - whole) : static_cast<std::int64_t>(whole);
}

} // namespace model
