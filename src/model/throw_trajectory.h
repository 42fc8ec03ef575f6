// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curve of a body thrown at an angle.

#include <string_view>

#include "canvas.h"
#include "num_text.h"

namespace model {

// 0.01: the throw's abscissa step, given by its bits (extended.h), the
// extended value nearest to 0.01.
inline constexpr Extended ThrowStep = extendedFromBits(0x3FF8, 0xA3D70A3D70A3D70A);

// The curve's size, in abscissa units and pixels.
struct ThrowFigures {
    double ThrowRange = 0;
    double ThrowHeight = 0;
    double Half = 0; // the apex column
    double Div = 0;  // the abscissa divisor
};

// Draws the curve for the angle written in the text onto the canvas, over
// what is there. Reads the text once as a whole number and twice as a
// floating number; a text that is not a number, or a fraction, draws nothing
// and throws ConvertError.
ThrowFigures PlotThrow(std::string_view angleText, Canvas &canvas, const NumText &num);

} // namespace model
