// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/bitmap_decoder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace pictures {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds small bitmaps in memory, decodes them and checks either the pixels or the error. bitmap()
// writes the headers mostly through put32, which stores the low byte first, and gives pixels a
// colour computed from x and y, so a swapped row, column or channel shows up after decoding. The
// damaged inputs largely come from the same builder, by cutting or altering its bytes or by
// passing header values the decoder must refuse.
void put32(Bytes &bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A bitmap of width x |height| pixels, its rows bottom-up for a positive
// height; pixel (x, y) of the picture (y from the top) is
// (10x + y, 100 + y, 200 - x).
Bytes bitmap(int width, int height, int bits = 24, int compression = 0)
{
    // Stored rows are padded to a multiple of four bytes: width 3 needs 9 and takes 12, width 4
    // needs 12 and takes 12.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const int rows = std::abs(height);
    // 14 bytes of file header and 40 of picture header come first. Zero-filling also sets the
    // padding and the header fields not written below.
    Bytes bytes(54 + row * static_cast<std::size_t>(rows), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, static_cast<std::uint32_t>(width));
    // A negative height keeps its two's complement bits, and that sign marks a top-down bitmap.
    put32(bytes, 22, static_cast<std::uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = static_cast<std::uint8_t>(bits);
    put32(bytes, 30, static_cast<std::uint32_t>(compression));
    for (int y = 0; y < rows; ++y) {
        // Bottom-up with two rows, y = 0 goes to stored row 1 and y = 1 to stored row 0.
        const int storedRow = height > 0 ? rows - 1 - y : y;
        for (int x = 0; x < width; ++x) {
            std::uint8_t *pixel
                = &bytes[54 + static_cast<std::size_t>(storedRow) * row + static_cast<std::size_t>(x) * 3];
            pixel[0] = static_cast<std::uint8_t>(200 - x); // blue first
            pixel[1] = static_cast<std::uint8_t>(100 + y);
            pixel[2] = static_cast<std::uint8_t>(10 * x + y);
        }
    }
    return bytes;
}

TEST(BitmapDecoder, ReadsRowsInEitherOrderWithTheirPadding)
{
    const struct {
        const char *what;
        int width, height;
    } cases[] = {
        {"bottom-up, rows padded", 3, 2},
        {"top-down", 2, -3},
        {"rows without padding", 4, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const RgbImage image = decodeBitmap(bitmap(c.width, c.height));
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, std::abs(c.height));
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height * 3));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Decoded rows run from the top with no padding, and red comes first.
                const std::uint8_t *pixel = &image.pixels[static_cast<std::size_t>((y * image.width + x) * 3)];
                EXPECT_EQ(pixel[0], 10 * x + y) << x << "," << y;
                EXPECT_EQ(pixel[1], 100 + y) << x << "," << y;
                EXPECT_EQ(pixel[2], 200 - x) << x << "," << y;
            }
        }
    }
}

TEST(BitmapDecoder, SaysWhatIsWrongWithADamagedBitmap)
{
    // 78 bytes: 54 of headers and two rows of 12. Cutting off the last byte removes just padding,
    // and the decoder must still refuse the result.
    const Bytes whole = bitmap(3, 2);
    Bytes notBitmap = whole;
    notBitmap[0] = 'X';
    const struct {
        const char *what;
        Bytes bytes;
        // A part of the message, so the wording around it can change.
        const char *reason;
    } cases[] = {
        {"empty", {}, "too short for the headers"},
        {"headers cut", Bytes(whole.begin(), whole.begin() + 30), "too short for the headers"},
        {"last row cut", Bytes(whole.begin(), whole.end() - 1), "ends before the last row"},
        {"no pixels at all", Bytes(whole.begin(), whole.begin() + 54), "ends before the last row"},
        {"not a bitmap", notBitmap, "no BM signature"},
        {"8 bits per pixel", bitmap(3, 2, 8), "only 24 bits per pixel"},
        {"compressed", bitmap(3, 2, 24, 1), "compressed bitmaps"},
        {"no width", bitmap(0, 2), "impossible size"},
        {"wider than any picture", bitmap(MaxPictureSide + 1, 1), "impossible size"},
    };
    for (const auto &c : cases) {
        try {
            decodeBitmap(c.bytes);
            ADD_FAILURE() << c.what << ": read as a picture";
        } catch (const PictureError &error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

} // namespace
} // namespace pictures
