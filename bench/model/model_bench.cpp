// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the model's hot paths, to compare with the bare loops they run.

#include <benchmark/benchmark.h>

#include <cmath>

#include "model/drop_page.h"
#include "model/flight_model.h"
#include "model/plain_pages.h"
#include "model/plot_surface.h"
#include "model/throw_trajectory.h"

namespace {

const model::NumText num(',');

// Times startFlight alone, on one page and one state reused in every pass. Reading ScaleY
// afterwards keeps the result in use, so the compiler cannot drop the work.
void CalibrationSweep(benchmark::State &state)
{
    model::PlotSurface surface;
    model::PlainDropPage page(surface);
    model::FlightState flight;
    for (auto _ : state) {
        model::startFlight(flight, page);
        benchmark::DoNotOptimize(flight.ScaleY);
    }
}
BENCHMARK(CalibrationSweep)->Unit(benchmark::kMicrosecond);

// The sweep's loop alone, with the same extended arithmetic and double
// stores but none of the model around it: the floor to compare with.
void BareSweepLoop(benchmark::State &state)
{
    for (auto _ : state) {
        double T = 50;
        // The two extremes start at the wrong ends on purpose, -(50^2) for the minimum and
        // -(632^2) for the maximum, so that the first value, -2500, already replaces hi.
        double lo = -2500, hi = -399424;
        do {
            const double y = static_cast<double>(-(model::Extended(T) * T));
            lo = y < lo ? y : lo;
            hi = y > hi ? y : hi;
            // The sum is formed in extended and stored as a double in every pass, so T takes about
            // 58,200 steps from 50 to 632, each with its own rounding.
            T = static_cast<double>(model::Extended(T) + 0.01);
        } while (632 > T);
        benchmark::DoNotOptimize(lo + hi);
    }
}
BENCHMARK(BareSweepLoop)->Unit(benchmark::kMicrosecond);

void WholeFlightAtSpeedTwo(benchmark::State &state)
{
    model::PlotSurface surface;
    model::PlainDropPage page(surface);
    model::FlightState flight;
    page.speed = "2";
    long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming(); // the calibration is measured on its own
        model::activateDropPage(flight, page);
        model::clearFlightArea(page);
        model::startFlight(flight, page);
        state.ResumeTiming();
        // tickFlight itself ends the loop by switching the page's timer off when the flight is
        // over.
        while (page.timerEnabled) {
            model::tickFlight(flight, page, num);
            ++ticks;
        }
    }
    // Divides the total by the number of iterations, so the counter shows the ticks of one flight
    // and the time per tick can be worked out.
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeFlightAtSpeedTwo)->Unit(benchmark::kMicrosecond);

// Measures a single tick, averaged over the whole course of a flight. When a flight ends, the next
// is started with the clock stopped, so neither clearing nor calibration enters the figure.
void TicksOfAFlightAtSpeedTwo(benchmark::State &state)
{
    model::PlotSurface surface;
    model::PlainDropPage page(surface);
    model::FlightState flight;
    page.speed = "2";
    model::activateDropPage(flight, page);
    model::startFlight(flight, page);
    for (auto _ : state) {
        if (!page.timerEnabled) {
            state.PauseTiming();
            model::clearFlightArea(page);
            model::startFlight(flight, page);
            state.ResumeTiming();
        }
        model::tickFlight(flight, page, num);
    }
}
BENCHMARK(TicksOfAFlightAtSpeedTwo);

// Each pass draws onto the same surface without clearing it, so the cost of clearing is left to
// the Clear benchmark.
void PlotThrowAt(benchmark::State &state, const char *angle)
{
    model::PlotSurface surface;
    for (auto _ : state)
        benchmark::DoNotOptimize(model::PlotThrow(angle, surface, num));
}
BENCHMARK_CAPTURE(PlotThrowAt, 45, "45")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlotThrowAt, 89, "89")->Unit(benchmark::kMicrosecond);

// The throw's loop at 45 degrees alone, with the same extended arithmetic,
// rounding and double stores, drawing straight onto the surface: the floor.
void BareThrowLoop(benchmark::State &state)
{
    model::PlotSurface surface;
    for (auto _ : state) {
        const double range = 280, half = 140, div = 280.0 / 45, height = 120;
        double X = -range;
        while (X <= range) {
            // The ratio runs from about -45 to 45 as X goes from -280 to 280, and its square is
            // the parabola's height. At X = 0 the point is at 140, 435 - 120 = 315.
            const model::Extended ratio = model::Extended(X) / div;
            const double Q = static_cast<double>(ratio * ratio);
            surface.setPixel(static_cast<int>(model::round(model::Extended(X) * 5 + half)),
                             static_cast<int>(model::round((435 - model::Extended(height)) + model::Extended(Q) * 5)),
                             model::Blue);
            X = static_cast<double>(model::Extended(X) + model::ThrowStep);
        }
    }
}
BENCHMARK(BareThrowLoop)->Unit(benchmark::kMicrosecond);

void Clear(benchmark::State &state)
{
    model::PlotSurface surface;
    for (auto _ : state) {
        surface.clear();
        // Handing out the pointer to the pixels makes the compiler treat them as read, so the
        // clearing has to be carried out in each pass.
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK(Clear)->Unit(benchmark::kMicrosecond);

} // namespace
