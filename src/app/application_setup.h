// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object as the program runs it. The program and the tests
// that show its window both make it here, so the tests see the window as the
// user does.
//
// - The title the desktop shows for the program is "ZUMBELAT"; the window's
//   caption stays its own.

#include <memory>

class QApplication;

// argc and argv are handed to QApplication, which takes its own options out
// of them.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);
