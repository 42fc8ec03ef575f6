// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_surface.h"

namespace model {

namespace {

// Holds an RGB raster only from the first drawn pixel until the next clear; in between, reads of a
// blank surface answer white.
constexpr size_t RasterBytes = static_cast<size_t>(PlotSurface::BytesPerLine) * PlotSurface::Height;

} // namespace

void PlotSurface::clear()
{
    // Every pixel becomes white: the surface lets its raster go.
    std::vector<std::uint8_t>().swap(pixels_);
    // Comes after the release, so a listener called from here already finds the surface blank.
    markChanged();
}

void PlotSurface::makeWhiteRaster()
{
    pixels_.assign(RasterBytes, 0xFF);
}

Colour PlotSurface::pixel(int x, int y) const
{
    if (x < 0 || x >= Width || y < 0 || y >= Height || isBlank())
        return White;
    // Pixel (2, 1) starts at byte 1 * 2082 + 2 * 3 = 2088.
    const std::uint8_t *p = &pixels_[static_cast<size_t>(y) * BytesPerLine + static_cast<size_t>(x) * BytesPerPixel];
    return static_cast<Colour>(p[0]) | static_cast<Colour>(p[1]) << 8 | static_cast<Colour>(p[2]) << 16;
}

const std::uint8_t *PlotSurface::data() const
{
    if (isBlank()) {
        // Built on first use and kept, so this pointer outlives later drawing, whereas one into
        // pixels_ dies at clear().
        static const std::vector<std::uint8_t> white(RasterBytes, 0xFF);
        return white.data();
    }
    return pixels_.data();
}

bool PlotSurface::takeChanged()
{
    const bool was = changed_;
    changed_ = false;
    return was;
}

} // namespace model
