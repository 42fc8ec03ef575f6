// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/window/error_reporter.h"
#include "app/window/f_main.h"
#include "model/drop_page.h"
#include "session_driver.h"
#include "session_steps.h"
#include "support/flight_fixture.h"
#include "support/window_test_support.h"

using test_support::control;
using test_support::Flight;
using test_support::TickRecord;

namespace {

// A whole flight is 129 ticks of 20 ms; under memcheck a tick with its repaint
// takes far longer than that.
constexpr int FlightTimeoutMs = 90000;

QTimer &flightTimer(const TF_main &window)
{
    return *control<QTimer>(window, "Timer1");
}

// How the session's flight ends when the model alone flies it: speed "2"
// from the home position at the top height, through the tail pass at its
// last moving tick.
TickRecord expectedFlightEnd()
{
    Flight flight(0, "2");
    flight.start();
    return flight.run().back();
}

// Flies to the stop point; the readouts must end as the model's flight ends.
bool fly(SessionDriver &session, const TickRecord &end, const std::function<bool()> &duringTheFlight)
{
    TF_main &window = session.window();
    QTimer &timer = flightTimer(window);
    session.click(*control<QPushButton>(window, "BitBtn1"));
    if (!session.expect(timer.isActive(), QStringLiteral("the start button did not start Timer1")))
        return false;
    if (!duringTheFlight())
        return false;
    return session.waitUntil([&] { return !timer.isActive(); }, FlightTimeoutMs, QStringLiteral("the flight to end"))
           && session.expectText("Label1", QString::fromStdString(end.label1))
           && session.expectText("Label2", QString::fromStdString(end.label2))
           && session.expectText("Label5", QString::fromStdString(end.label5))
           && session.expect(control<QPushButton>(window, "BitBtn2")->isEnabled(),
                             QStringLiteral("the clear button stayed disabled after the flight"));
}

bool expectReadout(SessionDriver &session, const model::MouseReadout &readout)
{
    return session.expectText("Label10", QString::fromStdString(readout.x))
           && session.expectText("Label11", QString::fromStdString(readout.y));
}

} // namespace

bool flyOnTheDropPage(SessionDriver &session)
{
    TF_main &window = session.window();
    auto *speed = control<QLineEdit>(window, "Edit1");
    const TickRecord end = expectedFlightEnd();
    if (!session.typeInto(*speed, QStringLiteral("2")) || !fly(session, end, [] { return true; }))
        return false;

    // Back home, and once more with a speed that is not a number typed while
    // the aircraft is on its way.
    QWidget *airplane = control<QWidget>(window, "lblAirplane");
    session.click(*control<QPushButton>(window, "BitBtn2"));
    if (!session.expect(airplane->x() == 45, QStringLiteral("the clear button did not bring the aircraft home")))
        return false;
    const bool flown = fly(session, end, [&] {
        return session.waitUntil([&] { return airplane->x() > 45; }, FlightTimeoutMs,
                                 QStringLiteral("the aircraft to move"))
               && session.typeInto(*speed, QStringLiteral("ab"))
               && session.closeErrorBox(QStringLiteral("'ab' is not a valid integer value."),
                                        SessionDriver::BoxClosing::PressEnter)
               // Typed at once, before the next tick: this flight shows one box.
               && session.typeOver(*speed, QStringLiteral("2"));
    });
    if (!flown
        || !session.expect(!window.errors().openBox() && !QApplication::activeModalWidget(),
                           QStringLiteral("another error box opened after the speed was typed again")))
        return false;

    session.click(*control<QPushButton>(window, "BitBtn2"));

    QTest::mouseMove(control<QWidget>(window, "Image2"), QPoint(100, 121));
    return expectReadout(session, model::flightAreaReadout(100, 121));
}
