// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact conversion between decimal digits and the extended type in software:
// the leading digits exact, or correctly rounded as std::to_chars gives them
// for the x87's type on x86 Linux, and the value of "digits e power"
// correctly rounded with strtold's overflow and underflow.

#include <cstdint>
#include <string>
#include <string_view>

#include "soft_extended.h"

namespace model {

// value = d1.d2d3... x 10^exponent
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The first `count` significant digits of a positive finite value, rounded
// to nearest, ties to even.
DecimalDigits softDecimalDigits(SoftExtended magnitude, int count);

// The first `count` significant digits of a positive finite value exactly as
// they stand, the rest cut off: for a writer that rounds them by a rule of
// its own, once.
DecimalDigits softExactLeadingDigits(SoftExtended magnitude, int count);

enum class DecimalRange {
    InRange,
    Overflow,  // beyond the largest value: strtold's infinity and ERANGE
    Underflow, // tiny and inexact: strtold's ERANGE with a subnormal or zero
};

struct SoftDecimalReading {
    SoftExtended value;
    DecimalRange range = DecimalRange::InRange;
};

// The value of digits x 10^power (digits '0' to '9', possibly none).
SoftDecimalReading softReadDecimal(bool negative, std::string_view digits, std::int64_t power);

} // namespace model
