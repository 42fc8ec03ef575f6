// SPDX-License-Identifier: GPL-3.0-or-later
// The throw page as a user drives it, through real input events on the real
// window: the angle field and its limits, the arrow buttons, start and clear,
// the live track bar and its check box, the mouse readout, and what a bad
// angle reports. Every drawing is checked pixel for pixel against the curve
// routine run on a fresh surface.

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

#include "app/decimal_separator.h"
#include "app/error_box.h"
#include "app/f_main.h"
#include "app/page_control.h"
#include "app/plot_area.h"
#include "app/readout_label.h"
#include "app/track_bar.h"
#include "model/plot_surface.h"
#include "model/throw_trajectory.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

namespace {

// The number rules the window reads and writes its texts with.
model::NumText windowNumbers()
{
    return model::NumText(decimalSeparatorOf(QLocale::system()));
}

// A fresh surface with the curves of these angles drawn one over the other.
model::PlotSurface plotted(std::initializer_list<QString> angles)
{
    model::PlotSurface surface;
    for (const QString &angle : angles)
        model::PlotThrow(angle.toStdString(), surface, windowNumbers());
    return surface;
}

bool sameDrawing(const model::PlotSurface &a, const model::PlotSurface &b)
{
    return std::equal(a.data(), a.data() + model::PlotSurface::BytesPerLine * model::PlotSurface::Height, b.data());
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

    bool isBlank() { return sameDrawing(window.throwSurface(), model::PlotSurface()); }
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
    void workedThrows_data();
    void workedThrows();

    void trackBarKeys_data();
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
    QCOMPARE(page.edit2->text(), QStringLiteral("60"));
    QCOMPARE(page.track->value(), 60);
    QVERIFY(page.track->isEnabled());
    QVERIFY(!page.check->isChecked());
    QVERIFY(page.isBlank());
    QVERIFY(areaShows(*page.area, model::PlotSurface()));
    QCOMPARE(page.readoutX->text(), QString());
    QCOMPARE(page.readoutY->text(), QString());
}

// clang-format off
void ThrowPageTest::arrowButtons_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("texts");

    // Leaving the field keeps the angle within 20 to 89 before the button's
    // own step, which keeps it there again.
    QTest::newRow("95 and >") << "95" << "BitBtn6" << QStringList{"89", "90", "89"};
    QTest::newRow("5 and <") << "5" << "BitBtn5" << QStringList{"20", "19", "20"};
    QTest::newRow("89 and >") << "89" << "BitBtn6" << QStringList{"90", "89"};
    QTest::newRow("20 and <") << "20" << "BitBtn5" << QStringList{"19", "20"};
    QTest::newRow("45 and >") << "45" << "BitBtn6" << QStringList{"46"};
    QTest::newRow("45 and <") << "45" << "BitBtn5" << QStringList{"44"};
    QTest::newRow("signed, +30 and >") << "+30" << "BitBtn6" << QStringList{"31"};
}
// clang-format on

void ThrowPageTest::arrowButtons()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, texts);
    ThrowPage page;
    QVERIFY(page.open());
    page.type(typed);
    QCOMPARE(page.edit2->text(), typed);

    FieldTexts field(*page.edit2);
    QTest::mouseClick(control<QPushButton>(page.window, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(field.seen(), texts);
    QCOMPARE(page.takeErrors(), QStringList());
    // The arrows do not draw.
    QVERIFY(page.isBlank());
}

// clang-format off
void ThrowPageTest::leavingTheField_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("drawn"); // the one curve on the surface afterwards; empty: none

    // Labels and the drawing area do not take the focus: the field keeps it.
    QTest::newRow("a label") << "Label15" << QStringList{} << "";
    QTest::newRow("the readout caption") << "Label16" << QStringList{} << "";
    QTest::newRow("the drawing area") << "Image4" << QStringList{} << "";
    // Anything else that takes the focus leaves the field before its own
    // handler runs: start draws the angle already brought back to 89.
    QTest::newRow("start") << "BitBtn3" << QStringList{"89"} << "89";
    QTest::newRow("clear") << "BitBtn4" << QStringList{"89"} << "";
    QTest::newRow("check box") << "CheckBox1" << QStringList{"89"} << "";
    QTest::newRow("track bar handle") << "TrackBar2" << QStringList{"89", "60"} << "60";
    QTest::newRow("tab header") << "tab" << QStringList{"89"} << "";
    QTest::newRow("tab key") << "Tab" << QStringList{"89"} << "";
    QTest::newRow("back tab key") << "Backtab" << QStringList{"89"} << "";
}
// clang-format on

void ThrowPageTest::leavingTheField()
{
    QFETCH(QString, target);
    QFETCH(QStringList, texts);
    QFETCH(QString, drawn);
    ThrowPage page;
    QVERIFY(page.open());
    page.type(QStringLiteral("95"));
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

    QCOMPARE(field.seen(), texts);
    QCOMPARE(QApplication::focusWidget() == page.edit2, texts.isEmpty());
    if (drawn.isEmpty())
        QVERIFY(page.isBlank());
    else
        QVERIFY(sameDrawing(page.window.throwSurface(), plotted({drawn})));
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
    QVERIFY(sameDrawing(page.window.throwSurface(), plotted({"50"})));

    page.type(QStringLiteral("30"));
    QTest::mouseClick(page.start, Qt::LeftButton);
    QVERIFY(sameDrawing(page.window.throwSurface(), plotted({"50", "30"})));
    QVERIFY(!sameDrawing(page.window.throwSurface(), plotted({"30"})));
    letEventLoopGoIdle();
    QVERIFY(areaShows(*page.area, page.window.throwSurface()));

    // Clear wipes both; the field keeps its angle.
    QTest::mouseClick(page.clear, Qt::LeftButton);
    QVERIFY(page.isBlank());
    QCOMPARE(page.edit2->text(), QStringLiteral("30"));
    QCOMPARE(page.takeErrors(), QStringList());
}

// clang-format off
void ThrowPageTest::workedThrows_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<int>("distinct");
    QTest::addColumn<QPoint>("columns"); // first, last
    QTest::addColumn<QPoint>("rows");    // first, last
    QTest::addColumn<QPoint>("topRun");  // the columns of the top row
    QTest::addColumn<int>("apex");       // the apex column

    QTest::newRow("20") << "20" << 135 << QPoint(31, 149) << QPoint(407, 415) << QPoint(76, 104) << 90;
    QTest::newRow("45") << "45" << 468 << QPoint(1, 279) << QPoint(315, 415) << QPoint(130, 150) << 140;
    QTest::newRow("60") << "60" << 535 << QPoint(7, 235) << QPoint(255, 415) << QPoint(115, 127) << 121;
    QTest::newRow("89") << "89" << 134 << QPoint(1, 9) << QPoint(195, 412) << QPoint(5, 5) << 5;
}
// clang-format on

void ThrowPageTest::workedThrows()
{
    QFETCH(QString, angle);
    QFETCH(int, distinct);
    QFETCH(QPoint, columns);
    QFETCH(QPoint, rows);
    QFETCH(QPoint, topRun);
    QFETCH(int, apex);
    ThrowPage page;
    QVERIFY(page.open());
    page.type(angle);
    QTest::mouseClick(page.start, Qt::LeftButton);
    QCOMPARE(page.takeErrors(), QStringList());

    const model::PlotSurface &drawn = page.window.throwSurface();
    QVERIFY(sameDrawing(drawn, plotted({angle})));
    QVERIFY(areaShows(*page.area, drawn));

    int count = 0;
    QRect box;
    for (int y = 0; y < model::PlotSurface::Height; ++y) {
        for (int x = 0; x < model::PlotSurface::Width; ++x) {
            const model::Colour colour = drawn.pixel(x, y);
            if (colour == model::White)
                continue;
            QCOMPARE(colour, model::Blue);
            ++count;
            box |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(count, distinct);
    QCOMPARE(QPoint(box.left(), box.right()), columns);
    QCOMPARE(QPoint(box.top(), box.bottom()), rows);
    for (int x = 0; x < model::PlotSurface::Width; ++x)
        QCOMPARE(drawn.pixel(x, rows.x()) == model::Blue, x >= topRun.x() && x <= topRun.y());
    QCOMPARE(drawn.pixel(apex, rows.x()), model::Blue);
}

// clang-format off
void ThrowPageTest::trackBarKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("positions"); // after each key; the minimum is at the top

    QTest::newRow("arrows") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << QList<int>{61, 62, 61};
    QTest::newRow("left and right") << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}
                                    << QList<int>{61, 60, 59};
    QTest::newRow("pages") << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp} << QList<int>{62, 60, 58};
    QTest::newRow("ends, and on past them") << QList<int>{Qt::Key_Home, Qt::Key_Up, Qt::Key_End, Qt::Key_Down}
                                            << QList<int>{20, 20, 89, 89};
}
// clang-format on

void ThrowPageTest::trackBarKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, positions);
    ThrowPage page;
    QVERIFY(page.open());
    // The focus comes to the track bar the way a user brings it: a click on
    // its handle, which itself redraws the curve where the bar stands.
    page.clickHandle();
    QCOMPARE(QApplication::focusWidget(), page.track);
    QCOMPARE(page.track->value(), 60);
    QVERIFY(sameDrawing(page.window.throwSurface(), plotted({"60"})));

    for (qsizetype i = 0; i < keys.size(); ++i) {
        markSurface(page.window.throwSurface());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(keys[i]));
        const QString angle = QString::number(positions[i]);
        QCOMPARE(page.track->value(), positions[i]);
        QCOMPARE(page.edit2->text(), angle);
        // Cleared and drawn once, at the bar's new position.
        QVERIFY2(sameDrawing(page.window.throwSurface(), plotted({angle})), qPrintable(angle));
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
                               sameDrawing(surface, plotted({QString::number(page.track->value())}))};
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

    // One redraw per step, each a step further down, and one more at the end.
    QVERIFY(steps > 5);
    QCOMPARE(changes.size(), steps + 1);
    QCOMPARE(changes.first().position, 61);
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const TrackChange &change = changes[i];
        QCOMPARE(change.field, QString::number(change.position));
        QVERIFY(change.oneCurve);
        if (i > 0 && i < steps)
            QCOMPARE(change.position, changes[i - 1].position + 1);
    }
    QCOMPARE(changes.last().position, page.track->value());
    QCOMPARE(changes.last().position, changes[steps - 1].position);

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
    QVERIFY(sameDrawing(page.window.throwSurface(), plotted({"62"})));

    markSurface(page.window.throwSurface());
    QTest::mouseClick(page.track, Qt::LeftButton, {}, QPoint(handle.center().x(), handle.top() - 20));
    QCOMPARE(page.track->value(), 60);
    QCOMPARE(page.edit2->text(), QStringLiteral("60"));
    QVERIFY(sameDrawing(page.window.throwSurface(), plotted({"60"})));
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

// clang-format off
void ThrowPageTest::mouseReadout_data()
{
    QTest::addColumn<QPoint>("at"); // relative to the drawing area
    QTest::addColumn<bool>("held"); // dragged there after a press inside the area
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("inside") << QPoint(300, 200) << false << "305" << "235";
    QTest::newRow("(0, 5)") << QPoint(0, 5) << false << "5" << "430";
    QTest::newRow("(0, 4): rows 0 to 4 are off") << QPoint(0, 4) << false << "" << "";
    QTest::newRow("(674, 419): the far corner") << QPoint(674, 419) << false << "679" << "16";
    // Beyond the area only while the button is held after a press inside it.
    QTest::newRow("held, right edge 675") << QPoint(675, 100) << true << "680" << "335";
    QTest::newRow("held, past the right edge") << QPoint(676, 100) << true << "" << "";
    QTest::newRow("held, left of the area") << QPoint(-1, 100) << true << "" << "";
    QTest::newRow("held, row 420") << QPoint(100, 420) << true << "105" << "15";
    QTest::newRow("held, below the area") << QPoint(100, 421) << true << "" << "";
    QTest::newRow("held, above the area") << QPoint(100, -1) << true << "" << "";
}
// clang-format on

void ThrowPageTest::mouseReadout()
{
    QFETCH(QPoint, at);
    QFETCH(bool, held);
    QFETCH(QString, x);
    QFETCH(QString, y);
    ThrowPage page;
    QVERIFY(page.open());
    // From a readout that shows something (the mouse comes in from the field:
    // a move to where the pointer already is would send nothing).
    QTest::mouseMove(page.edit2);
    QTest::mouseMove(page.area, QPoint(100, 100));
    QCOMPARE(page.readoutX->text(), QStringLiteral("105"));
    QCOMPARE(page.readoutY->text(), QStringLiteral("335"));

    if (held)
        QTest::mousePress(page.area, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(page.area, at);
    const QStringList readout{page.readoutX->text(), page.readoutY->text()};
    if (held)
        QTest::mouseRelease(page.area, Qt::LeftButton, {}, at);
    QCOMPARE(readout, (QStringList{x, y}));
    QVERIFY(page.isBlank());
    QCOMPARE(page.takeErrors(), QStringList());
}

void ThrowPageTest::readoutKeptWhenLeaving()
{
    ThrowPage page;
    QVERIFY(page.open());
    QTest::mouseMove(page.area, QPoint(300, 200));
    QCOMPARE(page.readoutX->text(), QStringLiteral("305"));
    // Out over the frame round the readout, then over the field.
    QTest::mouseMove(control<QWidget>(page.window, "Label16"));
    QTest::mouseMove(page.edit2);
    QCOMPARE(page.readoutX->text(), QStringLiteral("305"));
    QCOMPARE(page.readoutY->text(), QStringLiteral("235"));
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
    QCOMPARE(field.seen(), (QStringList{QStringLiteral("46") + point + QStringLiteral("5"), fraction}));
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
