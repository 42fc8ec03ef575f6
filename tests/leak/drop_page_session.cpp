// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/error_box.h"
#include "app/f_main.h"
#include "model/drop_page.h"
#include "session_driver.h"
#include "session_steps.h"
#include "support/flight_fixture.h"
#include "support/surface_checks.h"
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

// The session's flight as the model alone flies it: speed "2" from the home
// position at the top height, through the tail pass at its last moving tick.
struct ExpectedFlight {
    ExpectedFlight() : flight(0, "2")
    {
        flight.start();
        end = flight.run().back();
    }
    Flight flight;
    TickRecord end;
};

// Flies to the stop point; the readouts must end as the model's flight ends.
bool fly(SessionDriver &session, const ExpectedFlight &expected, const std::function<bool()> &duringTheFlight)
{
    TF_main &window = session.window();
    QTimer &timer = flightTimer(window);
    session.click(*control<QPushButton>(window, "BitBtn1"));
    if (!session.expect(timer.isActive(), QStringLiteral("the start button did not start Timer1")))
        return false;
    if (!duringTheFlight())
        return false;
    return session.waitUntil([&] { return !timer.isActive(); }, FlightTimeoutMs, QStringLiteral("the flight to end"))
           && session.expectText("Label1", QString::fromStdString(expected.end.label1))
           && session.expectText("Label2", QString::fromStdString(expected.end.label2))
           && session.expectText("Label5", QString::fromStdString(expected.end.label5))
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
    const ExpectedFlight expected;
    if (!session.typeInto(*speed, QStringLiteral("2")) || !fly(session, expected, [] { return true; })
        || !session.expect(test_support::sameSurface(window.dropSurface(), expected.flight.canvas.surface),
                           QString::fromStdString(
                               "the drawing is not the model's flight: "
                               + test_support::firstDifference(window.dropSurface(), expected.flight.canvas.surface))))
        return false;

    // Back home, and once more with a speed that is not a number typed while
    // the aircraft is on its way.
    QWidget *airplane = control<QWidget>(window, "lblAirplane");
    session.click(*control<QPushButton>(window, "BitBtn2"));
    if (!session.expect(airplane->x() == 45, QStringLiteral("the clear button did not bring the aircraft home")))
        return false;
    const bool flown = fly(session, expected, [&] {
        return session.waitUntil([&] { return airplane->x() > 45; }, FlightTimeoutMs,
                                 QStringLiteral("the aircraft to move"))
               && session.typeInto(*speed, QStringLiteral("ab"))
               && session.closeErrorBox(QStringLiteral("'ab' is not a valid integer value."),
                                        SessionDriver::BoxClosing::PressEnter)
               // Typed at once, before the next tick: this flight shows one box.
               && session.typeOver(*speed, QStringLiteral("2"));
    });
    // The failing tick drew no red point, so this flight's drawing lies within
    // the model's.
    if (!flown
        || !session.expect(!window.errors().openBox() && !QApplication::activeModalWidget(),
                           QStringLiteral("another error box opened after the speed was typed again"))
        || !session.expect(test_support::holdsDrawing(expected.flight.canvas.surface, window.dropSurface()),
                           QStringLiteral("the second flight drew outside the model's flight")))
        return false;

    session.click(*control<QPushButton>(window, "BitBtn2"));
    if (!session.expect(test_support::isBlank(window.dropSurface()),
                        QStringLiteral("the clear button left the drawing")))
        return false;

    QTest::mouseMove(control<QWidget>(window, "Image2"), QPoint(100, 121));
    return expectReadout(session, model::flightAreaReadout(100, 121));
}
