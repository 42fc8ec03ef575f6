// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87 memory image of an extended value as text ("3FFF 8000000000000000":
// sign and exponent, then significand), whichever type it is held in, so
// that tests compare bits and show them when they differ.

#include <cinttypes>
#include <cstdio>
#include <string>

#include "extended/soft_extended.h"

#if defined(__x86_64__) || defined(__i386__)
#include "extended/x87_hardware.h"
#define ZUMBELAT_TEST_HAS_X87 1
#else
#define ZUMBELAT_TEST_HAS_X87 0
#endif

namespace model {

inline SoftExtended asSoft(SoftExtended value)
{
    return value;
}

inline std::string bitsText(SoftExtended value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04X %016" PRIX64, value.signExponent(), value.significand());
    return text;
}

// How many representable values lie between two of the same sign.
inline std::uint64_t unitsApart(SoftExtended a, SoftExtended b)
{
    const auto ordinal = [](SoftExtended v) {
        return UInt128{v.signExponent() & 0x7FFFu} << 63 | (v.significand() & ~(std::uint64_t{1} << 63));
    };
    const UInt128 x = ordinal(a), y = ordinal(b);
    return static_cast<std::uint64_t>(x > y ? x - y : y - x);
}

#if ZUMBELAT_TEST_HAS_X87
inline SoftExtended asSoft(long double value)
{
    return toSoft(value);
}

inline std::string bitsText(long double value)
{
    return bitsText(toSoft(value));
}

// The value on the x87, hidden from the compiler so that what is done with
// it is done by the x87 at run time, not folded at compile time.
inline long double onX87(SoftExtended value)
{
    long double x = toHardware(value);
    asm volatile("" : "+m"(x));
    return x;
}
#endif

} // namespace model
