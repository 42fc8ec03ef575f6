// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "model/recording_canvas.h"
#include "model/throw_trajectory.h"
#include "support/surface_checks.h"

namespace {

// Checks the throw curve from three sides: the figures PlotThrow returns, the point calls it makes
// and the pixels left on the surface. A RecordingCanvas serves where calls matter, including those
// off the plot, and a bare PlotSurface where just the picture does. Angles go in as text and are
// read with the decimal comma of this shared object.
const model::NumText comma(',');

struct ThrowRow {
    const char *angle;
    // Half is range / 2 and div is range / angle: for 20 degrees, 180 / 2 = 90 and 180 / 20 = 9.
    double range, height, half, div;
    // Calls made, calls inside the plot, and different pixels among those. At 20 degrees there are
    // 200 x 180 + 1 = 36001 calls, many of them off the plot or on a pixel already set.
    size_t calls, landed, distinct;
    int firstColumn, lastColumn, firstRow, lastRow;
    int topFirstColumn, topLastColumn;
};

TEST(PlotThrow, WorkedThrows)
{
    const ThrowRow rows[] = {
        {"20", 180, 28, 90, 9.0, 36001, 2347, 135, 31, 149, 407, 415, 76, 104},
        {"45", 280, 120, 140, 6.222222222222222, 56001, 5579, 468, 1, 279, 315, 415, 130, 150},
        {"60", 242, 180, 121, 4.033333333333333, 48401, 4571, 535, 7, 235, 255, 415, 115, 127},
        {"89", 10, 240, 5, 0.11235955056179775, 2001, 149, 134, 1, 9, 195, 412, 5, 5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.angle);
        model::RecordingCanvas canvas;
        const model::ThrowFigures f = model::PlotThrow(r.angle, canvas, comma);
        EXPECT_EQ(f.ThrowRange, r.range);
        EXPECT_EQ(f.ThrowHeight, r.height);
        EXPECT_EQ(f.Half, r.half);
        EXPECT_EQ(f.Div, r.div);
        EXPECT_EQ(canvas.calls.size(), r.calls);

        size_t landed = 0;
        // Row comes first so that the set is sorted from the top of the plot down, which the
        // top-row checks below rely on.
        std::set<std::pair<int, int>> pixels; // (row, column)
        for (const auto &c : canvas.calls) {
            EXPECT_EQ(c.colour, model::Blue);
            if (c.x >= 0 && c.x < model::PlotSurface::Width && c.y >= 0 && c.y < model::PlotSurface::Height) {
                ++landed;
                pixels.insert({c.y, c.x});
            }
        }
        EXPECT_EQ(landed, r.landed);
        EXPECT_EQ(pixels.size(), r.distinct);

        int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
        for (auto [y, x] : pixels) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        EXPECT_EQ(std::tuple(minX, maxX, minY, maxY), std::tuple(r.firstColumn, r.lastColumn, r.firstRow, r.lastRow));
        const int topRow = pixels.begin()->first;
        EXPECT_EQ(pixels.begin()->second, r.topFirstColumn);
        // lower_bound finds the first pixel below the top row, so its predecessor is the rightmost
        // pixel in that row. This holds even if the result is end(), but the set must not be
        // empty.
        EXPECT_EQ(std::prev(pixels.lower_bound({topRow + 1, 0}))->second, r.topLastColumn);

        // What the surface shows is exactly the set of landed calls.
        size_t blue = 0;
        for (int y = 0; y < model::PlotSurface::Height; ++y)
            for (int x = 0; x < model::PlotSurface::Width; ++x)
                blue += canvas.surface.pixel(x, y) == model::Blue;
        EXPECT_EQ(blue, r.distinct);
    }
}

TEST(PlotThrow, ApexAtFortyFiveDegrees)
{
    model::PlotSurface surface;
    model::PlotThrow("45", surface, comma);
    // Half of the range 280 is column 140, and row 315 is the height of 120 above row 435, the
    // base that the four worked throws share.
    EXPECT_EQ(surface.pixel(140, 315), model::Blue);
    for (int y = 0; y < 315; ++y)
        EXPECT_EQ(surface.pixel(140, y), model::White) << y;
}

TEST(PlotThrow, CallCountsFollowTheDriftOfTheAbscissa)
{
    // The accumulated double X ends a hair above the range for 73 to 82 and
    // 86 to 88, so no point is set at the right end there.
    for (int angle = 20; angle <= 89; ++angle) {
        model::RecordingCanvas canvas;
        const auto f = model::PlotThrow(std::to_string(angle), canvas, comma);
        const bool shortByOne = (angle >= 73 && angle <= 82) || (angle >= 86 && angle <= 88);
        // Points come 200 to a unit of range, plus one at the right end where the drift leaves it
        // in reach.
        EXPECT_EQ(canvas.calls.size(), static_cast<size_t>(200 * f.ThrowRange) + (shortByOne ? 0 : 1))
            << "angle " << angle;
        EXPECT_GE(f.ThrowRange, 10);
        EXPECT_LE(f.ThrowRange, 280);
    }
}

TEST(PlotThrow, TwiceIsTheSameAsOnce)
{
    model::PlotSurface once, twice;
    model::PlotThrow("60", once, comma);
    model::PlotThrow("60", twice, comma);
    model::PlotThrow("60", twice, comma);
    EXPECT_TRUE(test_support::sameSurface(once, twice));
}

TEST(PlotThrow, TextsThatAreNotWholeNumbersDrawNothing)
{
    // Two stages show in the messages: 45,5 passes the floating-point reading and fails as an
    // integer, while the others fail at the first.
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"45,5", "'45,5' is not a valid integer value"},
        {"abc", "'abc' is not a valid floating point value"},
        {"45.5", "'45.5' is not a valid floating point value"},
        {"", "'' is not a valid floating point value"},
    };
    for (const auto &c : cases) {
        model::RecordingCanvas canvas;
        try {
            model::PlotThrow(c.text, canvas, comma);
            ADD_FAILURE() << c.text;
        } catch (const model::ConvertError &e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_TRUE(canvas.calls.empty());
    }
}

} // namespace
