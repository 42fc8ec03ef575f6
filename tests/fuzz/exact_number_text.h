// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What FormatFloat must write, worked out apart from the program's own code:
// the value's whole exact decimal expansion, rounded once to 15 digits (a
// 16th of 5 or more rounds up), laid out by the text rules.

#include <string>

#include "extended/soft_extended.h"

// The text of a finite value, with `separator` as the decimal separator.
std::string exactNumberText(model::SoftExtended value, char separator);
