// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts on Windows, where they travel inside the program: every
// label of the real window is drawn in one of the shipped semi-condensed
// DejaVu Sans faces, at that face's own width. Windows' font system would
// file the faces as normal width and squeeze them once more, by an eighth.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QRawFont>
#include <QtTest>

#include "app/f_main.h"

namespace {

// The width of a text in a face read straight from the shipped file.
qreal designAdvance(const QString &face, const QString &text, int pixelSize)
{
    const QRawFont raw(QStringLiteral(":/fonts/") + face, pixelSize);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    qreal advance = 0;
    for (const QPointF &step : raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics))
        advance += step.x();
    return advance;
}

} // namespace

class WindowsFontsTest : public QObject {
    Q_OBJECT

private slots:
    void shippedFacesAreRegistered();
    void labelsUseTheShippedFacesUnsqueezed();
};

void WindowsFontsTest::shippedFacesAreRegistered()
{
    const QStringList styles = QFontDatabase::styles(QStringLiteral("DejaVu Sans"));
    QVERIFY2(styles.contains(QStringLiteral("Condensed")), qPrintable(styles.join(u',')));
    QVERIFY2(styles.contains(QStringLiteral("Condensed Bold")), qPrintable(styles.join(u',')));
}

void WindowsFontsTest::labelsUseTheShippedFacesUnsqueezed()
{
    TF_main window;
    const QString text = QStringLiteral("Рух тіл під дією сили тяжіння");
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels) {
        const QFont font = label->font();
        const QFontInfo info(font);
        const QString where = label->objectName() + u' ' + info.family() + u' ' + info.styleName();
        QCOMPARE(info.family(), QStringLiteral("DejaVu Sans"));
        const bool bold = info.bold();
        QCOMPARE(info.styleName(), bold ? QStringLiteral("Condensed Bold") : QStringLiteral("Condensed"));
        const QString face
            = bold ? QStringLiteral("DejaVuSansCondensed-Bold.ttf") : QStringLiteral("DejaVuSansCondensed.ttf");
        const qreal drawn = QFontMetricsF(font).horizontalAdvance(text);
        const qreal design = designAdvance(face, text, info.pixelSize());
        // Hinting moves a glyph's width by a fraction of a pixel, not by an eighth of it.
        QVERIFY2(qAbs(drawn - design) < 0.03 * design,
                 qPrintable(QStringLiteral("%1: %2 px drawn, %3 px in the face").arg(where).arg(drawn).arg(design)));
    }
}

QTEST_MAIN(WindowsFontsTest)
#include "windows_fonts_test.moc"
