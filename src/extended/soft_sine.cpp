// SPDX-License-Identifier: GPL-3.0-or-later
#include "soft_sine.h"

#include <algorithm>

#include "x87_sine_table.h"

namespace model {

namespace {

// pi with the 66 significant bits the x87 reduces with, times 2^64.
constexpr UInt128 Pi66 = UInt128{0x3} << 64 | 0x243F6A8885A308D3;

struct Wide {
    UInt128 high;
    UInt128 low;
};

// The full 256-bit product.
Wide multiply(UInt128 a, UInt128 b)
{
    const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    const UInt128 p00 = UInt128{a0} * b0, p01 = UInt128{a0} * b1, p10 = UInt128{a1} * b0, p11 = UInt128{a1} * b1;
    const UInt128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), middle << 64 | static_cast<std::uint64_t>(p00)};
}

// The series sum_n (-1)^n t^n / ((first + 2n)!/first!) in fixed point with
// 127 fraction bits, for t = r^2 < 1 given with 128 fraction bits: with
// first = 1 it is sin(r)/r, with first = 0 cos(r).
UInt128 alternatingSeries(UInt128 squared, unsigned first)
{
    UInt128 term = UInt128{1} << 127;
    UInt128 sum = term;
    for (unsigned n = 1; term != 0; ++n) {
        const unsigned lower = first + 2 * n - 1;
        term = multiply(term, squared).high / (UInt128{lower} * (lower + 1));
        sum = n % 2 == 1 ? sum - term : sum + term;
    }
    return sum;
}

} // namespace

SoftExtended computedSine(SoftExtended radians)
{
    if (radians == 0)
        return radians;
    const bool negative = radians < 0;
    const std::uint64_t significand = radians.significand();
    const int exponent = (std::max(radians.signExponent() & 0x7FFF, 1)) - 16383 - 63;

    // radians = significand x 2^exponent = k pi66/2 + r, with |r| <= pi66/4
    // and r = reduced x 2^reducedExponent exactly.
    UInt128 reduced = significand;
    int reducedExponent = exponent;
    bool reducedNegative = false;
    unsigned quadrant = 0;
    if (exponent >= -65) {
        // In units of 2^-65, where pi66/2 is the integer Pi66.
        const UInt128 scaled = UInt128{significand} << (exponent + 65);
        UInt128 k = scaled / Pi66;
        reduced = scaled - k * Pi66;
        if (2 * reduced > Pi66) {
            ++k;
            reduced = Pi66 - reduced;
            reducedNegative = true;
        }
        reducedExponent = -65;
        quadrant = static_cast<unsigned>(k % 4);
    }

    // r^2 with 128 fraction bits, from r with 128 fraction bits.
    const int fixedShift = reducedExponent + 128;
    const UInt128 fixed = fixedShift >= 128   ? 0 // never: |r| < 1
                          : fixedShift >= 0   ? reduced << fixedShift
                          : fixedShift > -128 ? reduced >> -fixedShift
                                              : 0;
    const UInt128 squared = multiply(fixed, fixed).high;

    bool resultNegative = negative != (quadrant >= 2);
    if (quadrant % 2 == 1)
        return SoftExtended::rounded(resultNegative, -127, alternatingSeries(squared, 0), true);

    // sin(r) = r x (sin(r)/r), r taken exactly.
    resultNegative = resultNegative != reducedNegative;
    const Wide product = multiply(reduced, alternatingSeries(squared, 1));
    // The top 128 bits of the product, the rest as a sticky bit (the sine of
    // a nonzero argument is never exact anyway).
    const int zeros = product.high != 0 ? countLeadingZeros(product.high) : 128;
    const UInt128 top = zeros == 0     ? product.high
                        : zeros == 128 ? product.low
                                       : product.high << zeros | product.low >> (128 - zeros);
    return SoftExtended::rounded(resultNegative, reducedExponent - 127 + 128 - zeros, top, true);
}

SoftExtended softSine(SoftExtended radians)
{
    if (const std::optional<SoftExtended> recorded = recordedSine(radians))
        return *recorded;
    return computedSine(radians);
}

} // namespace model
