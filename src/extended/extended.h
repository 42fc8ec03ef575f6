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
//
// On x86 processors `Extended` is the x87 itself (long double). Elsewhere,
// or with ZUMBELAT_SOFTWARE_EXTENDED, it is the same type in software
// (soft_extended.h), with the same results bit for bit: the one exception is
// the sine of an argument the window never produces (soft_sine.h).

#include <cmath>
#include <cstdint>
#include <limits>

#include "float_error.h"

#if ZUMBELAT_SOFTWARE_EXTENDED
#include "soft_extended.h"
#include "soft_sine.h"
#else
#include <optional>

#include "x87_hardware.h"
#include "x87_sine_table.h"
#endif

namespace model {

#if ZUMBELAT_SOFTWARE_EXTENDED

using Extended = SoftExtended;

inline std::int64_t nearestInt64(Extended value)
{
    return value.nearestInt64();
}

inline Extended sine(Extended radians)
{
    return softSine(radians);
}

constexpr Extended extendedFromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    return SoftExtended::fromBits(signExponent, significand);
}

#else

using Extended = long double;
// The same names as the software type's, for code that serves both.
using std::abs;
using std::fabs;
using std::isinf;
using std::isnan;

inline std::int64_t nearestInt64(Extended value)
{
    return x87NearestInt64(value);
}

// The recorded sine where there is one (x87_sine_table.h), so that x87s of
// every maker give the window's figures from the same bits; fsin elsewhere.
inline Extended sine(Extended radians)
{
    if (const std::optional<SoftExtended> recorded = recordedSine(toSoft(radians)))
        return toHardware(*recorded);
    return x87Sine(radians);
}

constexpr Extended extendedFromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    return toHardware(SoftExtended::fromBits(signExponent, significand));
}

#endif

// The extended constants, given by their bits (sign and exponent, then the
// significand with its integer bit) so that no compiler's reading of a
// decimal literal enters; the formulas' own constants are given the same way
// beside them in the model. A decimal one is the extended value nearest to it.
inline constexpr Extended Pi = extendedFromBits(0x4000, 0xC90FDAA22168C235); // as the x87's fldpi loads it
inline constexpr Extended TwoPower63 = extendedFromBits(0x403E, 0x8000000000000000);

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
// invalid operation. Both give an infinity or a NaN, so only then is the
// divisor looked at: the curve divides tens of thousands of times.
inline Extended quotient(Extended dividend, Extended divisor)
{
    const Extended result = dividend / divisor;
    if ((isinf(result) || isnan(result)) && divisor == 0) [[unlikely]] {
        throw FloatError(dividend == 0 || dividend != dividend ? FloatError::Kind::InvalidOperation
                                                               : FloatError::Kind::DivisionByZero);
    }
    return result;
}

// Nearest integer, ties to the even neighbour; beyond the 64-bit range an
// invalid operation. A value out of range rounds to the integer indefinite
// (the smallest int64), so only that result has the range asked.
inline std::int64_t round(Extended value)
{
    const std::int64_t nearest = nearestInt64(value);
    if (nearest == std::numeric_limits<std::int64_t>::min() && !(value >= -TwoPower63 && value < TwoPower63))
        [[unlikely]] {
        throw FloatError(FloatError::Kind::InvalidOperation);
    }
    return nearest;
}

// Pixel coordinates take the low 32 bits of a rounded value.
inline std::int32_t low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The x87 sine; arguments of magnitude 2^63 and more give 0.
inline Extended sin(Extended radians)
{
    if (!(fabs(radians) < TwoPower63))
        return 0;
    return sine(radians);
}

inline Extended degreesToRadians(Extended degrees)
{
    return degrees * Pi / 180.0f;
}

} // namespace model
