// SPDX-License-Identifier: GPL-3.0-or-later
// Linux desktops: the window's faces come from Debian's font packages
// (fonts-dejavu-core and fonts-dejavu-extra, which the package depends on)
// through fontconfig.
//
// Fontconfig's own start-up reads the desktop's configuration and then, only
// so that configuration tools can list and describe them, every template the
// system ships (/usr/share/fontconfig/conf.avail), used or not: that reading
// took a tenth of the program's start-up. The program loads the desktop's
// configuration and fonts itself, exactly as fontconfig would, leaves the
// templates out and hands the result to fontconfig before Qt asks for it.
// The templates play no part in matching fonts, so every text is drawn as
// before. Where a step fails, fontconfig's own start-up does it all, with
// its usual fallbacks and warnings.

#include "app/platform_setup.h"

#include <fontconfig/fontconfig.h>

namespace {

// Fontconfig adds folders of its own where a configuration names no cache
// folder; such a configuration is left to it.
bool namesCacheFolders(FcConfig *config)
{
    FcStrList *folders = FcConfigGetCacheDirs(config);
    if (!folders)
        return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

void loadDesktopFontConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    // No name: FONTCONFIG_FILE where it is set, else the system's fonts.conf
    // with everything it includes, the user's own settings among them.
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && namesCacheFolders(config) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config); // fontconfig holds its own reference to the current one
}

} // namespace

void preparePlatform()
{
    loadDesktopFontConfiguration();
}

void setUpPlatform() {}
