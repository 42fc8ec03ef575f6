// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces the window is drawn in (controls/typeface.h), for platforms that
// have no DejaVu fonts of their own: the build puts them in the program's
// "fonts" resource, and this registers them with Qt. Call once the
// application object exists, before any window is built.
void registerShippedFonts();
