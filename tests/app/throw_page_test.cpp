// SPDX-License-Identifier: GPL-3.0-or-later
// The throw page as a user drives it, through real input events on the real
// window: the angle field and its limits, the arrow buttons, start and clear,
// the live track bar and its check box, the mouse readout, and what a bad
// angle reports. Every drawing is checked pixel for pixel against the curve
// routine run on a fresh surface, and what the field shows against the same
// handlers run by the model without a window: the model's own tests own its
// figures, these own that the window's events reach it in their order.

#include <algorithm>
#include <initializer_list>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include "app/controls/page_control.h"
#include "app/controls/plot_area.h"
#include "app/controls/readout_label.h"
#include "app/controls/track_bar.h"
#include "app/window/decimal_separator.h"
#include "app/window/error_reporter.h"
#include "app/window/f_main.h"
#include "model/plain_pages.h"
#include "model/plot_surface.h"
#include "model/recording_canvas.h"
#include "model/throw_page.h"
#include "support/surface_checks.h"
#include "support/throw_curves.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;
using test_support::isBlank;
using test_support::letEventLoopGoIdle;
using test_support::sameSurface;
using test_support::sliderHandle;

namespace {

// The number rules the window reads and writes its texts with.
model::NumText windowNumbers()
{
    return model::NumText(decimalSeparatorOf(QLocale::system()));
}

// The curve of one angle alone on a fresh surface.
model::PlotSurface curveOf(const QString &angle)
{
    return test_support::throwCurves({angle.toStdString()}, windowNumbers());
}

// The page run by the model alone, from the window's activation on, noting
// every new text it writes into the angle field.
class FieldNotingPage : public model::PlainThrowPage {
public:
    using PlainThrowPage::PlainThrowPage;
    void setAngleText(std::string_view text) override
    {
        if (text != angle)
            textsSet << QString::fromUtf8(text.data(), qsizetype(text.size()));
        PlainThrowPage::setAngleText(text);
    }
    QStringList textsSet;
};

struct ModelThrowPage {
    ModelThrowPage()
    {
        model::activateThrowPage(page);
        page.textsSet.clear();
    }
    const model::NumText num = windowNumbers();
    model::RecordingCanvas canvas;
    FieldNotingPage page{canvas, num};
};

QStringList modelReadout(QPoint at)
{
    const model::MouseReadout readout = model::throwAreaReadout(at.x(), at.y());
    return {QString::fromStdString(readout.x), QString::fromStdString(readout.y)};
}

// What the drawing area paints is the surface, pixel for pixel, where the two
// overlap.
bool areaShows(PlotArea &area, const model::PlotSurface &surface)
{
    const QImage shot = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int width = std::min(shot.width(), model::PlotSurface::Width);
    const int height = std::min(shot.height(), model::PlotSurface::Height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const model::Colour colour = surface.pixel(x, y);
            if (shot.pixel(x, y) != qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF))
                return false;
        }
    }
    return true;
}

// A pixel that no curve sets: left on the surface, it shows the surface was
// not cleared.
void markSurface(model::PlotSurface &surface)
{
    surface.setPixel(0, 0, model::Red);
}

// The real window, shown and active, with the throw page brought to the front
// by a click on its tab.
class ThrowPage {
public:
    TF_main window;
    QLineEdit *const edit2 = control<QLineEdit>(window, "Edit2");
    QPushButton *const start = control<QPushButton>(window, "BitBtn3");
    QPushButton *const clear = control<QPushButton>(window, "BitBtn4");
    QPushButton *const down = control<QPushButton>(window, "BitBtn5");
    QPushButton *const up = control<QPushButton>(window, "BitBtn6");
    TrackBar *const track = control<TrackBar>(window, "TrackBar2");
    QCheckBox *const check = control<QCheckBox>(window, "CheckBox1");
    PlotArea *const area = control<PlotArea>(window, "Image4");
    ReadoutLabel *const readoutX = control<ReadoutLabel>(window, "Label20");
    ReadoutLabel *const readoutY = control<ReadoutLabel>(window, "Label19");
    QTabBar *const tabs = control<PageControl>(window, "PageControl1")->tabBar();

    [[nodiscard]] bool open()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        clickTab(1);
        return tabs->currentIndex() == 1;
    }

    void clickTab(int index) { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center()); }

    // As a user types: a click into the field, all of it selected, then the
    // characters one by one.
    void type(const QString &text)
    {
        QTest::mouseClick(edit2, Qt::LeftButton);
        QTest::keyClick(edit2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit2, text);
    }

    void pressOnHandle() { QTest::mousePress(track, Qt::LeftButton, {}, sliderHandle(*track).center()); }
    void clickHandle()
    {
        const QPoint grip = sliderHandle(*track).center();
        QTest::mouseClick(track, Qt::LeftButton, {}, grip);
    }

    // The texts of the error boxes that open once the event loop goes idle,
    // each closed with its OK button as it opens.
    QStringList takeErrors()
    {
        QStringList texts;
        for (;;) {
            letEventLoopGoIdle();
            QMessageBox *box = window.errors().openBox();
            if (!box)
                return texts;
            texts << box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            if (window.errors().openBox() == box)
                return texts << QStringLiteral("the box did not close");
            // Back from the box, as the window system gives the window back.
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window))
                return texts << QStringLiteral("the window did not come back");
        }
    }

    bool isBlank() { return test_support::isBlank(window.throwSurface()); }
    QStringList readout() const { return {readoutX->text(), readoutY->text()}; }
};

// The texts the field shows from now on, one per change.
struct FieldTexts {
    explicit FieldTexts(QLineEdit &field) : spy(&field, &QLineEdit::textChanged) {}
    QStringList seen() const
    {
        QStringList texts;
        for (const QList<QVariant> &change : spy)
            texts << change.at(0).toString();
        return texts;
    }
    QSignalSpy spy;
};

// What each change report of the track bar found once the handler had run
// (connected after the window's own handler).
struct TrackChange {
    int position;
    QString field;
    bool oneCurve; // the surface held exactly the curve of the position
};

} // namespace

class ThrowPageTest : public QObject {
    Q_OBJECT

private slots:
    void startUpState();

    void arrowButtons_data();
    void arrowButtons();
    void leavingTheField_data();
    void leavingTheField();
    void anotherApplicationDoesNotLeaveTheField();

    void startAddsCurves();
    void startDrawsTheCurveOfTheAngle_data();
    void startDrawsTheCurveOfTheAngle();

    void trackBarKeys();
    void trackBarDrag();
    void trackBarGroove();
    void checkBox();

    void mouseReadout_data();
    void mouseReadout();
    void readoutKeptWhenLeaving();

    void fractionPassesTheFieldButNotStart();
    void notANumber_data();
    void notANumber();
};

void ThrowPageTest::startUpState()
{
    ThrowPage page;
    QVERIFY(page.open());
    const ModelThrowPage model;
    QCOMPARE(page.edit2->text(), QString::fromStdString(model.page.angle));
    QCOMPARE(page.track->value(), model.page.trackPosition);
    QVERIFY(page.track->isEnabled());
    QVERIFY(!page.check->isChecked());
    QVERIFY(page.isBlank());
    QVERIFY(areaShows(*page.area, model::PlotSurface()));
    QCOMPARE(page.readout(), (QStringList{QString(), QString()}));
}

// clang-format off
void ThrowPageTest::arrowButtons_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");

    // Leaving the field keeps the angle in its range before the button's own
    // step, which keeps it there again: the field shows each text in turn.
    QTest::newRow("above the range and >") << "95" << "BitBtn6";
    QTest::newRow("below the range and <") << "5" << "BitBtn5";
    QTest::newRow("the top and >") << "89" << "BitBtn6";
    QTest::newRow("the bottom and <") << "20" << "BitBtn5";
    QTest::newRow("inside and >") << "45" << "BitBtn6";
    QTest::newRow("inside and <") << "45" << "BitBtn5";
    QTest::newRow("signed and >") << "+30" << "BitBtn6";
}
// clang-format on

void ThrowPageTest::arrowButtons()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    ThrowPage page;
    QVERIFY(page.open());
    page.type(typed);
    QCOMPARE(page.edit2->text(), typed);

    FieldTexts field(*page.edit2);
    QTest::mouseClick(control<QPushButton>(page.window, qPrintable(button)), Qt::LeftButton);
    ModelThrowPage model;
    model.page.angle = typed.toStdString();
    model::leaveAngleField(model.page, model.num);
    if (button == QLatin1String("BitBtn6"))
        model::stepAngleUp(model.page, model.num);
    else
        model::stepAngleDown(model.page, model.num);
    QVERIFY(!model.page.textsSet.isEmpty());
    QCOMPARE(field.seen(), model.page.textsSet);
    QCOMPARE(page.takeErrors(), QStringList());
    // The arrows do not draw.
    QVERIFY(page.isBlank());
}

void ThrowPageTest::leavingTheField_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<QString>("then"); // the target's own handler: "start", "track" or none

    // Labels and the drawing area do not take the focus: the field keeps it.
    QTest::newRow("a label") << "Label15" << false << "";
    QTest::newRow("the readout caption") << "Label16" << false << "";
    QTest::newRow("the drawing area") << "Image4" << false << "";
    // Anything else that takes the focus leaves the field before its own
    // handler runs: start draws the angle already brought into its range.
    QTest::newRow("start") << "BitBtn3" << true << "start";
    QTest::newRow("clear") << "BitBtn4" << true << "";
    QTest::newRow("check box") << "CheckBox1" << true << "";
    QTest::newRow("track bar handle") << "TrackBar2" << true << "track";
    QTest::newRow("tab header") << "tab" << true << "";
    QTest::newRow("tab key") << "Tab" << true << "";
    QTest::newRow("back tab key") << "Backtab" << true << "";
}

void ThrowPageTest::leavingTheField()
{
    QFETCH(QString, target);
    QFETCH(bool, leaves);
    QFETCH(QString, then);
    const QString typed = QStringLiteral("95"); // above the range
    ThrowPage page;
    QVERIFY(page.open());
    page.type(typed);
    QCOMPARE(QApplication::focusWidget(), page.edit2);

    FieldTexts field(*page.edit2);
    if (target == QLatin1String("tab"))
        page.clickTab(0);
    else if (target == QLatin1String("Tab"))
        QTest::keyClick(page.edit2, Qt::Key_Tab);
    else if (target == QLatin1String("Backtab"))
        QTest::keyClick(page.edit2, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (target == QLatin1String("TrackBar2"))
        page.clickHandle();
    else
        QTest::mouseClick(control<QWidget>(page.window, qPrintable(target)), Qt::LeftButton);

    ModelThrowPage model;
    model.page.angle = typed.toStdString();
    if (leaves)
        model::leaveAngleField(model.page, model.num);
    if (then == QLatin1String("start"))
        model::throwBody(model.page, model.num);
    if (then == QLatin1String("track"))
        model::changeAngleTrack(model.page, model.num);
    QCOMPARE(field.seen(), model.page.textsSet);
    QCOMPARE(QApplication::focusWidget() == page.edit2, !leaves);
    QVERIFY(sameSurface(page.window.throwSurface(), model.canvas.surface));
    QVERIFY(then.isEmpty() == page.isBlank());
    QCOMPARE(page.takeErrors(), QStringList());
}

void ThrowPageTest::anotherApplicationDoesNotLeaveTheField()
{
    ThrowPage page;
    QVERIFY(page.open());
    page.type(QStringLiteral("95"));

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    page.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    QCOMPARE(page.edit2->text(), QStringLiteral("95"));
    QCOMPARE(QApplication::focusWidget(), page.edit2);
}

void ThrowPageTest::startAddsCurves()
{
    ThrowPage page;
    QVERIFY(page.open());
    page.type(QStringLiteral("50"));
    QTest::mouseClick(page.start, Qt::LeftButton);
    QVERIFY(sameSurface(page.window.throwSurface(), curveOf(QStringLiteral("50"))));

    page.type(QStringLiteral("30"));
    QTest::mouseClick(page.start, Qt::LeftButton);
    QVERIFY(sameSurface(page.window.throwSurface(), test_support::throwCurves({"50", "30"}, windowNumbers())));
    QVERIFY(!sameSurface(page.window.throwSurface(), curveOf(QStringLiteral("30"))));
    letEventLoopGoIdle();
    QVERIFY(areaShows(*page.area, page.window.throwSurface()));

    // Clear wipes both; the field keeps its angle.
    QTest::mouseClick(page.clear, Qt::LeftButton);
    QVERIFY(page.isBlank());
    QCOMPARE(page.edit2->text(), QStringLiteral("30"));
    QCOMPARE(page.takeErrors(), QStringList());
}

void ThrowPageTest::startDrawsTheCurveOfTheAngle_data()
{
    QTest::addColumn<QString>("angle");
    // The ends of the range and two between.
    QTest::newRow("20") << "20";
    QTest::newRow("45") << "45";
    QTest::newRow("60") << "60";
    QTest::newRow("89") << "89";
}

void ThrowPageTest::startDrawsTheCurveOfTheAngle()
{
    QFETCH(QString, angle);
    ThrowPage page;
    QVERIFY(page.open());
    page.type(angle);
    QTest::mouseClick(page.start, Qt::LeftButton);
    QCOMPARE(page.takeErrors(), QStringList());

    const model::PlotSurface &drawn = page.window.throwSurface();
    QVERIFY(!isBlank(drawn));
    QVERIFY(sameSurface(drawn, curveOf(angle)));
    QVERIFY(areaShows(*page.area, drawn));
}

void ThrowPageTest::trackBarKeys()
{
    // Which position each key gives is the controls test's; here, that every
    // key redraws the page at the position it gave.
    ThrowPage page;
    QVERIFY(page.open());
    // The focus comes to the track bar the way a user brings it: a click on
    // its handle, which itself redraws the curve where the bar stands.
    page.clickHandle();
    QCOMPARE(QApplication::focusWidget(), page.track);
    QVERIFY(sameSurface(page.window.throwSurface(), curveOf(page.edit2->text())));

    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Down, Qt::Key_Home}) {
        markSurface(page.window.throwSurface());
        QTest::keyClick(QApplication::focusWidget(), key);
        const QString angle = QString::number(page.track->value());
        QCOMPARE(page.edit2->text(), angle);
        // Cleared and drawn once, at the bar's new position.
        QVERIFY2(sameSurface(page.window.throwSurface(), curveOf(angle)), qPrintable(angle));
    }
    letEventLoopGoIdle();
    QVERIFY(areaShows(*page.area, page.window.throwSurface()));
}

void ThrowPageTest::trackBarDrag()
{
    ThrowPage page;
    QVERIFY(page.open());
    QList<TrackChange> changes;
    QObject::connect(page.track, &TrackBar::changed, page.track, [&] {
        model::PlotSurface &surface = page.window.throwSurface();
        changes << TrackChange{page.track->value(), page.edit2->text(),
                               sameSurface(surface, curveOf(QString::number(page.track->value())))};
        markSurface(surface);
    });

    // Down the bar, towards the maximum, a pixel at a time.
    const QPoint grip = sliderHandle(*page.track).center();
    page.pressOnHandle();
    QVERIFY(changes.isEmpty());
    for (int dy = 1; dy <= 60; ++dy)
        QTest::mouseMove(page.track, grip + QPoint(0, dy));
    const qsizetype steps = changes.size();
    QTest::mouseRelease(page.track, Qt::LeftButton, {}, grip + QPoint(0, 60));

    // Every report of the drag (how many, at which positions: the controls
    // test's) redrew one curve and set the field, the last at the end.
    QVERIFY(steps > 0);
    QVERIFY(changes.size() > steps);
    for (const TrackChange &change : changes) {
        QCOMPARE(change.field, QString::number(change.position));
        QVERIFY(change.oneCurve);
    }
    QCOMPARE(changes.last().position, page.track->value());

    // The last report's mark off again, to compare with what the area shows.
    page.window.throwSurface().setPixel(0, 0, model::White);
    letEventLoopGoIdle();
    QVERIFY(areaShows(*page.area, page.window.throwSurface()));
    QCOMPARE(page.takeErrors(), QStringList());
}

void ThrowPageTest::trackBarGroove()
{
    ThrowPage page;
    QVERIFY(page.open());
    // A click on the groove pages towards the click: below the handle, on
    // towards the maximum; above it, back towards the minimum.
    const QRect handle = sliderHandle(*page.track);
    QTest::mouseClick(page.track, Qt::LeftButton, {}, QPoint(handle.center().x(), handle.bottom() + 20));
    QCOMPARE(page.track->value(), 62);
    QCOMPARE(page.edit2->text(), QStringLiteral("62"));
    QVERIFY(sameSurface(page.window.throwSurface(), curveOf(QStringLiteral("62"))));

    markSurface(page.window.throwSurface());
    QTest::mouseClick(page.track, Qt::LeftButton, {}, QPoint(handle.center().x(), handle.top() - 20));
    QCOMPARE(page.track->value(), 60);
    QCOMPARE(page.edit2->text(), QStringLiteral("60"));
    QVERIFY(sameSurface(page.window.throwSurface(), curveOf(QStringLiteral("60"))));
}

void ThrowPageTest::checkBox()
{
    ThrowPage page;
    QVERIFY(page.open());
    // Enabled at start although unchecked: the first click keeps it enabled.
    QTest::mouseClick(page.check, Qt::LeftButton);
    QVERIFY(page.check->isChecked());
    QVERIFY(page.track->isEnabled());

    QTest::mouseClick(page.check, Qt::LeftButton);
    QVERIFY(!page.check->isChecked());
    QVERIFY(!page.track->isEnabled());

    // The disabled bar does not move under the mouse, and nothing is drawn.
    const QPoint grip = sliderHandle(*page.track).center();
    page.pressOnHandle();
    QTest::mouseMove(page.track, grip + QPoint(0, 40));
    QTest::mouseRelease(page.track, Qt::LeftButton, {}, grip + QPoint(0, 40));
    QCOMPARE(page.track->value(), 60);
    QCOMPARE(page.edit2->text(), QStringLiteral("60"));
    QVERIFY(page.isBlank());

    QTest::mouseClick(page.check, Qt::LeftButton);
    QVERIFY(page.check->isChecked());
    QVERIFY(page.track->isEnabled());
    QCOMPARE(page.takeErrors(), QStringList());
}

void ThrowPageTest::mouseReadout_data()
{
    QTest::addColumn<QPoint>("at"); // relative to the drawing area
    QTest::addColumn<bool>("held"); // dragged there after a press inside the area

    // What the readout shows for a point is the model's; here, which points
    // reach it: those on the area, and beyond it only while the button is
    // held after a press inside it.
    QTest::newRow("inside") << QPoint(300, 200) << false;
    QTest::newRow("held, right of the area") << QPoint(675, 100) << true;
    QTest::newRow("held, further right") << QPoint(676, 100) << true;
    QTest::newRow("held, left of the area") << QPoint(-1, 100) << true;
    QTest::newRow("held, below the area") << QPoint(100, 420) << true;
    QTest::newRow("held, further below") << QPoint(100, 421) << true;
    QTest::newRow("held, above the area") << QPoint(100, -1) << true;
}

void ThrowPageTest::mouseReadout()
{
    QFETCH(QPoint, at);
    QFETCH(bool, held);
    ThrowPage page;
    QVERIFY(page.open());
    QVERIFY(!page.area->rect().contains(at) == held);
    // From a readout that shows something (the mouse comes in from the field:
    // a move to where the pointer already is would send nothing).
    const QPoint from(100, 100);
    QTest::mouseMove(page.edit2);
    QTest::mouseMove(page.area, from);
    QCOMPARE(page.readout(), modelReadout(from));
    QVERIFY(page.readout() != modelReadout(at));

    if (held)
        QTest::mousePress(page.area, Qt::LeftButton, {}, from);
    QTest::mouseMove(page.area, at);
    const QStringList readout = page.readout();
    if (held)
        QTest::mouseRelease(page.area, Qt::LeftButton, {}, at);
    QCOMPARE(readout, modelReadout(at));
    QVERIFY(page.isBlank());
    QCOMPARE(page.takeErrors(), QStringList());
}

void ThrowPageTest::readoutKeptWhenLeaving()
{
    ThrowPage page;
    QVERIFY(page.open());
    const QPoint at(300, 200);
    QTest::mouseMove(page.area, at);
    QCOMPARE(page.readout(), modelReadout(at));
    // Out over the frame round the readout, then over the field.
    QTest::mouseMove(control<QWidget>(page.window, "Label16"));
    QTest::mouseMove(page.edit2);
    QCOMPARE(page.readout(), modelReadout(at));
}

void ThrowPageTest::fractionPassesTheFieldButNotStart()
{
    const QChar point = QLatin1Char(windowNumbers().decimalSeparator());
    const QString fraction = QStringLiteral("45") + point + QStringLiteral("5");
    ThrowPage page;
    QVERIFY(page.open());
    page.type(fraction);
    QCOMPARE(page.edit2->text(), fraction);

    // Leaving the field keeps a fraction inside the range; the arrows step it.
    FieldTexts field(*page.edit2);
    QTest::mouseClick(page.up, Qt::LeftButton);
    QTest::mouseClick(page.down, Qt::LeftButton);
    ModelThrowPage model;
    model.page.angle = fraction.toStdString();
    model::leaveAngleField(model.page, model.num);
    model::stepAngleUp(model.page, model.num);
    model::stepAngleDown(model.page, model.num);
    QCOMPARE(field.seen().size(), 2);
    QCOMPARE(field.seen(), model.page.textsSet);
    QCOMPARE(page.takeErrors(), QStringList());

    // Start reads the angle as a whole number first, and draws nothing.
    QTest::mouseClick(page.start, Qt::LeftButton);
    QCOMPARE(page.takeErrors(), QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(fraction)});
    QCOMPARE(page.edit2->text(), fraction);
    QVERIFY(page.isBlank());
}

// clang-format off
void ThrowPageTest::notANumber_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");

    // Straight from the field: leaving it fails, and so does the button's own
    // handler with the same message; one box says it.
    QTest::newRow("leaving the field by tab") << "Tab" << "abc";
    QTest::newRow("start straight from the field") << "BitBtn3" << "abc";
    QTest::newRow("> straight from the field") << "BitBtn6" << "abc";
    QTest::newRow("empty field") << "Tab" << "";
}
// clang-format on

void ThrowPageTest::notANumber()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    const QStringList error{QStringLiteral("'%1' is not a valid floating point value.").arg(text)};
    ThrowPage page;
    QVERIFY(page.open());
    page.type(text);
    if (text.isEmpty())
        QTest::keyClick(page.edit2, Qt::Key_Delete);
    QCOMPARE(page.edit2->text(), text);

    if (action == QLatin1String("Tab"))
        QTest::keyClick(page.edit2, Qt::Key_Tab);
    else
        QTest::mouseClick(control<QPushButton>(page.window, qPrintable(action)), Qt::LeftButton);
    QCOMPARE(page.takeErrors(), error);

    // With the field already left, each button fails on its own first reading.
    for (QPushButton *button : {page.up, page.down, page.start}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(page.takeErrors(), error);
    }
    QCOMPARE(page.edit2->text(), text);
    QVERIFY(page.isBlank());
    QVERIFY(areaShows(*page.area, model::PlotSurface()));
}

ZUMBELAT_WINDOW_TEST_MAIN(ThrowPageTest)
#include "throw_page_test.moc"
