// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "asset_bytes.h"
#include "support/rgb_pixels.h"
#include "test_jpeg_encoder.h"

namespace pictures {
namespace {

using test_support::encodeTestJpeg;
using ::test_support::pixelAt;
using test_support::readAssetBytes;
using ::test_support::Rgb;

using Bytes = std::vector<std::uint8_t>;

// Six flat blocks, three across and two down: a swapped channel, flipped row
// order or wrong row length each puts a colour in the wrong place.
constexpr int BlockSide = 16;
// Checks decodeJpeg from two sides. Pictures built from these six colours go through
// encodeTestJpeg and back, and the centre of each block is compared with the colour that went in.
// Empty, random, cut or patched bytes go to expectPictureError, which wants a PictureError and not
// a decoded picture. For the cuts and patches of asset files, findMarker supplies the offset that
// the damage is measured from.
constexpr std::array<Rgb, 6> BlockColours{{
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 255, 255},
    {0, 0, 0},
    {255, 255, 0},
}};

// Pixels lie row by row from the top, three bytes each in the order red, green, blue. In this 48
// by 32 picture the pixel at x 20, y 17 takes colour 1 * 3 + 1 = 4, black, and starts at byte (17
// * 48 + 20) * 3 = 2508.
RgbImage makeColourBlocks()
{
    RgbImage image;
    image.width = 3 * BlockSide;
    image.height = 2 * BlockSide;
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height * 3));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb colour = BlockColours[(y / BlockSide) * 3 + x / BlockSide];
            const auto at = static_cast<std::size_t>((y * image.width + x) * 3);
            image.pixels[at] = static_cast<std::uint8_t>(colour.r);
            image.pixels[at + 1] = static_cast<std::uint8_t>(colour.g);
            image.pixels[at + 2] = static_cast<std::uint8_t>(colour.b);
        }
    }
    return image;
}

// The centre is as far as possible from the neighbouring blocks, whose colours lossy compression
// can blend in near the edges. Block 4 is sampled at x 24, y 24.
Rgb blockCentre(const RgbImage &image, int block)
{
    const int x = (block % 3) * BlockSide + BlockSide / 2;
    const int y = (block / 3) * BlockSide + BlockSide / 2;
    return pixelAt(image, x, y);
}

// Offset of the first segment with the given marker, walking the headers.
std::size_t findMarker(const Bytes &bytes, std::uint8_t marker)
{
    // The two bytes of the start marker carry no length, so the walk begins behind them.
    std::size_t at = 2;
    // Four bytes must remain, because the marker and its length are both read below.
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
        if (bytes[at + 1] == marker)
            return at;
        // The length is stored high byte first and counts its own two bytes but not the marker's.
        // A length of 00 10 is 16, so the next segment starts 18 bytes on.
        at += 2 + static_cast<std::size_t>(bytes[at + 2] << 8 | bytes[at + 3]);
    }
    // This marks the test as failed but does not leave it, so the caller still receives the 0. The
    // cast prints the marker as a number instead of a character.
    ADD_FAILURE() << "marker " << int{marker} << " not found";
    return 0;
}

void expectPictureError(std::span<const std::uint8_t> bytes, const std::string &messagePart = "")
{
    // Only PictureError is caught here. Another exception type leaves the helper, and GoogleTest
    // reports it as a failure of the test.
    try {
        decodeJpeg(bytes);
        ADD_FAILURE() << "decoded without complaint";
    } catch (const PictureError &error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("JPEG picture"), std::string::npos) << message;
        EXPECT_NE(message.find(messagePart), std::string::npos) << message;
    }
}

TEST(JpegDecoder, KeepsColoursAndLayoutOfBaselineAndProgressivePictures)
{
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const RgbImage decoded = decodeJpeg(encodeTestJpeg(makeColourBlocks(), {.progressive = progressive}));

        // The size checks are fatal because pixelAt indexes the pixel buffer without checking
        // bounds.
        ASSERT_EQ(decoded.width, 3 * BlockSide);
        ASSERT_EQ(decoded.height, 2 * BlockSide);
        ASSERT_EQ(decoded.pixels.size(), static_cast<std::size_t>(decoded.width * decoded.height * 3));
        for (int block = 0; block < 6; ++block) {
            SCOPED_TRACE("block " + std::to_string(block));
            const Rgb expected = BlockColours[block];
            const Rgb actual = blockCentre(decoded, block);
            // JPEG is lossy, so the colours come back only nearly equal. The margin of 12 is still
            // far below the 255 by which a swapped channel would be off.
            EXPECT_NEAR(actual.r, expected.r, 12);
            EXPECT_NEAR(actual.g, expected.g, 12);
            EXPECT_NEAR(actual.b, expected.b, 12);
        }
    }
}

TEST(JpegDecoder, SpreadsGreyscalePicturesOverAllThreeChannels)
{
    const RgbImage decoded = decodeJpeg(encodeTestJpeg(makeColourBlocks(), {.greyscale = true}));

    ASSERT_EQ(decoded.pixels.size(), static_cast<std::size_t>(decoded.width * decoded.height * 3));
    for (int block = 0; block < 6; ++block) {
        const Rgb actual = blockCentre(decoded, block);
        // One grey value has to fill all three channels, so these comparisons are exact, unlike
        // those for colour pictures.
        EXPECT_EQ(actual.r, actual.g) << "block " << block;
        EXPECT_EQ(actual.g, actual.b) << "block " << block;
    }
    EXPECT_GT(blockCentre(decoded, 3).r, 240); // white stays light
    EXPECT_LT(blockCentre(decoded, 4).r, 15);  // black stays dark
}

TEST(JpegDecoder, RejectsInputThatIsNoPicture)
{
    expectPictureError({});

    // The fixed seed repeats the same noise on every run, so a failure can be reproduced.
    std::mt19937 generator(7);
    // The distribution is over int because the standard does not allow it for byte-sized types.
    // Each value is narrowed when stored.
    std::uniform_int_distribution<int> anyByte(0, 255);
    Bytes garbage(4096);
    for (auto &byte : garbage)
        byte = static_cast<std::uint8_t>(anyByte(generator));
    expectPictureError(garbage);

    // The same noise behind a proper start marker gets past the first check.
    garbage[0] = 0xFF;
    garbage[1] = 0xD8;
    expectPictureError(garbage);
}

TEST(JpegDecoder, RejectsTruncatedStreams)
{
    const Bytes ground = readAssetBytes("ground.jpg");
    // DA marks the start of a scan: the tables lie before it and the compressed pixels follow its
    // header.
    const std::size_t scanStart = findMarker(ground, 0xDA);
    // Keeps the unsigned subtraction of 10 below from wrapping round, and also stops the test when
    // findMarker has returned 0.
    ASSERT_GT(scanStart, 20u);
    const std::size_t cuts[] = {
        1,                 // half the start marker
        2,                 // start marker only
        scanStart - 10,    // inside the tables
        scanStart + 20,    // the pixels have just begun
        ground.size() / 2, // in the middle of the pixels
        ground.size() - 2, // only the end marker is missing
    };
    for (const std::size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(ground.size()));
        expectPictureError(std::span(ground).first(cut));
    }

    // Progressive pictures read all their scans up front, through another path.
    const Bytes progressive = encodeTestJpeg(makeColourBlocks(), {.progressive = true});
    expectPictureError(std::span(progressive).first(progressive.size() / 2));
}

TEST(JpegDecoder, RejectsDamagedHeaders)
{
    // The new bytes overwrite old ones in place, so the file keeps its size and later segments
    // their offsets. For example, 4E 20 at offset 7 replaces the width with 78 * 256 + 32 = 20000,
    // the number the message must then contain.
    struct Damage {
        const char *what;
        std::size_t offsetInFrameHeader; // counted from the frame marker's 0xFF
        Bytes newBytes;
        std::string messagePart;
    };
    // Frame header layout: FF C0, length (2), precision (1), height (2), width (2), components (1).
    const Damage damages[] = {
        {"zero width", 7, {0, 0}, ""},
        {"zero height", 5, {0, 0}, ""},
        {"absurd width", 7, {0x4E, 0x20}, "20000"},
        {"absurd height", 5, {0x4E, 0x20}, "20000"},
        {"twelve-bit samples", 4, {12}, ""},
        {"header length too short", 2, {0, 2}, ""},
        {"four components", 9, {4}, ""},
    };

    const Bytes gun = readAssetBytes("gun.jpg");
    const std::size_t frameHeader = findMarker(gun, 0xC0);
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each case starts from a fresh copy, so exactly one damage is tested at a time.
        Bytes damaged = gun;
        std::copy(damage.newBytes.begin(), damage.newBytes.end(),
                  damaged.begin() + static_cast<std::ptrdiff_t>(frameHeader + damage.offsetInFrameHeader));
        expectPictureError(damaged, damage.messagePart);
    }
}

} // namespace
} // namespace pictures
