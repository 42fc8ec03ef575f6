// SPDX-License-Identifier: GPL-3.0-or-later
// What one step of a drag on the angle track bar costs: the change handler
// (field, clear, 56,000 points at 45 degrees) and the repaint of the drawing
// area it causes, on the real window, next to the curve routine alone.
//
// The repaint is forced with repaint(), which paints the area into the
// window's backing store and flushes it to the platform at once: the same
// work the event loop does for the update the handler asks for, without the
// loop's waiting. Runs offscreen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTabWidget>

#include "app/controls/plot_area.h"
#include "app/controls/track_bar.h"
#include "app/window/decimal_separator.h"
#include "app/window/f_main.h"
#include "model/plot_surface.h"
#include "model/throw_trajectory.h"

namespace {

// The real window, shown, with the throw page in front and the bar at 45.
struct ThrowWindow {
    TF_main window;
    PlotArea *area = window.findChild<PlotArea *>(QStringLiteral("Image4"));
    TrackBar *track = window.findChild<TrackBar *>(QStringLiteral("TrackBar2"));

    ThrowWindow()
    {
        window.show();
        window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        track->setValue(45);
        QCoreApplication::processEvents();
    }
};

const model::NumText &windowNumbers()
{
    static const model::NumText num(decimalSeparatorOf(QLocale::system()));
    return num;
}

// The curve alone, over itself on one surface.
void PlotThrow45(benchmark::State &state)
{
    model::PlotSurface surface;
    for (auto _ : state)
        benchmark::DoNotOptimize(model::PlotThrow("45", surface, windowNumbers()));
}
BENCHMARK(PlotThrow45)->Unit(benchmark::kMillisecond);

// What the handler does to the model: clear, then the curve.
void ClearAndPlotThrow45(benchmark::State &state)
{
    model::PlotSurface surface;
    for (auto _ : state) {
        surface.clear();
        benchmark::DoNotOptimize(model::PlotThrow("45", surface, windowNumbers()));
    }
}
BENCHMARK(ClearAndPlotThrow45)->Unit(benchmark::kMillisecond);

// The handler on the real window, without the repaint.
void TrackBar2ChangeHandlerOnly(benchmark::State &state)
{
    ThrowWindow w;
    for (auto _ : state)
        w.window.TrackBar2Change();
    QCoreApplication::processEvents();
}
BENCHMARK(TrackBar2ChangeHandlerOnly)->Unit(benchmark::kMillisecond);

// The repaint of the drawing area alone.
void RepaintDrawingArea(benchmark::State &state)
{
    ThrowWindow w;
    for (auto _ : state)
        w.area->repaint();
}
BENCHMARK(RepaintDrawingArea)->Unit(benchmark::kMillisecond);

// One redraw as the user sees it: the handler, then the repaint.
void TrackBar2ChangeAndRepaint(benchmark::State &state)
{
    ThrowWindow w;
    for (auto _ : state) {
        w.window.TrackBar2Change();
        w.area->repaint();
    }
}
BENCHMARK(TrackBar2ChangeAndRepaint)->Unit(benchmark::kMillisecond);

// A key step on the bar, 45 to 46 and back, through the track bar's own
// change report to the handler, then the event loop until idle, which
// repaints what changed.
void KeyStepThroughTheEventLoop(benchmark::State &state)
{
    ThrowWindow w;
    bool down = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(w.track, &key);
        QCoreApplication::processEvents();
        down = !down;
    }
    if (w.track->value() != 45 && w.track->value() != 46)
        state.SkipWithError("the bar left 45 and 46");
}
BENCHMARK(KeyStepThroughTheEventLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
