// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that draws onto a PlotSurface and remembers every call, landed or
// not, for the trace tool and the tests.

#include <vector>

#include "plot_surface.h"

namespace model {

struct PixelCall {
    int x;
    int y;
    Colour colour;
    bool operator==(const PixelCall &) const = default;
};

class RecordingCanvas final : public Canvas {
public:
    void setPixel(int x, int y, Colour colour) override
    {
        calls.push_back({x, y, colour});
        surface.setPixel(x, y, colour);
    }
    void clear() override { surface.clear(); }

    PlotSurface surface;
    std::vector<PixelCall> calls;
};

} // namespace model
