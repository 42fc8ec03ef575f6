// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/plot_surface.h"
#include "support/surface_checks.h"

using model::PlotSurface;

namespace {

// The four corners and an inner point are painted first, so a clear that misses an edge is
// noticed. The last pixel is (693, 415).
TEST(PlotSurface, StartsWhiteAndClearWhitensEveryPixel)
{
    PlotSurface s;
    EXPECT_TRUE(test_support::isBlank(s));
    for (auto [x, y] : {std::pair{0, 0}, {693, 0}, {0, 415}, {693, 415}, {300, 200}})
        s.setPixel(x, y, model::Red);
    EXPECT_EQ(s.pixel(693, 415), model::Red);
    s.clear();
    EXPECT_TRUE(test_support::isBlank(s));
}

// The positions lie just outside each edge. The lowest int is there because an offset computed
// before the range check could overflow. An ignored pixel must not notify either.
TEST(PlotSurface, PositionsOffTheSurfaceAreIgnored)
{
    PlotSurface s;
    int notices = 0;
    s.setChangeListener([&] { ++notices; });
    for (auto [x, y] : {std::pair{-1, 10}, {694, 10}, {10, 416}, {10, -1}, {-2147483647 - 1, 0}})
        s.setPixel(x, y, model::Blue);
    EXPECT_TRUE(test_support::isBlank(s));
    EXPECT_EQ(notices, 0);
}

TEST(PlotSurface, StoresRedGreenBlueBytesFromTheColourNumber)
{
    PlotSurface s;
    s.setPixel(1, 2, model::Blue);
    s.setPixel(2, 2, model::Red);
    // Three bytes a pixel, so x = 1 starts at byte 3. The colour number has blue in its high byte,
    // while the row stores red first.
    const std::uint8_t *row = s.data() + 2 * PlotSurface::BytesPerLine;
    EXPECT_EQ((std::array{row[3], row[4], row[5]}), (std::array<std::uint8_t, 3>{0, 0, 255}));
    EXPECT_EQ((std::array{row[6], row[7], row[8]}), (std::array<std::uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(s.pixel(1, 2), 0xFF0000u);
}

// Further changes stay silent until takeChanged resets the mark, after which the clear gives the
// second notice.
TEST(PlotSurface, TellsItsOwnerOnceUntilRepainted)
{
    PlotSurface s;
    int notices = 0;
    s.setChangeListener([&] { ++notices; });
    for (int x = 0; x < 500; ++x)
        s.setPixel(x, 7, model::Blue);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(s.takeChanged());
    EXPECT_FALSE(s.takeChanged());
    s.clear();
    EXPECT_EQ(notices, 2);
}

} // namespace
