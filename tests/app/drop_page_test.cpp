// SPDX-License-Identifier: GPL-3.0-or-later
// The drop page of the real window, driven as the user drives it: the height
// track bar, whole flights run by the real timer, the clear and start
// buttons, the mouse readout, the speed selector, and a speed text that is not
// a number. What the page shows is compared with the same events run through
// the model without a window: the model's own tests own its figures, these
// own that the window's events reach it and that its results reach the
// controls and the drawing.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/controls/readout_label.h"
#include "app/controls/track_bar.h"
#include "app/controls/up_down_spinner.h"
#include "app/window/f_main.h"
#include "model/drop_page.h"
#include "model/plot_surface.h"
#include "support/flight_fixture.h"
#include "support/surface_checks.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;
using test_support::firstDifference;
using test_support::Flight;
using test_support::holdsDrawing;
using test_support::isBlank;
using test_support::letEventLoopGoIdle;
using test_support::sameSurface;
using test_support::sliderHandle;
using test_support::TickRecord;

namespace {

// What one tick left behind on the page, the way the model's own record has it.
struct PageRecord {
    int left;
    QString label1, label2, label5;
    int interval;
    bool timer;
    // TrackBar1, BitBtn1, BitBtn2, UpDown1, Edit1
    QList<bool> enabled;
    int openBoxes;
};

const char *const FlightControls[] = {"TrackBar1", "BitBtn1", "BitBtn2", "UpDown1", "Edit1"};

// A flight waits for its timer for 129 ticks of up to 60 ms: generous, for a
// loaded machine.
constexpr int FlightTimeout = 120000;

// Near the stop point, so that a flight from there is a few ticks long.
constexpr int NearTheStopPoint = 660;

QByteArray describe(int tick, const char *what)
{
    return QByteArray("tick ") + QByteArray::number(tick) + ": " + what;
}

// Every box the error report opened that is still on screen.
int openBoxes(const TF_main &window)
{
    int open = 0;
    for (const QMessageBox *box : window.findChildren<QMessageBox *>())
        open += box->isVisible() ? 1 : 0;
    return open;
}

// The page's state after each tick of Timer1, read after the window's own
// handler has run (this slot is connected after it). `onTick` runs then too,
// to act at an exact tick as the user would between two ticks.
class TickLog {
public:
    explicit TickLog(TF_main &window) : window_(window)
    {
        QObject::connect(control<QTimer>(window, "Timer1"), &QTimer::timeout, &window, [this] { record(); });
    }

    std::function<void(int tick)> onTick;
    QList<PageRecord> ticks;

private:
    void record()
    {
        PageRecord r;
        r.left = control<QWidget>(window_, "lblAirplane")->x();
        r.label1 = control<ReadoutLabel>(window_, "Label1")->text();
        r.label2 = control<ReadoutLabel>(window_, "Label2")->text();
        r.label5 = control<ReadoutLabel>(window_, "Label5")->text();
        const QTimer *timer = control<QTimer>(window_, "Timer1");
        r.interval = timer->interval();
        r.timer = timer->isActive();
        for (const char *name : FlightControls)
            r.enabled << control<QWidget>(window_, name)->isEnabled();
        r.openBoxes = openBoxes(window_);
        ticks << r;
        if (onTick)
            onTick(int(ticks.size()));
    }

    TF_main &window_;
};

// The positions the height track bar reported a change at, read after the
// window's own handler has run: the same changes, replayed on the model.
class HeightChanges {
public:
    explicit HeightChanges(TF_main &window)
    {
        auto *track = control<TrackBar>(window, "TrackBar1");
        QObject::connect(track, &TrackBar::changed, track, [this, track] { positions << track->value(); });
    }

    void replayOn(Flight &flight)
    {
        for (const int position : positions)
            flight.changeHeight(position);
        positions.clear();
    }

    QList<int> positions;
};

// Replaces the whole text of a field as typed keys do.
void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

QToolButton *arrow(const TF_main &window, Qt::ArrowType direction)
{
    for (QToolButton *button : control<UpDownSpinner>(window, "UpDown1")->findChildren<QToolButton *>()) {
        if (button->arrowType() == direction)
            return button;
    }
    qFatal("the speed spinner has no such arrow");
}

// The readouts and the aircraft, compared in one go.
struct PageReadouts {
    QPoint airplane;
    QString label1, label2, label4, label5;
    bool operator==(const PageReadouts &) const = default;
};

PageReadouts readoutsOf(const TF_main &window)
{
    return {control<QWidget>(window, "lblAirplane")->pos(), control<ReadoutLabel>(window, "Label1")->text(),
            control<ReadoutLabel>(window, "Label2")->text(), control<ReadoutLabel>(window, "Label4")->text(),
            control<ReadoutLabel>(window, "Label5")->text()};
}

PageReadouts readoutsOf(const model::PlainDropPage &page)
{
    return {QPoint(page.left, page.top), QString::fromStdString(page.airplanePosition),
            QString::fromStdString(page.loadHeight), QString::fromStdString(page.airplaneHeight),
            QString::fromStdString(page.loadPosition)};
}

char *toString(const PageReadouts &r)
{
    return qstrdup(QStringLiteral("aircraft (%1, %2), Label1 %3, Label2 %4, Label4 %5, Label5 %6")
                       .arg(r.airplane.x())
                       .arg(r.airplane.y())
                       .arg(r.label1, r.label2, r.label4, r.label5)
                       .toUtf8()
                       .constData());
}

// The two coordinate readouts under the drawing area, X first.
QStringList coordinateReadout(const TF_main &window)
{
    return {control<ReadoutLabel>(window, "Label10")->text(), control<ReadoutLabel>(window, "Label11")->text()};
}

QStringList modelReadout(QPoint at)
{
    const model::MouseReadout readout = model::flightAreaReadout(at.x(), at.y());
    return {QString::fromStdString(readout.x), QString::fromStdString(readout.y)};
}

} // namespace

class DropPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateAfterStartUp();
    void heightTrack_data();
    void heightTrack();
    void aKeyAtTheEndOfTheTrackBarStillRunsTheChange();
    void everyStepOfADragRunsTheChange();

    void wholeFlight_data();
    void wholeFlight();
    void flightFromNearTheStopPoint();
    void clearAfterAFlight();
    void startPressedTwice();

    void mouseReadout_data();
    void mouseReadout();
    void mouseReadoutKeptWhenTheMouseLeaves();

    void speedSelector_data();
    void speedSelector();

    void speedThatIsNotANumberMidFlight();
    void keysDuringAFlightLeaveTheSpeedAlone();

private:
    // Starts a flight with the start button, checks the states it sets before
    // the first tick, and waits for the timer to stop.
    void flyToTheEnd();
    // The same flight from near the stop point in the window and in `model`.
    void shortFlight(Flight &model);

    std::unique_ptr<TF_main> window_;
};

void DropPageTest::init()
{
    window_ = std::make_unique<TF_main>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void DropPageTest::cleanup()
{
    window_.reset();
}

void DropPageTest::flyToTheEnd()
{
    const QTimer *timer = control<QTimer>(*window_, "Timer1");
    QTest::mouseClick(control<QPushButton>(*window_, "BitBtn1"), Qt::LeftButton);
    QVERIFY(timer->isActive());
    // Start takes away only the clear button; the rest goes with the first tick.
    QList<bool> enabled;
    for (const char *name : FlightControls)
        enabled << control<QWidget>(*window_, name)->isEnabled();
    QCOMPARE(enabled, (QList<bool>{true, true, false, true, true}));
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), FlightTimeout);
}

void DropPageTest::shortFlight(Flight &model)
{
    auto *airplane = control<QWidget>(*window_, "lblAirplane");
    airplane->move(NearTheStopPoint, airplane->y());
    model.page.left = NearTheStopPoint;
    model.start();
    model.run();
    flyToTheEnd();
}

void DropPageTest::stateAfterStartUp()
{
    const Flight model;
    QCOMPARE(readoutsOf(*window_), readoutsOf(model.page));
    QCOMPARE(window_->flightState().PlaneRow, model.state.PlaneRow);
    // Right-aligned readouts keep their right edges when the activation
    // changes their texts.
    const TF_main described;
    for (const char *name : {"Label1", "Label2", "Label4", "Label5"}) {
        QVERIFY2(control<QWidget>(*window_, name)->geometry().right()
                     == control<QWidget>(described, name)->geometry().right(),
                 name);
        QVERIFY2(control<ReadoutLabel>(*window_, name)->text() != control<ReadoutLabel>(described, name)->text(), name);
    }
    QCOMPARE(coordinateReadout(*window_), (QStringList{QString(), QString()}));
    QCOMPARE(control<QLineEdit>(*window_, "Edit1")->text(), QStringLiteral("0"));
    QCOMPARE(control<QSlider>(*window_, "TrackBar1")->value(), model.page.trackPosition);
    for (const char *name : FlightControls)
        QVERIFY2(control<QWidget>(*window_, name)->isEnabled(), name);
    QVERIFY(!control<QTimer>(*window_, "Timer1")->isActive());
    QVERIFY(isBlank(window_->dropSurface()));
}

void DropPageTest::heightTrack_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("arrow keys on the track bar") << true;
    QTest::newRow("position set by the program") << false;
}

void DropPageTest::heightTrack()
{
    QFETCH(bool, byKeys);
    auto *track = control<QSlider>(*window_, "TrackBar1");
    // By keys: down in steps (each step runs the change), back up in one go
    // with Home, as one notification.
    auto moveTo = [&](int position) {
        if (!byKeys)
            track->setValue(position);
        else if (position == 0)
            QTest::keyClick(track, Qt::Key_Home);
        else
            while (track->value() != position)
                QTest::keyClick(track, Qt::Key_Down);
    };
    // Something drawn, which a height change keeps.
    window_->dropSurface().setPixel(100, 100, model::Red);
    const model::PlotSurface drawn = window_->dropSurface();
    HeightChanges changes(*window_);
    Flight model;

    moveTo(25);
    QVERIFY(!changes.positions.isEmpty());
    changes.replayOn(model);
    QCOMPARE(readoutsOf(*window_), readoutsOf(model.page));
    QCOMPARE(window_->flightState().PlaneRow, model.state.PlaneRow);

    moveTo(0);
    QCOMPARE(changes.positions, QList<int>{0});
    changes.replayOn(model);
    QCOMPARE(readoutsOf(*window_), readoutsOf(model.page));
    QCOMPARE(window_->flightState().PlaneRow, model.state.PlaneRow);
    QVERIFY(sameSurface(window_->dropSurface(), drawn));
}

void DropPageTest::aKeyAtTheEndOfTheTrackBarStillRunsTheChange()
{
    // After a flight the aircraft stands at the stop point with the readouts
    // of its last tick; a key that cannot move the track bar any further
    // still runs the change, which brings the aircraft home.
    Flight model;
    shortFlight(model);
    if (QTest::currentTestFailed())
        return;
    auto *track = control<QSlider>(*window_, "TrackBar1");
    QTest::keyClick(track, Qt::Key_Up);
    QCOMPARE(track->value(), 0);
    model.changeHeight(0);
    QCOMPARE(readoutsOf(*window_), readoutsOf(model.page));
}

void DropPageTest::everyStepOfADragRunsTheChange()
{
    auto *track = control<QSlider>(*window_, "TrackBar1");
    auto *airplane = control<QWidget>(*window_, "lblAirplane");
    HeightChanges changes(*window_);
    Flight model;
    // Sent away from home before each step, so that a change brings it back.
    auto sendAway = [&] {
        airplane->move(300, airplane->y());
        model.page.left = 300;
    };
    const QPoint grip = sliderHandle(*track).center();
    QTest::mousePress(track, Qt::LeftButton, {}, grip);
    int steps = 0;
    for (int dy = 1; dy <= 40; ++dy) {
        sendAway();
        const int before = track->value();
        QTest::mouseMove(track, grip + QPoint(0, dy));
        if (track->value() == before)
            continue;
        ++steps;
        const QByteArray where = "drag step to " + QByteArray::number(track->value());
        QVERIFY2(changes.positions == QList<int>{track->value()}, where);
        changes.replayOn(model);
        QVERIFY2(readoutsOf(*window_) == readoutsOf(model.page), where);
    }
    QVERIFY(steps > 0);
    // The end of the drag is a notification of its own.
    sendAway();
    QTest::mouseRelease(track, Qt::LeftButton, {}, grip + QPoint(0, 40));
    QCOMPARE(changes.positions, QList<int>{track->value()});
    changes.replayOn(model);
    QCOMPARE(readoutsOf(*window_), readoutsOf(model.page));
}

void DropPageTest::wholeFlight_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("speed");
    QTest::newRow("speed 0 from the top") << 0 << "0";
    // The load never lands, and the tail pass continues its curve.
    QTest::newRow("speed 2 from the top") << 0 << "2";
    // Lower down the load lands during the flight, and the period changes.
    QTest::newRow("speed 2 low down") << 75 << "2";
}

void DropPageTest::wholeFlight()
{
    QFETCH(int, position);
    QFETCH(QString, speed);

    HeightChanges changes(*window_);
    control<QSlider>(*window_, "TrackBar1")->setValue(position);
    typeInto(control<QLineEdit>(*window_, "Edit1"), speed);
    TickLog log(*window_);
    flyToTheEnd();
    if (QTest::currentTestFailed())
        return;

    Flight expected;
    changes.replayOn(expected);
    expected.page.speed = speed.toStdString();
    expected.start();
    const std::vector<TickRecord> modelTicks = expected.run();
    QCOMPARE(log.ticks.size(), qsizetype(modelTicks.size()));
    for (int i = 0; i < log.ticks.size(); ++i) {
        const PageRecord &got = log.ticks[i];
        const TickRecord &want = modelTicks[size_t(i)];
        const int tick = i + 1;
        QVERIFY2(!want.error, describe(tick, "the model failed"));
        QVERIFY2(got.left == want.left, describe(tick, "aircraft's left edge"));
        QVERIFY2(got.label1 == QString::fromStdString(want.label1), describe(tick, "Label1"));
        QVERIFY2(got.label2 == QString::fromStdString(want.label2), describe(tick, "Label2"));
        QVERIFY2(got.label5 == QString::fromStdString(want.label5), describe(tick, "Label5"));
        QVERIFY2(got.interval == want.interval, describe(tick, "Timer1's interval"));
        QVERIFY2(got.timer == want.timer, describe(tick, "Timer1 running"));
        // Every tick takes the flight's controls away, the last gives them
        // all back; the speed field stays editable throughout.
        const bool last = tick == log.ticks.size();
        QVERIFY2(got.enabled == (QList<bool>{last, last, last, last, true}), describe(tick, "enabled controls"));
    }
    QVERIFY2(sameSurface(window_->dropSurface(), expected.canvas.surface),
             firstDifference(window_->dropSurface(), expected.canvas.surface).c_str());
    QCOMPARE(readoutsOf(*window_), readoutsOf(expected.page));
}

void DropPageTest::flightFromNearTheStopPoint()
{
    Flight model;
    shortFlight(model);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readoutsOf(*window_), readoutsOf(model.page));
    QVERIFY2(sameSurface(window_->dropSurface(), model.canvas.surface),
             firstDifference(window_->dropSurface(), model.canvas.surface).c_str());
    QCOMPARE(control<QTimer>(*window_, "Timer1")->interval(), model.page.interval);
    for (const char *name : FlightControls)
        QVERIFY2(control<QWidget>(*window_, name)->isEnabled(), name);
}

void DropPageTest::clearAfterAFlight()
{
    HeightChanges changes(*window_);
    control<QSlider>(*window_, "TrackBar1")->setValue(25);
    Flight model;
    changes.replayOn(model);
    shortFlight(model);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!isBlank(window_->dropSurface()));

    QTest::mouseClick(control<QPushButton>(*window_, "BitBtn2"), Qt::LeftButton);
    model::clearFlightArea(model.page);
    QVERIFY(isBlank(window_->dropSurface()));
    QCOMPARE(readoutsOf(*window_), readoutsOf(model.page));
}

void DropPageTest::startPressedTwice()
{
    Flight model;
    shortFlight(model);
    if (QTest::currentTestFailed())
        return;
    const model::PlotSurface drawn = window_->dropSurface();

    // Calibrated afresh from the stop point; the flight stops again.
    TickLog log(*window_);
    flyToTheEnd();
    if (QTest::currentTestFailed())
        return;
    model.start();
    QCOMPARE(log.ticks.size(), qsizetype(model.run().size()));
    QCOMPARE(readoutsOf(*window_), readoutsOf(model.page));
    QCOMPARE(window_->flightState().StartX, model.state.StartX);
    QVERIFY(sameSurface(window_->dropSurface(), drawn));
    QVERIFY(sameSurface(window_->dropSurface(), model.canvas.surface));
}

void DropPageTest::mouseReadout_data()
{
    QTest::addColumn<QPoint>("at"); // relative to the drawing area
    QTest::newRow("inside the range") << QPoint(300, 200);
    QTest::newRow("left of the range") << QPoint(29, 21);
}

void DropPageTest::mouseReadout()
{
    QFETCH(QPoint, at);
    // The aircraft is drawn above the drawing area and takes the mouse where
    // it stands: out of the way, half way down.
    control<QSlider>(*window_, "TrackBar1")->setValue(50);
    auto *area = control<QWidget>(*window_, "Image2");
    // From a place that shows a readout, so that emptying it shows (and from
    // off the area, so that the move to it is a move).
    QTest::mouseMove(control<QWidget>(*window_, "Label9"), QPoint(5, 5));
    QTest::mouseMove(area, QPoint(100, 100));
    QTRY_COMPARE(coordinateReadout(*window_), modelReadout(QPoint(100, 100)));

    QTest::mouseMove(area, at);
    QTRY_COMPARE(coordinateReadout(*window_), modelReadout(at));
}

void DropPageTest::mouseReadoutKeptWhenTheMouseLeaves()
{
    auto *area = control<QWidget>(*window_, "Image2");
    QTest::mouseMove(control<QWidget>(*window_, "Label9"), QPoint(5, 5));
    QTest::mouseMove(area, QPoint(200, 300));
    const QStringList shown = modelReadout(QPoint(200, 300));
    QTRY_COMPARE(coordinateReadout(*window_), shown);
    // Onto the speed caption below the area, then out of the window.
    QTest::mouseMove(control<QWidget>(*window_, "Label9"), QPoint(5, 5));
    QTest::mouseMove(window_.get(), QPoint(-20, -20));
    letEventLoopGoIdle();
    QCOMPARE(coordinateReadout(*window_), shown);
}

void DropPageTest::speedSelector_data()
{
    // The spinner's own rules (what it reads from the field, where it stops)
    // are the controls test's; here, that the page's spinner steps its field
    // between -2 and 2.
    QTest::addColumn<QString>("steps");     // R/L: arrow clicks, U/D: arrow keys in Edit1
    QTest::addColumn<QStringList>("texts"); // Edit1 after each step

    QTest::newRow("right arrow up to 2 and no further") << "RR" << QStringList{"2", "2"};
    QTest::newRow("left arrow down to -2 and no further") << "LLL" << QStringList{"-2", "-2", "-2"};
    QTest::newRow("keys in the field") << "UDD" << QStringList{"2", "0", "-2"};
}

void DropPageTest::speedSelector()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, texts);
    auto *field = control<QLineEdit>(*window_, "Edit1");
    QCOMPARE(field->text(), QStringLiteral("0"));

    for (int i = 0; i < steps.size(); ++i) {
        switch (steps[i].toLatin1()) {
        case 'R':
            QTest::mouseClick(arrow(*window_, Qt::RightArrow), Qt::LeftButton);
            break;
        case 'L':
            QTest::mouseClick(arrow(*window_, Qt::LeftArrow), Qt::LeftButton);
            break;
        case 'U':
            QTest::keyClick(field, Qt::Key_Up);
            break;
        case 'D':
            QTest::keyClick(field, Qt::Key_Down);
            break;
        }
        QCOMPARE(field->text(), texts[i]);
    }
    QVERIFY(field->isEnabled());
    QVERIFY(!field->isReadOnly());
}

void DropPageTest::speedThatIsNotANumberMidFlight()
{
    constexpr int TypedAfterTick = 20;
    auto *field = control<QLineEdit>(*window_, "Edit1");
    TickLog log(*window_);
    // Typed between two ticks, as the user would while the aircraft flies.
    log.onTick = [&](int tick) {
        if (tick == TypedAfterTick)
            typeInto(field, QStringLiteral("x"));
    };
    flyToTheEnd();
    if (QTest::currentTestFailed())
        return;

    // Every later tick moved the aircraft and drew its blue point before the
    // speed text failed. What a failing tick leaves in the readouts is the
    // flight model test's; here the page shows what the model's flight with
    // "x" typed after the same tick shows.
    Flight expected;
    expected.start();
    std::vector<TickRecord> modelTicks;
    for (int i = 0; i < TypedAfterTick; ++i)
        modelTicks.push_back(expected.tick());
    expected.page.speed = "x";
    for (const TickRecord &tick : expected.run())
        modelTicks.push_back(tick);
    QCOMPARE(log.ticks.size(), qsizetype(modelTicks.size()));
    for (int i = TypedAfterTick; i < log.ticks.size(); ++i) {
        const PageRecord &got = log.ticks[i];
        const TickRecord &want = modelTicks[size_t(i)];
        const int tick = i + 1;
        // Every tick fails but the last, which stops before reading the speed.
        QVERIFY2(bool(want.error) == (tick < log.ticks.size()), describe(tick, "the model's failure"));
        QVERIFY2(got.left == want.left, describe(tick, "aircraft's left edge"));
        QVERIFY2(got.label1 == QString::fromStdString(want.label1), describe(tick, "Label1"));
        QVERIFY2(got.label2 == QString::fromStdString(want.label2), describe(tick, "Label2"));
        QVERIFY2(got.label5 == QString::fromStdString(want.label5), describe(tick, "Label5"));
        QVERIFY2(got.interval == want.interval, describe(tick, "Timer1's interval"));
        // One box on screen however many ticks fail.
        QVERIFY2(got.openBoxes <= 1, describe(tick, "boxes open"));
    }
    QVERIFY2(sameSurface(window_->dropSurface(), expected.canvas.surface),
             firstDifference(window_->dropSurface(), expected.canvas.surface).c_str());
    QCOMPARE(readoutsOf(*window_), readoutsOf(expected.page));
    for (const char *name : FlightControls)
        QVERIFY2(control<QWidget>(*window_, name)->isEnabled(), name);

    QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QCOMPARE(box->text(), QStringLiteral("'x' is not a valid integer value."));
    QCOMPARE(box->windowTitle(), QStringLiteral("ZUMBELAT"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(openBoxes(*window_), 1);
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    letEventLoopGoIdle();
    QCOMPARE(openBoxes(*window_), 0);

    // The program is usable: with a good speed again a new flight draws what
    // the model's first tick draws.
    typeInto(field, QStringLiteral("0"));
    QTest::mouseClick(control<QPushButton>(*window_, "BitBtn2"), Qt::LeftButton);
    QVERIFY(isBlank(window_->dropSurface()));
    Flight again;
    again.start();
    const TickRecord first = again.tick();
    QTest::mouseClick(control<QPushButton>(*window_, "BitBtn1"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(control<ReadoutLabel>(*window_, "Label2")->text(), QString::fromStdString(first.label2),
                              FlightTimeout);
    QVERIFY(holdsDrawing(window_->dropSurface(), again.canvas.surface));
    QCOMPARE(openBoxes(*window_), 0);
}

void DropPageTest::keysDuringAFlightLeaveTheSpeedAlone()
{
    // The start button holds the focus when the first tick disables it; the
    // focus must not wander into the speed field, where a key would replace
    // the speed mid-flight.
    auto *start = control<QPushButton>(*window_, "BitBtn1");
    auto *speed = control<QLineEdit>(*window_, "Edit1");
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key_Space);
    const QTimer *timer = control<QTimer>(*window_, "Timer1");
    QVERIFY(timer->isActive());
    QTRY_VERIFY(!start->isEnabled());
    QVERIFY(!speed->hasFocus());
    QVERIFY(!speed->hasSelectedText());
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_5);
    QCOMPARE(speed->text(), QStringLiteral("0"));
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), FlightTimeout);
}

ZUMBELAT_WINDOW_TEST_MAIN(DropPageTest)
#include "drop_page_test.moc"
