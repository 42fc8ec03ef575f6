// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in the real window: flight after flight at speed 2, clicked
// as a pupil clicks (the speed arrow once, then the clear and start buttons
// for every flight), the height moved on the track bar after every tenth
// flight and the pages switched there and back after every fiftieth.
//
// After each flight it notes the process's resident memory and compares the
// four readouts with the model's own flight at the same height and speed,
// and it watches for the error box all along. A measurement to read, not a
// test: a thousand flights take most of an hour on a display.
// run-flight-soak.sh runs it on a virtual one.
//
// usage: flight_soak FLIGHTS PLOT_PNG [CSV]
// SIGINT or SIGTERM ends the session after the flight under way, with the
// figures of the flights done.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/application_setup.h"
#include "app/controls/up_down_spinner.h"
#include "app/window/f_main.h"
#include "memory_plot.h"
#include "support/flight_fixture.h"
#include "support/window_test_support.h"

using test_support::control;

namespace {

constexpr int HeightEvery = 10;
constexpr int PagesEvery = 50;
// The memory should have settled by this flight, and grow no more than this after it.
constexpr int SettledAfter = 20;
constexpr long AllowedGrowthKiB = 1024;
const int ReportedFlights[] = {1, 20, 100, 500, 1000};
// 129 ticks of 20 ms at most; generous for a loaded machine.
constexpr int FlightTimeoutMs = 60000;

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void requestStop(int)
{
    stopRequested = 1;
}

// The process's resident memory, as the kernel counts it.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 20, '\n');
    }
    return -1;
}

// The four readouts of the flight: aircraft position, load height, aircraft
// height, load position.
struct Readouts {
    QString label1, label2, label4, label5;
    bool operator==(const Readouts &) const = default;
};

Readouts shownBy(const TF_main &window)
{
    const auto text = [&](const char *name) { return control<QWidget>(window, name)->property("text").toString(); };
    return {text("Label1"), text("Label2"), text("Label4"), text("Label5")};
}

QString describe(const Readouts &r)
{
    return QStringLiteral("%1 / %2 / %3 / %4").arg(r.label1, r.label2, r.label4, r.label5);
}

// The model's own flight from home at this height and speed "2".
struct ExpectedFlight {
    Readouts readouts;
    int ticks;
};

ExpectedFlight modelFlight(int position)
{
    test_support::Flight flight(position, "2");
    flight.start();
    const int ticks = int(flight.run().size());
    const model::PlainDropPage &page = flight.page;
    const auto q = [](const std::string &s) { return QString::fromStdString(s); };
    return {{q(page.airplanePosition), q(page.loadHeight), q(page.airplaneHeight), q(page.loadPosition)}, ticks};
}

// Every message box that appears is counted by its text, and closed, so that
// the session goes on.
class ErrorBoxWatch : public QObject {
public:
    int seen = 0;
    QMap<QString, int> texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            ++seen;
            ++texts[box->text()];
            QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
        }
        return false;
    }
};

class Session {
public:
    explicit Session(TF_main &window)
        : window_(window),
          timer_(*control<QTimer>(window, "Timer1")),
          start_(*control<QPushButton>(window, "BitBtn1")),
          clear_(*control<QPushButton>(window, "BitBtn2")),
          track_(*control<QSlider>(window, "TrackBar1")),
          pages_(*control<QTabWidget>(window, "PageControl1"))
    {
    }

    void click(QWidget &widget, QPoint at)
    {
        // Without a window manager nothing activates the window the pointer
        // is in; a click lands in the active window, as on a desktop.
        if (!window_.isActiveWindow()) {
            window_.activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(&window_, 5000));
        }
        QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    }
    void click(QWidget &widget) { click(widget, widget.rect().center()); }

    // The speed arrow that steps up, clicked once: "0" becomes "2".
    bool setSpeedTwo()
    {
        for (QToolButton *arrow : control<UpDownSpinner>(window_, "UpDown1")->findChildren<QToolButton *>()) {
            if (arrow->arrowType() == Qt::RightArrow)
                click(*arrow);
        }
        return control<QLineEdit>(window_, "Edit1")->text() == QStringLiteral("2");
    }

    // One click on the track bar's groove beside the handle: a page step
    // down, or up once the aircraft is at the bottom, and so back and forth.
    bool moveHeight()
    {
        if (track_.value() == track_.maximum())
            heightDown_ = false;
        if (track_.value() == track_.minimum())
            heightDown_ = true;
        const int before = track_.value();
        const QRect handle = test_support::sliderHandle(track_);
        const int y = heightDown_ ? handle.bottom() + handle.height() : handle.top() - handle.height();
        click(track_, QPoint(handle.center().x(), y));
        const int expected
            = std::clamp(before + (heightDown_ ? 1 : -1) * track_.pageStep(), track_.minimum(), track_.maximum());
        return track_.value() == expected;
    }

    // The throw page's tab, then the drop page's again.
    bool switchPages()
    {
        QTabBar &tabs = *pages_.tabBar();
        click(tabs, tabs.tabRect(1).center());
        const bool there = pages_.currentIndex() == 1;
        test_support::letEventLoopGoIdle();
        click(tabs, tabs.tabRect(0).center());
        return there && pages_.currentIndex() == 0;
    }

    // Clear, start, and wait until the timer stops; counts the ticks. False
    // when the flight did not start or did not end in time.
    bool fly(int &ticks)
    {
        click(clear_);
        ticks = 0;
        QEventLoop loop;
        // Connected after the window's own handler, so it sees the tick done.
        const QMetaObject::Connection watch = QObject::connect(&timer_, &QTimer::timeout, &loop, [&] {
            ++ticks;
            if (!timer_.isActive())
                loop.quit();
        });
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        click(start_);
        bool ended = false;
        if (timer_.isActive()) {
            timeout.start(FlightTimeoutMs);
            loop.exec();
            ended = !timer_.isActive();
        }
        QObject::disconnect(watch);
        // The last tick's repaint, before the memory is read.
        test_support::letEventLoopGoIdle();
        return ended;
    }

    int heightPosition() const { return track_.value(); }

private:
    TF_main &window_;
    QTimer &timer_;
    QPushButton &start_;
    QPushButton &clear_;
    QSlider &track_;
    QTabWidget &pages_;
    bool heightDown_ = true;
};

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FLIGHTS PLOT_PNG [CSV]\n", argv[0]);
        return 2;
    }
    const int flights = std::atoi(argv[1]);
    const QString plotPath = QString::fromLocal8Bit(argv[2]);
    std::FILE *csv = argc > 3 ? std::fopen(argv[3], "w") : nullptr;
    if (csv)
        std::fprintf(csv, "flight,resident_kib,height_position,ticks,readouts_right\n");
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    ErrorBoxWatch boxes;
    application->installEventFilter(&boxes);

    TF_main window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 20000)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    test_support::letEventLoopGoIdle();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    Session session(window);
    if (!session.setSpeedTwo()) {
        std::fprintf(stderr, "the speed arrow did not set the speed to 2\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    std::vector<long> resident;
    int wrongFlights = 0, driverFailures = 0;
    ExpectedFlight expected = modelFlight(session.heightPosition());
    for (int flight = 1; flight <= flights && !stopRequested; ++flight) {
        int ticks = 0;
        const bool ended = session.fly(ticks);
        resident.push_back(residentKiB());
        const Readouts shown = shownBy(window);
        const bool right = ended && shown == expected.readouts && ticks == expected.ticks;
        if (!right) {
            ++wrongFlights;
            std::printf("flight %d at height position %d: %s %s, %d ticks; the model: %s, %d ticks\n", flight,
                        session.heightPosition(), ended ? "readouts" : "did not end in time",
                        qPrintable(describe(shown)), ticks, qPrintable(describe(expected.readouts)), expected.ticks);
        }
        if (csv) {
            std::fprintf(csv, "%d,%ld,%d,%d,%d\n", flight, resident.back(), session.heightPosition(), ticks,
                         right ? 1 : 0);
            std::fflush(csv);
        }
        if (flight % HeightEvery == 0) {
            std::printf("flight %4d  %6.1f s  resident %ld KiB  height position %d  error boxes %d\n", flight,
                        double(clock.elapsed()) / 1000, resident.back(), session.heightPosition(), boxes.seen);
            std::fflush(stdout);
        }
        if (flight == flights)
            break;
        if (flight % HeightEvery == 0) {
            if (!session.moveHeight()) {
                ++driverFailures;
                std::printf("after flight %d: the click on the track bar did not move the height\n", flight);
            }
            expected = modelFlight(session.heightPosition());
        }
        if (flight % PagesEvery == 0 && !session.switchPages()) {
            ++driverFailures;
            std::printf("after flight %d: the pages did not switch there and back\n", flight);
        }
    }
    if (csv)
        std::fclose(csv);

    const int flown = int(resident.size());
    std::printf("\nflights flown: %d of %d in %.0f s\n", flown, flights, double(clock.elapsed()) / 1000);
    for (int n : ReportedFlights) {
        if (n <= flown)
            std::printf("resident memory after flight %4d: %7ld KiB (%.2f MiB)\n", n, resident[size_t(n - 1)],
                        double(resident[size_t(n - 1)]) / 1024);
    }
    bool grewTooMuch = false;
    if (flown >= SettledAfter) {
        const long settled = resident[SettledAfter - 1];
        long highest = settled;
        for (int i = SettledAfter; i < flown; ++i)
            highest = std::max(highest, resident[size_t(i)]);
        const long growth = resident.back() - settled;
        grewTooMuch = highest - settled > AllowedGrowthKiB;
        std::printf("growth after flight %d: %+ld KiB at flight %d, highest %+ld KiB\n", SettledAfter, growth, flown,
                    highest - settled);
    }
    std::printf("wrong flights: %d\n", wrongFlights);
    std::printf("error boxes: %d\n", boxes.seen);
    for (auto box = boxes.texts.cbegin(); box != boxes.texts.cend(); ++box)
        std::printf("  %d x \"%s\"\n", box.value(), qPrintable(box.key()));
    std::printf("clicks that did not act: %d\n", driverFailures);
    const bool met = flown >= SettledAfter && !grewTooMuch && wrongFlights == 0 && boxes.seen == 0;
    std::printf("goal (no growth over %ld KiB after flight %d, no error box, every flight right): %s\n",
                AllowedGrowthKiB, SettledAfter, met ? "met" : "not met");

    const bool plotted = writeMemoryPlot({resident, SettledAfter, AllowedGrowthKiB}, plotPath);
    std::printf("plot: %s%s\n", qPrintable(plotPath), plotted ? "" : " (could not be written)");
    return met && driverFailures == 0 && plotted ? 0 : 1;
}
