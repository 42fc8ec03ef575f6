// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser the page's own loop does the waiting. Qt's dispatcher there
// delivers a mouse move, a key or a timer tick straight from the browser's
// callback, outside its processEvents(), and runs what was posted later in a
// zero-delay callback of its own; it emits `awake` when it begins that (so
// only after something was posted: a mouse that leaves the window, for one,
// posts nothing), and never `aboutToBlock`. So the moment
// is made here: every event the program handles posts one look, of low
// priority, which Qt delivers after the burst's queued calls and before the
// browser's loop waits again. A look that changes nothing posts nothing, so
// an idle page stays idle; a repaint asks for no look, since it moves
// nothing under the mouse.

#include "app/window/idle_moments.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class IdleWatcher : public QObject {
public:
    IdleWatcher(QObject &owner, std::function<void()> refresh) : QObject(&owner), refresh_(std::move(refresh))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (lookPosted_ || (watched == this && event->type() == LookType) || isRepaint(event->type()))
            return false;
        lookPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(LookType), Qt::LowEventPriority);
        return false;
    }

    void customEvent(QEvent *event) override
    {
        if (event->type() != LookType)
            return;
        lookPosted_ = false;
        refresh_();
    }

private:
    static bool isRepaint(QEvent::Type type) { return type == QEvent::UpdateRequest || type == QEvent::Paint; }

    static inline const QEvent::Type LookType = static_cast<QEvent::Type>(QEvent::registerEventType());

    std::function<void()> refresh_;
    bool lookPosted_ = false;
};

} // namespace

void atEachIdleMoment(QObject &owner, std::function<void()> refresh)
{
    new IdleWatcher(owner, std::move(refresh));
}
