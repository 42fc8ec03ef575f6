// SPDX-License-Identifier: GPL-3.0-or-later
// Text dragged from another program and dropped on a field: the fields refuse
// it, so nothing gets into them past their rules (the angle field's 20..89
// rule runs when the field is left, which a drop never does).

#include <QDropEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "app/controls/page_control.h"
#include "app/window/decimal_separator.h"
#include "app/window/error_reporter.h"
#include "app/window/f_main.h"
#include "model/plot_surface.h"
#include "model/throw_trajectory.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;
using test_support::letEventLoopGoIdle;

namespace {

// Drags text over a point of the window as the window system does: the
// window is asked whether it takes the drag, and only then is the text
// dropped; a refused drag just leaves. Says whether the drop was taken.
bool dropText(QWidget &window, QPoint where, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QWindow *platformWindow = window.windowHandle();
    QDragEnterEvent enter(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(platformWindow, &enter);
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(platformWindow, &leave);
        return false;
    }
    QDragMoveEvent move(where, enter.possibleActions(), &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(platformWindow, &move);
    QDropEvent drop(QPointF(where), enter.possibleActions(), &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(platformWindow, &drop);
    return drop.isAccepted();
}

} // namespace

class FieldDropsTest : public QObject {
    Q_OBJECT

private slots:
    void dropsAreRefused_data();
    void dropsAreRefused();
};

// clang-format off
void FieldDropsTest::dropsAreRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("kept");

    QTest::newRow("angle field, 0") << 1 << "Edit2" << "0" << "60";
    QTest::newRow("angle field, 90") << 1 << "Edit2" << "90" << "60";
    QTest::newRow("angle field, 180") << 1 << "Edit2" << "180" << "60";
    QTest::newRow("angle field, 600") << 1 << "Edit2" << "600" << "60";
    QTest::newRow("speed field, 5") << 0 << "Edit1" << "5" << "0";
}
// clang-format on

void FieldDropsTest::dropsAreRefused()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, dropped);
    QFETCH(QString, kept);

    TF_main window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    control<PageControl>(window, "PageControl1")->setCurrentIndex(page);
    auto *edit = control<QLineEdit>(window, field.toLatin1().constData());

    QVERIFY(!dropText(window, edit->mapTo(&window, edit->rect().center()), dropped));
    QCOMPARE(edit->text(), kept);

    if (field == QLatin1String("Edit2")) {
        // Start then throws at the angle the field kept, without an error.
        QTest::mouseClick(control<QPushButton>(window, "BitBtn3"), Qt::LeftButton);
        letEventLoopGoIdle();
        QVERIFY(!window.errors().openBox());
        model::PlotSurface expected;
        model::PlotThrow(kept.toStdString(), expected, model::NumText(decimalSeparatorOf(QLocale::system())));
        QVERIFY(std::equal(expected.data(),
                           expected.data() + model::PlotSurface::BytesPerLine * model::PlotSurface::Height,
                           window.throwSurface().data()));
    }
}

ZUMBELAT_WINDOW_TEST_MAIN(FieldDropsTest)
#include "field_drops_test.moc"
