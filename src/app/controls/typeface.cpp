// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/typeface.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

const QString Family = QStringLiteral("DejaVu Sans");

QFont typeface(const QStringList &families, QFont::Stretch stretch)
{
    QFont font;
    font.setFamilies(families);
    font.setStretch(stretch);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont controlTypeface()
{
    // Where the semi-condensed faces have a family of their own, that family
    // is asked for at no particular width: Windows' font list files them as
    // normal width, and a request for the semi-condensed width would squeeze
    // them once more. FreeType's own database (offscreen on Windows) knows
    // them only under the plain family, at their width.
    const QString condensedFamily = Family + QStringLiteral(" Condensed");
    if (QFontDatabase::hasFamily(condensedFamily))
        return typeface({condensedFamily}, QFont::AnyStretch);
    return typeface({Family}, QFont::SemiCondensed);
}

QFont statusBarTypeface()
{
    return typeface({Family}, QFont::Unstretched);
}
