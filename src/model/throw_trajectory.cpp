// SPDX-License-Identifier: GPL-3.0-or-later
#include "throw_trajectory.h"

#include "plot_surface.h"

namespace model {

namespace {

// The curve on any kind of canvas. Written once for both kinds PlotThrow
// hands it, so that on a PlotSurface each point is set in place rather than
// through the canvas interface: up to 56,000 calls a curve.
template <typename Surface>
ThrowFigures plotThrowOn(std::string_view angleText, Surface &canvas, const NumText &num)
{
    const double k = 1.0; // launch-speed coefficient

    const Extended S1 = sin(degreesToRadians(num.parseFloat(angleText) * 2.0f));
    const double ThrowRange = static_cast<double>(round(Extended(k) * k * S1 * 280.0f));

    const Extended sinN = sin(degreesToRadians(NumText::parseInt(angleText)));
    const Extended S2 = sinN * sinN;
    const double ThrowHeight = static_cast<double>(round(Extended(k) * k * S2 / 2.0f * 480.0f));

    const double Half = stored(quotient(ThrowRange, 2.0f));
    const double Div = stored(quotient(ThrowRange, num.parseFloat(angleText)));

    // The apex row, the same for every point.
    const Extended Top = 435.0f - Extended(ThrowHeight);

    // X is kept as a double between steps: its accumulated drift decides
    // whether the last point at the right end is set.
    double X = -ThrowRange;
    while (X <= ThrowRange) {
        const Extended ratio = quotient(X, Div);
        const double Q = stored(ratio * ratio);
        canvas.setPixel(low32(round(Extended(X) * 5.0f + Half)), low32(round(Top + Extended(Q) * 5.0f)), Blue);
        X = stored(Extended(X) + ThrowStep);
    }
    return {ThrowRange, ThrowHeight, Half, Div};
}

} // namespace

ThrowFigures PlotThrow(std::string_view angleText, Canvas &canvas, const NumText &num)
{
    if (auto *surface = dynamic_cast<PlotSurface *>(&canvas))
        return plotThrowOn(angleText, *surface, num);
    return plotThrowOn(angleText, canvas, num);
}

} // namespace model
