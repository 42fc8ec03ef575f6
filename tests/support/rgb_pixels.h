// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pixel of a decoded picture, read by its place.

#include <cstddef>

#include "pictures/rgb_image.h"

namespace test_support {

struct Rgb {
    int r;
    int g;
    int b;
};

inline Rgb pixelAt(const pictures::RgbImage &image, int x, int y)
{
    const auto at = static_cast<std::size_t>((y * image.width + x) * 3);
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

} // namespace test_support
