// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shipped_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QtGlobal>

void registerShippedFonts()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &name : fonts.entryList(QDir::Files)) {
        // A negative id means Qt could not load the font; that file is only warned about and the
        // loop continues with the rest.
        if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0)
            qWarning("The font %s could not be loaded", qPrintable(name));
    }
}
