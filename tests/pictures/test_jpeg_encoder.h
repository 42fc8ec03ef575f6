// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "pictures/rgb_image.h"

namespace pictures::test_support {

struct JpegEncoding {
    bool progressive = false;
    bool greyscale = false; // libjpeg turns the RGB input into one grey channel
};

// Encodes a picture with libjpeg so tests can decode pictures whose content
// they know exactly.
std::vector<std::uint8_t> encodeTestJpeg(const RgbImage &image, JpegEncoding encoding = {});

} // namespace pictures::test_support
