// SPDX-License-Identifier: GPL-3.0-or-later
// Linked with the program's own main(): once the window is first shown, a
// user's session is played through real input events (two flights, one with
// the error box, several throws with another), then the window is closed and
// the program ends the ordinary way, through its event loop. The exit status
// is 0 only when every step happened as expected, so a leak checker running
// the program sees a whole, successful session.

#include <cstdio>

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "app/window/f_main.h"
#include "session_driver.h"
#include "session_steps.h"

namespace {

// Generous for memcheck on a loaded machine; the session itself takes a
// fraction of it.
constexpr int SessionTimeoutMs = 150000;

constexpr int Failed = 1;
constexpr int TimedOut = 3;

void playSession(TF_main &window, QTimer &deadline)
{
    SessionDriver session(window);
    const QMetaObject::Connection onTimeout = QObject::connect(&deadline, &QTimer::timeout, [&session] {
        std::fprintf(stderr, "scripted session: FAILED: out of time\n");
        session.abort();
    });

    const bool played = QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window)
                        && flyOnTheDropPage(session) && throwOnTheThrowPage(session);
    QObject::disconnect(onTimeout);
    if (!played || session.failed()) {
        session.expect(false, QStringLiteral("the session stopped before its end"));
        QCoreApplication::exit(Failed);
        return;
    }
    std::fprintf(stderr, "scripted session: every step done, %d error boxes seen\n", session.errorBoxesSeen());
    // The user closes the window; the program quits with its last window.
    window.close();
}

// Waits for the program's window to be shown, then plays the session from the
// event loop.
class SessionStarter : public QObject {
public:
    explicit SessionStarter(QTimer &deadline) : QObject(&deadline), deadline_(deadline) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<TF_main *>(watched);
        if (window && event->type() == QEvent::Show && !started_) {
            started_ = true;
            QTimer::singleShot(0, window, [window, this] { playSession(*window, deadline_); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer &deadline_;
    bool started_ = false;
};

void installSession()
{
    QCoreApplication *application = QCoreApplication::instance();
    auto *deadline = new QTimer(application);
    deadline->setSingleShot(true);
    // Whatever state the session is in, the program ends: stuck outside the
    // session's own waits, this still returns from the event loop.
    QObject::connect(deadline, &QTimer::timeout, application, [] { QCoreApplication::exit(TimedOut); });
    deadline->start(SessionTimeoutMs);
    application->installEventFilter(new SessionStarter(*deadline));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installSession)
