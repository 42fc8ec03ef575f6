// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: the keyboard order of each page,
// the name, description and value of every control, readouts that announce
// their new numbers (a flight's only when it ends), the announcements made
// where the focus would say nothing, and the keyboard reaching what the mouse
// reaches.

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app/accessibility/accessible_tree.h"
#include "app/accessibility/announcer.h"
#include "app/controls/page_control.h"
#include "app/controls/readout_label.h"
#include "app/controls/status_bar.h"
#include "app/window/error_reporter.h"
#include "app/window/f_main.h"
#include "model/drop_page.h"
#include "support/accessible_objects.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;
using test_support::letEventLoopGoIdle;

namespace {

// The events Qt would hand to a screen reader, as (object name, event type).
QList<QPair<QString, QAccessible::Event>> announced;

void recordUpdate(QAccessibleEvent *event)
{
    if (event->object())
        announced.append({event->object()->objectName(), event->type()});
}

// The control holding the keyboard focus, by its name in the form;
// the tab control's bar answers for the tab control.
QString focusedControl(const TF_main &window)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("(none)");
    const auto *pages = control<PageControl>(window, "PageControl1");
    if (focused == pages->tabBar())
        return pages->objectName();
    return focused->objectName();
}

int countAnnounced(const QString &objectName, QAccessible::Event type)
{
    return static_cast<int>(announced.count(qMakePair(objectName, type)));
}

QString accessibleText(QObject &widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(which) : QStringLiteral("(no interface)");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabWalksEachPageInItsOrder_data();
    void tabWalksEachPageInItsOrder();
    void everyControlIsNamedAndDescribed_data();
    void everyControlIsNamedAndDescribed();
    void readoutsAnnounceTheirNewNumber();
    void readoutTextIsTheNumberWhereItIsDrawn();
    void heightTrackBarSpansTheHeightsItSets();
    void aFlightIsAnnouncedWhenItEnds();
    void startKeepsTheFocusOnANamedReadout();
    void spinnerStepsByItsActionsAndSaysItsValue();
    void fieldIsReadWhole();
    void angleButtonsAnnounceTheAngle_data();
    void angleButtonsAnnounceTheAngle();
    void readerMeetsOnlyThePageInFront();
    void hintsAreDescriptionsAndTheStatusBarReadsTheHint();
    void pagesChangeFromTheKeyboard_data();
    void pagesChangeFromTheKeyboard();
    void treeIsTheSharedTable_data();
    void treeIsTheSharedTable();

private:
    std::unique_ptr<TF_main> window_;
};

void AccessibilityTest::initTestCase()
{
    // With no screen reader listening Qt builds the interfaces on request but
    // sends no events. Switched on as a reader would switch it on, with an
    // installed handler standing in for the reader.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(recordUpdate);
}

void AccessibilityTest::init()
{
    announced.clear();
    window_ = std::make_unique<TF_main>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void AccessibilityTest::cleanup()
{
    window_.reset();
}

// clang-format off
void AccessibilityTest::tabWalksEachPageInItsOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    // From the tab control, once round each page and back to the tab control.
    QTest::newRow("drop page") << 0
                               << QStringList{"PageControl1", "BitBtn1", "TrackBar1", "UpDown1", "Edit1", "BitBtn2",
                                              // The readouts, after the page's controls.
                                              "Label4", "Label2", "Label1", "Label5", "PageControl1"};
    QTest::newRow("throw page") << 1
                                << QStringList{"PageControl1", "Edit2",     "BitBtn3",   "BitBtn4",     "BitBtn5",
                                               "BitBtn6",      "TrackBar2", "CheckBox1", "PageControl1"};
}
// clang-format on

void AccessibilityTest::tabWalksEachPageInItsOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    auto *pages = control<PageControl>(*window_, "PageControl1");
    // The tab control is the window's first stop and has the focus at start.
    QCOMPARE(focusedControl(*window_), QStringLiteral("PageControl1"));
    pages->setCurrentIndex(page);

    QStringList walked{focusedControl(*window_)};
    while (walked.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(focusedControl(*window_));
    }
    QCOMPARE(walked, order);

    // And back again with Shift+Tab.
    QStringList back{focusedControl(*window_)};
    while (back.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.append(focusedControl(*window_));
    }
    std::reverse(order.begin(), order.end());
    QCOMPARE(back, order);
}

void AccessibilityTest::everyControlIsNamedAndDescribed_data()
{
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");

    using R = QAccessible::Role;
    struct Row {
        const char *control;
        R role;
        const char *name;
        const char *description;
        const char *value;
    };
    // Values as the window stands after start-up.
    const Row rows[] = {
        // The window and its status bar (no mouse over the window: no hint).
        {"F_main", R::Window, "Рух тіл під дією сили тяжіння", "", ""},
        {"StatusBar1", R::StatusBar, "", "", ""},
        // Drop page.
        {"BitBtn1", R::Button, "СТАРТ", "Запуск польоту літака", ""},
        // The aircraft's height, as the height readout shows it.
        {"TrackBar1", R::Slider, "Зміна висоти літака", "Зміна висоти літака", "400"},
        {"UpDown1", R::SpinBox, "Зміна швидкості (кількість разів)", "Зміна швидкості (кількість разів)", "0"},
        {"Edit1", R::EditableText, "Зміна швидкості (кількість разів)", "Зміна швидкості (кількість разів)", "0"},
        {"BitBtn2", R::Button, "ОЧИСТИТИ", "Очищення області польоту", ""},
        // A readout says its caption and its number.
        {"Label4", R::StaticText, "Висота літака 400", "Показує динамічну зміну висоти літака", "400"},
        {"Label2", R::StaticText, "Висота вантажу 400", "Показує динамічну зміну висоти вантажу", "400"},
        {"Label1", R::StaticText, "Положення літака 0", "Показує динамічну зміну положення літака горизонтально", "0"},
        {"Label5", R::StaticText, "Положення вантажу 0", "Показує динамічну зміну положення вантажу горизонтально",
         "0"},
        // An empty readout says nothing.
        {"Label10", R::StaticText, "", "Можна визначити координати вантажу по горизонту", ""},
        {"Label11", R::StaticText, "", "", ""},
        {"Image2", R::Client, "Область польоту літака", "Область польоту літака", ""},
        {"lblAirplane", R::Client, "Літачок", "Літачок", ""},
        // Captions are read as they stand, hints as their descriptions.
        {"Label7", R::StaticText, "Висота літака", "", ""},
        {"Label14", R::StaticText, "X=", "Можна визначити положення вантажу по осі Ox", ""},
        {"Label12", R::StaticText, "Перевірка координат:", "Координата положення горизонтально", ""},
        // Throw page.
        {"Edit2", R::EditableText, "Кут кидання (градуси)", "зміна кута кидання тіла", "60"},
        {"BitBtn3", R::Button, "СТАРТ", "Початок киданя тіла", ""},
        {"BitBtn4", R::Button, "ОЧИСТИТИ", "Очищення області кидання тіла", ""},
        // The arrows say which way they turn the angle.
        {"BitBtn5", R::Button, "Зменшити кут кидання на 1 градус", "зміна кута кидання тіла", ""},
        {"BitBtn6", R::Button, "Збільшити кут кидання на 1 градус", "зміна кута кидання тіла", ""},
        {"TrackBar2", R::Slider, "Динамічна зміна кута кидання тіла", "Динамічна зміна кута кидання тіла", "60"},
        {"CheckBox1", R::CheckBox, "зміна кута", "Динамічна зміна кута", ""},
        {"Image4", R::Client, "Область кидання тіла", "Область кидання тіла", ""},
        {"Label20", R::StaticText, "", "Можна визначити координати вантажу по горизонту", ""},
        {"Label19", R::StaticText, "", "", ""},
        {"Label16", R::StaticText, "Перевірка координат:", "Можна визначити координати тіла", ""},
        {"Label17", R::StaticText, "Y=", "Можна визначити положення вантажу по осі Oy", ""},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.control) << QString::fromLatin1(row.control) << row.role << QString::fromUtf8(row.name)
                                   << QString::fromUtf8(row.description) << QString::fromUtf8(row.value);
    }
}

void AccessibilityTest::everyControlIsNamedAndDescribed()
{
    QFETCH(QString, controlName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, value);

    QWidget &widget = controlName == window_->objectName()
                          ? *window_
                          : *control<QWidget>(*window_, controlName.toLatin1().constData());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
    QCOMPARE(face->text(QAccessible::Value), value);
}

void AccessibilityTest::readoutsAnnounceTheirNewNumber()
{
    auto &flightArea = *control<QWidget>(*window_, "Image2");
    auto &x = *control<ReadoutLabel>(*window_, "Label10");
    auto &y = *control<ReadoutLabel>(*window_, "Label11");
    // From off the area, so that the move onto it is a move.
    QTest::mouseMove(control<QWidget>(*window_, "Label9"), QPoint(5, 5));
    announced.clear();
    const QPoint at(300, 200);
    const model::MouseReadout shown = model::flightAreaReadout(at.x(), at.y());
    QTest::mouseMove(&flightArea, at);
    QTRY_COMPARE(accessibleText(x, QAccessible::Value), QString::fromStdString(shown.x));
    QCOMPARE(accessibleText(y, QAccessible::Value), QString::fromStdString(shown.y));
    // Caption and number in the name, the number as the value; the reader
    // hears that it changed.
    QCOMPARE(accessibleText(x, QAccessible::Name), QStringLiteral("X= ") + x.text());
    QCOMPARE(accessibleText(y, QAccessible::Name), QStringLiteral("Y= ") + y.text());
    QCOMPARE(countAnnounced("Label10", QAccessible::ValueChanged), 1);
    QCOMPARE(countAnnounced("Label11", QAccessible::ValueChanged), 1);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&x);
    QCOMPARE(face->valueInterface()->currentValue(), QVariant(x.text().toInt()));
    // The caption is in the name, so it is not also the readout's label.
    QVERIFY(face->relations(QAccessible::Label).isEmpty());

    // The height track bar one step down: its value is the aircraft's height,
    // which the height readout follows, announced.
    auto &height = *control<ReadoutLabel>(*window_, "Label4");
    auto &heightTrack = *control<QSlider>(*window_, "TrackBar1");
    const QString before = height.text();
    announced.clear();
    QTest::keyClick(&heightTrack, Qt::Key_Down);
    QVERIFY(height.text() != before);
    QCOMPARE(accessibleText(height, QAccessible::Name), QStringLiteral("Висота літака ") + height.text());
    QCOMPARE(countAnnounced("Label4", QAccessible::ValueChanged), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(&heightTrack)->valueInterface()->currentValue(),
             QVariant(height.text().toInt()));
    QCOMPARE(countAnnounced("TrackBar1", QAccessible::ValueChanged), 1);
}

void AccessibilityTest::heightTrackBarSpansTheHeightsItSets()
{
    // A reader that shows a range or a percentage needs the track bar's
    // range in the numbers it speaks: the heights at its two ends, and the
    // change one key press makes.
    auto &height = *control<ReadoutLabel>(*window_, "Label4");
    auto &heightTrack = *control<QSlider>(*window_, "TrackBar1");
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(&heightTrack)->valueInterface();
    QVERIFY(value);
    QTest::keyClick(&heightTrack, Qt::Key_End);
    const int atEnd = height.text().toInt();
    QTest::keyClick(&heightTrack, Qt::Key_Home);
    const int atHome = height.text().toInt();
    QVERIFY(atEnd != atHome);
    QCOMPARE(value->minimumValue(), QVariant(std::min(atEnd, atHome)));
    QCOMPARE(value->maximumValue(), QVariant(std::max(atEnd, atHome)));
    QTest::keyClick(&heightTrack, Qt::Key_Down);
    QCOMPARE(value->minimumStepSize(), QVariant(std::abs(height.text().toInt() - atHome)));
    QCOMPARE(value->currentValue(), QVariant(height.text().toInt()));
}

void AccessibilityTest::readoutTextIsTheNumberWhereItIsDrawn()
{
    // A reader reviewing the window line by line reads the readout's text:
    // the number alone, beside its caption, not the caption twice.
    auto &height = *control<ReadoutLabel>(*window_, "Label4");
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&height)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->text(0, 3), QStringLiteral("400"));
    const QRect drawn(height.mapToGlobal(height.textRect().topLeft()), height.textRect().size());
    QRect characters;
    for (int i = 0; i < 3; ++i) {
        const QRect character = text->characterRect(i);
        QVERIFY(!character.isEmpty());
        QVERIFY(character.left() >= characters.right());
        characters |= character;
    }
    QCOMPARE(characters, drawn);
    QCOMPARE(text->offsetAtPoint(text->characterRect(1).center()), 1);
    // One run of text attributes over the whole text.
    int start = -1;
    int end = -1;
    text->attributes(1, &start, &end);
    QCOMPARE(qMakePair(start, end), qMakePair(0, 3));
}

void AccessibilityTest::aFlightIsAnnouncedWhenItEnds()
{
    // At speed 2 the load's height changes on each of 128 ticks; a reader
    // hears each readout once, when the flight ends, and one message with
    // all four.
    control<QLineEdit>(*window_, "Edit1")->setText(QStringLiteral("2"));
    const QTimer *timer = control<QTimer>(*window_, "Timer1");
    announced.clear();
    QTest::mouseClick(control<QPushButton>(*window_, "BitBtn1"), Qt::LeftButton);
    QVERIFY(timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 60000);
    for (const char *name : {"Label1", "Label2", "Label5"})
        QCOMPARE(countAnnounced(QString::fromLatin1(name), QAccessible::ValueChanged), 1);
    // The aircraft's height did not change in flight.
    QCOMPARE(countAnnounced("Label4", QAccessible::ValueChanged), 0);

    const auto *announcer = window_->findChild<Announcer *>();
    QVERIFY(announcer);
    // The four readouts as the flight left them, each after its caption.
    auto readout = [this](const char *name) { return control<ReadoutLabel>(*window_, name)->text(); };
    QCOMPARE(announcer->message(),
             QStringLiteral("Висота літака %1, Висота вантажу %2, Положення літака %3, "
                            "Положення вантажу %4")
                 .arg(readout("Label4"), readout("Label2"), readout("Label1"), readout("Label5")));
    QCOMPARE(announced.count(qMakePair(announcer->objectName(), QAccessible::ObjectShow)), 1);
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(const_cast<Announcer *>(announcer));
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->text(QAccessible::Name), announcer->message());
    QCOMPARE(notification->parent()->object(), window_.get());

    // After the flight the readouts announce every change again.
    announced.clear();
    QTest::keyClick(control<QSlider>(*window_, "TrackBar1"), Qt::Key_Down);
    QCOMPARE(countAnnounced("Label1", QAccessible::ValueChanged), 1);
}

void AccessibilityTest::startKeepsTheFocusOnANamedReadout()
{
    // The start button, disabled by the flight's first tick, hands the focus
    // to the aircraft's height readout: named, and deaf to keys.
    auto *start = control<QPushButton>(*window_, "BitBtn1");
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Space);
    QTRY_VERIFY(!start->isEnabled());
    QCOMPARE(focusedControl(*window_), QStringLiteral("Label4"));
    QCOMPARE(accessibleText(*QApplication::focusWidget(), QAccessible::Name), QStringLiteral("Висота літака 400"));
    QVERIFY(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->state().focused);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 60000);
}

void AccessibilityTest::spinnerStepsByItsActionsAndSaysItsValue()
{
    // A screen reader steps the spinner by its actions, as the arrows do, and
    // hears each new value; its arrow buttons are not shown apart.
    auto *arrows = control<QWidget>(*window_, "UpDown1");
    QAccessibleInterface *spinner = QAccessible::queryAccessibleInterface(arrows);
    QVERIFY(spinner->actionInterface());
    QCOMPARE(spinner->childCount(), 0);
    QAccessibleValueInterface *value = spinner->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue(), QVariant(-2));
    QCOMPARE(value->maximumValue(), QVariant(2));
    QCOMPARE(value->minimumStepSize(), QVariant(2));

    auto *speed = control<QLineEdit>(*window_, "Edit1");
    announced.clear();
    spinner->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(speed->text(), QStringLiteral("2"));
    QCOMPARE(value->currentValue(), QVariant(2));
    spinner->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    spinner->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(speed->text(), QStringLiteral("-2"));
    QCOMPARE(spinner->text(QAccessible::Value), QStringLiteral("-2"));
    QCOMPARE(countAnnounced("UpDown1", QAccessible::ValueChanged), 3);

    // From the keyboard: the spinner's own arrow keys, and the field's up and
    // down keys.
    arrows->setFocus();
    QTest::keyClick(arrows, Qt::Key_Right);
    QCOMPARE(speed->text(), QStringLiteral("0"));
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Up);
    QCOMPARE(speed->text(), QStringLiteral("2"));
    QCOMPARE(countAnnounced("UpDown1", QAccessible::ValueChanged), 5);

    // A number typed into the field is the value a step starts from.
    speed->setText(QStringLiteral("1"));
    QCOMPARE(value->currentValue(), QVariant(1));
}

void AccessibilityTest::fieldIsReadWhole()
{
    // The whole field is one run of text, so a reader reads "60", not "6".
    auto *angle = control<QLineEdit>(*window_, "Edit2");
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(angle)->textInterface();
    QVERIFY(text);
    int start = -1;
    int end = -1;
    text->attributes(0, &start, &end);
    QCOMPARE(qMakePair(start, end), qMakePair(0, 2));
    QCOMPARE(text->text(start, end), QStringLiteral("60"));

    // Selection and caret as the field has them, and it can be edited.
    angle->setSelection(0, 1);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(qMakePair(start, end), qMakePair(0, 1));
    QAccessibleEditableTextInterface *editable = QAccessible::queryAccessibleInterface(angle)->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(0, 2, QStringLiteral("45"));
    QCOMPARE(angle->text(), QStringLiteral("45"));
    QCOMPARE(text->cursorPosition(), angle->cursorPosition());
    const QRect first = text->characterRect(0);
    QVERIFY(QRect(angle->mapToGlobal(QPoint(0, 0)), angle->size()).contains(first));
    QVERIFY(text->characterRect(1).left() >= first.right());
}

void AccessibilityTest::angleButtonsAnnounceTheAngle_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("said");
    QTest::newRow("<") << "BitBtn5"
                       << "Кут кидання (градуси) 59";
    QTest::newRow(">") << "BitBtn6"
                       << "Кут кидання (градуси) 61";
}

void AccessibilityTest::angleButtonsAnnounceTheAngle()
{
    // The buttons keep the focus, so the reader is told the angle.
    QFETCH(QString, button);
    QFETCH(QString, said);
    control<PageControl>(*window_, "PageControl1")->setCurrentIndex(1);
    announced.clear();
    QTest::mouseClick(control<QPushButton>(*window_, button.toLatin1().constData()), Qt::LeftButton);
    const auto *announcer = window_->findChild<Announcer *>();
    QCOMPARE(announcer->message(), said);
    QCOMPARE(announced.count(qMakePair(announcer->objectName(), QAccessible::ObjectShow)), 1);

    // Text that is not a number: the error is reported, nothing announced.
    control<QLineEdit>(*window_, "Edit2")->setText(QStringLiteral("x"));
    announced.clear();
    QTest::mouseClick(control<QPushButton>(*window_, button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(announced.count(qMakePair(announcer->objectName(), QAccessible::ObjectShow)), 0);
    QTRY_VERIFY(window_->errors().openBox());
    window_->errors().openBox()->close();
}

void AccessibilityTest::readerMeetsOnlyThePageInFront()
{
    // The reader sees the page in front and not the one behind: it could not
    // learn later that a page it met hidden has become visible.
    auto *pages = control<PageControl>(*window_, "PageControl1");
    QWidget *stack = control<QWidget>(*window_, "TabSheet1")->parentWidget();
    QAccessibleInterface *layers = QAccessible::queryAccessibleInterface(stack);
    QCOMPARE(layers->childCount(), 1);
    QCOMPARE(layers->child(0)->object(), control<QWidget>(*window_, "TabSheet1"));
    QCOMPARE(layers->indexOfChild(QAccessible::queryAccessibleInterface(control<QWidget>(*window_, "TabSheet2"))), -1);
    announced.clear();
    pages->setCurrentIndex(1);
    QCOMPARE(layers->child(0)->object(), control<QWidget>(*window_, "TabSheet2"));
    QVERIFY(announced.contains(qMakePair(stack->objectName(), QAccessible::ObjectReorder)));
}

void AccessibilityTest::hintsAreDescriptionsAndTheStatusBarReadsTheHint()
{
    // Every control with a hint describes itself with it.
    for (const QWidget *widget : window_->findChildren<QWidget *>()) {
        if (!widget->statusTip().isEmpty())
            QCOMPARE(widget->accessibleDescription(), widget->statusTip());
    }
    // The status bar reads as the hint it shows, and says when it changes
    // (Qt sends no event of it; the page's mirror listens for this).
    auto *bar = control<StatusBar>(*window_, "StatusBar1");
    const QSignalSpy hintChanges(bar, &StatusBar::hintChanged);
    QTest::mouseMove(control<QWidget>(*window_, "Image2"), QPoint(100, 100));
    letEventLoopGoIdle();
    QCOMPARE(accessibleText(*bar, QAccessible::Name), QStringLiteral("Область польоту літака"));
    QCOMPARE(hintChanges.count(), 1);
}

void AccessibilityTest::pagesChangeFromTheKeyboard_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+Tab from a button") << "BitBtn1" << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Tab from a readout") << "Label2" << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Tab from a field") << "Edit1" << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Tab from the track bar") << "TrackBar1" << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("right arrow on the tabs") << "PageControl1" << int(Qt::Key_Right) << int(Qt::NoModifier);
}

void AccessibilityTest::pagesChangeFromTheKeyboard()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto *pages = control<PageControl>(*window_, "PageControl1");
    QWidget *start = control<QWidget>(*window_, from.toLatin1().constData());
    start->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pages->currentIndex(), 1);
    // The tab header has the focus: a reader says which page is in front.
    QCOMPARE(focusedControl(*window_), QStringLiteral("PageControl1"));
}

void AccessibilityTest::treeIsTheSharedTable_data()
{
    QTest::addColumn<QString>("state");
    for (const char *state : {"drop", "throw", "flight", "error"})
        QTest::newRow(state) << QString::fromLatin1(state);
}

void AccessibilityTest::treeIsTheSharedTable()
{
    // The objects a reader reaches, state by state, are the ones the table
    // lists; the page's mirror is checked against the same table.
    QFETCH(QString, state);
    auto *pages = control<PageControl>(*window_, "PageControl1");
    if (state == QLatin1String("throw")) {
        pages->setCurrentIndex(1);
    } else if (state == QLatin1String("flight")) {
        control<QLineEdit>(*window_, "Edit1")->setText(QStringLiteral("2"));
        const QTimer *timer = control<QTimer>(*window_, "Timer1");
        QTest::mouseClick(control<QPushButton>(*window_, "BitBtn1"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 60000);
    } else if (state == QLatin1String("error")) {
        // A text the angle field refuses.
        pages->setCurrentIndex(1);
        control<QLineEdit>(*window_, "Edit2")->setText(QStringLiteral("4x"));
        QTest::mouseClick(control<QPushButton>(*window_, "BitBtn3"), Qt::LeftButton);
        QTRY_VERIFY(window_->errors().openBox());
        QTRY_VERIFY(window_->errors().openBox()->isVisible());
    }

    // Listed: what has a name or a value, the status bar (the hint, when
    // there is one) and the page in front; not the containers around them.
    QList<test_support::AccessibleObject> found;
    QStringList rows;
    QHash<QString, QAccessible::Role> roles;
    for (const AccessibleNode &node : accessibleTree(*window_)) {
        roles.insert(node.id, node.role);
        // The box's objects only, in the state with the box open.
        if ((node.window > 0) != (state == QLatin1String("error")))
            continue;
        if (node.name.isEmpty() && node.value.isEmpty() && node.role != QAccessible::StatusBar
            && roles.value(node.parentId) != QAccessible::LayeredPane)
            continue;
        found.append({roleName(node.role), node.name, node.value});
        rows.append(QStringList{state, roleName(node.role), node.name, node.value}.join(QLatin1Char('\t')));
    }
    if (found != test_support::accessibleObjects(QStringLiteral(ACCESSIBLE_OBJECTS_TABLE), state))
        qWarning().noquote() << "the tree:\n" + rows.join(QLatin1Char('\n'));
    QCOMPARE(found, test_support::accessibleObjects(QStringLiteral(ACCESSIBLE_OBJECTS_TABLE), state));
    if (QMessageBox *box = window_->errors().openBox())
        box->close();
}

ZUMBELAT_WINDOW_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
