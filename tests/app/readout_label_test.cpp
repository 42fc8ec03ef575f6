// SPDX-License-Identifier: GPL-3.0-or-later
// The two layouts of a readout as they are drawn: a self-sizing readout and
// a fixed one show the same right-aligned figures, the fixed one losing the
// left part of a text wider than its box.

#include <QtTest>

#include "app/controls/readout_label.h"
#include "support/window_test_main.h"

namespace {

QImage drawn(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ReadoutLabelTest : public QObject {
    Q_OBJECT

private slots:
    void fixedReadoutLosesItsLeftPart();
};

void ReadoutLabelTest::fixedReadoutLosesItsLeftPart()
{
    QWidget page;
    page.resize(200, 40);
    auto *wide = new ReadoutLabel(&page);
    wide->setGeometry(10, 5, 100, 13);
    auto *fixed = new ReadoutLabel(&page);
    fixed->setFitsText(false);
    fixed->setGeometry(10, 20, 24, 13);
    for (ReadoutLabel *readout : {wide, fixed})
        readout->setText(QStringLiteral("123456"));

    // The self-sizing one grew to the left to fit its text; the fixed one
    // kept its box.
    QCOMPARE(wide->x() + wide->width(), 110);
    QVERIFY(wide->width() > 24);
    QCOMPARE(fixed->geometry(), QRect(10, 20, 24, 13));

    // What the fixed box shows is the right end of the whole text.
    const QImage whole = drawn(*wide);
    const QImage cut = drawn(*fixed);
    QCOMPARE(cut, whole.copy(whole.width() - 24, 0, 24, 13));
}

ZUMBELAT_WINDOW_TEST_MAIN(ReadoutLabelTest)
#include "readout_label_test.moc"
