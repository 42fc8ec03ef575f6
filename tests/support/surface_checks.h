// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing drawings: two whole surfaces, a blank one, and a drawing that
// holds another among what else is drawn.

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/plot_surface.h"

namespace test_support {

inline bool sameSurface(const model::PlotSurface &a, const model::PlotSurface &b)
{
    return std::equal(a.data(), a.data() + model::PlotSurface::BytesPerLine * model::PlotSurface::Height, b.data());
}

inline bool isBlank(const model::PlotSurface &surface)
{
    for (int y = 0; y < model::PlotSurface::Height; ++y)
        for (int x = 0; x < model::PlotSurface::Width; ++x)
            if (surface.pixel(x, y) != model::White)
                return false;
    return true;
}

// Every pixel that `part` has drawn (not white) is drawn alike in `drawing`.
inline bool holdsDrawing(const model::PlotSurface &drawing, const model::PlotSurface &part)
{
    for (int y = 0; y < model::PlotSurface::Height; ++y)
        for (int x = 0; x < model::PlotSurface::Width; ++x)
            if (part.pixel(x, y) != model::White && drawing.pixel(x, y) != part.pixel(x, y))
                return false;
    return true;
}

// The first pixel where two surfaces differ, for a failure message; the
// colours as numbers, red in the lowest byte.
inline std::string firstDifference(const model::PlotSurface &actual, const model::PlotSurface &expected)
{
    for (int y = 0; y < model::PlotSurface::Height; ++y) {
        for (int x = 0; x < model::PlotSurface::Width; ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y))
                continue;
            char text[80];
            std::snprintf(text, sizeof text, "first difference at (%d, %d): %06X instead of %06X", x, y,
                          actual.pixel(x, y), expected.pixel(x, y));
            return text;
        }
    }
    return "no difference";
}

} // namespace test_support
