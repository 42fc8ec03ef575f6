// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flight's values: one record for the whole program, all zero at start,
// kept between ticks and between flights. The fields keep the program's
// established PascalCase names (see the README).

#include <cstdint>

namespace model {

struct FlightState {
    std::int32_t PlaneRow = 0; // 4 x the height track bar's position
    std::int32_t StartX = 0;   // aircraft's left edge + 5 at start
    double CurveMin = 0;       // bounds of NegSquare over the calibration sweep
    double CurveMax = 0;
    double ScaleX = 0;           // abscissa units per pixel of the load's curve
    double ScaleY = 0;           // pixels per unit of NegSquare
    double PlaneX = 0;           // aircraft's abscissa, read back from Label1
    double DropY = 0;            // NegSquare(PlaneX) with the speed factor
    double LoadHeight = 0;       // pixels above the ground line
    std::int8_t SpeedFactor = 0; // the speed text's whole number, low 8 bits
    std::int32_t TailX = 0;      // counters of the tail pass
    std::int32_t TailCount = 0;
};

} // namespace model
