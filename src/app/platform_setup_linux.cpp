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
//
// Reading the configuration is the largest single step of the start-up and
// needs nothing from Qt, so it runs on a thread of its own while the
// application object is made (which asks nothing of fontconfig), and is
// handed over before any window exists.

#include "app/platform_setup.h"

#include <future>
#include <system_error>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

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

// The desktop's configuration with its fonts, or nothing where a step fails.
FcConfig *loadDesktopFontConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return nullptr;
    // No name: FONTCONFIG_FILE where it is set, else the system's fonts.conf
    // with everything it includes, the user's own settings among them.
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && namesCacheFolders(config) && FcConfigBuildFonts(config))
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

// Waited for when it is taken, or at the end of the program at the latest.
std::future<FcConfig *> loading;

} // namespace

void preparePlatform()
{
    // One heap for every thread: the program's handful of threads (this one,
    // Qt's event reader and painting helpers) gain nothing from a heap each,
    // and each would cost resident memory.
    mallopt(M_ARENA_MAX, 1);
    try {
        loading = std::async(std::launch::async, loadDesktopFontConfiguration);
    } catch (const std::system_error &) {
        // No thread to be had: the configuration is read when it is taken.
        loading = std::async(std::launch::deferred, loadDesktopFontConfiguration);
    }
}

void setUpPlatform()
{
    if (!loading.valid())
        return;
    if (FcConfig *config = loading.get()) {
        FcConfigSetCurrent(config);
        FcConfigDestroy(config); // fontconfig holds its own reference to the current one
    }
}
