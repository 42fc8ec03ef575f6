// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawing routines draw on: one pixel at a time, and a clear.

#include <cstdint>

namespace model {

// A colour as one number, red in the lowest byte.
using Colour = std::uint32_t;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Navy = 0x800000;

class Canvas {
public:
    virtual ~Canvas() = default;
    // Positions off the raster are ignored without error.
    virtual void setPixel(int x, int y, Colour colour) = 0;
    virtual void clear() = 0;
};

} // namespace model
