// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87 itself, on x86 processors: its sine and its rounding to a 64-bit
// integer, and the exchange of values with the software type, which the
// checks use to hold the two side by side.

#if !(defined(__x86_64__) || defined(__i386__))
#error "no x87 on this processor: configure with -DZUMBELAT_SOFTWARE_EXTENDED=ON"
#endif

#include <cstdint>
#include <cstring>
#include <limits>

#include "soft_extended.h"

namespace model {

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87's 80-bit type");

// Nearest integer, ties to even: the x87 store in its default mode.
inline std::int64_t x87NearestInt64(long double value)
{
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(value) : "st");
    return result;
}

// The x87 sine, for arguments of magnitude below 2^63.
inline long double x87Sine(long double radians)
{
    long double result;
    asm("fsin" : "=t"(result) : "0"(radians));
    return result;
}

// The same bits seen as the other type.
inline SoftExtended toSoft(long double value)
{
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const char *>(&value) + sizeof significand, sizeof signExponent);
    return SoftExtended::fromBits(signExponent, significand);
}

constexpr long double toHardware(SoftExtended value)
{
    struct Image {
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::uint16_t padding[(sizeof(long double) - 10) / 2];
    };
    return bitCast<long double>(Image{value.significand(), value.signExponent(), {}});
}

} // namespace model
