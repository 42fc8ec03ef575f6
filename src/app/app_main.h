// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program entry: initialises the application, builds the window, runs the
// event loop until the window is closed.

// argc and argv are handed to QApplication, which takes its own options out of
// them; the program itself reads no command line.
int runZumbelat(int &argc, char **argv);
