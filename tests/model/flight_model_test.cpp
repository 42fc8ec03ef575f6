// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "support/flight_fixture.h"

using test_support::blueAt;
using test_support::Flight;
using test_support::redAt;
using test_support::TickRecord;

namespace {

// Keeps the tick's red calls in the order they were drawn, so a test can compare the result
// element by element with an expected list. Blue points are dropped.
std::vector<model::PixelCall> reds(const TickRecord &t)
{
    std::vector<model::PixelCall> out;
    std::copy_if(t.points.begin(), t.points.end(), std::back_inserter(out),
                 [](const model::PixelCall &c) { return c.colour == model::Red; });
    return out;
}

// The callback only counts and remembers, so the test sees exactly which abscissae the sweep
// visits. From 50 to 632 in steps of 0.01 is 58200 steps. The accumulated sum ends a little under
// 632, so one more pass is made and the count is 58201. The limit must be tested after the first
// call, or the sweep from 690 would make none.
TEST(FlightCalibration, SweepAccumulatesTheStepAndRunsAtLeastOnce)
{
    const struct {
        double from;
        int to;
        long count;
        double last;
    } cases[] = {
        {50, 632, 58201, 631.9999999995716}, // from home at W = 732: the steps drift just below 632
        {690, 632, 1, 690},                  // started again past the stop point
    };
    for (const auto &c : cases) {
        long count = 0;
        double last = 0;
        model::sweepAbscissae(c.from, c.to, [&](double T) {
            ++count;
            last = T;
        });
        EXPECT_EQ(count, c.count) << c.from;
        EXPECT_EQ(last, c.last) << c.from;
    }
}

// The doubles are compared exactly on purpose, because the scales carry the rounding drift of the
// sweep. ScaleX is 632 / 582. The curve runs from -50² = -2500 to just above -632² = -399424, and
// ScaleY is 400 divided by that span of about 396924. Adding the steps up in another way would
// change the last digits.
TEST(FlightCalibration, FiguresFromTheHomePosition)
{
    Flight f(0);
    f.start();
    EXPECT_EQ(f.state.StartX, 50);
    EXPECT_EQ(f.state.CurveMax, -2500.0);
    EXPECT_EQ(f.state.CurveMin, -399423.99999945855);
    EXPECT_EQ(f.state.ScaleX, 1.0859106529209621);
    EXPECT_EQ(f.state.ScaleY, 0.001007749594382163);
    EXPECT_EQ(f.state.PlaneX, 0.0);
    EXPECT_TRUE(f.page.timerEnabled);
    EXPECT_EQ(f.page.interval, 50);
}

// The controls are switched off in two stages. Start takes away only the clear button, and the
// other three stay enabled until the first tick has run.
TEST(FlightCalibration, StartDisablesOnlyTheClearButton)
{
    Flight f(0);
    f.start();
    EXPECT_FALSE(f.page.clearEnabled);
    EXPECT_TRUE(f.page.startEnabled && f.page.trackEnabled && f.page.spinnerEnabled);
    f.tick();
    EXPECT_FALSE(f.page.startEnabled || f.page.trackEnabled || f.page.spinnerEnabled || f.page.clearEnabled);
}

// One tick checked against figures worked out beforehand. The tick number counts from 1, and an
// empty list of reds means that the load draws nothing at that tick.
struct WorkedTick {
    const char *speed;
    int tick;
    const char *label2;
    std::vector<model::PixelCall> reds;
};

TEST(FlightTicks, WorkedValuesAtPositionZero)
{
    // clang-format off
    const WorkedTick cases[] = {
        {"0", 1, "397", {redAt(31, 25)}},
        {"0", 95, "128", {redAt(464, 294)}},
        {"0", 117, "0", {redAt(565, 422)}},
        {"0", 118, "0", {}},
        {"-2", 80, "1", {redAt(395, 421)}},
        {"-2", 81, "0", {}},
    };
    // clang-format on
    for (const auto &c : cases) {
        // Each case flies from the start, because a tick's result depends on the state left by the
        // ticks before it.
        Flight f(0, c.speed);
        f.start();
        const auto ticks = f.run();
        // Ticks are numbered from 1 and the records from 0. The checked access throws if the run
        // ended before the wanted tick.
        const TickRecord &t = ticks.at(static_cast<size_t>(c.tick - 1));
        EXPECT_EQ(t.label2, c.label2) << "speed " << c.speed << " tick " << c.tick;
        EXPECT_EQ(reds(t), c.reds) << "speed " << c.speed << " tick " << c.tick;
        // The first label follows the plane's position, which grows by 5 a tick: tick 1 shows 50
        // and tick 95 shows 520.
        EXPECT_EQ(t.label1, std::to_string(45 + 5 * c.tick));
    }
}

// The landing number is the first tick without a red point. Comparing the two conditions for
// equality checks both sides at once: each earlier tick must draw the load, and no later tick may
// draw it again.
TEST(FlightTicks, LandingIsFinalAtSpeedZeroAndMinusTwo)
{
    for (auto [speed, landing] : {std::pair{"0", 118}, {"-2", 81}}) {
        Flight f(0, speed);
        f.start();
        const auto ticks = f.run();
        for (size_t i = 0; i < ticks.size(); ++i)
            EXPECT_EQ(reds(ticks[i]).empty(), static_cast<int>(i) + 1 >= landing) << speed << " tick " << i + 1;
    }
}

TEST(FlightTicks, BluePathAndStopPointFromHome)
{
    Flight f(0, "0");
    f.start();
    const auto ticks = f.run();
    // The plane moves in 128 ticks, and one more finds it at the stop point.
    ASSERT_EQ(ticks.size(), 129u);
    for (int k = 1; k <= 128; ++k) {
        const TickRecord &t = ticks[static_cast<size_t>(k - 1)];
        EXPECT_EQ(t.left, 45 + 5 * k);
        // The blue point comes first in the tick's calls and lies 15 to the left of the plane's
        // new position: (35, 25) at tick 1, (670, 25) at tick 128.
        EXPECT_EQ(t.points.front(), blueAt(30 + 5 * k, 25));
        EXPECT_TRUE(t.timer);
    }
    // The last tick neither moves nor draws. It stops the timer and gives all four controls back.
    const TickRecord &last = ticks.back();
    EXPECT_EQ(last.left, 685);
    EXPECT_TRUE(last.points.empty());
    EXPECT_FALSE(last.timer);
    EXPECT_TRUE(f.page.startEnabled && f.page.trackEnabled && f.page.spinnerEnabled && f.page.clearEnabled);
}

// At speed 2 the load is still about 164 high when the plane makes its last move, so tick 128
// draws the rest of the fall in one go. The 16 red points are one more than the TailCount of 15,
// and the first lies at the x that label5 shows.
TEST(FlightTicks, TailPassAtSpeedTwo)
{
    Flight f(0, "2");
    f.start();
    const auto ticks = f.run();
    ASSERT_EQ(ticks.size(), 129u);
    const TickRecord &t128 = ticks[127];
    EXPECT_EQ(t128.label2, "164");
    EXPECT_EQ(t128.label5, "616");
    EXPECT_NEAR(f.state.LoadHeight, 163.569, 0.0005);
    const std::vector<model::PixelCall> expected
        = {redAt(616, 258), redAt(616, 259), redAt(621, 263), redAt(625, 268), redAt(630, 272), redAt(634, 278),
           redAt(639, 282), redAt(644, 286), redAt(648, 291), redAt(653, 296), redAt(657, 301), redAt(662, 305),
           redAt(667, 310), redAt(671, 315), redAt(676, 319), redAt(680, 325)};
    EXPECT_EQ(reds(t128), expected);
    EXPECT_EQ(f.state.TailX, 689);
    EXPECT_EQ(f.state.TailCount, 15);
    // Earlier ticks draw at most one red point each, so the burst belongs to tick 128 alone.
    for (size_t i = 0; i < 127; ++i)
        EXPECT_LE(reds(ticks[i]).size(), 1u) << "tick " << i + 1;
}

TEST(FlightTicks, TwoPointTailNeedsAWideWindow)
{
    // With LoadHeight between 232 and 300 every iteration draws two points.
    Flight f(0, "2");
    // The width has to be set before the start, which fixes the end of the sweep and the scales
    // for the whole flight.
    f.page.W = 900;
    f.start();
    bool sawTwoPointPass = false;
    for (const auto &t : f.run())
        if (reds(t).size() == 17)
            sawTwoPointPass = true;
    EXPECT_TRUE(sawTwoPointPass);
}

TEST(FlightTicks, IntervalFollowsTheSpeedText)
{
    // The intervals each tick sets, in order, and the one left at the end.
    // Setting the interval restarts the timer's period, so a tick sets only a
    // different one.
    // clang-format off
    const struct {
        const char *speed;
        int position;
        std::vector<int> first, middle, last; // tick 1, ticks 2 to 128, tick 129
        int finalInterval;
    } cases[] = {
        {"0", 0, {40}, {}, {}, 40},
        {"-2", 0, {60}, {}, {}, 60},
        {"2", 0, {5, 20}, {5, 20}, {5}, 5}, // 5 ms at each tick's start, 20 while the load falls
        {"2", 100, {5}, {}, {}, 5},         // landed from the first tick
        {"1", 0, {}, {}, {}, 50},           // any other text leaves the interval alone
        {"254", 0, {}, {}, {}, 50},
    };
    // clang-format on
    for (const auto &c : cases) {
        Flight f(c.position, c.speed);
        f.start();
        const auto ticks = f.run();
        ASSERT_EQ(ticks.size(), 129u) << c.speed;
        for (size_t i = 0; i < ticks.size(); ++i) {
            // Index 0 is tick 1 and index 128 is tick 129, the one that stops the flight. For "2"
            // that tick still sets 5 first, but no longer reaches the 20.
            const std::vector<int> &expected = i == 0 ? c.first : i == 128 ? c.last : c.middle;
            EXPECT_EQ(ticks[i].intervalsSet, expected) << "speed " << c.speed << " tick " << i + 1;
        }
        EXPECT_EQ(f.page.interval, c.finalInterval) << c.speed;
    }
}

// 254 is 0xFE, which is -2 as a signed byte. Only the drawn points are compared, because the
// interval goes by the text itself: "-2" sets 60 while "254" leaves 50. All four flights last 129
// ticks, so one index serves them all.
TEST(FlightTicks, SpeedTextsWithTheSameLowByteDropAlike)
{
    // "254" keeps -2 in its low 8 bits: the curve is the one of "-2".
    Flight a(0, "254"), b(0, "-2"), c(0, "1"), d(0, "0");
    for (Flight *f : {&a, &b, &c, &d})
        f->start();
    const auto ta = a.run(), tb = b.run(), tc = c.run(), td = d.run();
    for (size_t i = 0; i < ta.size(); ++i) {
        EXPECT_EQ(ta[i].points, tb[i].points);
        EXPECT_EQ(tc[i].points, td[i].points);
    }
}

// At position 100 the height is 0, so the load has landed before the first tick. The blue path
// lies 400 lower, at y = 25 + 400 = 425. That is below the surface's last row, 415, so the calls
// are recorded but no pixel changes.
TEST(FlightTicks, LowestHeightNeverDrawsTheLoad)
{
    Flight f(100, "0");
    EXPECT_EQ(f.page.airplaneHeight, "0");
    f.start();
    const auto ticks = f.run();
    ASSERT_EQ(ticks.size(), 129u);
    for (const auto &t : ticks) {
        EXPECT_TRUE(reds(t).empty());
        if (!t.points.empty()) {
            EXPECT_EQ(t.points.front().y, 425);
        }
    }
    EXPECT_FALSE(f.canvas.surface.takeChanged());
}

// The plane stays at 685 after the first flight, so the second start gets a single tick, which
// stops the timer at once.
TEST(FlightTicks, StartPressedTwiceDrawsNothingTheSecondTime)
{
    Flight f(0, "0");
    f.start();
    f.run();
    const size_t drawn = f.canvas.calls.size();
    f.start();
    const auto ticks = f.run();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_FALSE(ticks[0].timer);
    EXPECT_EQ(f.canvas.calls.size(), drawn);
    EXPECT_EQ(f.page.left, 685);
}

// This fixes the order of work within a tick: the plane moves, its label and the blue point
// follow, and only then is the speed read. A text that can't be read therefore leaves those steps
// done, the load's readouts old and the timer running.
TEST(FlightTicks, SpeedTextThatIsNotANumberFailsEachTickAfterTheBluePoint)
{
    Flight f(0, "0");
    f.start();
    const TickRecord good = f.tick();
    f.page.speed = "abc";
    const TickRecord t = f.tick();
    EXPECT_EQ(t.error, "'abc' is not a valid integer value");
    EXPECT_EQ(t.left, 55);
    EXPECT_EQ(t.label1, "55");
    EXPECT_EQ(t.points, std::vector{blueAt(40, 25)});
    EXPECT_EQ(t.label2, "397");
    EXPECT_TRUE(t.timer);

    // Two ticks have already run, so these are ticks 3 to 129. Index 125 is tick 128, the last one
    // that fails.
    const auto rest = f.run();
    EXPECT_EQ(rest.size(), 127u);
    EXPECT_TRUE(rest[125].error.has_value());
    EXPECT_FALSE(rest.back().error.has_value());
    EXPECT_FALSE(rest.back().timer);
    EXPECT_TRUE(f.page.startEnabled && f.page.clearEnabled);
    // The load's readouts stay as the last good tick left them, through every
    // failing tick and the last one, which stops before reading the speed.
    EXPECT_EQ(t.label5, good.label5);
    for (size_t i = 0; i < rest.size(); ++i) {
        EXPECT_EQ(rest[i].label2, good.label2) << "tick " << i + 3;
        EXPECT_EQ(rest[i].label5, good.label5) << "tick " << i + 3;
    }
}

} // namespace
