// SPDX-License-Identifier: GPL-3.0-or-later
// model-trace: runs the flight or the throw without a window and prints the
// figures, the readouts and every pixel call, so the model can be checked
// against independent computations.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drop_page.h"
#include "model/flight_model.h"
#include "model/plain_pages.h"
#include "model/recording_canvas.h"
#include "model/throw_trajectory.h"

namespace {

// Drives the model from the command line and prints its results to standard output. main reads the
// arguments and passes them to traceThrow or traceFlight, which run the model against a
// RecordingCanvas and print what it gathered. Bad arguments end in the usage text on standard
// error and exit status 2, and a throw that cannot be plotted gives status 1. An exception in a
// flight tick is printed on that tick's line and the run goes on.
int usage()
{
    std::fputs("usage: model-trace throw ANGLE_TEXT\n"
               "       model-trace flight --pos P --speed TEXT [--left L] [--width W] [--ticks N]\n",
               stderr);
    return 2;
}

// Accepts the text only if the number fills it: from_chars stops at the first character it cannot
// use, so "12x" ends early and is refused. Empty text, a leading plus or space and values beyond
// int are refused too.
std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

int traceThrow(const std::string &angleText)
{
    const model::NumText num;
    model::RecordingCanvas canvas;
    model::ThrowFigures figures;
    try {
        figures = model::PlotThrow(angleText, canvas, num);
    } catch (const std::exception &error) {
        std::printf("error=%s\n", error.what());
        return 1;
    }
    // Counts calls, not pixels: two calls on the same spot inside the surface count twice, so this
    // can exceed the number of coordinate lines below.
    const auto landed = std::count_if(canvas.calls.begin(), canvas.calls.end(), [](const model::PixelCall &c) {
        return c.x >= 0 && c.x < model::PlotSurface::Width && c.y >= 0 && c.y < model::PlotSurface::Height;
    });
    std::printf("range %.17g\nheight %.17g\ncalls %zu\nlanded %td\n", figures.ThrowRange, figures.ThrowHeight,
                canvas.calls.size(), landed);
    for (int y = 0; y < model::PlotSurface::Height; ++y)
        for (int x = 0; x < model::PlotSurface::Width; ++x)
            if (canvas.surface.pixel(x, y) != model::White)
                std::printf("%d %d\n", x, y);
    return 0;
}

// Writes the calls from index from onwards, such as "B(3,4) R(5,6)"; a colour other than Blue is
// written as R. Gives an empty text when no call was added.
std::string pointsText(const std::vector<model::PixelCall> &calls, size_t from)
{
    std::string text;
    for (size_t i = from; i < calls.size(); ++i) {
        if (!text.empty())
            text += ' ';
        text += calls[i].colour == model::Blue ? 'B' : 'R';
        text += '(' + std::to_string(calls[i].x) + ',' + std::to_string(calls[i].y) + ')';
    }
    return text;
}

// The position and speed have no default. traceFlight dereferences both without a check, so main
// must refuse a command line that lacks either.
struct FlightOptions {
    std::optional<int> position;
    std::optional<std::string> speed;
    int left = model::AirplaneHomeLeft;
    int width = 732;
    int ticks = 100000;
};

int traceFlight(const FlightOptions &options)
{
    const model::NumText num;
    model::RecordingCanvas canvas;
    model::PlainDropPage page(canvas);
    model::FlightState state;

    model::activateDropPage(state, page);
    // Set before changeFlightHeight, as the other options are before startFlight, so that each
    // call is handed a page already holding the command line's values.
    page.trackPosition = *options.position;
    model::changeFlightHeight(state, page);
    page.left = options.left;
    page.W = options.width;
    page.speed = *options.speed;

    model::startFlight(state, page);
    long sweeps = 0;
    // A separate sweep over the same abscissae, made only to count its steps for the calibration
    // line.
    model::sweepAbscissae(state.StartX, page.W - 100, [&sweeps](double) { ++sweeps; });
    std::printf("calibration StartX=%d CurveMin=%.17g CurveMax=%.17g ScaleX=%.17g ScaleY=%.17g sweeps=%ld\n",
                state.StartX, state.CurveMin, state.CurveMax, state.ScaleX, state.ScaleY, sweeps);

    // Ends at the tick limit or as soon as the timer is off, whichever comes first. With --ticks 0
    // only the calibration line is printed.
    for (int tick = 1; tick <= options.ticks && page.timerEnabled; ++tick) {
        // Remembers where this tick's calls begin, so its line lists only its own points,
        // including those drawn before an exception.
        const size_t before = canvas.calls.size();
        std::string error;
        try {
            model::tickFlight(state, page, num);
        } catch (const std::exception &e) {
            error = e.what();
        }
        std::printf("tick %d left=%d Label1=%s Label2=%s Label5=%s interval=%d timer=%s points=%s%s%s\n", tick,
                    page.left, page.airplanePosition.c_str(), page.loadHeight.c_str(), page.loadPosition.c_str(),
                    page.interval, page.timerEnabled ? "on" : "off", pointsText(canvas.calls, before).c_str(),
                    error.empty() ? "" : " error=", error.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "throw")
        return traceThrow(args[1]);
    // The command word plus name and value pairs make an odd count: "flight --pos 50 --speed 2" is
    // 5 arguments. An even count means a name without its value.
    if (args.empty() || args[0] != "flight" || args.size() % 2 == 0)
        return usage();

    FlightOptions options;
    for (size_t i = 1; i + 1 < args.size(); i += 2) {
        const std::string &name = args[i];
        const std::string &value = args[i + 1];
        // Kept as raw text and handled before the number check, so the model receives it exactly
        // as typed, number or not.
        if (name == "--speed") {
            options.speed = value;
            continue;
        }
        const auto number = wholeNumber(value);
        if (!number)
            return usage();
        // A value out of range fails its own branch and falls through to the usage text, as an
        // unknown name does: --pos 101 ends there. A repeated option keeps its last value.
        if (name == "--pos" && *number >= 0 && *number <= 100)
            options.position = *number;
        else if (name == "--left")
            options.left = *number;
        else if (name == "--width" && *number > 0)
            options.width = *number;
        else if (name == "--ticks" && *number >= 0)
            options.ticks = *number;
        else
            return usage();
    }
    if (!options.position || !options.speed)
        return usage();
    return traceFlight(options);
}
