// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object as the program runs it. The program and the tests
// that show its window both make it here, so the tests see the window as the
// user does.
//
// - Screen resolution. Qt's device-pixel ratio carries it, rounded to a whole
//   number so that every pixel of the layout, the pictures and the drawings
//   becomes an exact square block of screen pixels: up to 1.75 times the
//   standard 96 pixels per inch the ratio is 1 (1.5 rounds down, so the
//   window still fits a 1920 × 1080 screen at 150 %), from there 2, and so
//   on. The layout itself is drawn at 96 pixels per inch in logical pixels,
//   so the window always has its design size and every figure of the flight
//   stays exact. Where the user has switched Qt's scaling off
//   (QT_ENABLE_HIGHDPI_SCALING=0) the screen's logical resolution scales the
//   layout by text height instead (text_scaling.h).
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
