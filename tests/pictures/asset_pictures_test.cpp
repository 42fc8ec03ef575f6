// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "asset_bytes.h"
#include "pictures/jpeg_decoder.h"

namespace pictures {
namespace {

using test_support::readAssetBytes;

struct Rgb {
    int r;
    int g;
    int b;
};

Rgb pixelAt(const RgbImage &image, int x, int y)
{
    const auto at = static_cast<std::size_t>((y * image.width + x) * 3);
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

bool isNearWhite(const Rgb &pixel)
{
    return pixel.r >= 235 && pixel.g >= 235 && pixel.b >= 235;
}

TEST(AssetPictures, GroundIsGrassWhoseTopFadesIntoWhite)
{
    const RgbImage ground = decodeJpeg(readAssetBytes("ground.jpg"));
    ASSERT_EQ(ground.width, 728);
    ASSERT_EQ(ground.height, 65);

    // The strip sits under a white sky, so its whole top row must be white.
    for (int x = 0; x < ground.width; ++x) {
        const Rgb top = pixelAt(ground, x, 0);
        ASSERT_TRUE(isNearWhite(top)) << "x " << x << ": " << top.r << "," << top.g << "," << top.b;
    }
    for (int y = ground.height - 3; y < ground.height; ++y) {
        for (int x = 0; x < ground.width; ++x) {
            const Rgb soil = pixelAt(ground, x, y);
            ASSERT_TRUE(soil.g > soil.r + 30 && soil.g > soil.b + 30)
                << "x " << x << " y " << y << ": " << soil.r << "," << soil.g << "," << soil.b;
        }
    }
}

TEST(AssetPictures, GunIsDrawnOnWhite)
{
    const RgbImage gun = decodeJpeg(readAssetBytes("gun.jpg"));
    ASSERT_EQ(gun.width, 62);
    ASSERT_EQ(gun.height, 45);

    const int lastX = gun.width - 1;
    const int lastY = gun.height - 1;
    for (const auto &[x, y] : {std::pair{0, 0}, {lastX, 0}, {0, lastY}, {lastX, lastY}}) {
        EXPECT_TRUE(isNearWhite(pixelAt(gun, x, y))) << "corner " << x << "," << y;
    }
    int darkPixels = 0;
    for (int y = 0; y < gun.height; ++y) {
        for (int x = 0; x < gun.width; ++x) {
            const Rgb pixel = pixelAt(gun, x, y);
            darkPixels += (pixel.r + pixel.g + pixel.b) < 300 ? 1 : 0;
        }
    }
    EXPECT_GT(darkPixels, gun.width * gun.height / 10) << "the gun itself is missing";
}

std::uint32_t littleEndian(const std::vector<std::uint8_t> &bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

TEST(AssetPictures, AirplaneIsPlainTwentyFourBitBitmapFacingRight)
{
    const std::vector<std::uint8_t> bmp = readAssetBytes("airplane.bmp");
    constexpr int width = 55;
    constexpr int height = 23;
    constexpr std::size_t pixelOffset = 54;
    constexpr std::size_t rowBytes = (width * 3 + 3) / 4 * 4; // rows are padded to 4 bytes
    ASSERT_EQ(bmp.size(), pixelOffset + height * rowBytes);

    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(littleEndian(bmp, 2, 4), bmp.size());
    EXPECT_EQ(littleEndian(bmp, 10, 4), pixelOffset);
    EXPECT_EQ(littleEndian(bmp, 14, 4), 40u); // classic info header
    EXPECT_EQ(littleEndian(bmp, 18, 4), 55u);
    EXPECT_EQ(littleEndian(bmp, 22, 4), 23u); // positive: rows stored bottom-up
    EXPECT_EQ(littleEndian(bmp, 26, 2), 1u);  // colour planes
    EXPECT_EQ(littleEndian(bmp, 28, 2), 24u); // bits per pixel
    EXPECT_EQ(littleEndian(bmp, 30, 4), 0u);  // no compression

    // Pixels are stored blue, green, red, with the bottom row first.
    auto pixelAtFromTop = [&](int x, int y) {
        const std::size_t at
            = pixelOffset + static_cast<std::size_t>(height - 1 - y) * rowBytes + static_cast<std::size_t>(x) * 3;
        return Rgb{bmp[at + 2], bmp[at + 1], bmp[at]};
    };
    for (const auto &[x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}}) {
        const Rgb corner = pixelAtFromTop(x, y);
        EXPECT_TRUE(corner.r == 255 && corner.g == 255 && corner.b == 255) << "corner " << x << "," << y;
    }

    // The only bluish part is the cockpit window, which sits near the nose.
    int windowPixels = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = pixelAtFromTop(x, y);
            if (pixel.b > pixel.r + 25) {
                ++windowPixels;
                EXPECT_GT(x, width / 2) << "window pixel at " << x << "," << y;
            }
        }
    }
    EXPECT_GE(windowPixels, 4);
}

} // namespace
} // namespace pictures
