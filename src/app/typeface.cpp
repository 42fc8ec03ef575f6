// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/typeface.h"

#include <QFont>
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
    // The family of their own first: where that name exists (Windows), the
    // plain family holds only the regular faces, which would otherwise win.
    return typeface({Family + QStringLiteral(" Condensed"), Family}, QFont::SemiCondensed);
}

QFont statusBarTypeface()
{
    return typeface({Family}, QFont::Unstretched);
}
