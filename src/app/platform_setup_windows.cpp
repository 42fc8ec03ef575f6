// SPDX-License-Identifier: GPL-3.0-or-later
// Windows. A Windows computer has no DejaVu fonts, so the faces the window is
// drawn in travel inside the program (shipped_fonts.h).
//
// Text is drawn with FreeType, as on Linux, not with the Windows font system:
// the same rasteriser gives the same glyph widths, so the layout and the
// text-height rule come out as they do there. How each font database is
// asked for the faces is controls/typeface.h's.

#include "app/platform_setup.h"

#include <QByteArray>
#include <QtGlobal>

#include "app/shipped_fonts.h"

void preparePlatform()
{
    // The platform is chosen when the application object is made. An
    // explicit platform (the environment or -platform) still wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void setUpPlatform()
{
    registerShippedFonts();
}
