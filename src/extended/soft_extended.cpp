// SPDX-License-Identifier: GPL-3.0-or-later
#include "soft_extended.h"

#include <limits>
#include <utility>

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

SoftExtended SoftExtended::sumInGeneral(SoftExtended a, SoftExtended b, bool subtract)
{
    if (a.special() || b.special())
        return specialSum(a, b, subtract);
    // The first term is the one with the larger exponent.
    bool negativeA = a.negative();
    bool negativeB = b.negative() != subtract;
    if (a.exponentField() < b.exponentField()) {
        std::swap(a, b);
        std::swap(negativeA, negativeB);
    }
    // In 128 bits: 63 guard bits below each significand; what shifts out of
    // the second term beyond them only matters as a sticky bit.
    const UInt128 large = UInt128{a.significand_} << 63;
    const int distance = a.binaryExponent() - b.binaryExponent();
    UInt128 small;
    if (distance < 64) {
        small = UInt128{b.significand_} << (63 - distance);
    } else if (distance < 127) {
        const int shift = distance - 63;
        const bool lost = (b.significand_ << (64 - shift)) != 0;
        small = b.significand_ >> shift | (lost ? 1 : 0);
    } else {
        small = b.significand_ != 0 ? 1 : 0;
    }
    UInt128 mantissa;
    bool negative = negativeA;
    if (negativeA == negativeB) {
        mantissa = large + small;
    } else if (large >= small) {
        mantissa = large - small;
    } else {
        mantissa = small - large;
        negative = negativeB;
    }
    // An exact zero is +0, unless both terms were -0.
    if (mantissa == 0)
        negative = negativeA && negativeB;
    return rounded(negative, a.binaryExponent() - 63, mantissa, false);
}

SoftExtended SoftExtended::productInGeneral(SoftExtended a, SoftExtended b)
{
    if (a.special() || b.special())
        return specialProduct(a, b);
    return productOfFinite(a, b);
}

SoftExtended SoftExtended::quotientInGeneral(SoftExtended a, SoftExtended b)
{
    if (a.special() || b.special() || a.isZero() || b.isZero())
        return specialQuotient(a, b);
    return quotientOfFinite(a, b);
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

double SoftExtended::doubleOfAnyValue() const
{
    const std::uint64_t sign = negative() ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t infinityBits = std::uint64_t{0x7FF} << 52;
    if (isInvalidForm(*this))
        return bitCast<double>(0xFFF8000000000000);
    if (isInfinity(*this))
        return bitCast<double>(sign | infinityBits);
    if (isNaN(*this)) {
        // Quieted, with the top of the payload.
        const std::uint64_t fraction = (significand_ >> 11 & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 51;
        return bitCast<double>(sign | infinityBits | fraction);
    }
    if (significand_ == 0)
        return bitCast<double>(sign);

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
        return bitCast<double>(sign | kept);
    }
    if (kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= 0x7FF)
        return bitCast<double>(sign | infinityBits);
    return bitCast<double>(sign | static_cast<std::uint64_t>(exponent) << 52 | (kept & ((std::uint64_t{1} << 52) - 1)));
}

std::int64_t SoftExtended::nearestInt64OfAnyValue() const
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
