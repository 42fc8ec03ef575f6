// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flight of the drop page: calibration at start and one animation step
// per timer tick.

#include "drop_page_view.h"
#include "extended/extended.h"
#include "flight_state.h"
#include "num_text.h"

namespace model {

// 1.4: how many rows each point of the flight's tail pass lies below the
// last, given by its bits (extended.h), the extended value nearest to 1.4.
inline constexpr Extended TailRowStep = extendedFromBits(0x3FFF, 0xB333333333333333);

// -(x * x), taking and returning a double.
double NegSquare(double x);

// The calibration's abscissae: T from `from`, while `to` > T, the step of
// 0.01 added as the loop accumulates it in doubles; the first T is always
// visited. The accumulated drift decides the curve's lower bound, so the
// loop is run as written, never replaced by a closed form.
template <typename Visit>
void sweepAbscissae(double from, int to, Visit visit)
{
    double T = from;
    const double step = 0.01;
    do {
        visit(T);
        T = stored(Extended(T) + step);
    } while (to > T);
}

// The start button (BitBtn1Click): calibrates the two scales from the
// aircraft's place and the window's width, then starts the timer.
void startFlight(FlightState &state, DropPageView &page);

// One tick of the timer (Timer1Timer).
void tickFlight(FlightState &state, DropPageView &page, const NumText &num);

} // namespace model
