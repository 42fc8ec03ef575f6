// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The white raster behind each page's drawing area.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas.h"

namespace model {

class PlotSurface final : public Canvas {
public:
    static constexpr int Width = 694;
    static constexpr int Height = 416;
    static constexpr int BytesPerPixel = 3;
    static constexpr int BytesPerLine = Width * BytesPerPixel;

    // All white. The raster itself is made when the first pixel is drawn:
    // until then, and again after each clear, the surface is blank and holds
    // no memory (two surfaces are 1.7 MB, and at start-up neither shows a
    // single point).
    PlotSurface() = default;

    // Fills the rectangle (-10, -10) to (730, 425), right and bottom edges
    // excluded, with white: that covers every pixel, so the surface is
    // blank again.
    void clear() override;

    void setPixel(int x, int y, Colour colour) override
    {
        if (x < 0 || x >= Width || y < 0 || y >= Height)
            return;
        if (pixels_.empty())
            makeWhiteRaster();
        std::uint8_t *p = &pixels_[static_cast<size_t>(y) * BytesPerLine + static_cast<size_t>(x) * BytesPerPixel];
        p[0] = static_cast<std::uint8_t>(colour);
        p[1] = static_cast<std::uint8_t>(colour >> 8);
        p[2] = static_cast<std::uint8_t>(colour >> 16);
        markChanged();
    }

    Colour pixel(int x, int y) const;

    // True while the surface holds no raster: nothing was drawn since it was
    // made or last cleared, so every pixel is white.
    bool isBlank() const { return pixels_.empty(); }

    // Rows top to bottom, 3 bytes red, green, blue per pixel, no padding. A
    // blank surface gives one white raster shared by all.
    const std::uint8_t *data() const;

    // The owner hears once that the surface changed and repaints when its
    // handler is done; it calls takeChanged() when it has repainted, which
    // rearms the notice. So a run of 56,000 pixels costs one notice.
    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }
    bool takeChanged();

private:
    void makeWhiteRaster();
    void markChanged()
    {
        if (changed_)
            return;
        changed_ = true;
        if (listener_)
            listener_();
    }

    std::vector<std::uint8_t> pixels_;
    bool changed_ = false;
    std::function<void()> listener_;
};

} // namespace model
