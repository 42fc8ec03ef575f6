// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: both pages in their start-up state, and a short
// flight from the start button through the real timer to its stop point.

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "app/f_main.h"
#include "app/readout_label.h"
#include "model/plot_surface.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

namespace {

bool isBlank(const model::PlotSurface &surface)
{
    const model::PlotSurface white;
    return std::equal(surface.data(), surface.data() + model::PlotSurface::BytesPerLine * model::PlotSurface::Height,
                      white.data());
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void dropPageAtStartUp();
    void throwPageAtStartUp();
    void shortFlightThroughTheRealTimer();
};

void StartUpTest::dropPageAtStartUp()
{
    TF_main window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(control<ReadoutLabel>(window, "Label4")->text(), QStringLiteral("400"));
    QCOMPARE(control<ReadoutLabel>(window, "Label2")->text(), QStringLiteral("400"));
    QCOMPARE(control<ReadoutLabel>(window, "Label1")->text(), QStringLiteral("0"));
    QCOMPARE(control<ReadoutLabel>(window, "Label5")->text(), QStringLiteral("0"));
    QCOMPARE(control<QWidget>(window, "lblAirplane")->pos(), QPoint(45, 8));
    QCOMPARE(control<QLineEdit>(window, "Edit1")->text(), QStringLiteral("0"));
    QCOMPARE(control<QSlider>(window, "TrackBar1")->value(), 0);
    QCOMPARE(window.flightState().PlaneRow, 0);
    QVERIFY(!control<QTimer>(window, "Timer1")->isActive());
    QVERIFY(isBlank(window.dropSurface()));
}

void StartUpTest::throwPageAtStartUp()
{
    TF_main window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The activation set the track bar to 60, which drew a curve that the
    // activation then cleared.
    QCOMPARE(control<QLineEdit>(window, "Edit2")->text(), QStringLiteral("60"));
    QCOMPARE(control<QSlider>(window, "TrackBar2")->value(), 60);
    QVERIFY(control<QSlider>(window, "TrackBar2")->isEnabled());
    QVERIFY(isBlank(window.throwSurface()));
}

void StartUpTest::shortFlightThroughTheRealTimer()
{
    TF_main window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // From near the stop point: five steps of 5 pixels, then the stop.
    auto *airplane = control<QWidget>(window, "lblAirplane");
    airplane->move(660, airplane->y());
    auto *start = control<QPushButton>(window, "BitBtn1");
    auto *clear = control<QPushButton>(window, "BitBtn2");
    const auto *timer = control<QTimer>(window, "Timer1");

    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(timer->isActive());
    QVERIFY(!clear->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);

    QCOMPARE(airplane->x(), 685);
    QCOMPARE(control<ReadoutLabel>(window, "Label1")->text(), QStringLiteral("685"));
    for (const char *name : {"BitBtn1", "BitBtn2", "TrackBar1", "UpDown1"})
        QVERIFY2(control<QWidget>(window, name)->isEnabled(), name);
    // The aircraft's path: a blue point 15 pixels behind each new left edge,
    // on row 25 with the track bar at the top.
    for (int x = 0; x < model::PlotSurface::Width; ++x) {
        const bool onPath = x >= 650 && x <= 670 && (x - 650) % 5 == 0;
        QCOMPARE(window.dropSurface().pixel(x, 25) == model::Blue, onPath);
    }
    // The interval followed the speed "0".
    QCOMPARE(timer->interval(), 40);
}

ZUMBELAT_WINDOW_TEST_MAIN(StartUpTest)
#include "start_up_test.moc"
