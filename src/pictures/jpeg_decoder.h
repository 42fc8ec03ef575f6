// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the stored JPEG pictures through libjpeg.

#include <cstdint>
#include <span>

#include "pictures/picture_error.h"
#include "pictures/rgb_image.h"

namespace pictures {

// Decodes a complete baseline or progressive JPEG held in memory into RGB.
// Throws PictureError for an empty, damaged, truncated or absurdly sized
// stream; never returns a partially decoded picture.
RgbImage decodeJpeg(std::span<const std::uint8_t> data);

} // namespace pictures
