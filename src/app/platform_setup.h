// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the platform the program runs on needs around the application object;
// createApplication() calls both. One file a platform:
//   platform_setup_linux.cpp    the desktop's own fonts (from the packages)
//   platform_setup_windows.cpp  fonts inside the program, drawn with FreeType
//   platform_setup_web.cpp      the same in the browser, and a finger that
//                               leaves the window when it lifts
// Everything else is the same on every platform.

// Before the application object exists: what Qt reads when it is made.
void preparePlatform();

// Once the application object exists, before any window is built.
void setUpPlatform();
