// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the scripted session does on each page, in the order a user would.
// Each returns false as soon as something did not happen as expected.

class SessionDriver;

// Two flights at speed "2" from the home position to the stop point; during
// the second the user types a speed that is not a number, gets the error box,
// closes it and types "2" again. Then the clear button and a coordinate
// readout under the mouse.
bool flyOnTheDropPage(SessionDriver &session);

// Several throws on one drawing, the arrow buttons, the angle field's
// limits, a step of the track bar, the check box, a fraction that the start
// button reports, and the clear button.
bool throwOnTheThrowPage(SessionDriver &session);
