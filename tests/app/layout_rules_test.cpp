// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the window applies once, when it is built: where it goes on the
// desktop, how the stored layout grows on a screen with a larger text height,
// which decimal separator the number texts use.

#include <QLocale>
#include <QtTest>

#include "app/controls/page_control.h"
#include "app/controls/readout_label.h"
#include "app/controls/status_bar.h"
#include "app/window/decimal_separator.h"
#include "app/window/f_main.h"
#include "app/window/text_scaling.h"
#include "app/window/window_placement.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;

// Checks the sizing, placement and number-format rules mostly through tables: Qt Test runs each
// function ending in _data first, then calls its namesake once per row, which fetches the columns
// by name. The placement, rounding and separator rules are called directly with plain values, so
// their results don't depend on the screen or locale of the machine. The layout tests instead
// build a whole window for a given text height and read its geometry without showing it.
class LayoutRulesTest : public QObject {
    Q_OBJECT

private slots:
    void desktopCentre_data();
    void desktopCentre();
    void scaleRounding_data();
    void scaleRounding();
    void scaledLayout_data();
    void scaledLayout();
    void scaledLayoutKeepsHandlerConstants();
    void decimalSeparator_data();
    void decimalSeparator();
};

void LayoutRulesTest::desktopCentre_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QPoint>("place");
    // The window counts 732 x 535 with its classic frame.
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << QPoint(274, 244);
    // 1281 - 732 leaves 549, and half of that, 274.5, becomes 274.
    QTest::newRow("odd room rounds towards zero") << QRect(0, 0, 1281, 1024) << QPoint(274, 244);
    // Both differences are negative here (-32 and -35). The place is held at the desktop's corner,
    // so the title bar stays reachable.
    QTest::newRow("smaller than the window") << QRect(0, 0, 700, 500) << QPoint(0, 0);
    QTest::newRow("two screens side by side") << QRect(0, 0, 2560, 1024) << QPoint(914, 244);
    // The offset counts from the desktop's own left edge: -1280 + (2560 - 732) / 2 = -366.
    QTest::newRow("desktop left of the origin") << QRect(-1280, 0, 2560, 1024) << QPoint(-366, 244);
}

void LayoutRulesTest::desktopCentre()
{
    QFETCH(QRect, desktop);
    QFETCH(QPoint, place);
    // The leading :: is needed because this test method has the same name and would hide the free
    // function.
    QCOMPARE(::desktopCentre(desktop, QSize(732, 535)), place);
}

void LayoutRulesTest::scaleRounding_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("scaled");
    QTest::newRow("design size") << 13 << 13 << 726 << 726;
    QTest::newRow("double") << 26 << 13 << -2 << -4;
    QTest::newRow("16/13 rounds down") << 16 << 13 << -2 << -2;
    // 726 * 16 / 13 is 893.54, so 894; in the row above, -2 * 16 / 13 is -2.46, so -2.
    QTest::newRow("16/13 rounds up") << 16 << 13 << 726 << 894;
    QTest::newRow("half away from zero") << 3 << 2 << 3 << 5;
    // -4.5 goes to -5, mirroring the positive row; adding a half and rounding down would give -4.
    QTest::newRow("negative half away from zero") << 3 << 2 << -3 << -5;
}

void LayoutRulesTest::scaleRounding()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, length);
    QFETCH(int, scaled);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE((LayoutScale{numerator, denominator}(length)), scaled);
}

void LayoutRulesTest::scaledLayout_data()
{
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontPixels");

    QTest::newRow("gun, doubled") << 26 << "Image5" << QRect(-4, 788, 118, 94) << 20;
    QTest::newRow("caption, doubled") << 26 << "Label7" << QRect(848, 890, 168, 26) << 22;
    QTest::newRow("track bar, doubled") << 26 << "TrackBar2" << QRect(1328, 118, 66, 648) << 20;
    QTest::newRow("tab control, doubled") << 26 << "PageControl1" << QRect(0, 0, 1458, 1026) << 20;
    // Edges are scaled, not lengths. The gun spans -2 to 57 at design size, which becomes -2 to
    // 70, hence width 72; scaling its width of 59 directly would give 73.
    QTest::newRow("gun at 16") << 16 << "Image5" << QRect(-2, 485, 72, 58) << 12;
    QTest::newRow("arrow button at 16") << 16 << "BitBtn6" << QRect(414, 564, 23, 23) << 16;
    QTest::newRow("caption at 16") << 16 << "Label9" << QRect(111, 570, 246, 16) << 14;
}

void LayoutRulesTest::scaledLayout()
{
    QFETCH(int, textHeight);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);

    // The window as a screen with this text height builds it.
    TF_main window(textHeight);
    const LayoutScale scale{textHeight, DesignTextHeight};

    QCOMPARE(window.size(), QSize(scale(726), scale(529)));
    // Equal limits mean the user can't resize the scaled window either.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const QWidget *widget = window.findChild<QWidget *>(name);
    // Stops the row here when no control has that name, before the pointer is used.
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().pixelSize(), fontPixels);
    QCOMPARE(window.font().pixelSize(), scale(10));
    QCOMPARE(control<PageControl>(window, "PageControl1")->tabWidth(), scale(361));
    QCOMPARE(control<StatusBar>(window, "StatusBar1")->hintPanelWidth(), scale(490));

    // A self-sizing readout keeps its scaled right edge and fits its text.
    const auto *readout = control<ReadoutLabel>(window, "Label1");
    // x + width is the edge just past the last pixel, so it compares directly with a scaled
    // coordinate; QRect::right() would be one less.
    QCOMPARE(readout->x() + readout->width(), scale(540));
    // The width follows the text in the enlarged font, so it need not equal the stored width times
    // the scale.
    QCOMPARE(readout->width(), readout->fontMetrics().horizontalAdvance(readout->text()));
}

// At double height the client width is 2 * 726 = 1452, and the frame still adds 6, not 12.
void LayoutRulesTest::scaledLayoutKeepsHandlerConstants()
{
    TF_main window(26);
    // W grows with the client area; the classic frame is a handler constant.
    QCOMPARE(outerWidth(window), 1452 + 6);
}

void LayoutRulesTest::decimalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("Ukrainian") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << ',';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
    // A separator that doesn't fit in one ASCII char falls back to the point.
    QTest::newRow("Arabic: not one ASCII character") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

void LayoutRulesTest::decimalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(decimalSeparatorOf(locale), separator);
}

ZUMBELAT_WINDOW_TEST_MAIN(LayoutRulesTest)
#include "layout_rules_test.moc"
