// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flight of the drop page: calibration at start and one animation step
// per timer tick.

#include "drop_page_view.h"
#include "flight_state.h"
#include "num_text.h"

namespace model {

// -(x * x), taking and returning a double.
double NegSquare(double x);

// What the calibration sweep did, for checking it against independent figures.
struct Sweep {
    long count = 0;          // times the loop body ran
    double lastAbscissa = 0; // the last T the body squared
};

// The start button (BitBtn1Click): calibrates the two scales from the
// aircraft's place and the window's width, then starts the timer.
Sweep startFlight(FlightState &state, DropPageView &page);

// One tick of the timer (Timer1Timer).
void tickFlight(FlightState &state, DropPageView &page, const NumText &num);

} // namespace model
