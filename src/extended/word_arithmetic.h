// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two 128-bit steps of the software extended type's multiplication and
// division, in 64-bit words.
//
// WebAssembly has no 128-bit operations: a product or a quotient of
// `unsigned __int128` there is a call into the compiler's run-time library,
// which handles every width. These take only the shapes the type needs, with
// the processor's own 64-bit multiplications and divisions; the throw's
// curve, tens of thousands of them, draws several times faster so.

#include <cstdint>

namespace model {

struct WordPair {
    std::uint64_t high;
    std::uint64_t low;
};

// a x b, all 128 bits, from four products of 32-bit halves.
constexpr WordPair wideProduct(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t Half = 0xFFFFFFFF;
    const std::uint64_t a0 = a & Half, a1 = a >> 32;
    const std::uint64_t b0 = b & Half, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column cannot overflow: three 32-bit terms.
    const std::uint64_t middle = (p00 >> 32) + (p01 & Half) + (p10 & Half);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & Half)};
}

struct WordQuotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high x 2^64 + low) / divisor for a divisor with its top bit set and
// high < divisor, so that the quotient fits in 64 bits: long division by two
// 32-bit digits, each estimated from the divisor's top half and corrected
// at most twice (Knuth's algorithm D, as in Hacker's Delight's divlu).
constexpr WordQuotient wideQuotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor)
{
    constexpr std::uint64_t Base = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & (Base - 1);
    const std::uint64_t lowHigh = low >> 32, lowLow = low & (Base - 1);

    // One 32-bit digit of the quotient of top (below divisor x 2^32, with
    // the next 32 bits of the dividend as `next`) by the divisor.
    const auto digit = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t q = top / divisorHigh;
        std::uint64_t rest = top - q * divisorHigh;
        while (q >= Base || q * divisorLow > (rest << 32 | next)) {
            --q;
            rest += divisorHigh;
            if (rest >= Base)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = digit(high, lowHigh);
    const std::uint64_t middle = (high << 32 | lowHigh) - q1 * divisor; // below the divisor
    const std::uint64_t q0 = digit(middle, lowLow);
    return {q1 << 32 | q0, (middle << 32 | lowLow) - q0 * divisor};
}

} // namespace model
