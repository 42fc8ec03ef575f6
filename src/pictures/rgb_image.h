// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace pictures {

// A decoded picture: rows from top to bottom, each pixel three bytes R, G, B,
// rows packed without padding so that pixels.size() == width * height * 3.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The largest width or height a decoder accepts. Our own pictures are tiny;
// anything bigger is taken for a damaged header rather than a reason to
// allocate.
inline constexpr int MaxPictureSide = 16384;

} // namespace pictures
