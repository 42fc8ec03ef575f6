// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the running program the way a user does: clicks and key presses
// delivered as input events, waits on what the window shows, and keeps the
// verdict. Every wait is bounded; once the session is aborted (its overall
// time ran out) every wait returns at once and every step fails.

#include <functional>

#include <QPoint>
#include <QString>

class QLineEdit;
class QWidget;
class TF_main;

class SessionDriver {
public:
    explicit SessionDriver(TF_main &window);

    TF_main &window() const { return window_; }

    // Records a failed expectation with what was seen; returns ok.
    bool expect(bool ok, const QString &what);
    bool expectText(const char *control, const QString &expected);
    bool failed() const { return failed_; }

    // Stops every wait; the running step then fails.
    void abort();

    // Runs the event loop until the condition holds or the time runs out.
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs, const QString &what);

    // A left click in the middle of the control (or at a point of it),
    // delivered through the window like a real one.
    void click(QWidget &control);
    void clickAt(QWidget &control, QPoint point);
    // Clicks into the field, selects all and types the text over it.
    bool typeInto(QLineEdit &field, const QString &text);
    // Selects all and types over it, from the keyboard only: the event loop
    // does not run in between (a click's delivery runs it).
    bool typeOver(QLineEdit &field, const QString &text);

    // Waits for the error box to be the active modal window, checks its text
    // and closes it, with the mouse on its OK button or with Enter; Enter
    // closes it without running the event loop.
    enum class BoxClosing { ClickOk, PressEnter };
    bool closeErrorBox(const QString &expectedText, BoxClosing closing);
    int errorBoxesSeen() const { return errorBoxesSeen_; }

private:
    TF_main &window_;
    bool failed_ = false;
    bool aborted_ = false;
    int errorBoxesSeen_ = 0;
};
