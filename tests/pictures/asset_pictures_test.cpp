// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "asset_bytes.h"
#include "pictures/bitmap_decoder.h"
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
    for (const auto &[x, y] : {std::pair{0, 0}, {lastX, 0}, {0, lastY}, {lastX, lastY}})
        EXPECT_TRUE(isNearWhite(pixelAt(gun, x, y))) << "corner " << x << "," << y;
    int darkPixels = 0;
    for (int y = 0; y < gun.height; ++y) {
        for (int x = 0; x < gun.width; ++x) {
            const Rgb pixel = pixelAt(gun, x, y);
            darkPixels += (pixel.r + pixel.g + pixel.b) < 300 ? 1 : 0;
        }
    }
    EXPECT_GT(darkPixels, gun.width * gun.height / 10) << "the gun itself is missing";
}

TEST(AssetPictures, AirplaneIsATwentyFourBitBitmapFacingRight)
{
    const RgbImage airplane = decodeBitmap(readAssetBytes("airplane.bmp"));
    ASSERT_EQ(airplane.width, 55);
    ASSERT_EQ(airplane.height, 23);

    const int lastX = airplane.width - 1;
    const int lastY = airplane.height - 1;
    for (const auto &[x, y] : {std::pair{0, 0}, {lastX, 0}, {0, lastY}, {lastX, lastY}}) {
        const Rgb corner = pixelAt(airplane, x, y);
        EXPECT_TRUE(corner.r == 255 && corner.g == 255 && corner.b == 255) << "corner " << x << "," << y;
    }

    // The only bluish part is the cockpit window, which sits near the nose.
    int windowPixels = 0;
    for (int y = 0; y < airplane.height; ++y) {
        for (int x = 0; x < airplane.width; ++x) {
            const Rgb pixel = pixelAt(airplane, x, y);
            if (pixel.b > pixel.r + 25) {
                ++windowPixels;
                EXPECT_GT(x, airplane.width / 2) << "window pixel at " << x << "," << y;
            }
        }
    }
    EXPECT_GE(windowPixels, 4);
}

} // namespace
} // namespace pictures
