// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts on Windows. A Windows computer has no DejaVu fonts, so
// the faces the window is drawn in (typeface.h) travel inside the program
// (the "fonts" resource) and are registered with Qt as soon as the
// application object exists, before any window is built.
//
// Text is drawn with FreeType, as on Linux, not with the Windows font system:
// the same rasteriser gives the same glyph widths, so the layout and the
// text-height rule come out as they do there. How each font database is
// asked for the faces is typeface.h's.

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtGlobal>

namespace {

// Before main(): the platform is chosen when the application object is
// made. An explicit platform (the environment or -platform) still wins.
const bool freeTypeOnWindows = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    return true;
}();

void registerShippedFonts()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &name : fonts.entryList(QDir::Files)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0)
            qWarning("The font %s could not be loaded", qPrintable(name));
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerShippedFonts)
