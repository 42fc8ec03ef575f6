// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87's sine in software.
//
// For the arguments the window produces (an angle of 20 to 89 degrees, and
// twice such an angle, in radians) the results are the x87's own, recorded
// on an x86 processor (x87_sine_table.cpp). Any other argument, which only
// model-trace can ask for, gets the sine computed the way the x87 computes
// it: reduced by multiples of pi/2 taken with the x87's 66-bit pi, then
// evaluated far beyond 64 bits and rounded once. The x87 itself is not
// correctly rounded (its own evaluation errs by up to about 0.6 units in the
// last place), so there the two may differ by one unit in the last place.

#include "soft_extended.h"

namespace model {

// Arguments of magnitude below 2^63, as the x87 takes them.
SoftExtended softSine(SoftExtended radians);

// The computed sine alone, without the recorded results.
SoftExtended computedSine(SoftExtended radians);

} // namespace model
