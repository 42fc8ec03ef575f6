// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's floating-point rule in one place.
//
// Every formula of the flight and the throw is evaluated in the 80-bit x87
// extended type (64-bit mantissa, rounding to nearest); every value kept
// between steps is stored as a 64-bit double. Writing `Extended(x)` around
// the first operand of a formula makes the whole expression extended, and
// `stored()` is the one place where a result is narrowed for keeping.

#include <cmath>
#include <limits>

#include "float_error.h"

namespace model {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the formulas need the 80-bit extended type (x86-64 long double)");

// Narrows an extended result to the double it is kept in; a value beyond the
// double range is an overflow, as the x87 store would report it.
inline double stored(Extended value)
{
    const double narrowed = static_cast<double>(value);
    if (!std::isfinite(narrowed)) [[unlikely]] {
        throw FloatError(std::isnan(narrowed) ? FloatError::Kind::InvalidOperation : FloatError::Kind::Overflow);
    }
    return narrowed;
}

// Extended division with the x87's faults: x/0 is a division by zero, 0/0 an
// invalid operation.
inline Extended quotient(Extended dividend, Extended divisor)
{
    if (divisor == 0) {
        throw FloatError(dividend == 0 || dividend != dividend ? FloatError::Kind::InvalidOperation
                                                               : FloatError::Kind::DivisionByZero);
    }
    return dividend / divisor;
}

} // namespace model
