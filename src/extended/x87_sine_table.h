// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87's sines of the arguments the window produces, recorded on an x86
// processor by bench/extended_diff/print_sine_table.cpp. x87s of different
// makers are not correctly rounded in the same way: for a few arguments
// another one's fsin is one unit off these (an AMD EPYC's, for 22 degrees).
// The model takes the recorded sines on every processor, the x87's too, so
// that every device computes the same figures from the same bits.

#include <cstdint>
#include <optional>
#include <span>

#include "soft_extended.h"

namespace model {

// The argument and its sine, each as sign and exponent, then significand.
struct RecordedSine {
    std::uint16_t argumentSignExponent;
    std::uint64_t argumentSignificand;
    std::uint16_t sineSignExponent;
    std::uint64_t sineSignificand;

    constexpr SoftExtended argument() const
    {
        return SoftExtended::fromBits(argumentSignExponent, argumentSignificand);
    }
    constexpr SoftExtended sine() const { return SoftExtended::fromBits(sineSignExponent, sineSignificand); }
};

std::span<const RecordedSine> recordedSines();

// The recorded sine of the argument, if it is one of the window's.
std::optional<SoftExtended> recordedSine(SoftExtended radians);

} // namespace model
