// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts on Windows, where they travel inside the program: every
// label of the real window is drawn in one of the shipped semi-condensed
// DejaVu Sans faces and the status bar in the regular one, each at the
// face's own width. Windows' font system would file the semi-condensed faces
// as normal width and squeeze them once more, by an eighth. The faces are cut
// to the characters the window can show: each face still has every
// character of the window's texts and of Qt's texts in its menus.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QRawFont>
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "app/controls/status_bar.h"
#include "app/window/f_main.h"
#include "support/resolved_face.h"
#include "support/window_test_main.h"

using test_support::ResolvedFace;
using test_support::resolvedFace;

namespace {

const QString Text = QStringLiteral("Рух тіл під дією сили тяжіння");

// The shipped file of each face the window may use.
QString shippedFile(const QString &style)
{
    if (style == QLatin1String("Condensed"))
        return QStringLiteral("DejaVuSansCondensed.ttf");
    if (style == QLatin1String("Condensed Bold"))
        return QStringLiteral("DejaVuSansCondensed-Bold.ttf");
    if (style == QLatin1String("Book"))
        return QStringLiteral("DejaVuSans.ttf");
    return {};
}

// The width of the text in a face read straight from the shipped file.
qreal designAdvance(const QString &file, int pixelSize)
{
    const QRawFont raw(QStringLiteral(":/fonts/") + file, pixelSize);
    qreal advance = 0;
    for (const QPointF &step : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(Text), QRawFont::UseDesignMetrics))
        advance += step.x();
    return advance;
}

// The font resolves to the expected shipped face and draws at its width.
void expectShippedFace(const QFont &font, const QStringList &styles, const QString &where)
{
    const ResolvedFace face = resolvedFace(font);
    const QString found = where + u' ' + face.family + u' ' + face.style;
    QVERIFY2(face.family == QLatin1String("DejaVu Sans"), qPrintable(found));
    QVERIFY2(styles.contains(face.style), qPrintable(found));
    const qreal drawn = QFontMetricsF(font).horizontalAdvance(Text);
    const qreal design = designAdvance(shippedFile(face.style), QFontInfo(font).pixelSize());
    // Hinting moves a glyph's width by a fraction of a pixel, not by an eighth.
    QVERIFY2(qAbs(drawn - design) < 0.03 * design,
             qPrintable(QStringLiteral("%1: %2 px drawn, %3 px in the face").arg(found).arg(drawn).arg(design)));
}

// Every text the window holds: each text property of its controls (captions,
// readouts, hints, accessible names), its tabs' titles and the entries of
// Qt's menus on its fields.
QStringList windowTexts(TF_main &window)
{
    QStringList texts;
    QList<QObject *> objects = window.findChildren<QObject *>();
    objects << &window;
    for (QObject *object : objects) {
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            if (meta->property(i).metaType() == QMetaType::fromType<QString>())
                texts << meta->property(i).read(object).toString();
        }
        if (const auto *tabs = qobject_cast<const QTabWidget *>(object)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (auto *field = qobject_cast<QLineEdit *>(object)) {
            const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            for (const QAction *action : menu->actions())
                texts << action->text();
        }
    }
    return texts;
}

} // namespace

class WindowsFontsTest : public QObject {
    Q_OBJECT

private slots:
    void shippedFacesAreRegistered();
    void labelsUseTheSemiCondensedFaces();
    void statusBarUsesTheRegularFace();
    void facesHaveEveryCharacterOfTheWindow();
};

void WindowsFontsTest::shippedFacesAreRegistered()
{
    const QStringList styles = QFontDatabase::styles(QStringLiteral("DejaVu Sans"));
    for (const char *style : {"Condensed", "Condensed Bold", "Book"})
        QVERIFY2(styles.contains(QLatin1String(style)), qPrintable(styles.join(u',')));
}

void WindowsFontsTest::labelsUseTheSemiCondensedFaces()
{
    TF_main window;
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels)
        expectShippedFace(label->font(), {QStringLiteral("Condensed"), QStringLiteral("Condensed Bold")},
                          label->objectName());
}

void WindowsFontsTest::statusBarUsesTheRegularFace()
{
    TF_main window;
    const auto *bar = window.findChild<StatusBar *>();
    QVERIFY(bar);
    expectShippedFace(bar->font(), {QStringLiteral("Book")}, QStringLiteral("StatusBar1"));
}

void WindowsFontsTest::facesHaveEveryCharacterOfTheWindow()
{
    TF_main window;
    const QStringList texts = windowTexts(window);
    QVERIFY(texts.join(QString()).contains(Text));
    for (const char *style : {"Condensed", "Condensed Bold", "Book"}) {
        const QRawFont face(QStringLiteral(":/fonts/") + shippedFile(QLatin1String(style)), 13);
        // Named by code point: the test's output may not be in UTF-8.
        QStringList missing;
        for (const QString &text : texts) {
            for (const char32_t character : text.toUcs4()) {
                const QString name = QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
                // Tabs and line breaks are laid out, never drawn.
                if (character >= 0x20 && !face.supportsCharacter(character) && !missing.contains(name))
                    missing << name;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks %2").arg(QLatin1String(style), missing.join(u' '))));
    }
}

ZUMBELAT_WINDOW_TEST_MAIN(WindowsFontsTest)
#include "windows_fonts_test.moc"
