// SPDX-License-Identifier: GPL-3.0-or-later
// The browser. A page has no fonts that Qt can read, so the faces the window
// is drawn in travel inside the program (shipped_fonts.h); Qt draws them with
// FreeType there as on Linux.

#include "app/platform_setup.h"

#include "app/shipped_fonts.h"

void preparePlatform() {}

void setUpPlatform()
{
    registerShippedFonts();
}
