// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop page's own handlers, besides the flight itself.

#include "drop_page_view.h"
#include "flight_state.h"
#include "mouse_readout.h"

namespace model {

// The aircraft's home: its left edge at the start of every flight from scratch.
inline constexpr int AirplaneHomeLeft = 45;

// The aircraft's height, as its readout shows it, for a position of the
// height track bar: the track's height less the aircraft's row, which moves
// four pixels a position.
inline int airplaneHeightAt(int trackHeight, int trackPosition)
{
    return trackHeight - 4 * trackPosition;
}

// Fills the readouts when the window is first activated.
void activateDropPage(FlightState &state, DropPageView &page);

// The height track bar moved (TrackBar1Change): the aircraft goes home at the
// new height; the drawing is kept.
void changeFlightHeight(FlightState &state, DropPageView &page);

// The clear button (BitBtn2Click).
void clearFlightArea(DropPageView &page);

// Image2MouseMove: X and Y relative to the drawing area's top-left corner.
MouseReadout flightAreaReadout(int x, int y);

} // namespace model
