// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own controls on their own: the track bar's change reports, the
// speed spinner's steps, and when a field counts as left.

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "app/controls/field_exit_watcher.h"
#include "app/controls/track_bar.h"
#include "app/controls/up_down_spinner.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::sliderHandle;

namespace {

// The angle track bar as the window describes it: 20 to 89, minimum at the top.
void describeAngleTrack(TrackBar &track)
{
    // A vertical slider has its minimum at the bottom by default. The inverted appearance moves it
    // to the top, and the inverted controls turn the keys with it, so that Down and Page Down
    // raise the value.
    track.setOrientation(Qt::Vertical);
    track.setInvertedAppearance(true);
    track.setInvertedControls(true);
    track.setRange(20, 89);
    track.setSingleStep(1);
    track.setPageStep(2);
    // 324 pixels for 69 steps leaves fewer than five pixels to a position, which the drag test
    // relies on to cross several positions within 40 pixels.
    track.resize(33, 324);
}

// The speed spinner as the window describes it: -2 to 2 in steps of 2,
// showing its position in the field.
void describeSpeedSpinner(UpDownSpinner &spinner, QLineEdit &field)
{
    // Starting from 0, a step of 2 can only reach -2, 0 and 2.
    spinner.setRange(-2, 2);
    spinner.setIncrement(2);
    spinner.setAssociate(&field);
    field.setText(QStringLiteral("0"));
}

// The positions the change handler read, one per report.
struct ChangeLog {
    explicit ChangeLog(TrackBar &track)
    {
        // The handler reads the value while the signal is being delivered, so an entry shows
        // whether the position was already updated by then. It captures this log's address: the
        // log must not be copied or moved while the track bar can still report.
        QObject::connect(&track, &TrackBar::changed, &track, [this, &track] { positions << track.value(); });
    }
    QList<int> positions;
};

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data. Each run builds its
// own controls, so no position or text carries over to the next.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void trackBarKeys_data();
    void trackBarKeys();
    void trackBarSetByTheProgram();
    void trackBarDrag();
    void trackBarMinimumAtTheTop();

    void spinnerSteps_data();
    void spinnerSteps();
    void spinnerKeysInTheField();
    void disabledSpinnerDoesNotStep();

    void fieldExit_data();
    void fieldExit();
};

void ControlsTest::trackBarKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");

    QTest::newRow("down: towards the maximum") << 60 << int(Qt::Key_Down) << 61;
    QTest::newRow("up: towards the minimum") << 60 << int(Qt::Key_Up) << 59;
    QTest::newRow("right") << 60 << int(Qt::Key_Right) << 61;
    QTest::newRow("left") << 60 << int(Qt::Key_Left) << 59;
    QTest::newRow("page down") << 60 << int(Qt::Key_PageDown) << 62;
    QTest::newRow("page up") << 60 << int(Qt::Key_PageUp) << 58;
    QTest::newRow("home") << 60 << int(Qt::Key_Home) << 20;
    QTest::newRow("end") << 60 << int(Qt::Key_End) << 89;
    // The key cannot move the value here, so a slider's valueChanged would stay silent; the change
    // report must come all the same.
    QTest::newRow("down at the bottom still reports") << 89 << int(Qt::Key_Down) << 89;
    QTest::newRow("end at the bottom still reports") << 89 << int(Qt::Key_End) << 89;
    QTest::newRow("up at the top still reports") << 20 << int(Qt::Key_Up) << 20;
}

void ControlsTest::trackBarKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, position);
    TrackBar track;
    describeAngleTrack(track);
    // Set before the log is connected, so that this move is not counted as a report.
    track.setValue(start);
    ChangeLog log(track);

    QTest::keyClick(&track, Qt::Key(key));
    // One report, and the handler already reads the new position.
    QCOMPARE(log.positions, QList<int>{position});
    QCOMPARE(track.value(), position);
}

void ControlsTest::trackBarSetByTheProgram()
{
    TrackBar track;
    describeAngleTrack(track);
    ChangeLog log(track);
    track.setValue(60);
    // Unlike a key at the end of the range, setting the position it already has reports nothing:
    // 60, 60, 45 leaves two entries.
    track.setValue(60);
    track.setValue(45);
    QCOMPARE(log.positions, (QList<int>{60, 45}));
}

void ControlsTest::trackBarDrag()
{
    TrackBar track;
    describeAngleTrack(track);
    track.setValue(30);
    track.show();
    QVERIFY(QTest::qWaitForWindowExposed(&track));
    ChangeLog log(track);

    const QPoint grip = sliderHandle(track).center();
    QTest::mousePress(&track, Qt::LeftButton, {}, grip);
    // Taking hold of the handle without moving it is not a change.
    QVERIFY(log.positions.isEmpty());
    // Moving one pixel at a time keeps the drag from skipping a position, so the first report must
    // be 31, right after the start at 30. Moves that stay within a position add no entry.
    for (int dy = 1; dy <= 40; ++dy) {
        const QPointF at(grip.x(), grip.y() + dy);
        // No button caused the move, but the left one is held during it; without that state the
        // slider would not treat it as a drag.
        QMouseEvent move(QEvent::MouseMove, at, track.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&track, &move);
    }
    const int steps = log.positions.size();
    QVERIFY(steps > 1);
    QTest::mouseRelease(&track, Qt::LeftButton, {}, grip + QPoint(0, 40));

    // One report per step of the drag, each at a new position further down,
    // and one more at its end.
    QCOMPARE(log.positions.size(), steps + 1);
    // The loop stops before the last entry, the one from the release, because that one may repeat
    // the position the drag ended on.
    for (int i = 1; i < steps; ++i)
        QVERIFY(log.positions[i] > log.positions[i - 1]);
    QCOMPARE(log.positions.last(), track.value());
    QCOMPARE(log.positions.first(), 31);
}

void ControlsTest::trackBarMinimumAtTheTop()
{
    TrackBar track;
    describeAngleTrack(track);
    track.setValue(track.minimum());
    const int top = sliderHandle(track).top();
    track.setValue(track.maximum());
    // Widget coordinates grow downwards, so a larger top means the maximum lies below the minimum.
    QVERIFY(sliderHandle(track).top() > top);
}

void ControlsTest::spinnerSteps_data()
{
    QTest::addColumn<int>("position"); // the spinner's own last value
    QTest::addColumn<QString>("text"); // in the field before the step
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("result");

    QTest::newRow("0, right") << 0 << "0" << +1 << "2";
    QTest::newRow("0, left") << 0 << "0" << -1 << "-2";
    QTest::newRow("1 + 2 stops at 2") << 0 << "1" << +1 << "2";
    QTest::newRow("-1 - 2 stops at -2") << 0 << "-1" << -1 << "-2";
    QTest::newRow("no wrap at the top") << 0 << "2" << +1 << "2";
    QTest::newRow("no wrap at the bottom") << 0 << "-2" << -1 << "-2";
    // The field's text counts, not the spinner's own value: 2 - 2 gives 0, while a step from its
    // own 0 would give -2.
    QTest::newRow("signed text") << 0 << "+2" << -1 << "0";
    QTest::newRow("not a number: own value") << 2 << "abc" << -1 << "0";
    // The 5 is discarded, not cut to the range: -2 + 2 gives 0, whereas starting from a 5 cut to 2
    // would end at 2.
    QTest::newRow("out of range: own value") << -2 << "5" << +1 << "0";
    QTest::newRow("fraction: own value") << 0 << "1,5" << +1 << "2";
    // Empty text is not read as 0, which would give -2; the step starts from the spinner's own 2.
    QTest::newRow("empty: own value") << 2 << "" << -1 << "0";
}

void ControlsTest::spinnerSteps()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(int, direction);
    QFETCH(QString, result);

    // Declared before the spinner and so destroyed after it, which keeps the associated field
    // alive for as long as the spinner exists.
    QLineEdit field;
    UpDownSpinner spinner;
    spinner.setRange(-2, 2);
    spinner.setIncrement(2);
    spinner.setPosition(position);
    spinner.setAssociate(&field);
    spinner.resize(26, 21);
    // Set after the position and the association, so that the row's text is what stands in the
    // field when the arrow is pressed.
    field.setText(text);

    // Pressing an arrow steps at once.
    for (QToolButton *arrow : spinner.findChildren<QToolButton *>()) {
        if (arrow->arrowType() == (direction > 0 ? Qt::RightArrow : Qt::LeftArrow))
            QTest::mousePress(arrow, Qt::LeftButton);
    }
    QCOMPARE(field.text(), result);
    // The spinner's own position must follow the field, since it is the fallback for the next step
    // if the text becomes unreadable.
    QCOMPARE(spinner.position(), result.toInt());
}

void ControlsTest::spinnerKeysInTheField()
{
    QLineEdit field;
    UpDownSpinner spinner;
    describeSpeedSpinner(spinner, field);
    // The key goes to the field, not to the spinner, which has to pick it up from its associate.
    QTest::keyClick(&field, Qt::Key_Up);
    QCOMPARE(field.text(), QStringLiteral("2"));
    QTest::keyClick(&field, Qt::Key_Down);
    // Two steps down from 2 pass through 0 and end at -2.
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(field.text(), QStringLiteral("-2"));
}

void ControlsTest::disabledSpinnerDoesNotStep()
{
    QLineEdit field;
    UpDownSpinner spinner;
    describeSpeedSpinner(spinner, field);
    spinner.setEnabled(false);
    QTest::keyClick(&field, Qt::Key_Up);
    // Both ways of stepping are tried, the key in the field and the direct call; either one
    // getting through would turn the 0 into 2.
    spinner.stepUp();
    QCOMPARE(field.text(), QStringLiteral("0"));
    // The field itself stays editable.
    QVERIFY(field.isEnabled());
}

void ControlsTest::fieldExit_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("left");
    QTest::newRow("a click on another control") << int(Qt::MouseFocusReason) << true;
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("back tab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("the program moved the focus") << int(Qt::OtherFocusReason) << true;
    // In this row and the next the focus is only lent out: it returns to the field when the window
    // is active again or the menu closes, so the field does not count as left.
    QTest::newRow("another application") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("a pop-up menu") << int(Qt::PopupFocusReason) << false;
}

void ControlsTest::fieldExit()
{
    QFETCH(int, reason);
    QFETCH(bool, left);
    QLineEdit field;
    FieldExitWatcher watcher(field);
    QSignalSpy exits(&watcher, &FieldExitWatcher::exited);
    // The event is sent straight to the field, without a window or a second control, so the reason
    // alone decides the outcome.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(&field, &focusOut);
    QCOMPARE(exits.count(), left ? 1 : 0);
}

ZUMBELAT_WINDOW_TEST_MAIN(ControlsTest)
#include "controls_test.moc"
