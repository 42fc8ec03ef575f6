// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's floating-point rule in one place, with the rounding, the
// sine and the degrees that every formula uses.
//
// Every formula of the flight and the throw is evaluated in the 80-bit x87
// extended type (64-bit mantissa, rounding to nearest); every value kept
// between steps is stored as a 64-bit double. Writing `Extended(x)` around
// the first operand of a formula makes the whole expression extended, and
// `stored()` is the one place where a result is narrowed for keeping.

#include <cmath>
#include <cstdint>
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

// Nearest integer, ties to the even neighbour; beyond the 64-bit range an
// invalid operation.
inline std::int64_t round(Extended value)
{
    if (!(value >= -9223372036854775808.0L && value < 9223372036854775808.0L))
        throw FloatError(FloatError::Kind::InvalidOperation);
#if defined(__x86_64__) || defined(__i386__)
    // The x87 store rounds to nearest, ties to even, in its default mode.
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(value) : "st");
    return result;
#else
    return llrintl(value);
#endif
}

// Pixel coordinates take the low 32 bits of a rounded value.
inline std::int32_t low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The x87 sine; arguments of magnitude 2^63 and more give 0.
inline Extended sin(Extended radians)
{
    constexpr Extended limit = 9223372036854775808.0L;
    if (!(std::fabs(radians) < limit))
        return 0;
#if defined(__x86_64__) || defined(__i386__)
    Extended result;
    asm("fsin" : "=t"(result) : "0"(radians));
    return result;
#else
    return sinl(radians);
#endif
}

// Pi at the full width of the extended type (the x87 fldpi constant).
inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;

inline Extended degreesToRadians(Extended degrees)
{
    return degrees * Pi / 180.0f;
}

} // namespace model
