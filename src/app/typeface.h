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
// the family "DejaVu Sans" at a semi-condensed width (and under "DejaVu Sans
// Condensed" as a second name), Windows under "DejaVu Sans Condensed" alone.
// Both names are asked for, so the faces are found whether the system has
// them installed or the program registers them itself.
//
// Only the family and width are set here; sizes come from the stored layout.

class QFont;

QFont controlTypeface();
QFont statusBarTypeface();
