// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for FormatFloat, built on the x87 and on the software
// type: the extended value that the input's first bytes make must be written
// as its exact decimal expansion, rounded once, gives it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exact_number_text.h"
#include "extended/soft_decimal.h"
#include "model/num_text.h"

namespace {

// The value of the same sign and binade nearest below (or above) the point
// halfway between the two 15-digit texts around `value`, where rounding
// twice would show; `value` itself where the binade ends first. Found from
// correctly rounded digits: where it lands need not be exact, since the
// check that follows is.
model::SoftExtended besideMidpoint(model::SoftExtended value, bool above)
{
    const model::DecimalDigits leading = model::softDecimalDigits(value, 32);
    const int twos = std::max(value.signExponent() & 0x7FFF, 1) - 16383 - 63;
    // How far below the midpoint the value lies in units of its 15th digit,
    // then in steps of the binade.
    const double belowHalf = 0.5 - std::stod("0." + leading.digits.substr(15));
    const double stepsPerUnit = std::pow(10.0, (leading.exponent - 14) - twos * std::log10(2.0));
    const auto step = static_cast<std::int64_t>(std::floor(belowHalf * stepsPerUnit)) + (above ? 1 : 0);

    const std::uint64_t significand = value.significand();
    const std::uint64_t moved = significand + static_cast<std::uint64_t>(step);
    const bool noWrap = step > 0 ? moved > significand : moved <= significand;
    if (!noWrap || (moved ^ significand) >> 63 != 0 || moved == 0)
        return value;
    return model::SoftExtended::fromBits(value.signExponent(), moved);
}

} // namespace

// The input's first ten bytes are the value, little-endian as the x87 keeps
// it (significand, then sign and exponent); the eleventh may move it beside
// a midpoint, below (1) or above (2).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    unsigned char image[11] = {};
    std::memcpy(image, data, std::min(size, sizeof image));
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = significand << 8 | image[i];
    const auto signExponent = static_cast<std::uint16_t>(image[9] << 8 | image[8]);
    // Only the values the x87 makes: the integer bit set exactly when the
    // exponent is not zero; no infinities or NaNs, which have no digits.
    if ((signExponent & 0x7FFF) == 0x7FFF)
        return 0;
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    significand = (signExponent & 0x7FFF) != 0 ? significand | integerBit : significand & ~integerBit;
    model::SoftExtended value = model::SoftExtended::fromBits(signExponent, significand);
    const int move = image[10] % 4;
    if (significand != 0 && (move == 1 || move == 2))
        value = besideMidpoint(value, move == 2);

    const model::NumText comma(',');
    const std::string written = comma.formatFloat(model::extendedFromBits(value.signExponent(), value.significand()));
    const std::string expected = exactNumberText(value, ',');
    if (written != expected) {
        std::fprintf(stderr, "%04x %016llx written %s, exactly %s\n", value.signExponent(),
                     static_cast<unsigned long long>(value.significand()), written.c_str(), expected.c_str());
        std::abort();
    }
    return 0;
}
