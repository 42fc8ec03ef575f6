// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face a font resolved to, named the same whichever font database found
// it. Fontconfig and Windows' own font list file DejaVu's semi-condensed faces
// under a family of their own, "DejaVu Sans Condensed"; FreeType's database
// on its own files them under "DejaVu Sans" and keeps the width in the style.
// Either way this gives "DejaVu Sans" and the style ("Condensed", "Condensed
// Bold", "Book").

#include <QFont>
#include <QFontInfo>
#include <QString>

namespace test_support {

struct ResolvedFace {
    QString family;
    QString style;
};

inline ResolvedFace resolvedFace(const QFont &font)
{
    const QFontInfo info(font);
    QString family = info.family();
    const QString width = QStringLiteral("Condensed");
    if (info.styleName().startsWith(width) && family.endsWith(u' ' + width))
        family.chop(width.size() + 1);
    return {family, info.styleName()};
}

} // namespace test_support
