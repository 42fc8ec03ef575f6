// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the stored aircraft picture: an uncompressed 24-bit Windows bitmap.
// The format is simple enough to read here, which spares the program Qt's
// image-format machinery (and its search of the plugin folder) at start-up.

#include <cstdint>
#include <span>

#include "pictures/picture_error.h"
#include "pictures/rgb_image.h"

namespace pictures {

// Accepts a complete, uncompressed 24-bit bitmap, its rows stored bottom-up
// or top-down; anything else throws PictureError saying what is wrong with it.
RgbImage decodeBitmap(std::span<const std::uint8_t> data);

} // namespace pictures
