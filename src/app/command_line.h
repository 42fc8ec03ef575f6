// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program answers on its command line before any window exists, so
// that it behaves like a command even where there is no display:
//   -h, --help      the help, on standard output, status 0
//   -v, --version   "zumbelat <version>", on standard output, status 0
// and a start with no display at all is refused with one line on standard
// error instead of Qt's platform-plugin failure. Every other argument (Qt's
// own -platform, -style, -reverse...) is left untouched for QApplication.

#include <optional>

// The exit status when the program ends here, or nothing when it goes on to
// open its window.
std::optional<int> answerCommandLine(int argc, char **argv);
