// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that press a focused button: Space, Return and the keypad's Enter
// each press every push button of the window once, as a click would; the
// check box answers Space alone.

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "app/controls/page_control.h"
#include "app/window/f_main.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;

namespace {

struct Key {
    Qt::Key code;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};
const Key Space{Qt::Key_Space, Qt::NoModifier, " "};
const Key Return{Qt::Key_Return, Qt::NoModifier, "\r"};
const Key Enter{Qt::Key_Enter, Qt::KeypadModifier, "\r"};

// A key event as the window system delivers it: to the window, which hands
// it to the control with the focus.
void sendKey(QWidget &window, QEvent::Type type, const Key &key, bool autoRepeat = false)
{
    QKeyEvent event(type, key.code, key.modifiers, QString::fromLatin1(key.text), autoRepeat);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// The window shown and active, with the focus on a control of the given page.
[[nodiscard]] bool focusOn(TF_main &window, int page, QWidget &control)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    ::control<PageControl>(window, "PageControl1")->setCurrentIndex(page);
    control.setFocus(Qt::TabFocusReason);
    return control.hasFocus();
}

} // namespace

Q_DECLARE_METATYPE(Key)

class ButtonKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keyPressesTheFocusedButtonOnce_data();
    void keyPressesTheFocusedButtonOnce();
    void checkBoxAnswersSpaceOnly();
};

void ButtonKeysTest::keyPressesTheFocusedButtonOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<Key>("pressed");

    const struct {
        const char *name;
        int page;
    } buttons[] = {{"BitBtn1", 0}, {"BitBtn2", 0}, {"BitBtn3", 1}, {"BitBtn4", 1}, {"BitBtn5", 1}, {"BitBtn6", 1}};
    const struct {
        const char *name;
        Key key;
    } keys[] = {{"Space", Space}, {"Return", Return}, {"Enter", Enter}};
    for (const auto &button : buttons) {
        for (const auto &key : keys)
            QTest::addRow("%s, %s", button.name, key.name) << button.name << button.page << key.key;
    }
}

void ButtonKeysTest::keyPressesTheFocusedButtonOnce()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(Key, pressed);

    TF_main window;
    auto *target = control<QPushButton>(window, button.toLatin1().constData());
    QVERIFY(focusOn(window, page, *target));
    // Every click runs the control's handler, connected once to clicked.
    QSignalSpy clicks(target, &QAbstractButton::clicked);

    // Down: the button goes down; held, the key repeats; up: one click.
    sendKey(window, QEvent::KeyPress, pressed);
    QVERIFY(target->isDown());
    QCOMPARE(clicks.size(), 0);
    sendKey(window, QEvent::KeyPress, pressed, true);
    sendKey(window, QEvent::KeyRelease, pressed, true);
    sendKey(window, QEvent::KeyPress, pressed, true);
    QCOMPARE(clicks.size(), 0);
    sendKey(window, QEvent::KeyRelease, pressed);
    QVERIFY(!target->isDown());
    QCOMPARE(clicks.size(), 1);
}

void ButtonKeysTest::checkBoxAnswersSpaceOnly()
{
    TF_main window;
    auto *box = control<QCheckBox>(window, "CheckBox1");
    QVERIFY(focusOn(window, 1, *box));
    QSignalSpy clicks(box, &QAbstractButton::clicked);

    for (const Key &key : {Return, Enter}) {
        sendKey(window, QEvent::KeyPress, key);
        sendKey(window, QEvent::KeyRelease, key);
    }
    QCOMPARE(clicks.size(), 0);
    QVERIFY(!box->isChecked());

    sendKey(window, QEvent::KeyPress, Space);
    sendKey(window, QEvent::KeyRelease, Space);
    QCOMPARE(clicks.size(), 1);
    QVERIFY(box->isChecked());
}

ZUMBELAT_WINDOW_TEST_MAIN(ButtonKeysTest)
#include "button_keys_test.moc"
