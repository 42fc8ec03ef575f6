// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/bitmap_decoder.h"

#include <cstdlib>
#include <string>

namespace pictures {
namespace {

// Turns the bytes of an uncompressed 24-bit bitmap into a top-down RGB image. decodeBitmap checks
// the stream's length, then the header fields, then that the pixel rows fit, and only after that
// allocates and copies. A failed check leaves through fail, which throws PictureError. The read
// helpers check no bounds themselves, so the length check has to come before the first of them.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;

// The lowest byte comes first, whatever the processor's own order: 36 04 00 00 reads as 0x436.
// Each byte is widened before its shift, because a byte of 128 or more shifted by 24 does not fit
// a signed int.
std::uint32_t read32(std::span<const std::uint8_t> data, std::size_t at)
{
    return static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8
           | static_cast<std::uint32_t>(data[at + 2]) << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
}

std::uint16_t read16(std::span<const std::uint8_t> data, std::size_t at)
{
    return static_cast<std::uint16_t>(data[at] | data[at + 1] << 8);
}

[[noreturn]] void fail(const std::string &why)
{
    throw PictureError("bitmap: " + why);
}

} // namespace

RgbImage decodeBitmap(std::span<const std::uint8_t> data)
{
    if (data.size() < FileHeaderSize + InfoHeaderSize)
        fail("the stream is too short for the headers");
    if (data[0] != 'B' || data[1] != 'M')
        fail("not a bitmap (no BM signature)");
    const std::uint32_t pixelOffset = read32(data, 10);
    const std::uint32_t infoSize = read32(data, 14);
    if (infoSize < InfoHeaderSize)
        fail("unsupported header of " + std::to_string(infoSize) + " bytes");
    const auto width = static_cast<std::int32_t>(read32(data, 18));
    // The sign is kept because it tells the order of the rows.
    const auto storedHeight = static_cast<std::int32_t>(read32(data, 22));
    if (read16(data, 26) != 1)
        fail("the plane count is not 1");
    if (read16(data, 28) != 24)
        fail("only 24 bits per pixel are read, this has " + std::to_string(read16(data, 28)));
    if (read32(data, 30) != 0)
        fail("compressed bitmaps are not read");

    // Widened before the sign is dropped: the magnitude of -2^31 does not fit 32 bits.
    const long long height = std::llabs(static_cast<long long>(storedHeight));
    if (width <= 0 || height == 0 || width > MaxPictureSide || height > MaxPictureSide)
        fail("impossible size " + std::to_string(width) + " x " + std::to_string(storedHeight));
    // Stored rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The offset is compared with the stream's size before the subtraction, which would otherwise
    // wrap. Dividing by the row size avoids a product that could overflow.
    if (pixelOffset < FileHeaderSize + infoSize || pixelOffset > data.size()
        || (data.size() - pixelOffset) / rowBytes < static_cast<std::size_t>(height))
        fail("the stream ends before the last row of pixels");

    RgbImage image;
    image.width = width;
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // A positive height stores the rows from the bottom up.
    const bool bottomUp = storedHeight > 0;
    for (long long row = 0; row < height; ++row) {
        // With 3 rows stored bottom-up, output row 0 comes from stored row 2.
        const long long storedRow = bottomUp ? height - 1 - row : row;
        const std::uint8_t *source = data.data() + pixelOffset + static_cast<std::size_t>(storedRow) * rowBytes;
        std::uint8_t *target
            = image.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 3;
        for (std::int32_t x = 0; x < width; ++x, source += 3, target += 3) {
            // The file holds each pixel as blue, green, red, so the outer two bytes change places.
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        }
    }
    return image;
}

} // namespace pictures
