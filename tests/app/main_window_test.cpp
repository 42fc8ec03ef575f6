// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user first meets it: its caption, size and place,
// what the code makes of its form (fonts, self-sizing readouts,
// pictures, which control lies on top), the hints in the status bar, the
// credit line and FormActivate. The form itself (each control's
// place, texts, hints, colours, cursors and ranges) is f_main.ui alone; the
// keyboard order is the accessibility test's.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include "app/controls/page_control.h"
#include "app/controls/picture_box.h"
#include "app/controls/picture_loading.h"
#include "app/controls/readout_label.h"
#include "app/controls/status_bar.h"
#include "app/window/f_main.h"
#include "app/window/window_placement.h"
#include "support/resolved_face.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;
using test_support::letEventLoopGoIdle;
using test_support::ResolvedFace;
using test_support::resolvedFace;

namespace {

// The controls of the form, by their names there (Qt's own inner
// widgets are unnamed or named "qt_...").
QList<QWidget *> describedControls(const QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            controls << widget;
    }
    return controls;
}

// The stored font size of a control: its own, or the nearest one above it.
int storedFontPixels(const QWidget &widget)
{
    for (const QWidget *w = &widget; w; w = w->parentWidget()) {
        const QVariant pixels = w->property("fontPixels");
        if (pixels.isValid())
            return pixels.toInt();
    }
    return -1;
}

bool isInk(QRgb pixel, QRgb background)
{
    return pixel != background;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndTitle();
    void fixedClientSize();
    void placedInTheMiddleOfTheDesktop();
    void outerWidthAddsTheClassicFrame();
    void whiteBackgroundAndWindowFont();
    void dropPageInFrontWithTheFocus();
    void flightTimerStartsDisabled();

    void everyControlInItsStoredFont();
    void selfSizingReadoutsFitTheirText();
    void overlappingControls();
    void pictures_data();
    void pictures();

    void hints_data();
    void hints();
    void aircraftSlidingUnderAStillMouse();
    void noPopUpTooltips();
    void creditLine();

    void formActivateRunsOnceBeforeTheFirstPaint();

private:
    void showAndWait(TF_main &window);
};

void MainWindowTest::showAndWait(TF_main &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void MainWindowTest::captionAndTitle()
{
    TF_main window;
    showAndWait(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Рух тіл під дією сили тяжіння"));
    // What the window system is told, nothing appended to it.
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("Рух тіл під дією сили тяжіння"));
    // The program's title where the desktop shows one apart from the caption
    // (the X11 icon name; the window class comes from the application name).
    QCOMPARE(window.windowIconText(), QStringLiteral("ZUMBELAT"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ZUMBELAT"));
}

void MainWindowTest::fixedClientSize()
{
    TF_main window;
    showAndWait(window);
    QCOMPARE(window.size(), QSize(726, 529));
    QCOMPARE(window.minimumSize(), QSize(726, 529));
    QCOMPARE(window.maximumSize(), QSize(726, 529));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void MainWindowTest::placedInTheMiddleOfTheDesktop()
{
    TF_main window;
    showAndWait(window);
    const QRect desktop = window.screen()->virtualGeometry();
    // The window counts with the classic 3-pixel frame on each side.
    const QPoint expected(std::max(0, (desktop.width() - 732) / 2), std::max(0, (desktop.height() - 535) / 2));
    QCOMPARE(window.pos(), desktop.topLeft() + expected);
}

void MainWindowTest::outerWidthAddsTheClassicFrame()
{
    TF_main window;
    QCOMPARE(outerWidth(window), 732);
    showAndWait(window);
    QCOMPARE(outerWidth(window), 732);
}

void MainWindowTest::whiteBackgroundAndWindowFont()
{
    TF_main window;
    showAndWait(window);
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 255));
    // The semi-condensed face of DejaVu Sans, named outright.
    const ResolvedFace face = resolvedFace(window.font());
    QCOMPARE(face.family, QStringLiteral("DejaVu Sans"));
    QCOMPARE(face.style, QStringLiteral("Condensed"));
    QCOMPARE(window.font().pixelSize(), 10);

    // The pages show the window's white, left of the drawing area and below it.
    const QImage shot = window.grab().toImage();
    const QWidget *page = control<QWidget>(window, "TabSheet1");
    for (const QPoint inPage : {QPoint(8, 100), QPoint(715, 200)})
        QCOMPARE(QColor(shot.pixel(page->mapTo(&window, inPage))), QColor(255, 255, 255));
}

void MainWindowTest::dropPageInFrontWithTheFocus()
{
    TF_main window;
    showAndWait(window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *pages = control<PageControl>(window, "PageControl1");
    QCOMPARE(pages->currentWidget(), control<QWidget>(window, "TabSheet1"));
    QVERIFY(pages->hasFocus());
    QCOMPARE(pages->tabText(0), QStringLiteral("Рух вантажу, кинутого з літака"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Рух тіла кинутого під кутом до горизонту"));
    QCOMPARE(pages->tabBar()->tabRect(0).width(), 361);
    QCOMPARE(pages->tabBar()->tabRect(1).width(), 361);
}

void MainWindowTest::flightTimerStartsDisabled()
{
    TF_main window;
    const auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 50);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
}

void MainWindowTest::everyControlInItsStoredFont()
{
    TF_main window;
    const QList<QWidget *> controls = describedControls(window);
    QVERIFY(controls.size() > 40);
    for (const QWidget *widget : controls) {
        const QByteArray name = widget->objectName().toLatin1();
        // The status bar has the regular face, every other control the
        // window's semi-condensed one.
        const ResolvedFace face = resolvedFace(widget->font());
        QVERIFY2(face.family == QStringLiteral("DejaVu Sans"), name);
        QVERIFY2(face.style.startsWith(QLatin1String("Condensed")) == !widget->inherits("StatusBar"), name);
        QVERIFY2(widget->font().pixelSize() == storedFontPixels(*widget), name);
    }
}

void MainWindowTest::selfSizingReadoutsFitTheirText()
{
    // As described, before the activation writes the figures: sized to their
    // stored texts (the page tests follow them as the figures change).
    TF_main window;
    int fitting = 0;
    for (const ReadoutLabel *readout : window.findChildren<ReadoutLabel *>()) {
        if (!readout->fitsText())
            continue;
        ++fitting;
        const QFontMetrics metrics = readout->fontMetrics();
        QCOMPARE(readout->size(), QSize(metrics.horizontalAdvance(readout->text()), metrics.height()));
    }
    QCOMPARE(fitting, 4);
}

void MainWindowTest::overlappingControls()
{
    TF_main window;
    // Where they overlap, the later one in the form is on top: the
    // aircraft over the drawing area, the gun over the throw drawing, the
    // status bar over the tab control's bottom edge.
    const auto *airplane = control<QWidget>(window, "lblAirplane");
    QCOMPARE(airplane->parentWidget()->childAt(airplane->geometry().center()), airplane);
    const auto *gun = control<QWidget>(window, "Image5");
    QCOMPARE(gun->parentWidget()->childAt(QPoint(10, 420)), gun);
    QCOMPARE(window.childAt(QPoint(100, 511)), control<QWidget>(window, "StatusBar1"));
}

void MainWindowTest::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::newRow("ground strip") << QStringLiteral("Image1") << QStringLiteral(":/pictures/ground.jpg");
    QTest::newRow("the same ground strip") << QStringLiteral("Image3") << QStringLiteral(":/pictures/ground.jpg");
    QTest::newRow("aircraft") << QStringLiteral("lblAirplane") << QStringLiteral(":/pictures/airplane.bmp");
    QTest::newRow("field gun") << QStringLiteral("Image5") << QStringLiteral(":/pictures/gun.jpg");
}

void MainWindowTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    TF_main window;
    auto *box = window.findChild<PictureBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->loadError(), QString());
    // The stored picture itself, decoded once for every control showing it.
    QCOMPARE(box->image().cacheKey(), storedPicture(picture).cacheKey());
    const QSize pictureSize = box->image().size();
    // The two ground strips are one decoded picture.
    QCOMPARE(control<PictureBox>(window, "Image3")->image().cacheKey(),
             control<PictureBox>(window, "Image1")->image().cacheKey());

    // Drawn unscaled from the control's top-left corner, clipped to it.
    const QRect shown = QRect(QPoint(0, 0), pictureSize) & box->rect();
    const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.copy(shown), box->image().copy(shown).convertToFormat(QImage::Format_RGB32));
}

void MainWindowTest::hints_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("where"); // inside the control
    QTest::addColumn<bool>("hinted");  // the control has a hint of its own

    // The hint of the control under the mouse, its inner parts included; a
    // control without one shows none, whatever lies beneath it.
    QTest::newRow("drop drawing area") << 0 << "Image2" << QPoint(300, 200) << true;
    QTest::newRow("aircraft over the drawing area") << 0 << "lblAirplane" << QPoint(20, 10) << true;
    QTest::newRow("caption label without hint") << 0 << "Label7" << QPoint(20, 6) << false;
    QTest::newRow("inside a frame without hint") << 0 << "Bevel3" << QPoint(3, 3) << false;
    QTest::newRow("readout") << 0 << "Label4" << QPoint(5, 5) << true;
    QTest::newRow("spinner arrow, the spinner's hint") << 0 << "UpDown1" << QPoint(4, 10) << true;
    QTest::newRow("height track bar") << 0 << "TrackBar1" << QPoint(10, 200) << true;
    QTest::newRow("tab header") << 0 << "PageControl1" << QPoint(100, 8) << false;
    QTest::newRow("status bar") << 0 << "StatusBar1" << QPoint(100, 10) << false;
    QTest::newRow("throw drawing area") << 1 << "Image4" << QPoint(300, 200) << true;
    QTest::newRow("field gun over the drawing area") << 1 << "Image5" << QPoint(30, 30) << false;
    QTest::newRow("angle field") << 1 << "Edit2" << QPoint(5, 5) << true;
    QTest::newRow("check box") << 1 << "CheckBox1" << QPoint(5, 8) << true;
}

void MainWindowTest::hints()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QPoint, where);
    QFETCH(bool, hinted);

    TF_main window;
    showAndWait(window);
    control<PageControl>(window, "PageControl1")->setCurrentIndex(page);
    const auto *bar = control<StatusBar>(window, "StatusBar1");
    const auto *target = window.findChild<QWidget *>(name);
    QVERIFY(target);
    QCOMPARE(target->statusTip().isEmpty(), !hinted);

    QCursor::setPos(target->mapToGlobal(where));
    letEventLoopGoIdle();
    QCOMPARE(bar->hintText(), target->statusTip());

    // Outside the window there is no hint.
    QCursor::setPos(window.mapToGlobal(QPoint(-1, -1)));
    letEventLoopGoIdle();
    QCOMPARE(bar->hintText(), QString());
}

void MainWindowTest::aircraftSlidingUnderAStillMouse()
{
    TF_main window;
    showAndWait(window);
    auto *airplane = control<QWidget>(window, "lblAirplane");
    const auto *sky = control<QWidget>(window, "Image2");
    const auto *bar = control<StatusBar>(window, "StatusBar1");
    const QTimer *timer = control<QTimer>(window, "Timer1");

    // A short flight from near its stop point, the mouse held still on the
    // aircraft's row a little ahead of it: the aircraft passes under the
    // mouse and stops beyond it.
    airplane->move(600, airplane->y());
    const QPoint still = airplane->mapToGlobal(QPoint(airplane->width() + 10, airplane->height() / 2));
    QCursor::setPos(still);
    letEventLoopGoIdle();
    QCOMPARE(bar->hintText(), sky->statusTip());

    // Each time the loop goes idle (after the tracker has looked, being
    // connected after it) the bar shows the hint of what lies under the
    // mouse then; the hints shown, in turn.
    QStringList shown{bar->hintText()};
    QStringList wrong;
    const QMetaObject::Connection watch
        = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window, [&] {
              const bool covered = airplane->geometry().contains(airplane->parentWidget()->mapFromGlobal(still));
              const QString &expected = (covered ? airplane : sky)->statusTip();
              if (bar->hintText() != expected)
                  wrong << QStringLiteral("aircraft at %1: \"%2\"").arg(airplane->x()).arg(bar->hintText());
              if (shown.back() != bar->hintText())
                  shown << bar->hintText();
          });
    // The click reaches the button alone, not the window's mouse position.
    // The flight runs in an event loop of its own, which waits between the
    // ticks as the program's does (a loop that only polls never goes idle).
    QEventLoop flight;
    connect(timer, &QTimer::timeout, &flight, [&] {
        if (!timer->isActive())
            flight.quit();
    });
    QTimer::singleShot(30000, &flight, &QEventLoop::quit);
    QTest::mouseClick(control<QPushButton>(window, "BitBtn1"), Qt::LeftButton);
    flight.exec();
    QVERIFY(!timer->isActive());
    letEventLoopGoIdle();
    disconnect(watch);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QCOMPARE(shown, (QStringList{sky->statusTip(), airplane->statusTip(), sky->statusTip()}));
}

void MainWindowTest::noPopUpTooltips()
{
    TF_main window;
    for (const QWidget *widget : window.findChildren<QWidget *>())
        QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
}

void MainWindowTest::creditLine()
{
    TF_main window;
    showAndWait(window);
    auto *bar = control<StatusBar>(window, "StatusBar1");
    const QRect panel = bar->panelRect(1);
    QVERIFY(panel.left() >= 490);
    QCOMPARE(panel.right(), bar->width() - 2);

    const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(panel);
    const QRgb face = bar->palette().color(QPalette::Button).rgb();

    // The same line written independently: navy, 5 pixels in, at the top.
    QImage expected(panel.size(), QImage::Format_RGB32);
    expected.fill(face);
    {
        QPainter painter(&expected);
        painter.setFont(bar->font());
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(QPoint(5, painter.fontMetrics().ascent()), QStringLiteral(" Кварблін"));
    }
    QCOMPARE(shot, expected);

    // Every pixel of the line is navy laid over the button face: red and
    // green equal, blue above them.
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (!isInk(pixel, face))
                continue;
            ++inked;
            QCOMPARE(qRed(pixel), qGreen(pixel));
            QVERIFY(qBlue(pixel) > qRed(pixel));
        }
    }
    QVERIFY(inked > 0);
}

void MainWindowTest::formActivateRunsOnceBeforeTheFirstPaint()
{
    TF_main window;
    auto *label1 = control<ReadoutLabel>(window, "Label1");
    auto *edit2 = control<QLineEdit>(window, "Edit2");
    QCOMPARE(label1->text(), QStringLiteral("Label1"));
    QCOMPARE(edit2->text(), QStringLiteral("0"));

    // What the pages showed when the window was first painted.
    struct FirstPaint : QObject {
        ReadoutLabel *label1;
        QLineEdit *edit2;
        QString label1Text, edit2Text;
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                label1Text = label1->text();
                edit2Text = edit2->text();
            }
            return false;
        }
    } firstPaint;
    firstPaint.label1 = label1;
    firstPaint.edit2 = edit2;
    window.installEventFilter(&firstPaint);

    showAndWait(window);
    QTRY_VERIFY(firstPaint.seen);
    QCOMPARE(firstPaint.label1Text, QStringLiteral("0"));
    QCOMPARE(firstPaint.edit2Text, QStringLiteral("60"));

    // Change what the activation writes, then activate and show the window
    // again in every way a user can: nothing is written again.
    label1->setText(QStringLiteral("17"));
    edit2->setText(QStringLiteral("33"));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.showMinimized();
    window.showNormal();
    window.hide();
    showAndWait(window);
    QCoreApplication::processEvents();
    QCOMPARE(label1->text(), QStringLiteral("17"));
    QCOMPARE(edit2->text(), QStringLiteral("33"));
}

ZUMBELAT_WINDOW_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
