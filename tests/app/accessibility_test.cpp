// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: the keyboard order of each page,
// the name, description and value of every control, readouts that announce
// their new numbers, and the keyboard reaching what the mouse reaches.

#include <QAccessible>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app/f_main.h"
#include "app/page_control.h"
#include "window_test_support.h"

namespace {

// The events Qt would hand to a screen reader, as (object name, event type).
QList<QPair<QString, QAccessible::Event>> announced;

void recordUpdate(QAccessibleEvent *event)
{
    if (event->object())
        announced.append({event->object()->objectName(), event->type()});
}

// The control holding the keyboard focus, by its name in the description;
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

QString accessibleText(QWidget &widget, QAccessible::Text which)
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
    void spinnerStepsByItsActions();
    void pagesChangeFromTheKeyboard_data();
    void pagesChangeFromTheKeyboard();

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
                               << QStringList{"PageControl1", "BitBtn1", "TrackBar1", "UpDown1",
                                              "Edit1",        "BitBtn2", "PageControl1"};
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

// clang-format off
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
        // Drop page.
        {"BitBtn1", R::Button, "СТАРТ", "Запуск польоту літака", ""},
        {"TrackBar1", R::Slider, "Зміна висоти літака", "Зміна висоти літака", "0"},
        {"UpDown1", R::SpinBox, "Зміна швидкості (кількість разів)", "Зміна швидкості (кількість разів)", ""},
        {"Edit1", R::EditableText, "Зміна швидкості (кількість разів)", "Зміна швидкості (кількість разів)", "0"},
        {"BitBtn2", R::Button, "ОЧИСТИТИ", "Очищення області польоту", ""},
        {"Label4", R::StaticText, "Висота літака", "Показує динамічну зміну висоти літака", "400"},
        {"Label2", R::StaticText, "Висота вантажу", "Показує динамічну зміну висоти вантажу", "400"},
        {"Label1", R::StaticText, "Положення літака", "Показує динамічну зміну положення літака горизонтально", "0"},
        {"Label5", R::StaticText, "Положення вантажу", "Показує динамічну зміну положення вантажу горизонтально",
         "0"},
        {"Label10", R::StaticText, "X=", "Можна визначити координати вантажу по горизонту", ""},
        {"Label11", R::StaticText, "Y=", "", ""},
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
        {"BitBtn5", R::Button, "<", "зміна кута кидання тіла", ""},
        {"BitBtn6", R::Button, ">", "зміна кута кидання тіла", ""},
        {"TrackBar2", R::Slider, "Динамічна зміна кута кидання тіла", "Динамічна зміна кута кидання тіла", "60"},
        {"CheckBox1", R::CheckBox, "зміна кута", "Динамічна зміна кута", ""},
        {"Image4", R::Client, "Область кидання тіла", "Область кидання тіла", ""},
        {"Label20", R::StaticText, "X=", "Можна визначити координати вантажу по горизонту", ""},
        {"Label19", R::StaticText, "Y=", "", ""},
        {"Label16", R::StaticText, "Перевірка координат:", "Можна визначити координати тіла", ""},
        {"Label17", R::StaticText, "Y=", "Можна визначити положення вантажу по осі Oy", ""},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.control) << QString::fromLatin1(row.control) << row.role << QString::fromUtf8(row.name)
                                   << QString::fromUtf8(row.description) << QString::fromUtf8(row.value);
    }
}
// clang-format on

void AccessibilityTest::everyControlIsNamedAndDescribed()
{
    QFETCH(QString, controlName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, value);

    QWidget &widget = *control<QWidget>(*window_, controlName.toLatin1().constData());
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
    auto &x = *control<QWidget>(*window_, "Label10");
    auto &y = *control<QWidget>(*window_, "Label11");
    // From off the area, so that the move onto it is a move.
    QTest::mouseMove(control<QWidget>(*window_, "Label9"), QPoint(5, 5));
    announced.clear();
    QTest::mouseMove(&flightArea, QPoint(300, 200));
    QTRY_COMPARE(accessibleText(x, QAccessible::Value), QStringLiteral("300"));
    QCOMPARE(accessibleText(y, QAccessible::Value), QStringLiteral("221"));
    // The caption stays the name; the number is the value, and the reader hears
    // that it changed.
    QCOMPARE(accessibleText(x, QAccessible::Name), QStringLiteral("X="));
    QVERIFY(announced.contains(qMakePair(QStringLiteral("Label10"), QAccessible::ValueChanged)));
    QVERIFY(announced.contains(qMakePair(QStringLiteral("Label11"), QAccessible::ValueChanged)));
    QCOMPARE(QAccessible::queryAccessibleInterface(&x)->valueInterface()->currentValue(), QVariant(300));

    // The height track bar one step down: the aircraft's height readout
    // follows, announced.
    auto &height = *control<QWidget>(*window_, "Label4");
    announced.clear();
    QTest::keyClick(control<QSlider>(*window_, "TrackBar1"), Qt::Key_Down);
    QCOMPARE(accessibleText(height, QAccessible::Value), QStringLiteral("380"));
    QCOMPARE(accessibleText(height, QAccessible::Name), QStringLiteral("Висота літака"));
    QVERIFY(announced.contains(qMakePair(QStringLiteral("Label4"), QAccessible::ValueChanged)));
}

void AccessibilityTest::spinnerStepsByItsActions()
{
    // A screen reader steps the spinner by its actions, as the arrows do; its
    // arrow buttons are not shown apart.
    QAccessibleInterface *spinner = QAccessible::queryAccessibleInterface(control<QWidget>(*window_, "UpDown1"));
    QVERIFY(spinner->actionInterface());
    QCOMPARE(spinner->childCount(), 0);
    auto *speed = control<QLineEdit>(*window_, "Edit1");
    spinner->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(speed->text(), QStringLiteral("2"));
    spinner->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    spinner->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(speed->text(), QStringLiteral("-2"));

    // From the keyboard: the spinner's own arrow keys, and the field's up and
    // down keys.
    auto *arrows = control<QWidget>(*window_, "UpDown1");
    arrows->setFocus();
    QTest::keyClick(arrows, Qt::Key_Right);
    QCOMPARE(speed->text(), QStringLiteral("0"));
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Up);
    QCOMPARE(speed->text(), QStringLiteral("2"));
}

// clang-format off
void AccessibilityTest::pagesChangeFromTheKeyboard_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+Tab from a button") << "BitBtn1" << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Tab from a field") << "Edit1" << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Tab from the track bar") << "TrackBar1" << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("right arrow on the tabs") << "PageControl1" << int(Qt::Key_Right) << int(Qt::NoModifier);
}
// clang-format on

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
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
