// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include "app/controls/page_control.h"
#include "app/window/decimal_separator.h"
#include "app/window/f_main.h"
#include "model/plain_pages.h"
#include "model/throw_page.h"
#include "session_driver.h"
#include "session_steps.h"
#include "support/window_test_support.h"

using test_support::control;

namespace {

// Plays the throw page from the tab click to the clear button, stopping at the first check that
// fails. Expected values are literals where the step is simple and come from the model's own
// functions for the out-of-range angle and the mouse readout. The steps build on each other: the
// arrows start from the angle the last throw left, and the slider is used before the check box
// disables it. windowNumbers reads the system's decimal separator once and keeps it.
const model::NumText &windowNumbers()
{
    static const model::NumText num(decimalSeparatorOf(QLocale::system()));
    return num;
}

// The angle field after leaving it with `typed` and pressing ">", as the
// model's handlers leave it.
QString afterLeavingAndStepUp(const char *typed)
{
    model::PlotSurface surface;
    model::PlainThrowPage page(surface, windowNumbers());
    page.angle = typed;
    // Leaving comes before stepping, as in the window, where clicking the arrow first takes the
    // focus from the field.
    model::leaveAngleField(page, windowNumbers());
    model::stepAngleUp(page, windowNumbers());
    return QString::fromStdString(page.angle);
}

// True means only that the angle was typed and the button clicked; what the throw did is left to
// the caller, so an angle that the button refuses can take the same path.
bool throwAt(SessionDriver &session, const QString &angle)
{
    TF_main &window = session.window();
    if (!session.typeInto(*control<QLineEdit>(window, "Edit2"), angle))
        return false;
    session.click(*control<QPushButton>(window, "BitBtn3"));
    return true;
}

bool stepAngle(SessionDriver &session, const char *arrow, const QString &expected)
{
    session.click(*control<QPushButton>(session.window(), arrow));
    return session.expectText("Edit2", expected);
}

} // namespace

bool throwOnTheThrowPage(SessionDriver &session)
{
    TF_main &window = session.window();
    auto *pages = control<PageControl>(window, "PageControl1");
    session.clickAt(*pages->tabBar(), pages->tabBar()->tabRect(1).center());
    if (!session.expect(pages->currentWidget() == control<QWidget>(window, "TabSheet2"),
                        QStringLiteral("the tab did not bring the throw page in front"))
        || !session.expectText("Edit2", QStringLiteral("60")))
        return false;

    if (!throwAt(session, QStringLiteral("45")) || !throwAt(session, QStringLiteral("30")))
        return false;

    // From the 30 of the second throw: up to 31, back to 30, down to 29.
    if (!stepAngle(session, "BitBtn6", QStringLiteral("31")) || !stepAngle(session, "BitBtn5", QStringLiteral("30"))
        || !stepAngle(session, "BitBtn5", QStringLiteral("29")))
        return false;
    // Leaving the field brings 95 into the range before ">" steps.
    if (!session.typeInto(*control<QLineEdit>(window, "Edit2"), QStringLiteral("95"))
        || !stepAngle(session, "BitBtn6", afterLeavingAndStepUp("95")))
        return false;

    // A click into the track bar's groove under the handle moves it a page,
    // then a key a step; the field follows.
    auto *track = control<QSlider>(window, "TrackBar2");
    session.clickAt(*track, QPoint(track->width() / 2, track->height() - 4));
    QTest::keyClick(track, Qt::Key_Down);
    // The exact position is left open: any value but 60 passes, and the field must show the same
    // number as the track bar.
    if (!session.expect(track->value() != 60, QStringLiteral("the track bar did not move"))
        || !session.expectText("Edit2", QString::number(track->value())))
        return false;

    auto *live = control<QCheckBox>(window, "CheckBox1");
    session.click(*live);
    if (!session.expect(live->isChecked() && track->isEnabled(), QStringLiteral("first click: checked, enabled")))
        return false;
    session.click(*live);
    if (!session.expect(!live->isChecked() && !track->isEnabled(), QStringLiteral("second click: unchecked, disabled")))
        return false;

    QTest::mouseMove(control<QWidget>(window, "Image4"), QPoint(0, 5));
    // The labels are read with no wait, so they must be up to date when mouseMove returns.
    const model::MouseReadout readout = model::throwAreaReadout(0, 5);
    if (!session.expectText("Label20", QString::fromStdString(readout.x))
        || !session.expectText("Label19", QString::fromStdString(readout.y)))
        return false;

    // A fraction passes the field but not the start button.
    const QString fraction
        = QStringLiteral("45") + QLatin1Char(decimalSeparatorOf(QLocale::system())) + QStringLiteral("5");
    // With a comma as separator the text is "45,5", and the box must quote it unchanged.
    if (!throwAt(session, QStringLiteral("45")) || !throwAt(session, fraction)
        || !session.closeErrorBox(QStringLiteral("'%1' is not a valid integer value.").arg(fraction),
                                  SessionDriver::BoxClosing::ClickOk))
        return false;

    // A click returns nothing; a window that could not be activated still shows in
    // session.failed(), which playSession checks as well.
    session.click(*control<QPushButton>(window, "BitBtn4"));
    return true;
}
