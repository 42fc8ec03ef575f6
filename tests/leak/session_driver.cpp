// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_driver.h"

#include <cstdio>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/window/error_reporter.h"
#include "app/window/f_main.h"
#include "support/window_test_support.h"

using test_support::control;

// Turns a scripted user's clicks and keys into Qt input events and checks what the window shows
// afterwards. Each check ends in expect, which latches failed_, and each wait passes through
// waitUntil, which aborted_ cuts short. Neither flag is ever reset, so one failed step marks the
// whole session even where a caller drops the returned bool.
SessionDriver::SessionDriver(TF_main &window) : window_(window) {}

bool SessionDriver::expect(bool ok, const QString &what)
{
    if (!ok) {
        failed_ = true;
        std::fprintf(stderr, "scripted session: FAILED: %s\n", qPrintable(what));
    }
    return ok;
}

bool SessionDriver::expectText(const char *name, const QString &expected)
{
    // The text is read through the widget's "text" property, so labels and line edits share one
    // path; a widget without that property reads as an empty string.
    const QString shown = control<QWidget>(window_, name)->property("text").toString();
    return expect(shown == expected,
                  QStringLiteral("%1 shows \"%2\", expected \"%3\"").arg(QLatin1String(name), shown, expected));
}

void SessionDriver::abort()
{
    aborted_ = true;
}

bool SessionDriver::waitUntil(const std::function<bool()> &condition, int timeoutMs, const QString &what)
{
    // The result is dropped because an abort ends the wait with true as well; the next line
    // decides. It evaluates the condition once more, so a condition has to be repeatable and still
    // hold after the wait.
    static_cast<void>(QTest::qWaitFor([&] { return aborted_ || condition(); }, timeoutMs));
    return expect(!aborted_ && condition(), QStringLiteral("waited in vain: %1").arg(what));
}

void SessionDriver::click(QWidget &control)
{
    clickAt(control, control.rect().center());
}

void SessionDriver::clickAt(QWidget &control, QPoint point)
{
    // A window manager activates the window the user clicks into (offscreen
    // there is none, and closing the error box leaves no window active).
    QWidget &target = *control.window();
    if (!target.isActiveWindow()) {
        target.activateWindow();
        // The result is not passed on, but a timeout still latches failed_ through expect.
        waitUntil([&] { return target.isActiveWindow(); }, 20000, QStringLiteral("the window to be active"));
    }
    QTest::mouseClick(&control, Qt::LeftButton, {}, point);
}

bool SessionDriver::typeInto(QLineEdit &field, const QString &text)
{
    click(field);
    return expect(QApplication::focusWidget() == &field,
                  QStringLiteral("clicking %1 did not give it the focus").arg(field.objectName()))
           && typeOver(field, text);
}

bool SessionDriver::typeOver(QLineEdit &field, const QString &text)
{
    // Ctrl+A selects the old text so that the first key replaces it; an empty text sends no key
    // and would leave the field as it was.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, text);
    return expect(field.text() == text,
                  QStringLiteral("typed \"%1\" into %2, it shows \"%3\"").arg(text, field.objectName(), field.text()));
}

bool SessionDriver::closeErrorBox(const QString &expectedText, BoxClosing closing)
{
    const auto activeBox = [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); };
    if (!waitUntil([&] { return activeBox() != nullptr; }, 20000, QStringLiteral("the error box")))
        return false;
    // A QPointer turns null if closing the box deletes it, which the last check relies on.
    const QPointer<QMessageBox> box = activeBox();
    // Counted before the checks, so a box with the wrong text counts too.
    ++errorBoxesSeen_;
    if (!expect(box == window_.errors().openBox(), QStringLiteral("the modal box is not the error report's"))
        || !expect(box->text() == expectedText,
                   QStringLiteral("the error box says \"%1\", expected \"%2\"").arg(box->text(), expectedText)))
        return false;
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (!expect(ok != nullptr && ok->hasFocus(), QStringLiteral("the error box's OK button does not have the focus")))
        return false;
    if (closing == BoxClosing::ClickOk)
        click(*ok);
    else
        QTest::keyClick(ok, Qt::Key_Return);
    return expect(!window_.errors().openBox() && (box.isNull() || box->isHidden()),
                  QStringLiteral("the error box stayed open"));
}
