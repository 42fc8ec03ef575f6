// SPDX-License-Identifier: GPL-3.0-or-later
// The browser. A page has no fonts that Qt can read, so the faces the window
// is drawn in travel inside the program (shipped_fonts.h); Qt draws them with
// FreeType there as on Linux. A screen reader reaches the window through
// the page's mirror of its accessible tree (web_bridge.h).

#include "app/platform_setup.h"

#include <QApplication>
#include <QFont>

#include "app/accessibility/web_bridge.h"
#include "app/shipped_fonts.h"

namespace {

// The application's font as a Linux desktop has it, which only Qt's own
// windows (the error box, a field's menu) show: Qt's generic desktop font,
// "Sans Serif" at 9 points, which Debian's fontconfig resolves to DejaVu
// Sans, instead of the browser platform's Bitstream Vera Sans at 12.
//
// And the glyphs as that desktop draws them. There fontconfig asks FreeType
// for light hinting (hintslight): the outlines snap to the pixel grid
// vertically only. Without fontconfig Qt leaves the glyphs unhinted, with
// other edges than the desktop's. Every font of the window inherits the
// preference from the application's font. At a device pixel ratio other
// than 1 Qt draws the glyphs scaled, and then unhinted whatever is asked, as
// the desktop does when Qt scales.
void fontAsTheLinuxDesktop()
{
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

} // namespace

void preparePlatform() {}

void setUpPlatform()
{
    registerShippedFonts();
    fontAsTheLinuxDesktop();
    startWebAccessibilityBridge();
}
