// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's idle moments (idle_moments_web.cpp), run on this machine's
// event loop: what they promise does not depend on the dispatcher, only on
// Qt delivering posted events by priority, which it does everywhere. The
// page checks see the same moments in the browser (the hint under a mouse
// moved, and under a still one while the aircraft flies).

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include "app/window/idle_moments.h"

namespace {

// What happened, in turn: the program's handlers and the looks.
struct Journal {
    QStringList entries;
    int looks() const { return int(entries.count(QStringLiteral("look"))); }
};

// An object that handles the events sent to it, as a control does.
class Receiver : public QObject {
public:
    explicit Receiver(Journal &journal) : journal_(journal) {}

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        journal_.entries << QStringLiteral("handled");
        return true;
    }

private:
    Journal &journal_;
};

// Runs the loop until what is queued has been delivered.
void deliverWhatIsQueued()
{
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
}

} // namespace

class IdleMomentsWebTest : public QObject {
    Q_OBJECT

private slots:
    void oneLookAfterABurstAndItsQueuedCalls();
    void aLookThatChangesSomethingIsFollowedByOneMore();
    void aRepaintAsksForNoLook();
    void anIdleProgramStaysIdle();
};

void IdleMomentsWebTest::oneLookAfterABurstAndItsQueuedCalls()
{
    Journal journal;
    QObject owner;
    Receiver receiver(journal);
    atEachIdleMoment(owner, [&journal] { journal.entries << QStringLiteral("look"); });
    deliverWhatIsQueued();
    journal.entries.clear();

    // A timer tick whose handler sends three events and queues a call, as
    // a flight's tick moves the aircraft and asks for a repaint.
    QTimer tick;
    tick.setSingleShot(true);
    connect(&tick, &QTimer::timeout, &receiver, [&] {
        journal.entries << QStringLiteral("tick");
        for (int i = 0; i < 3; ++i) {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&receiver, &event);
        }
        QMetaObject::invokeMethod(
            &receiver, [&journal] { journal.entries << QStringLiteral("queued"); }, Qt::QueuedConnection);
    });
    tick.start(0);
    QTRY_VERIFY(journal.entries.contains(QStringLiteral("look")));
    deliverWhatIsQueued();
    QCOMPARE(journal.entries, (QStringList{"tick", "handled", "handled", "handled", "queued", "look"}));
}

void IdleMomentsWebTest::aLookThatChangesSomethingIsFollowedByOneMore()
{
    // The first look changes what is shown, which asks for a repaint (an
    // event); the repaint is followed by a second look, which changes
    // nothing, and there it ends.
    Journal journal;
    QObject owner;
    Receiver receiver(journal);
    atEachIdleMoment(owner, [&] {
        journal.entries << QStringLiteral("look");
        if (journal.looks() == 1)
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    });
    QEvent input(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &input);
    QCOMPARE(journal.entries, QStringList{"handled"});
    deliverWhatIsQueued();
    QCOMPARE(journal.entries, (QStringList{"handled", "look", "handled", "look"}));
}

void IdleMomentsWebTest::aRepaintAsksForNoLook()
{
    Journal journal;
    QObject owner;
    QObject painted;
    atEachIdleMoment(owner, [&journal] { journal.entries << QStringLiteral("look"); });
    for (const QEvent::Type type : {QEvent::UpdateRequest, QEvent::Paint}) {
        QEvent repaint(type);
        QCoreApplication::sendEvent(&painted, &repaint);
    }
    deliverWhatIsQueued();
    QCOMPARE(journal.looks(), 0);
}

void IdleMomentsWebTest::anIdleProgramStaysIdle()
{
    Journal journal;
    QObject owner;
    QEventLoop wait;
    QTimer end;
    end.setSingleShot(true);
    connect(&end, &QTimer::timeout, &wait, &QEventLoop::quit);
    Receiver receiver(journal);
    atEachIdleMoment(owner, [&journal] { journal.entries << QStringLiteral("look"); });
    QEvent input(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &input);
    deliverWhatIsQueued();
    const int settled = journal.looks();
    QCOMPARE(settled, 1);

    // Nothing comes in for a while but the tick that ends the wait (whose
    // look would come after it): no look, the loop sleeps.
    end.start(200);
    wait.exec();
    QCOMPARE(journal.looks(), settled);
}

QTEST_GUILESS_MAIN(IdleMomentsWebTest)
#include "idle_moments_web_test.moc"
