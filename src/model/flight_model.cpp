// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight_model.h"

#include <cstdlib>
#include <string>

namespace model {

namespace {

// The interval follows the speed text, compared as a whole text; any other
// text leaves it alone. Setting the value the timer already has would restart
// its period, so that is skipped.
void setIntervalForSpeed(DropPageView &page, const std::string &speed, int forZero, int forTwo, int forMinusTwo)
{
    const int current = page.timerInterval();
    int interval = current;
    if (speed == "0")
        interval = forZero;
    else if (speed == "2")
        interval = forTwo;
    else if (speed == "-2")
        interval = forMinusTwo;
    if (interval != current)
        page.setTimerInterval(interval);
}

// The clear button is left out: startFlight disables it, and tickFlight enables it when the flight
// ends.
void enableControls(DropPageView &page, bool enabled)
{
    page.setHeightTrackEnabled(enabled);
    page.setStartEnabled(enabled);
    page.setSpeedSpinnerEnabled(enabled);
}

// Near the right edge the load's curve is continued by a fixed pass of
// points, either one or two per iteration depending on the load's height.
void drawTail(FlightState &s, DropPageView &page)
{
    s.TailX = 614;
    s.TailCount = 0;
    // One point per iteration gives 15 points, from 614 to 684; two per iteration give 16.
    while (s.TailX <= 685) {
        if (s.LoadHeight > 232 && s.LoadHeight < 300) {
            // The square is taken before TailX advances, so a point's row comes from an abscissa 5
            // less than its column. DropY is overwritten here, and the next tick that moves the
            // load computes it afresh.
            s.DropY = -(s.TailX * s.TailX);
            s.TailX = s.TailX + 5;
            page.surface().setPixel(low32(round(quotient(s.TailX, s.ScaleX)) - 15),
                                    low32(s.PlaneRow + 22 - round(Extended(s.DropY) * 1.0f / 2.0f * s.ScaleY) + 47
                                          + round(s.TailCount * TailRowStep)),
                                    Red);
            s.TailCount = s.TailCount + 1;
        }
        s.DropY = -(s.TailX * s.TailX);
        s.TailX = s.TailX + 5;
        page.surface().setPixel(low32(round(quotient(s.TailX, s.ScaleX)) + 46),
                                low32(s.PlaneRow + 22 - round(Extended(s.DropY) * 1.0f / 2.0f * s.ScaleY) + 47
                                      + round(s.TailCount * TailRowStep)),
                                Red);
        s.TailCount = s.TailCount + 1;
    }
}

} // namespace

// The product is rounded to double only once, in stored, which throws if it overflows.
double NegSquare(double x)
{
    return stored(-(Extended(x) * x));
}

void startFlight(FlightState &s, DropPageView &page)
{
    page.setClearEnabled(false);
    s.PlaneX = 0;
    s.StartX = page.airplaneLeft() + 5;

    const int W = page.outerWidth();
    // Each bound starts at the opposite end of the curve, so the sweep itself has to find both.
    s.CurveMin = NegSquare(s.StartX);
    s.CurveMax = NegSquare(W - 100);
    sweepAbscissae(s.StartX, W - 100, [&s](double T) {
        const double y = NegSquare(T);
        if (y < s.CurveMin)
            s.CurveMin = y;
        if (y > s.CurveMax)
            s.CurveMax = y;
    });

    // With W = 806 and StartX = 50 this is 706 / 656, about 1.076. A zero divisor throws before
    // the timer is started.
    s.ScaleX = stored(quotient(W - 100, std::abs(W - 100 - s.StartX)));
    s.ScaleY = stored(quotient(page.heightTrackHeight(), abs(Extended(s.CurveMax) - s.CurveMin)));
    page.setTimerEnabled(true);
}

// Readouts serve as working storage here: the moved left edge is written as text and parsed back
// into PlaneX, and the load's height and position are also worked out from texts. Each write must
// therefore come before its read.
void tickFlight(FlightState &s, DropPageView &page, const NumText &num)
{
    // Read once: nothing in a tick changes the speed field.
    const std::string speed = page.speedText();
    setIntervalForSpeed(page, speed, 40, 5, 60);
    enableControls(page, false);

    // Tested before the move: at an outer width of 806, an aircraft from 45 stops at 760, the
    // first step beyond 756.
    if (page.airplaneLeft() > page.outerWidth() - 50) {
        page.setTimerEnabled(false);
        enableControls(page, true);
        page.setClearEnabled(true);
        return;
    }
    page.setAirplaneLeft(page.airplaneLeft() + 5);

    page.setAirplanePositionText(NumText::formatInt(page.airplaneLeft()));
    s.PlaneX = stored(num.parseFloat(page.airplanePositionText()));
    page.surface().setPixel(low32(round(s.PlaneX) - 15), s.PlaneRow + 25, Blue);

    // Only the low 8 bits count, so 254 acts as -2 here, while the interval goes by the exact
    // text.
    s.SpeedFactor = static_cast<std::int8_t>(NumText::parseInt(speed));
    if (s.SpeedFactor == -2)
        s.DropY = stored(Extended(NegSquare(s.PlaneX)) * 2.0f);
    else if (s.SpeedFactor == 2)
        s.DropY = stored(quotient(NegSquare(s.PlaneX), 2.0f));
    else
        s.DropY = NegSquare(s.PlaneX);

    // DropY is never positive, so this lowers the load from the aircraft's height.
    s.LoadHeight = stored(num.parseFloat(page.airplaneHeightText()) + Extended(s.DropY) * s.ScaleY);
    if (s.LoadHeight < 0) {
        // The load has landed: no red point.
        page.setLoadHeightText("0");
        // The timer keeps running, so the aircraft flies on to the edge without its load.
        return;
    }

    page.setLoadHeightText(NumText::formatInt(round(s.LoadHeight)));
    page.setLoadPositionText(NumText::formatInt(round(quotient(s.PlaneX, s.ScaleX)) - 15));
    page.surface().setPixel(low32(round(quotient(s.PlaneX, s.ScaleX)) - 15),
                            low32(s.PlaneRow + 22 - round(Extended(s.DropY) * s.ScaleY)), Red);
    // Speed "2" gets 20 ms while the load falls; after landing the early return skips this, and
    // the 5 ms set at the top of the tick stays.
    setIntervalForSpeed(page, speed, 40, 20, 60);

    // The rounded readout decides, and the whole tail is drawn again on each tick within this
    // range.
    const Extended loadPosition = num.parseFloat(page.loadPositionText());
    if (loadPosition >= 616 && loadPosition <= 685)
        drawTail(s, page);
}

} // namespace model
