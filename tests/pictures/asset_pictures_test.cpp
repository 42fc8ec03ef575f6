// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "asset_bytes.h"
#include "pictures/bitmap_decoder.h"
#include "pictures/jpeg_decoder.h"
#include "support/rgb_pixels.h"

namespace pictures {
namespace {

using ::test_support::pixelAt;
using test_support::readAssetBytes;
using ::test_support::Rgb;

// Decodes the stored pictures and judges their content by colour rules instead of comparing them
// with reference images. decodeAsset reads a file whole and picks the decoder from its name; the
// tests then sample corners, rows or the full area of the result. JPEG is lossy, so white there
// means 235 or more in each channel, while the bitmap's corners are held to exactly 255.
bool isNearWhite(const Rgb &pixel)
{
    return pixel.r >= 235 && pixel.g >= 235 && pixel.b >= 235;
}

// Top left, top right, bottom left, bottom right. The image needs at least one pixel, as a width
// of 0 would give x = -1.
std::array<Rgb, 4> cornersOf(const RgbImage &image)
{
    const int lastX = image.width - 1;
    const int lastY = image.height - 1;
    return {pixelAt(image, 0, 0), pixelAt(image, lastX, 0), pixelAt(image, 0, lastY), pixelAt(image, lastX, lastY)};
}

// The stored pictures, each through the decoder the program reads it with.
RgbImage decodeAsset(const std::string &name)
{
    const std::vector<std::uint8_t> bytes = readAssetBytes(name);
    // A name without the .bmp ending goes to the JPEG decoder; the match is case-sensitive.
    return name.ends_with(".bmp") ? decodeBitmap(bytes) : decodeJpeg(bytes);
}

TEST(AssetPictures, DecodeToTheirSizes)
{
    const struct {
        const char *name;
        int width, height;
    } assets[] = {
        {"ground.jpg", 728, 65},
        {"airplane.bmp", 55, 23},
        {"gun.jpg", 62, 45},
    };
    for (const auto &asset : assets) {
        const RgbImage image = decodeAsset(asset.name);
        EXPECT_EQ(image.width, asset.width) << asset.name;
        EXPECT_EQ(image.height, asset.height) << asset.name;
    }
}

TEST(AssetPictures, GroundIsGrassWhoseTopFadesIntoWhite)
{
    const RgbImage ground = decodeAsset("ground.jpg");

    // The strip sits under a white sky, so its whole top row must be white.
    for (int x = 0; x < ground.width; ++x) {
        const Rgb top = pixelAt(ground, x, 0);
        // ASSERT stops at the first bad pixel instead of reporting up to 728 of them.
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
    const RgbImage gun = decodeAsset("gun.jpg");
    for (const Rgb &corner : cornersOf(gun))
        EXPECT_TRUE(isNearWhite(corner)) << corner.r << "," << corner.g << "," << corner.b;
    int darkPixels = 0;
    for (int y = 0; y < gun.height; ++y) {
        for (int x = 0; x < gun.width; ++x) {
            const Rgb pixel = pixelAt(gun, x, y);
            // A sum below 300 is an average below 100 per channel.
            darkPixels += (pixel.r + pixel.g + pixel.b) < 300 ? 1 : 0;
        }
    }
    // More than a tenth of the 62 x 45 = 2790 pixels, so at least 280, must be dark.
    EXPECT_GT(darkPixels, gun.width * gun.height / 10) << "the gun itself is missing";
}

TEST(AssetPictures, AirplaneFacesRightOnWhite)
{
    const RgbImage airplane = decodeAsset("airplane.bmp");
    for (const Rgb &corner : cornersOf(airplane))
        EXPECT_TRUE(corner.r == 255 && corner.g == 255 && corner.b == 255)
            << corner.r << "," << corner.g << "," << corner.b;

    // The only bluish part is the cockpit window, which sits near the nose.
    int windowPixels = 0;
    for (int y = 0; y < airplane.height; ++y) {
        for (int x = 0; x < airplane.width; ++x) {
            const Rgb pixel = pixelAt(airplane, x, y);
            // Greys have equal channels, so blue leading red by more than 25 marks a real tint.
            if (pixel.b > pixel.r + 25) {
                ++windowPixels;
                EXPECT_GT(x, airplane.width / 2) << "window pixel at " << x << "," << y;
            }
        }
    }
    // Without this the position check would pass on a picture with no window at all, as its loop
    // would find nothing to test.
    EXPECT_GE(windowPixels, 4);
}

} // namespace
} // namespace pictures
