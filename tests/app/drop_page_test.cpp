// SPDX-License-Identifier: GPL-3.0-or-later
// The drop page of the real window, driven as the user drives it: the height
// track bar, whole flights run by the real timer and compared with the same
// flight computed without a window, the clear and start buttons, the mouse
// readout, the speed selector, and a speed text that is not a number.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "app/f_main.h"
#include "app/readout_label.h"
#include "app/up_down_spinner.h"
#include "model/plot_surface.h"
#include "support/flight_fixture.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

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

bool sameSurface(const model::PlotSurface &a, const model::PlotSurface &b)
{
    return std::equal(a.data(), a.data() + model::PlotSurface::BytesPerLine * model::PlotSurface::Height, b.data());
}

// The first pixel where two surfaces differ, for the failure message.
QByteArray firstDifference(const model::PlotSurface &window, const model::PlotSurface &model)
{
    for (int y = 0; y < model::PlotSurface::Height; ++y) {
        for (int x = 0; x < model::PlotSurface::Width; ++x) {
            if (window.pixel(x, y) != model.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2): window %3, model %4")
                    .arg(x)
                    .arg(y)
                    .arg(window.pixel(x, y), 6, 16, QLatin1Char('0'))
                    .arg(model.pixel(x, y), 6, 16, QLatin1Char('0'))
                    .toLatin1();
        }
    }
    return "no difference";
}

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

char *toString(const PageReadouts &r)
{
    return qstrdup(QStringLiteral("aircraft (%1, %2), Label1 %3, Label2 %4, Label4 %5, Label5 %6")
                       .arg(r.airplane.x())
                       .arg(r.airplane.y())
                       .arg(r.label1, r.label2, r.label4, r.label5)
                       .toUtf8()
                       .constData());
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
    void everyKeyOnTheTrackBarRunsItsChange();
    void everyStepOfADragRunsTheChange();

    void wholeFlight_data();
    void wholeFlight();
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
    // A flight from near the stop point: five steps, then the stop.
    void shortFlight();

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

void DropPageTest::shortFlight()
{
    auto *airplane = control<QWidget>(*window_, "lblAirplane");
    airplane->move(660, airplane->y());
    flyToTheEnd();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(airplane->x(), 685);
}

void DropPageTest::stateAfterStartUp()
{
    const PageReadouts expected{{45, 8}, "0", "400", "400", "0"};
    QCOMPARE(readoutsOf(*window_), expected);
    // Right-aligned readouts keep their right edges.
    QCOMPARE(control<QWidget>(*window_, "Label1")->geometry().right(), 539);
    QCOMPARE(control<QWidget>(*window_, "Label4")->geometry().right(), 539);
    QCOMPARE(control<QWidget>(*window_, "Label2")->geometry().right(), 713);
    QCOMPARE(control<QWidget>(*window_, "Label5")->geometry().right(), 713);
    QCOMPARE(control<ReadoutLabel>(*window_, "Label10")->text(), QString());
    QCOMPARE(control<ReadoutLabel>(*window_, "Label11")->text(), QString());
    QCOMPARE(control<QLineEdit>(*window_, "Edit1")->text(), QStringLiteral("0"));
    for (const char *name : FlightControls)
        QVERIFY2(control<QWidget>(*window_, name)->isEnabled(), name);
    QCOMPARE(window_->flightState().PlaneRow, 0);
    QVERIFY(sameSurface(window_->dropSurface(), model::PlotSurface()));
}

// clang-format off
void DropPageTest::heightTrack_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("arrow keys on the track bar") << true;
    QTest::newRow("position set by the program") << false;
}
// clang-format on

void DropPageTest::heightTrack()
{
    QFETCH(bool, byKeys);
    auto *track = control<QSlider>(*window_, "TrackBar1");
    // By keys: down in steps of 5 (each step runs the change), back up in one
    // go with Home, as one notification.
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
    model::PlotSurface drawn = window_->dropSurface();

    moveTo(25);
    QCOMPARE(readoutsOf(*window_), (PageReadouts{{45, 100}, "0", "300", "300", "0"}));
    QCOMPARE(window_->flightState().PlaneRow, 100);

    moveTo(0);
    QCOMPARE(readoutsOf(*window_), (PageReadouts{{45, 15}, "0", "300", "400", "0"}));
    QCOMPARE(window_->flightState().PlaneRow, 0);
    QVERIFY(sameSurface(window_->dropSurface(), drawn));
}

void DropPageTest::everyKeyOnTheTrackBarRunsItsChange()
{
    // After a flight the aircraft stands at the stop point with the readouts
    // of its last tick; a key that cannot move the track bar any further
    // still runs the change, which brings the aircraft home.
    shortFlight();
    if (QTest::currentTestFailed())
        return;
    auto *track = control<QSlider>(*window_, "TrackBar1");
    QTest::keyClick(track, Qt::Key_Up);
    QCOMPARE(track->value(), 0);
    // At the top the load's height readout keeps what the flight left: "0".
    QCOMPARE(readoutsOf(*window_), (PageReadouts{{45, 15}, "0", "0", "400", "0"}));

    // Stepping back up one key at a time runs the change at every step.
    track->setValue(25);
    QTest::keyClick(track, Qt::Key_Up);
    QTest::keyClick(track, Qt::Key_Up);
    QCOMPARE(readoutsOf(*window_), (PageReadouts{{45, 60}, "0", "340", "340", "0"}));

    track->setValue(100);
    QCOMPARE(readoutsOf(*window_), (PageReadouts{{45, 400}, "0", "0", "0", "0"}));
    control<QWidget>(*window_, "lblAirplane")->move(300, 400);
    QTest::keyClick(track, Qt::Key_End);
    QCOMPARE(track->value(), 100);
    QCOMPARE(control<QWidget>(*window_, "lblAirplane")->pos(), QPoint(45, 400));

    // The program setting the position it already has is no change.
    control<QWidget>(*window_, "lblAirplane")->move(300, 400);
    track->setValue(100);
    QCOMPARE(control<QWidget>(*window_, "lblAirplane")->pos(), QPoint(300, 400));
}

void DropPageTest::everyStepOfADragRunsTheChange()
{
    auto *track = control<QSlider>(*window_, "TrackBar1");
    auto *airplane = control<QWidget>(*window_, "lblAirplane");
    const QPoint grip = sliderHandle(*track).center();
    QTest::mousePress(track, Qt::LeftButton, {}, grip);
    int steps = 0;
    for (int dy = 1; dy <= 40; ++dy) {
        // Sent away from home before each step, so that a change brings it back.
        airplane->move(300, airplane->y());
        const int before = track->value();
        QTest::mouseMove(track, grip + QPoint(0, dy));
        if (track->value() == before)
            continue;
        ++steps;
        const QByteArray where = "drag step to " + QByteArray::number(track->value());
        QVERIFY2(airplane->x() == 45, where);
        QVERIFY2(control<ReadoutLabel>(*window_, "Label4")->text() == QString::number(400 - 4 * track->value()), where);
        QVERIFY2(airplane->y() == 4 * track->value(), where);
    }
    QVERIFY(steps > 5);
    // The end of the drag is a notification of its own.
    airplane->move(300, airplane->y());
    QTest::mouseRelease(track, Qt::LeftButton, {}, grip + QPoint(0, 40));
    QCOMPARE(airplane->x(), 45);
    QVERIFY(track->value() > 5);
}

// clang-format off
void DropPageTest::wholeFlight_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("speed");
    // Each row's worked readouts: at a tick, Label2 and Label5 as shown then.
    QTest::addColumn<QList<int>>("workedTicks");
    QTest::addColumn<QStringList>("workedLabel2");
    QTest::addColumn<QStringList>("workedLabel5");
    QTest::addColumn<QList<QPoint>>("workedRed");

    QTest::newRow("speed 0 from the top")
        << 0 << "0" << QList<int>{1, 95, 117, 129} << QStringList{"397", "128", "0", "0"}
        << QStringList{"31", "464", "565", "565"} << QList<QPoint>{{31, 25}, {464, 294}};
    // The load never lands, and the tail pass continues its curve at the
    // last moving tick.
    QTest::newRow("speed 2 from the top")
        << 0 << "2" << QList<int>{128, 129} << QStringList{"164", "164"} << QStringList{"616", "616"}
        << QList<QPoint>{{616, 258}, {616, 259}, {621, 263}, {625, 268}, {630, 272}, {634, 278}, {639, 282},
                         {644, 286}, {648, 291}, {653, 296}, {657, 301}, {662, 305}, {667, 310}, {671, 315},
                         {676, 319}, {680, 325}};
    // Lower down the load lands during the flight: 20 ms while it falls,
    // 5 ms after.
    QTest::newRow("speed 2 low down")
        << 75 << "2" << QList<int>{} << QStringList{} << QStringList{} << QList<QPoint>{};
}
// clang-format on

void DropPageTest::wholeFlight()
{
    QFETCH(int, position);
    QFETCH(QString, speed);
    QFETCH(QList<int>, workedTicks);
    QFETCH(QStringList, workedLabel2);
    QFETCH(QStringList, workedLabel5);
    QFETCH(QList<QPoint>, workedRed);

    control<QSlider>(*window_, "TrackBar1")->setValue(position);
    typeInto(control<QLineEdit>(*window_, "Edit1"), speed);
    TickLog log(*window_);
    flyToTheEnd();
    if (QTest::currentTestFailed())
        return;

    Flight expected(position, speed.toStdString());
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
             firstDifference(window_->dropSurface(), expected.canvas.surface));

    // The worked figures themselves, as the window showed them.
    for (int i = 0; i < workedTicks.size(); ++i) {
        const PageRecord &got = log.ticks[workedTicks[i] - 1];
        QCOMPARE(got.label2, workedLabel2[i]);
        QCOMPARE(got.label5, workedLabel5[i]);
    }
    for (const QPoint red : workedRed)
        QCOMPARE(window_->dropSurface().pixel(red.x(), red.y()), model::Red);
    QCOMPARE(log.ticks.size(), 129);
    QCOMPARE(control<QWidget>(*window_, "lblAirplane")->x(), 685);
    QCOMPARE(log.ticks.last().label1, QStringLiteral("685"));
    for (int x = 35; x <= 670; x += 5)
        QCOMPARE(window_->dropSurface().pixel(x, 4 * position + 25), model::Blue);

    if (speed == QStringLiteral("2")) {
        // The period follows the load: 20 ms while it falls, 5 ms once it
        // has landed (and at the stop, which reads the speed before anything
        // else).
        QList<int> periods;
        for (const PageRecord &tick : log.ticks) {
            if (periods.isEmpty() || periods.last() != tick.interval)
                periods << tick.interval;
        }
        QCOMPARE(periods, (QList<int>{20, 5}));
        // From the top the load is still falling at the last moving tick.
        if (position == 0)
            QCOMPARE(log.ticks[log.ticks.size() - 2].interval, 20);
        else
            QCOMPARE(log.ticks[log.ticks.size() - 2].interval, 5);
    }
}

void DropPageTest::clearAfterAFlight()
{
    control<QSlider>(*window_, "TrackBar1")->setValue(25);
    shortFlight();
    if (QTest::currentTestFailed())
        return;
    const PageReadouts flown = readoutsOf(*window_);
    QCOMPARE(flown.airplane, QPoint(685, 100));
    QVERIFY(!sameSurface(window_->dropSurface(), model::PlotSurface()));

    QTest::mouseClick(control<QPushButton>(*window_, "BitBtn2"), Qt::LeftButton);
    QVERIFY(sameSurface(window_->dropSurface(), model::PlotSurface()));
    PageReadouts cleared = flown;
    cleared.airplane = QPoint(45, 100);
    QCOMPARE(readoutsOf(*window_), cleared);
}

void DropPageTest::startPressedTwice()
{
    shortFlight();
    if (QTest::currentTestFailed())
        return;
    const model::PlotSurface drawn = window_->dropSurface();
    const PageReadouts flown = readoutsOf(*window_);

    // Calibrated afresh from the stop point; the first tick stops again
    // without moving or drawing anything.
    TickLog log(*window_);
    flyToTheEnd();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(log.ticks.size(), 1);
    QCOMPARE(readoutsOf(*window_), flown);
    QVERIFY(sameSurface(window_->dropSurface(), drawn));
    QCOMPARE(window_->flightState().StartX, 690);
}

// clang-format off
void DropPageTest::mouseReadout_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("top-left corner of the range") << QPoint(30, 21) << "30" << "400";
    QTest::newRow("left of the range") << QPoint(29, 21) << "" << "";
    QTest::newRow("above the range") << QPoint(30, 20) << "" << "";
    QTest::newRow("bottom-right corner of the range") << QPoint(682, 421) << "682" << "0";
    QTest::newRow("right of the range") << QPoint(683, 421) << "" << "";
    QTest::newRow("below the range") << QPoint(682, 422) << "" << "";
    QTest::newRow("inside") << QPoint(300, 200) << "300" << "221";
}
// clang-format on

void DropPageTest::mouseReadout()
{
    QFETCH(QPoint, at);
    QFETCH(QString, x);
    QFETCH(QString, y);
    // The aircraft is drawn above the drawing area and takes the mouse where
    // it stands: out of the way, half way down.
    control<QSlider>(*window_, "TrackBar1")->setValue(50);
    auto *area = control<QWidget>(*window_, "Image2");
    // From a place that shows a readout, so that emptying it shows (and from
    // off the area, so that the move to it is a move).
    QTest::mouseMove(control<QWidget>(*window_, "Label9"), QPoint(5, 5));
    QTest::mouseMove(area, QPoint(100, 100));
    QTRY_COMPARE(control<ReadoutLabel>(*window_, "Label10")->text(), QStringLiteral("100"));
    QCOMPARE(control<ReadoutLabel>(*window_, "Label11")->text(), QStringLiteral("321"));

    QTest::mouseMove(area, at);
    QTRY_COMPARE(control<ReadoutLabel>(*window_, "Label10")->text(), x);
    QCOMPARE(control<ReadoutLabel>(*window_, "Label11")->text(), y);
}

void DropPageTest::mouseReadoutKeptWhenTheMouseLeaves()
{
    auto *area = control<QWidget>(*window_, "Image2");
    QTest::mouseMove(control<QWidget>(*window_, "Label9"), QPoint(5, 5));
    QTest::mouseMove(area, QPoint(200, 300));
    QTRY_COMPARE(control<ReadoutLabel>(*window_, "Label10")->text(), QStringLiteral("200"));
    // Onto the speed caption below the area, then out of the window.
    QTest::mouseMove(control<QWidget>(*window_, "Label9"), QPoint(5, 5));
    QTest::mouseMove(window_.get(), QPoint(-20, -20));
    letEventLoopGoIdle();
    QCOMPARE(control<ReadoutLabel>(*window_, "Label10")->text(), QStringLiteral("200"));
    QCOMPARE(control<ReadoutLabel>(*window_, "Label11")->text(), QStringLiteral("121"));
}

// clang-format off
void DropPageTest::speedSelector_data()
{
    QTest::addColumn<QString>("typed");     // typed into Edit1 first; "-" leaves it
    QTest::addColumn<QString>("steps");     // R/L: arrow clicks, U/D: arrow keys in Edit1
    QTest::addColumn<QStringList>("texts"); // Edit1 after each step

    QTest::newRow("right arrow up to 2 and no further") << "-" << "RR" << QStringList{"2", "2"};
    QTest::newRow("left arrow down to -2 and no further") << "-" << "LLL" << QStringList{"-2", "-2", "-2"};
    QTest::newRow("keys in the field") << "-" << "UDD" << QStringList{"2", "0", "-2"};
    QTest::newRow("typed 1 stops at 2") << "1" << "R" << QStringList{"2"};
    QTest::newRow("typed -1 stops at -2") << "-1" << "D" << QStringList{"-2"};
    QTest::newRow("typed -2 steps from there") << "-2" << "R" << QStringList{"0"};
    QTest::newRow("typed +2 steps from there") << "+2" << "L" << QStringList{"0"};
    QTest::newRow("typed 5: its own last value") << "5" << "RL" << QStringList{"2", "0"};
    QTest::newRow("typed x: its own last value") << "x" << "L" << QStringList{"-2"};
    QTest::newRow("empty: its own last value") << "" << "U" << QStringList{"2"};
    QTest::newRow("typed 1,5: its own last value") << "1,5" << "D" << QStringList{"-2"};
}
// clang-format on

void DropPageTest::speedSelector()
{
    QFETCH(QString, typed);
    QFETCH(QString, steps);
    QFETCH(QStringList, texts);
    auto *field = control<QLineEdit>(*window_, "Edit1");
    if (typed != QStringLiteral("-"))
        typeInto(field, typed);
    QCOMPARE(field->text(), typed == QStringLiteral("-") ? QStringLiteral("0") : typed);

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
    // speed text failed; the load's readouts and the period stayed as the
    // last good tick left them.
    Flight expected(0, "0");
    expected.start();
    std::vector<TickRecord> modelTicks;
    for (int i = 0; i < TypedAfterTick; ++i)
        modelTicks.push_back(expected.tick());
    expected.page.speed = "x";
    for (const TickRecord &tick : expected.run())
        modelTicks.push_back(tick);
    QCOMPARE(log.ticks.size(), qsizetype(modelTicks.size()));
    QCOMPARE(log.ticks.size(), 129);
    for (int i = TypedAfterTick; i < log.ticks.size(); ++i) {
        const PageRecord &got = log.ticks[i];
        const TickRecord &want = modelTicks[size_t(i)];
        const int tick = i + 1;
        QVERIFY2(bool(want.error) == (tick < 129), describe(tick, "the model's failure"));
        QVERIFY2(got.left == want.left, describe(tick, "aircraft's left edge"));
        QVERIFY2(got.label1 == QString::fromStdString(want.label1), describe(tick, "Label1"));
        QVERIFY2(got.label2 == log.ticks[TypedAfterTick - 1].label2, describe(tick, "Label2"));
        QVERIFY2(got.label5 == log.ticks[TypedAfterTick - 1].label5, describe(tick, "Label5"));
        QVERIFY2(got.label2 == QString::fromStdString(want.label2), describe(tick, "Label2"));
        QVERIFY2(got.label5 == QString::fromStdString(want.label5), describe(tick, "Label5"));
        QVERIFY2(got.interval == want.interval, describe(tick, "Timer1's interval"));
        // One box on screen however many ticks fail.
        QVERIFY2(got.openBoxes <= 1, describe(tick, "boxes open"));
    }
    QVERIFY2(sameSurface(window_->dropSurface(), expected.canvas.surface),
             firstDifference(window_->dropSurface(), expected.canvas.surface));
    // The blue path went on to the stop point; the red curve ended where the
    // speed text went bad.
    QCOMPARE(window_->dropSurface().pixel(670, 25), model::Blue);
    QCOMPARE(control<QWidget>(*window_, "lblAirplane")->x(), 685);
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

    // The program is usable: with a good speed again a new flight draws.
    typeInto(field, QStringLiteral("0"));
    QTest::mouseClick(control<QPushButton>(*window_, "BitBtn2"), Qt::LeftButton);
    QVERIFY(sameSurface(window_->dropSurface(), model::PlotSurface()));
    QTest::mouseClick(control<QPushButton>(*window_, "BitBtn1"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(control<ReadoutLabel>(*window_, "Label2")->text(), QStringLiteral("397"), FlightTimeout);
    QCOMPARE(window_->dropSurface().pixel(31, 25), model::Red);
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
