// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user first meets it: its caption, size and place,
// every control of its description, the hints in the status bar, the credit
// line, the pictures and FormActivate.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QtTest>

#include "app/f_main.h"
#include "app/page_control.h"
#include "app/picture_box.h"
#include "app/readout_label.h"
#include "app/status_bar.h"
#include "app/text_scaling.h"
#include "app/up_down_spinner.h"
#include "app/window_placement.h"
#include "support/resolved_face.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

namespace {

const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor Lime(128, 255, 0);
const QColor None;

// One line of the layout tables.
struct ControlRow {
    const char *name;
    const char *parent;
    const char *kind;
    QRect geometry;
    const char *text; // nullptr: the control shows no text of its own
    const char *hint;
    int fontPixels;
    bool bold;
    QColor foreground; // the text colour, when the control has text
    QColor background; // the field colour of the text fields
    Qt::CursorShape cursor;
};

// The window's controls in the order they are created, page by page.
// clang-format off
const ControlRow Controls[] = {
    {"PageControl1", "F_main", "PageControl", {0, 0, 729, 513}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    // Created after the tab control, which it overlaps by 3 pixels.
    {"StatusBar1", "F_main", "StatusBar", {0, 510, 726, 19}, nullptr, "", 12, false, None, None, Qt::ArrowCursor},

    {"Image1", "TabSheet1", "PictureBox", {0, 424, 729, 65}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    {"Bevel3", "TabSheet1", "BevelFrame", {392, 439, 329, 42}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    {"Image2", "TabSheet1", "PlotArea", {16, 8, 697, 425}, nullptr, "Область польоту літака", 10, false, None, None,
     Qt::ArrowCursor},
    {"Label1", "TabSheet1", "ReadoutLabel", {508, 463, 32, 13}, "Label1",
     "Показує динамічну зміну положення літака горизонтально", 10, false, Black, None, Qt::ArrowCursor},
    {"Label2", "TabSheet1", "ReadoutLabel", {682, 445, 32, 13}, "Label2", "Показує динамічну зміну висоти вантажу", 10,
     false, Black, None, Qt::ArrowCursor},
    {"Label4", "TabSheet1", "ReadoutLabel", {508, 445, 32, 13}, "Label4", "Показує динамічну зміну висоти літака", 10,
     false, Black, None, Qt::ArrowCursor},
    {"Label7", "TabSheet1", "QLabel", {424, 445, 84, 13}, "Висота літака", "", 11, true, Yellow, None, Qt::ArrowCursor},
    {"Label3", "TabSheet1", "QLabel", {586, 445, 96, 13}, "Висота вантажу", "", 11, true, Yellow, None,
     Qt::ArrowCursor},
    {"Label8", "TabSheet1", "QLabel", {399, 463, 109, 13}, "Положення літака", "", 11, true, Yellow, None,
     Qt::ArrowCursor},
    {"Bevel1", "TabSheet1", "BevelFrame", {42, 425, 670, 2}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    {"Label5", "TabSheet1", "ReadoutLabel", {682, 463, 32, 13}, "Label5",
     "Показує динамічну зміну положення вантажу горизонтально", 10, false, Black, None, Qt::ArrowCursor},
    {"Label6", "TabSheet1", "QLabel", {561, 463, 121, 13}, "Положення вантажу", "", 11, true, Yellow, None,
     Qt::ArrowCursor},
    {"Label9", "TabSheet1", "QLabel", {90, 463, 200, 13}, "Зміна швидкості (кількість разів)", "", 11, true, Yellow,
     None, Qt::ArrowCursor},
    {"Bevel2", "TabSheet1", "BevelFrame", {87, 439, 266, 44}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    {"Label13", "TabSheet1", "QLabel", {303, 442, 13, 13}, "Y=", "Можна визначити положення вантажу по осі Oy", 10,
     false, Black, None, Qt::ArrowCursor},
    {"Label12", "TabSheet1", "QLabel", {90, 442, 132, 13}, "Перевірка координат:",
     "Координата положення горизонтально", 10, true, Black, None, Qt::ArrowCursor},
    {"Label11", "TabSheet1", "ReadoutLabel", {324, 442, 22, 13}, "", "", 10, false, Red, None, Qt::ArrowCursor},
    {"Label10", "TabSheet1", "ReadoutLabel", {270, 442, 24, 13}, "", "Можна визначити координати вантажу по горизонту", 10,
     false, Red, None, Qt::ArrowCursor},
    {"Label14", "TabSheet1", "QLabel", {250, 442, 16, 13}, "X=", "Можна визначити положення вантажу по осі Ox", 10,
     true, Black, None, Qt::ArrowCursor},
    {"lblAirplane", "TabSheet1", "PictureBox", {45, 8, 57, 25}, nullptr, "Літачок", 10, false, None, None,
     Qt::ArrowCursor},
    {"BitBtn1", "TabSheet1", "QPushButton", {9, 439, 75, 19}, "С Т А Р Т", "Запуск польоту літака", 11, false, Black,
     None, Qt::PointingHandCursor},
    {"TrackBar1", "TabSheet1", "TrackBar", {6, 12, 27, 400}, nullptr, "Зміна висоти літака", 10, false, None, None,
     Qt::SizeVerCursor},
    {"UpDown1", "TabSheet1", "UpDownSpinner", {319, 459, 26, 21}, nullptr, "Зміна швидкості (кількість разів)", 10,
     false, None, None, Qt::ArrowCursor},
    {"Edit1", "TabSheet1", "QLineEdit", {294, 459, 25, 21}, "0", "Зміна швидкості (кількість разів)", 10, false, Black,
     Lime, Qt::IBeamCursor},
    {"BitBtn2", "TabSheet1", "QPushButton", {9, 460, 75, 19}, "ОЧИСТИТИ", "Очищення області польоту", 11, false, Red,
     None, Qt::PointingHandCursor},

    {"Image4", "TabSheet2", "PlotArea", {40, 1, 675, 420}, nullptr, "Область кидання тіла", 10, false, None, None,
     Qt::ArrowCursor},
    {"Image3", "TabSheet2", "PictureBox", {0, 424, 729, 65}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    {"Bevel5", "TabSheet2", "BevelFrame", {87, 439, 625, 44}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    {"Bevel4", "TabSheet2", "BevelFrame", {43, 422, 670, 2}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    {"Label15", "TabSheet2", "QLabel", {139, 461, 133, 13}, "Кут кидання (градуси)", "", 11, true, Yellow, None,
     Qt::ArrowCursor},
    {"Label16", "TabSheet2", "QLabel", {442, 461, 132, 13}, "Перевірка координат:", "Можна визначити координати тіла",
     10, true, Yellow, None, Qt::ArrowCursor},
    {"Label17", "TabSheet2", "QLabel", {655, 461, 13, 13}, "Y=", "Можна визначити положення вантажу по осі Oy", 10,
     false, Black, None, Qt::ArrowCursor},
    {"Label18", "TabSheet2", "QLabel", {602, 461, 16, 13}, "X=", "Можна визначити положення вантажу по осі Ox", 10,
     true, Black, None, Qt::ArrowCursor},
    {"Label19", "TabSheet2", "ReadoutLabel", {672, 461, 26, 13}, "", "", 10, false, Red, None, Qt::ArrowCursor},
    {"Label20", "TabSheet2", "ReadoutLabel", {622, 461, 24, 13}, "", "Можна визначити координати вантажу по горизонту", 10,
     false, Red, None, Qt::ArrowCursor},
    {"Image5", "TabSheet2", "PictureBox", {-2, 394, 59, 47}, nullptr, "", 10, false, None, None, Qt::ArrowCursor},
    {"Edit2", "TabSheet2", "QLineEdit", {309, 457, 25, 21}, "0", "зміна кута кидання тіла", 10, false, Black, Lime,
     Qt::IBeamCursor},
    {"BitBtn3", "TabSheet2", "QPushButton", {9, 439, 75, 19}, "С Т А Р Т", "Початок киданя тіла", 10, false, Black,
     None, Qt::ArrowCursor},
    {"BitBtn4", "TabSheet2", "QPushButton", {9, 460, 75, 19}, "ОЧИСТИТИ", "Очищення області кидання тіла", 11, false,
     Red, None, Qt::ArrowCursor},
    {"BitBtn5", "TabSheet2", "QPushButton", {288, 458, 22, 19}, "<", "зміна кута кидання тіла", 13, true, Black, None,
     Qt::ArrowCursor},
    {"BitBtn6", "TabSheet2", "QPushButton", {336, 458, 19, 19}, ">", "зміна кута кидання тіла", 13, true, Black, None,
     Qt::ArrowCursor},
    {"TrackBar2", "TabSheet2", "TrackBar", {664, 59, 33, 324}, nullptr, "Динамічна зміна кута кидання тіла", 10, false,
     None, None, Qt::ArrowCursor},
    {"CheckBox1", "TabSheet2", "QCheckBox", {626, 27, 77, 17}, "зміна кута", "Динамічна зміна кута", 10, false, Black,
     None, Qt::ArrowCursor},
};
// clang-format on

QStringList namesOn(const char *parent)
{
    QStringList names;
    for (const ControlRow &row : Controls) {
        if (qstrcmp(row.parent, parent) == 0)
            names << QString::fromLatin1(row.name);
    }
    return names;
}

QStringList childWidgetNames(const QWidget &parent)
{
    QStringList names;
    for (const QObject *child : parent.children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

QColor textColour(const QWidget &widget)
{
    return widget.palette().color(QPalette::Active, widget.foregroundRole());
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

    void controls_data();
    void controls();
    void creationAndStackingOrder();
    void rangesOfTheSteppingControls();
    void keyboardOrder();
    void pictures_data();
    void pictures();

    void hints_data();
    void hints();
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

// clang-format off
void MainWindowTest::controls_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Controls)); ++i)
        QTest::newRow(Controls[i].name) << i;
}
// clang-format on

void MainWindowTest::controls()
{
    QFETCH(int, row);
    const ControlRow &expected = Controls[row];

    // The stored description, before the window's activation fills it in.
    TF_main window;
    const QWidget *widget = control<QWidget>(window, expected.name);
    QVERIFY2(widget->inherits(expected.kind), widget->metaObject()->className());
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(expected.parent));

    const auto *readout = qobject_cast<const ReadoutLabel *>(widget);
    if (readout && readout->fitsText()) {
        // Sized to its text, the right edge where the table puts it.
        const QFontMetrics metrics = readout->fontMetrics();
        QCOMPARE(widget->x() + widget->width(), expected.geometry.x() + expected.geometry.width());
        QCOMPARE(widget->y(), expected.geometry.y());
        QCOMPARE(widget->size(), QSize(metrics.horizontalAdvance(readout->text()), metrics.height()));
    } else {
        QCOMPARE(widget->geometry(), expected.geometry);
    }

    if (expected.text)
        QCOMPARE(widget->property("text").toString(), QString::fromUtf8(expected.text));
    QCOMPARE(widget->statusTip(), QString::fromUtf8(expected.hint));
    // The status bar has the regular face, every other control the window's
    // semi-condensed one.
    const ResolvedFace face = resolvedFace(widget->font());
    QCOMPARE(face.family, QStringLiteral("DejaVu Sans"));
    QCOMPARE(face.style.startsWith(QLatin1String("Condensed")), !widget->inherits("StatusBar"));
    QCOMPARE(widget->font().pixelSize(), expected.fontPixels);
    QCOMPARE(widget->font().bold(), expected.bold);
    if (expected.foreground.isValid())
        QCOMPARE(textColour(*widget), expected.foreground);
    if (expected.background.isValid())
        QCOMPARE(widget->palette().color(QPalette::Active, QPalette::Base), expected.background);
    QCOMPARE(widget->cursor().shape(), expected.cursor);
    if (widget->inherits("QLabel") || widget->inherits("ReadoutLabel"))
        QVERIFY(!widget->autoFillBackground());
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const Qt::Alignment horizontal = QString::fromUtf8(expected.text).isEmpty() ? Qt::AlignRight : Qt::AlignLeft;
        QCOMPARE(label->alignment(), horizontal | Qt::AlignTop);
    }
}

void MainWindowTest::creationAndStackingOrder()
{
    TF_main window;
    // Qt stacks siblings in the order of their creation: later ones on top.
    QCOMPARE(childWidgetNames(*control<QWidget>(window, "TabSheet1")), namesOn("TabSheet1"));
    QCOMPARE(childWidgetNames(*control<QWidget>(window, "TabSheet2")), namesOn("TabSheet2"));
    QCOMPARE(childWidgetNames(window), namesOn("F_main"));

    // Where they overlap: the aircraft over the drawing area, the gun over the
    // throw drawing, the status bar over the tab control's bottom edge.
    const auto *airplane = control<QWidget>(window, "lblAirplane");
    QCOMPARE(airplane->parentWidget()->childAt(airplane->geometry().center()), airplane);
    const auto *gun = control<QWidget>(window, "Image5");
    QCOMPARE(gun->parentWidget()->childAt(QPoint(10, 420)), gun);
    QCOMPARE(window.childAt(QPoint(100, 511)), control<QWidget>(window, "StatusBar1"));
}

void MainWindowTest::rangesOfTheSteppingControls()
{
    TF_main window;
    const auto *height = control<QSlider>(window, "TrackBar1");
    QCOMPARE(height->orientation(), Qt::Vertical);
    QCOMPARE(height->minimum(), 0);
    QCOMPARE(height->maximum(), 100);
    QCOMPARE(height->singleStep(), 5);
    QCOMPARE(height->pageStep(), 15);
    QCOMPARE(height->value(), 0);

    const auto *angle = control<QSlider>(window, "TrackBar2");
    QCOMPARE(angle->orientation(), Qt::Vertical);
    QCOMPARE(angle->minimum(), 20);
    QCOMPARE(angle->maximum(), 89);
    QCOMPARE(angle->singleStep(), 1);
    QCOMPARE(angle->pageStep(), 2);
    QCOMPARE(angle->value(), 20);

    // Minimum at the top: a vertical Qt slider keeps it there when inverted.
    for (const QSlider *track : {height, angle}) {
        QVERIFY(track->invertedAppearance());
        QVERIFY(track->isEnabled());
    }

    const auto *speed = control<UpDownSpinner>(window, "UpDown1");
    QCOMPARE(speed->minimum(), -2);
    QCOMPARE(speed->maximum(), 2);
    QCOMPARE(speed->increment(), 2);
    QCOMPARE(speed->position(), 0);
    QVERIFY(!control<QCheckBox>(window, "CheckBox1")->isChecked());
}

void MainWindowTest::keyboardOrder()
{
    TF_main window;
    showAndWait(window);
    const QStringList expected
        = {QStringLiteral("PageControl1"), QStringLiteral("BitBtn1"), QStringLiteral("TrackBar1"),
           QStringLiteral("UpDown1"), QStringLiteral("Edit1"), QStringLiteral("BitBtn2"),
           // The drop page's readouts, reachable after its controls.
           QStringLiteral("Label4"), QStringLiteral("Label2"), QStringLiteral("Label1"), QStringLiteral("Label5"),
           QStringLiteral("Edit2"), QStringLiteral("BitBtn3"), QStringLiteral("BitBtn4"), QStringLiteral("BitBtn5"),
           QStringLiteral("BitBtn6"), QStringLiteral("TrackBar2"), QStringLiteral("CheckBox1")};
    // The keyboard stops, in focus-chain order, named by their control (the
    // tab control's stop is its tab bar, whose hidden scroll buttons are none).
    QStringList stops;
    const QWidget *start = control<QWidget>(window, "PageControl1");
    const QWidget *widget = start;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->isHidden()) {
            const QWidget *named = widget;
            while (named && named->objectName().startsWith(QLatin1String("qt_")))
                named = named->parentWidget();
            if (named && (stops.isEmpty() || stops.last() != named->objectName()))
                stops << named->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    stops.removeAll(QString());
    QCOMPARE(stops, expected);
}

// clang-format off
void MainWindowTest::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pictureSize");
    QTest::newRow("ground strip") << QStringLiteral("Image1") << QSize(728, 65);
    QTest::newRow("the same ground strip") << QStringLiteral("Image3") << QSize(728, 65);
    QTest::newRow("aircraft") << QStringLiteral("lblAirplane") << QSize(55, 23);
    QTest::newRow("field gun") << QStringLiteral("Image5") << QSize(62, 45);
}
// clang-format on

void MainWindowTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, pictureSize);
    TF_main window;
    auto *box = window.findChild<PictureBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->loadError(), QString());
    QCOMPARE(box->image().size(), pictureSize);
    // The two ground strips are one decoded picture.
    QCOMPARE(control<PictureBox>(window, "Image3")->image().cacheKey(),
             control<PictureBox>(window, "Image1")->image().cacheKey());

    // Drawn unscaled from the control's top-left corner, clipped to it.
    const QRect shown = QRect(QPoint(0, 0), pictureSize) & box->rect();
    const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.copy(shown), box->image().copy(shown).convertToFormat(QImage::Format_RGB32));
}

// clang-format off
void MainWindowTest::hints_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("where"); // inside the control
    QTest::addColumn<QString>("hint");

    QTest::newRow("drop drawing area") << 0 << "Image2" << QPoint(300, 200) << "Область польоту літака";
    QTest::newRow("aircraft over the drawing area") << 0 << "lblAirplane" << QPoint(20, 10) << "Літачок";
    QTest::newRow("caption label without hint") << 0 << "Label7" << QPoint(20, 6) << "";
    QTest::newRow("inside a frame without hint") << 0 << "Bevel3" << QPoint(3, 3) << "";
    QTest::newRow("readout") << 0 << "Label4" << QPoint(5, 5) << "Показує динамічну зміну висоти літака";
    QTest::newRow("spinner arrow, the spinner's hint") << 0 << "UpDown1" << QPoint(4, 10)
                                                       << "Зміна швидкості (кількість разів)";
    QTest::newRow("height track bar") << 0 << "TrackBar1" << QPoint(10, 200) << "Зміна висоти літака";
    QTest::newRow("tab header") << 0 << "PageControl1" << QPoint(100, 8) << "";
    QTest::newRow("status bar") << 0 << "StatusBar1" << QPoint(100, 10) << "";
    QTest::newRow("throw drawing area") << 1 << "Image4" << QPoint(300, 200) << "Область кидання тіла";
    QTest::newRow("field gun over the drawing area") << 1 << "Image5" << QPoint(30, 30) << "";
    QTest::newRow("angle field") << 1 << "Edit2" << QPoint(5, 5) << "зміна кута кидання тіла";
    QTest::newRow("check box") << 1 << "CheckBox1" << QPoint(5, 8) << "Динамічна зміна кута";
}
// clang-format on

void MainWindowTest::hints()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QPoint, where);
    QFETCH(QString, hint);

    TF_main window;
    showAndWait(window);
    control<PageControl>(window, "PageControl1")->setCurrentIndex(page);
    const auto *bar = control<StatusBar>(window, "StatusBar1");
    const auto *target = window.findChild<QWidget *>(name);
    QVERIFY(target);

    QCursor::setPos(target->mapToGlobal(where));
    letEventLoopGoIdle();
    QCOMPARE(bar->hintText(), hint);

    // Outside the window there is no hint.
    QCursor::setPos(window.mapToGlobal(QPoint(-1, -1)));
    letEventLoopGoIdle();
    QCOMPARE(bar->hintText(), QString());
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
