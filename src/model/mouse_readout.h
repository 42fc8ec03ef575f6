// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a page's coordinate readout shows for the mouse over its drawing area.

#include <string>

namespace model {

// The X and Y texts; both empty where the mouse is outside the bounds.
struct MouseReadout {
    std::string x;
    std::string y;
};

} // namespace model
