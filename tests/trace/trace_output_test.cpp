// SPDX-License-Identifier: GPL-3.0-or-later
// model-trace as its users see it: the shape of every line it prints, its
// usage errors, and that its figures are the model's own, compared with the
// same flight and throw run here. The figures themselves belong to the model's
// tests.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "model/flight_model.h"
#include "model/recording_canvas.h"
#include "model/throw_trajectory.h"
#include "support/flight_fixture.h"

using test_support::Flight;
using test_support::TickRecord;

// Runs model-trace as a child process and checks its exit status and both output streams. The
// helper trace() starts the tool and collects an Outcome, linesOf splits the output, and
// matchWhole takes the fields out of a line by regular expression. The expected figures are not
// written down here: the tests run the same flight or throw in this process and compare the two. A
// change to the output format therefore has to be made in the patterns below as well.
extern char **environ;

namespace {

// The status stays -1 when the tool could not be started or did not exit normally, a value that
// none of the tests accepts.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, with no error raised.
std::string readWhole(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the tool with these arguments, its two output streams caught in files.
Outcome trace(const std::vector<std::string> &args)
{
    // These are arrays and not pointers to literals because mkstemp writes the real name over the
    // X characters. The same arrays later serve to read and remove the files.
    char outPath[] = "/tmp/model-trace-out-XXXXXX";
    char errPath[] = "/tmp/model-trace-err-XXXXXX";
    const int outFile = mkstemp(outPath);
    const int errFile = mkstemp(errPath);

    std::vector<std::string> words{MODEL_TRACE};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    // The pointers refer to the strings inside words, so words must not grow or change from here
    // until the tool has been started.
    for (std::string &word : words)
        argv.push_back(word.data());
    // The argument list of a new process has to end with a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files are used and not pipes, so the tool cannot block on a full pipe while this process
    // waits for it to end before reading.
    posix_spawn_file_actions_adddup2(&actions, outFile, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFile, STDERR_FILENO);
    Outcome run;
    pid_t pid = 0;
    // posix_spawn returns an error number on failure and 0 on success. It takes argv[0] as a path
    // and does not search PATH.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // The exit code is meaningful only after a normal exit; a tool ended by a signal is
        // reported as -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFile);
    close(errFile);
    // The tool has ended by now, so its output is complete. Reading by path opens the file anew
    // and starts at its beginning.
    run.out = readWhole(outPath);
    run.err = readWhole(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return run;
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline drops the newline, and a newline at the very end adds no empty line: "a\nb\n" gives
    // two lines.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The result is empty when the pattern does not cover the whole line. It holds iterators into the
// line and no copies, so the caller's string must outlive it; do not pass a temporary.
std::smatch matchWhole(const std::string &line, const std::regex &pattern)
{
    std::smatch match;
    std::regex_match(line, match, pattern);
    return match;
}

// "B(35,25) R(31,25)": the pixel calls of one tick.
std::vector<model::PixelCall> pointsOf(const std::string &text)
{
    static const std::regex point(R"(([BR])\((-?\d+),(-?\d+)\))");
    std::vector<model::PixelCall> points;
    // Group 1 is the colour letter and groups 2 and 3 are the coordinates, so "B(35,25)" becomes x
    // 35, y 25 in blue.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator(); ++it)
        points.push_back({std::stoi((*it)[2]), std::stoi((*it)[3]), (*it)[1] == "B" ? model::Blue : model::Red});
    return points;
}

const std::regex calibrationLine(R"(calibration StartX=(-?\d+) CurveMin=(\S+) CurveMax=(\S+) ScaleX=(\S+) )"
                                 R"(ScaleY=(\S+) sweeps=(\d+))");
// The tests pick fields by group number: 1 tick, 2 left, 3 to 5 the labels, 6 interval, 7 timer, 8
// all points, 9 the error text. The labels and the points may be empty, and group 9 is unmatched
// when the line has no error. A new capturing group would shift the numbers.
const std::regex tickLine(R"(tick (\d+) left=(-?\d+) Label1=(\S*) Label2=(\S*) Label5=(\S*) interval=(\d+) )"
                          R"(timer=(on|off) points=((?:[BR]\(-?\d+,-?\d+\)(?: |$))*)(?: ?error=(.*))?)");

TEST(TraceUsage, WrongArgumentsGetTheUsageAndStatusTwo)
{
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"throw"},
        {"throw", "45", "60"},
        {"fly", "--pos", "0", "--speed", "0"},
        {"flight", "--speed", "0"},
        {"flight", "--pos", "0"},
        {"flight", "--pos", "x", "--speed", "0"},
        {"flight", "--pos", "101", "--speed", "0"},
        {"flight", "--pos", "0", "--speed", "0", "--width", "0"},
        {"flight", "--pos", "0", "--speed", "0", "--ticks", "-1"},
        {"flight", "--pos", "0", "--speed", "0", "--bogus", "1"},
        {"flight", "--pos", "0", "--speed"},
    };
    for (const auto &args : wrong) {
        std::string shown;
        for (const std::string &arg : args)
            shown += " " + arg;
        const Outcome run = trace(args);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix and lets more usage text follow.
        EXPECT_EQ(run.err.rfind("usage: model-trace throw ANGLE_TEXT\n", 0), 0u) << shown << ": " << run.err;
    }
}

TEST(TraceFlight, CalibrationLineThenOneLinePerTickUntilTheTimerStops)
{
    const Outcome run = trace({"flight", "--pos", "0", "--speed", "0"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_FALSE(matchWhole(lines[0], calibrationLine).empty()) << lines[0];
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::smatch tick = matchWhole(lines[i], tickLine);
        ASSERT_FALSE(tick.empty()) << lines[i];
        EXPECT_EQ(tick[1], std::to_string(i));
        // The timer must be on in every tick line but the last, which shows that the output ends
        // just when the timer stops.
        EXPECT_EQ(tick[7], i + 1 == lines.size() ? "off" : "on") << lines[i];
    }

    // --ticks stops early, whatever the timer does.
    EXPECT_EQ(linesOf(trace({"flight", "--pos", "0", "--speed", "0", "--ticks", "3"}).out).size(), 4u);
}

TEST(TraceFlight, FiguresAreTheModels)
{
    const struct {
        int position;
        const char *speed;
        int left, width;
    } flights[] = {
        {0, "2", 45, 732},    // through the tail pass
        {25, "-2", 100, 900}, // another height, place and width
    };
    for (const auto &f : flights) {
        SCOPED_TRACE(std::string("speed ") + f.speed);
        const Outcome run = trace({"flight", "--pos", std::to_string(f.position), "--speed", f.speed, "--left",
                                   std::to_string(f.left), "--width", std::to_string(f.width)});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);

        // The fixture repeats the tool's options in this process: height and speed through the
        // constructor, then left and width, all before start().
        Flight expected(f.position, f.speed);
        expected.page.left = f.left;
        expected.page.W = f.width;
        expected.start();
        // The calibration is compared after start() and before run(), so the state read here has
        // not yet been through a tick.
        const std::smatch calibration = matchWhole(lines.at(0), calibrationLine);
        ASSERT_FALSE(calibration.empty()) << lines[0];
        // %.17g gives back the very double.
        EXPECT_EQ(std::stoi(calibration[1]), expected.state.StartX);
        EXPECT_EQ(std::strtod(calibration[2].str().c_str(), nullptr), expected.state.CurveMin);
        EXPECT_EQ(std::strtod(calibration[3].str().c_str(), nullptr), expected.state.CurveMax);
        EXPECT_EQ(std::strtod(calibration[4].str().c_str(), nullptr), expected.state.ScaleX);
        EXPECT_EQ(std::strtod(calibration[5].str().c_str(), nullptr), expected.state.ScaleY);
        // The sweep count is not kept in the state, so it is found again by counting the callbacks
        // over the same range. For the width of 732 the sweep's upper argument is 632.
        long sweeps = 0;
        model::sweepAbscissae(expected.state.StartX, f.width - 100, [&sweeps](double) { ++sweeps; });
        EXPECT_EQ(std::stol(calibration[6]), sweeps);

        const std::vector<TickRecord> ticks = expected.run();
        // The additional line is the calibration. The check is fatal because the loop below reads
        // lines[i + 1] for every recorded tick.
        ASSERT_EQ(lines.size(), ticks.size() + 1);
        for (size_t i = 0; i < ticks.size(); ++i) {
            const std::smatch line = matchWhole(lines[i + 1], tickLine);
            ASSERT_FALSE(line.empty()) << lines[i + 1];
            const TickRecord &want = ticks[i];
            EXPECT_EQ(std::stoi(line[2]), want.left) << lines[i + 1];
            EXPECT_EQ(line[3], want.label1) << lines[i + 1];
            EXPECT_EQ(line[4], want.label2) << lines[i + 1];
            EXPECT_EQ(line[5], want.label5) << lines[i + 1];
            EXPECT_EQ(std::stoi(line[6]), want.interval) << lines[i + 1];
            EXPECT_EQ(line[7] == "on", want.timer) << lines[i + 1];
            EXPECT_EQ(pointsOf(line[8]), want.points) << lines[i + 1];
            EXPECT_FALSE(line[9].matched) << lines[i + 1];
        }
    }
}

TEST(TraceFlight, AFailingTickEndsItsLineWithTheModelsError)
{
    // The speed text "x" makes the ticks fail, yet the tool still exits with 0: the error belongs
    // to the tick's line and not to the run.
    const Outcome run = trace({"flight", "--pos", "0", "--speed", "x", "--ticks", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);

    Flight expected(0, "x");
    expected.start();
    for (size_t i = 1; i < lines.size(); ++i) {
        // tick() is called once per printed line, which keeps both flights in step. It catches the
        // model's exception and records the text, along with the points drawn before the failure.
        const TickRecord want = expected.tick();
        ASSERT_TRUE(want.error.has_value());
        const std::smatch line = matchWhole(lines[i], tickLine);
        ASSERT_FALSE(line.empty()) << lines[i];
        EXPECT_EQ(pointsOf(line[8]), want.points) << lines[i];
        EXPECT_EQ(line[9], *want.error) << lines[i];
    }
}

TEST(TraceThrow, FiguresThenEveryDrawnPixelByRowThenColumn)
{
    const Outcome run = trace({"throw", "45"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_GE(lines.size(), 4u);

    const model::NumText num;
    model::RecordingCanvas canvas;
    const model::ThrowFigures figures = model::PlotThrow("45", canvas, num);
    // Counts the calls that fall inside the surface. A pixel drawn twice counts twice here, but
    // appears only once in the pixel list further down.
    size_t landed = 0;
    for (const model::PixelCall &call : canvas.calls)
        landed
            += call.x >= 0 && call.x < model::PlotSurface::Width && call.y >= 0 && call.y < model::PlotSurface::Height;
    const std::smatch range = matchWhole(lines[0], std::regex(R"(range (\S+))"));
    const std::smatch height = matchWhole(lines[1], std::regex(R"(height (\S+))"));
    const std::smatch calls = matchWhole(lines[2], std::regex(R"(calls (\d+))"));
    const std::smatch onSurface = matchWhole(lines[3], std::regex(R"(landed (\d+))"));
    ASSERT_FALSE(range.empty() || height.empty() || calls.empty() || onSurface.empty()) << run.out.substr(0, 80);
    EXPECT_EQ(std::strtod(range[1].str().c_str(), nullptr), figures.ThrowRange);
    EXPECT_EQ(std::strtod(height[1].str().c_str(), nullptr), figures.ThrowHeight);
    EXPECT_EQ(std::stoul(calls[1]), canvas.calls.size());
    EXPECT_EQ(std::stoul(onSurface[1]), landed);

    std::vector<std::string> pixels;
    // Rows form the outer loop, so the expected list is sorted by y and then x, the order in which
    // the tool must print.
    for (int y = 0; y < model::PlotSurface::Height; ++y)
        for (int x = 0; x < model::PlotSurface::Width; ++x)
            if (canvas.surface.pixel(x, y) != model::White)
                pixels.push_back(std::to_string(x) + " " + std::to_string(y));
    // The first four lines are the figures, and everything after them must be the pixel list, with
    // nothing missing or added.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), pixels);
}

TEST(TraceThrow, AnAngleThatIsNotANumberPrintsTheModelsErrorAndStatusOne)
{
    const Outcome run = trace({"throw", "4x"});
    EXPECT_EQ(run.status, 1);
    std::string message;
    try {
        model::RecordingCanvas canvas;
        model::PlotThrow("4x", canvas, model::NumText());
    } catch (const model::ConvertError &error) {
        message = error.what();
    }
    // If the model threw nothing, the message is still empty and the comparison below would have
    // no model text to check.
    ASSERT_FALSE(message.empty());
    // The whole output is compared, so the tool may print no figures or pixels besides the error.
    EXPECT_EQ(run.out, "error=" + message + "\n");
}

} // namespace
