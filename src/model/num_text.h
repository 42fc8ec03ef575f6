// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How numbers become the texts of labels and fields, and how they are read
// back from there.

#include <cstdint>
#include <string>
#include <string_view>

#include "convert_error.h"
#include "extended/extended.h"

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

private:
    char decimalSeparator_;
};

} // namespace model
