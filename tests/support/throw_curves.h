// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The throw curves as PlotThrow alone draws them, to compare a page with.

#include <initializer_list>
#include <string_view>

#include "model/plot_surface.h"
#include "model/throw_trajectory.h"

namespace test_support {

// A fresh surface with the curves of these angles drawn one over the other.
inline model::PlotSurface throwCurves(std::initializer_list<std::string_view> angles, const model::NumText &num)
{
    model::PlotSurface surface;
    for (const std::string_view angle : angles)
        model::PlotThrow(angle, surface, num);
    return surface;
}

} // namespace test_support
