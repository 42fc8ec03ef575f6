// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/flight_fixture.h"
#include "support/surface_checks.h"

using test_support::Flight;

namespace {

// Checks the drop page's handlers on plain model objects, without a window: activation, a change
// of height and clearing. Each test drives a page through the model's functions and then checks
// its readouts and position, and the drawing where the handler must keep or wipe it.
TEST(DropPage, ActivationFillsTheReadouts)
{
    model::RecordingCanvas canvas;
    model::PlainDropPage page(canvas);
    model::FlightState state;
    model::activateDropPage(state, page);
    EXPECT_EQ(page.airplaneHeight, "400");
    EXPECT_EQ(page.loadHeight, "400");
    EXPECT_EQ(page.airplanePosition, "0");
    EXPECT_EQ(page.loadPosition, "0");
    EXPECT_EQ(page.left, 45);
    EXPECT_EQ(page.top, 8);
    EXPECT_EQ(state.PlaneRow, 0);
}

TEST(DropPage, HeightTrackMovesTheAircraftHomeAndKeepsTheDrawing)
{
    Flight f(0);
    f.canvas.setPixel(100, 100, model::Red);
    // Moved off 45 first, so that the return home can be seen.
    f.page.left = 300;
    f.page.trackPosition = 25;
    model::changeFlightHeight(f.state, f.page);
    EXPECT_EQ(f.page.left, 45);
    EXPECT_EQ(f.page.top, 100);
    EXPECT_EQ(f.page.airplaneHeight, "300");
    EXPECT_EQ(f.page.loadHeight, "300");
    EXPECT_EQ(f.page.airplanePosition, "0");
    EXPECT_EQ(f.page.loadPosition, "0");
    EXPECT_EQ(f.state.PlaneRow, 100);
    EXPECT_EQ(f.canvas.surface.pixel(100, 100), model::Red);

    // Track position 0 sets the top to 15, not the 8 of activation, and the load's readout stays
    // at 300 while the aircraft's returns to 400.
    f.page.trackPosition = 0;
    model::changeFlightHeight(f.state, f.page);
    EXPECT_EQ(f.page.top, 15);
    EXPECT_EQ(f.page.airplaneHeight, "400");
    EXPECT_EQ(f.page.loadHeight, "300");
}

TEST(DropPage, ClearBringsTheAircraftHomeAtItsHeight)
{
    Flight f(25, "0");
    f.start();
    f.run();
    // Even at speed "0" the flight ends at 685, away from home, so the clear has a move to undo.
    EXPECT_EQ(f.page.left, 685);
    const std::string height = f.page.loadHeight;
    model::clearFlightArea(f.page);
    EXPECT_EQ(f.page.left, 45);
    EXPECT_EQ(f.page.top, 100);
    EXPECT_EQ(f.page.loadHeight, height);
    EXPECT_TRUE(test_support::isBlank(f.canvas.surface));
}

} // namespace
