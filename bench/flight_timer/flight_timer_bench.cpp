// SPDX-License-Identifier: GPL-3.0-or-later
// How evenly Timer1 ticks during a real flight, and how long one tick takes.
//
// A real-time measurement, so a plain program that prints a table rather than
// a Google Benchmark: every sample is one wait on the event loop's timer, and
// what matters is the spread of single periods and the worst single tick, not
// the mean time of a repeated function.
//
// Each row flies whole flights in the real window (offscreen, or on any
// display) from the aircraft's home. "speed" rows set the period the way the
// user does, through the speed text; "set" rows set Timer1's interval
// directly and fly with the speed text "1", which leaves the interval alone.
//
// usage: flight_timer_bench [FLIGHT_SCALE]   (flights per row are multiplied)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>

#include "app/window/f_main.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Row {
    const char *how;
    int setting;       // the period the row measures, ms
    const char *speed; // the speed text
    int position;      // the height track bar
    bool setDirectly;  // Timer1's interval set by the bench, not by the flight
    int flights;
};

// Times every tick of Timer1: from the timer event (before the window's own
// handler) to the end of the handler, and on to the moment the event loop is
// idle again, which is after the repaint the tick asked for.
class TickClock : public QObject {
public:
    explicit TickClock(QTimer &timer) : timer_(timer)
    {
        timer.installEventFilter(this);
        // Connected after the window's handler, so it runs when that is done.
        connect(&timer, &QTimer::timeout, this, [this] {
            handlerEnd_ = Clock::now();
            if (starts.empty())
                return;
            intervalAfter.push_back(timer_.interval());
            handlerMs.push_back(milliseconds(handlerEnd_ - starts.back()));
            waitingForIdle_ = true;
            if (!timer_.isActive())
                emit flightOver();
        });
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!waitingForIdle_ || starts.empty())
                return;
            waitingForIdle_ = false;
            tickMs.push_back(milliseconds(Clock::now() - starts.back()));
        });
    }

    void clear()
    {
        waitingForIdle_ = false;
        starts.clear();
        intervalAfter.clear();
        handlerMs.clear();
        tickMs.clear();
    }

    std::vector<Clock::time_point> starts;
    std::vector<int> intervalAfter;
    std::vector<double> handlerMs;
    std::vector<double> tickMs;

    Q_OBJECT
signals:
    void flightOver();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &timer_ && event->type() == QEvent::Timer)
            starts.push_back(Clock::now());
        return false;
    }

private:
    QTimer &timer_;
    Clock::time_point handlerEnd_;
    bool waitingForIdle_ = false;
};

// The value below which 99 % of the samples lie.
double percentile99(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    const size_t at = std::min(samples.size() - 1, size_t(std::ceil(0.99 * double(samples.size()))) - 1);
    std::nth_element(samples.begin(), samples.begin() + long(at), samples.end());
    return samples[at];
}

struct Figures {
    std::vector<double> periods;
    std::vector<double> ticksWithPaint;
    double worstHandler = 0;
    double worstTick = 0;
    double tickSum = 0;
    int ticks = 0;
    int painted = 0;
};

void fly(TF_main &window, const Row &row, TickClock &clock, Figures &figures)
{
    auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    window.BitBtn2Click();
    window.findChild<QSlider *>(QStringLiteral("TrackBar1"))->setValue(row.position);
    window.TrackBar1Change();
    window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QString::fromLatin1(row.speed));
    if (row.setDirectly)
        timer->setInterval(row.setting);

    clock.clear();
    QEventLoop loop;
    QObject::connect(&clock, &TickClock::flightOver, &loop, &QEventLoop::quit);
    window.BitBtn1Click();
    loop.exec();
    // Let the last tick's repaint happen before the next flight.
    QCoreApplication::processEvents();

    // A period counts when the tick before it left the interval at the
    // setting; that tick's own restarts are part of the period, as in a flight.
    for (size_t i = 0; i + 1 < clock.starts.size(); ++i) {
        if (clock.intervalAfter[i] == row.setting)
            figures.periods.push_back(milliseconds(clock.starts[i + 1] - clock.starts[i]));
    }
    for (size_t i = 0; i < clock.handlerMs.size(); ++i) {
        figures.worstHandler = std::max(figures.worstHandler, clock.handlerMs[i]);
        ++figures.ticks;
    }
    for (double t : clock.tickMs) {
        figures.worstTick = std::max(figures.worstTick, t);
        figures.tickSum += t;
        figures.ticksWithPaint.push_back(t);
        ++figures.painted;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int scale = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;

    TF_main window;
    window.show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    TickClock clock(*timer);

    const Row rows[] = {
        {"speed \"2\", landed", 5, "2", 100, false, 4},
        {"speed \"2\", falling", 20, "2", 0, false, 2},
        {"speed \"0\"", 40, "0", 0, false, 1},
        {"speed \"-2\"", 60, "-2", 0, false, 1},
        {"set", 5, "1", 0, true, 4},
        {"set", 20, "1", 0, true, 2},
        {"set", 40, "1", 0, true, 1},
        {"set", 60, "1", 0, true, 1},
    };

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-20s %7s %8s %9s %9s %9s %9s %10s %9s %10s %11s %11s %11s\n", "how", "setting", "periods", "mean",
                "mean-dev", "min", "max", "worst-dev", "p99-dev", "tick-max", "tick+paint", "tick+paint", "tick+paint");
    std::printf("%-20s %7s %8s %9s %9s %9s %9s %10s %9s %10s %11s %11s %11s\n", "", "ms", "", "ms", "ms", "ms", "ms",
                "ms", "ms", "ms", "mean ms", "p99 ms", "max ms");
    for (const Row &row : rows) {
        Figures figures;
        for (int f = 0; f < row.flights * scale; ++f)
            fly(window, row, clock, figures);
        const std::vector<double> &p = figures.periods;
        double sum = 0, worst = 0;
        std::vector<double> deviations;
        for (double period : p) {
            sum += period;
            worst = std::max(worst, std::abs(period - row.setting));
            deviations.push_back(std::abs(period - row.setting));
        }
        const double mean = p.empty() ? 0 : sum / double(p.size());
        std::printf("%-20s %7d %8zu %9.3f %+9.3f %9.3f %9.3f %10.3f %9.3f %10.3f %11.3f %11.3f %11.3f\n", row.how,
                    row.setting, p.size(), mean, mean - row.setting,
                    p.empty() ? 0 : *std::min_element(p.begin(), p.end()),
                    p.empty() ? 0 : *std::max_element(p.begin(), p.end()), worst, percentile99(deviations),
                    figures.worstHandler, figures.painted ? figures.tickSum / figures.painted : 0,
                    percentile99(figures.ticksWithPaint), figures.worstTick);
    }
    return 0;
}

#include "flight_timer_bench.moc"
