// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error report: every error that leaves a handler ends up here and is shown
// in a message box captioned "ZUMBELAT", with the stop icon and one OK button.
//
// How the box lives with the flight timer: the box is never run in a nested
// event loop (no exec()). A report is queued and the box is opened from the
// event loop after the failing handler has returned, application-modal but
// non-blocking. So the tick that failed has finished, Timer1 keeps firing on
// the ordinary loop, and the flight goes on to its stop point while the box is
// open. Only one box is open at a time: a report whose text is already open or
// waiting is dropped, any other waits until the open box is closed. A flight
// whose every tick fails therefore shows one box, not a stack of hundreds.

#include <exception>

#include <QObject>
#include <QPointer>
#include <QStringList>

class QMessageBox;
class QWidget;

// The text of the box for an error message: the message, followed by a full
// stop when its last character sorts after ".".
QString errorBoxText(const QString &message);

class ErrorReporter : public QObject {
    Q_OBJECT
public:
    // The boxes belong to the window, and are centred on it.
    explicit ErrorReporter(QWidget &window);

    void report(const QString &message);

    // Runs a handler; whatever error leaves it is reported, and the program goes on.
    template <typename Handler>
    void guard(Handler &&handler) noexcept
    {
        try {
            handler();
        } catch (const std::exception &error) {
            report(QString::fromUtf8(error.what()));
        } catch (...) {
            report(QStringLiteral("Unknown error"));
        }
    }

    // The box on screen, if any.
    QMessageBox *openBox() const;

private:
    void scheduleNext();
    void showNext();

    QWidget &window_;
    QPointer<QMessageBox> box_;
    QStringList waiting_;
    bool scheduled_ = false;
};
