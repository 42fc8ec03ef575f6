// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object as the program runs it. The program and the tests
// that show its window both make it here, so the tests see the window as the
// user does.
//
// - Screen resolution. The layout was made for 96 pixels per inch.
//   Qt's device-pixel ratio carries the screen's resolution, rounded to a
//   whole number (RoundPreferFloor): 1 up to 167 pixels per inch, 2 from 168
//   (1.75 times 96), and so on; 1.5 rounds down, so the window still fits a
//   1920 × 1080 screen at 150 %. Every pixel of the layout, the pictures and
//   the drawings becomes an exact square block of screen pixels, never the
//   uneven 1–2 pixel dots of a ratio of 1.25. The layout itself is drawn at
//   96 pixels per inch in logical pixels (Qt's DPI adjustment off, and 96
//   assumed where the ratio rounds down to 1), so at 96, 120 and 144 pixels
//   per inch the window is 726 × 529, W is 732 and every figure of the
//   flight stays exact: on 120 and 144 the window is somewhat smaller than
//   the desktop's others, in exchange for exact figures and crisp drawings.
//   Where the user has switched Qt's scaling off (QT_ENABLE_HIGHDPI_SCALING=0)
//   the screen's logical resolution scales the layout by text height instead
//   (text_scaling.h); the handlers' pixel constants are not scaled.
// - Qt's own texts (context menus, dialog buttons) are Ukrainian, like the
//   program's, whatever the user's locale; the translation travels inside
//   the program.
// - The title the desktop shows for the program is "ZUMBELAT"; the window's
//   caption stays its own.

#include <memory>

class QApplication;

// argc and argv are handed to QApplication, which takes its own options out
// of them.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);
