// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How numbers become the texts of labels and fields, and how they are read
// back from there, with the rounding and sine that every formula uses.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "extended.h"

namespace model {

class NumText {
public:
    // The decimal separator comes from the user's locale; "." when it cannot
    // be read.
    explicit NumText(char decimalSeparator = '.') : decimalSeparator_(decimalSeparator) {}

    char decimalSeparator() const { return decimalSeparator_; }

    // Decimal digits, "-" before negative values, nothing else.
    static std::string formatInt(std::int64_t value);

    // General form with 15 significant digits; whole numbers below 10^15 come
    // out exactly as formatInt writes them.
    std::string formatFloat(Extended value) const;

    // Spaces, optional sign, digits with an optional separator and fraction,
    // an optional exponent, spaces. Throws ConvertError otherwise.
    Extended parseFloat(std::string_view text) const;

    // Spaces, optional sign, decimal digits or a hexadecimal prefix ($, x, X,
    // 0x, 0X) with up to 8 significant digits, no trailing space. Throws
    // ConvertError otherwise.
    static std::int32_t parseInt(std::string_view text);

    // Nearest integer, ties to the even neighbour; beyond the 64-bit range an
    // invalid operation.
    static std::int64_t round(Extended value)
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

    // The x87 sine; arguments of magnitude 2^63 and more give 0.
    static Extended sin(Extended radians);

    static Extended degreesToRadians(Extended degrees);

private:
    char decimalSeparator_;
};

// Pixel coordinates take the low 32 bits of a rounded value.
inline std::int32_t low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Pi at the full width of the extended type (the x87 fldpi constant).
inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;

} // namespace model
