// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/plain_pages.h"
#include "model/recording_canvas.h"
#include "model/throw_page.h"
#include "model/throw_trajectory.h"
#include "support/surface_checks.h"
#include "support/throw_curves.h"

namespace {

// Plays the user on the throw page: a test sets the angle text, track position or check mark,
// calls the function for that event, then looks at the field or the canvas. The fixture gives each
// test a fresh page that draws into a recording canvas. That canvas keeps the list of point calls
// as well as the resulting surface, so a curve that has since been wiped can still be checked.
class ThrowPage : public ::testing::Test {
protected:
    const model::NumText num{','};
    model::RecordingCanvas canvas;
    // Declared last because it is built from canvas and num, and members are initialised in the
    // order they are declared.
    model::PlainThrowPage page{canvas, num};
};

TEST_F(ThrowPage, ActivationDrawsThroughTheTrackBarThenLeavesItBlank)
{
    model::activateThrowPage(page);
    EXPECT_EQ(page.angle, "60");
    EXPECT_EQ(page.trackPosition, 60);
    model::RecordingCanvas sixty;
    // A separate canvas supplies the expected calls, so matching lists show that activation drew
    // this curve and no other.
    model::PlotThrow("60", sixty, num);
    EXPECT_EQ(canvas.calls, sixty.calls); // the 60-degree curve, once
    EXPECT_TRUE(test_support::isBlank(canvas.surface));
}

TEST_F(ThrowPage, ArrowButtonsAndLeavingTheFieldKeepTheAngleInRange)
{
    // Each row: typed text, then leaving the field, then the button, then the
    // field after each step.
    const struct {
        const char *typed;
        bool up;
        const char *afterLeaving, *afterButton;
    } cases[] = {
        {"95", true, "89", "89"},      {"5", false, "20", "20"},       {"50", true, "50", "51"},
        {"50", false, "50", "49"},     {"45,5", true, "45,5", "46,5"}, {"88,5", true, "88,5", "89"},
        {"20,5", false, "20,5", "20"},
    };
    for (const auto &c : cases) {
        page.angle = c.typed;
        model::leaveAngleField(page, num);
        EXPECT_EQ(page.angle, c.afterLeaving) << c.typed;
        // One degree either way, held within 20 to 89: 88,5 + 1 would be 89,5 and stops at 89,
        // while 45,5 keeps its fraction.
        c.up ? model::stepAngleUp(page, num) : model::stepAngleDown(page, num);
        EXPECT_EQ(page.angle, c.afterButton) << c.typed;
    }
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(ThrowPage, ArrowsBringOutOfRangeTextsBack)
{
    // Texts typed out of range without leaving the field are brought back by
    // the button's own check.
    page.angle = "90";
    model::stepAngleUp(page, num);
    EXPECT_EQ(page.angle, "89");
    page.angle = "19";
    model::stepAngleDown(page, num);
    EXPECT_EQ(page.angle, "20");
}

TEST_F(ThrowPage, StartAddsCurvesAndClearWipesThem)
{
    page.angle = "50";
    model::throwBody(page, num);
    page.angle = "30";
    model::throwBody(page, num);
    EXPECT_TRUE(test_support::sameSurface(canvas.surface, test_support::throwCurves({"50", "30"}, num)));
    model::clearThrowArea(page);
    EXPECT_TRUE(test_support::isBlank(canvas.surface));
}

TEST_F(ThrowPage, TrackBarRedrawsOneCurveAndTheFieldFollows)
{
    page.angle = "30";
    model::throwBody(page, num);
    page.trackPosition = 45;
    // The curve thrown at 30 must be gone afterwards, unlike with throwBody, which adds to what is
    // there.
    model::changeAngleTrack(page, num);
    EXPECT_EQ(page.angle, "45");
    EXPECT_TRUE(test_support::sameSurface(canvas.surface, test_support::throwCurves({"45"}, num)));
}

TEST_F(ThrowPage, CheckBoxEnablesTheTrackBar)
{
    EXPECT_TRUE(page.trackEnabled);
    page.checked = true;
    model::toggleLiveAngle(page);
    EXPECT_TRUE(page.trackEnabled);
    page.checked = false;
    model::toggleLiveAngle(page);
    EXPECT_FALSE(page.trackEnabled);
}

TEST_F(ThrowPage, FieldErrorsKeepTheText)
{
    page.angle = "abc";
    EXPECT_THROW(model::leaveAngleField(page, num), model::ConvertError);
    EXPECT_THROW(model::stepAngleUp(page, num), model::ConvertError);
    EXPECT_THROW(model::throwBody(page, num), model::ConvertError);
    EXPECT_EQ(page.angle, "abc");
    // A fraction is fine for the field and the arrows, but throwBody needs a whole number and must
    // refuse it before setting a point.
    page.angle = "45,5";
    EXPECT_THROW(model::throwBody(page, num), model::ConvertError);
    EXPECT_TRUE(canvas.calls.empty());
}

} // namespace
