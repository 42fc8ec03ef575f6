// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87 memory image of an extended value as text ("3FFF 8000000000000000":
// sign and exponent, then significand), whichever type it is held in, so
// that tests compare bits and show them when they differ.

#include <cinttypes>
#include <cstdio>
#include <string>

#include "model/soft_extended.h"

#if defined(__x86_64__) || defined(__i386__)
#include "model/x87_hardware.h"
#define ZUMBELAT_TEST_HAS_X87 1
#else
#define ZUMBELAT_TEST_HAS_X87 0
#endif

namespace model {

inline std::string bitsText(SoftExtended value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04X %016" PRIX64, value.signExponent(), value.significand());
    return text;
}

#if ZUMBELAT_TEST_HAS_X87
inline std::string bitsText(long double value)
{
    return bitsText(toSoft(value));
}
#endif

} // namespace model
