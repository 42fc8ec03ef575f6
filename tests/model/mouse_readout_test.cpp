// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/drop_page.h"
#include "model/throw_page.h"

namespace {

TEST(MouseReadout, BoundsOfBothDrawingAreas)
{
    using Readout = model::MouseReadout (*)(int, int);
    const Readout flight = model::flightAreaReadout;
    const Readout throwing = model::throwAreaReadout;
    // clang-format off
    const struct {
        Readout readout;
        int x, y;
        const char *textX, *textY;
    } cases[] = {
        // The flight area shows X and 421 - Y within 30..682 and 0..400.
        {flight, 30, 21, "30", "400"},   {flight, 29, 21, "", ""},     {flight, 30, 20, "", ""},
        {flight, 682, 421, "682", "0"},  {flight, 683, 421, "", ""},   {flight, 682, 422, "", ""},
        {flight, 300, 200, "300", "221"},
        // The throw area tests 420 - Y but shows X + 5 and 435 - Y.
        {throwing, 0, 5, "5", "430"},    {throwing, 0, 4, "", ""},     {throwing, 674, 419, "679", "16"},
        {throwing, 675, 420, "680", "15"}, {throwing, 676, 10, "", ""}, {throwing, -1, 10, "", ""},
        {throwing, 10, 421, "", ""},
    };
    // clang-format on
    for (const auto &c : cases) {
        const model::MouseReadout r = c.readout(c.x, c.y);
        const char *area = c.readout == flight ? "flight area " : "throw area ";
        EXPECT_EQ(r.x, c.textX) << area << c.x << "," << c.y;
        EXPECT_EQ(r.y, c.textY) << area << c.x << "," << c.y;
    }
}

} // namespace
