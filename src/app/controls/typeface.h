// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typeface the window is drawn in, named outright: DejaVu Sans (Debian's
// fonts-dejavu-core and fonts-dejavu-extra). The desktop's choice of sans
// serif font changes nothing in the window, so every desktop shows the same
// texts in the same places.
//
// The window and its controls use the semi-condensed faces, whose widths the
// stored label sizes were made for; the status bar uses the regular face.
// Font databases file the semi-condensed faces differently: fontconfig under
// the family "DejaVu Sans" at a semi-condensed width and under "DejaVu Sans
// Condensed" as a second name, Windows' font list under "DejaVu Sans
// Condensed" alone, FreeType's own database under "DejaVu Sans" alone; the
// request is made to find them in each.
//
// Only the family and width are set here; sizes come from the stored layout.

class QFont;

QFont controlTypeface();
QFont statusBarTypeface();
