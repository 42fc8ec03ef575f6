// SPDX-License-Identifier: GPL-3.0-or-later
// Linux desktops: the window's faces come from Debian's font packages
// (fonts-dejavu-core and fonts-dejavu-extra, which the package depends on)
// through fontconfig, and Qt needs nothing more.

#include "app/platform_setup.h"

void preparePlatform() {}

void setUpPlatform() {}
