// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_surface.h"

#include <algorithm>

namespace model {

PlotSurface::PlotSurface() : pixels_(static_cast<size_t>(BytesPerLine) * Height, 0xFF) {}

void PlotSurface::clear()
{
    fillRect(-10, -10, 730, 425, White);
}

void PlotSurface::fillRect(int left, int top, int right, int bottom, Colour colour)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Width);
    bottom = std::min(bottom, Height);
    if (left >= right || top >= bottom)
        return;
    const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                                 static_cast<std::uint8_t>(colour >> 16)};
    for (int y = top; y < bottom; ++y) {
        std::uint8_t *p = &pixels_[static_cast<size_t>(y) * BytesPerLine + static_cast<size_t>(left) * BytesPerPixel];
        if (rgb[0] == rgb[1] && rgb[1] == rgb[2]) {
            std::fill_n(p, static_cast<size_t>(right - left) * BytesPerPixel, rgb[0]);
            continue;
        }
        for (int x = left; x < right; ++x, p += BytesPerPixel)
            std::copy_n(rgb, 3, p);
    }
    markChanged();
}

Colour PlotSurface::pixel(int x, int y) const
{
    if (x < 0 || x >= Width || y < 0 || y >= Height)
        return White;
    const std::uint8_t *p = &pixels_[static_cast<size_t>(y) * BytesPerLine + static_cast<size_t>(x) * BytesPerPixel];
    return static_cast<Colour>(p[0]) | static_cast<Colour>(p[1]) << 8 | static_cast<Colour>(p[2]) << 16;
}

bool PlotSurface::takeChanged()
{
    const bool was = changed_;
    changed_ = false;
    return was;
}

} // namespace model
