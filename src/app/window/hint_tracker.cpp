// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/hint_tracker.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "app/controls/status_bar.h"
#include "app/window/idle_moments.h"

HintTracker::HintTracker(QWidget &window, StatusBar &bar) : QObject(&window), window_(window), bar_(bar)
{
    // The window's platform window exists from its first show on.
    window_.installEventFilter(this);
    atEachIdleMoment(*this, [this] { refresh(); });
}

QString HintTracker::hintAt(const QPoint &globalPosition) const
{
    // childAt() gives null where no child lies under the point; the loop is then skipped and the
    // hint is empty.
    for (const QWidget *control = window_.childAt(window_.mapFromGlobal(globalPosition)); control;
         control = control->parentWidget()) {
        if (!control->statusTip().isEmpty())
            return control->statusTip();
        if (control == &window_)
            break;
    }
    return {};
}

bool HintTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_) {
        // Once platformWindow_ is set, later shows skip this; if the handle is still null, the
        // next Show tries again.
        if (event->type() == QEvent::Show && !platformWindow_) {
            platformWindow_ = window_.windowHandle();
            if (platformWindow_)
                platformWindow_->installEventFilter(this);
        }
        return false;
    }
    if (watched != platformWindow_)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        mouse_ = static_cast<QEnterEvent *>(event)->globalPosition().toPoint();
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        mouse_ = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        break;
    case QEvent::Leave:
    case QEvent::WindowBlocked:
    case QEvent::Hide:
        // With no position kept, refresh() clears the hint the next time the loop is about to
        // wait.
        mouse_.reset();
        break;
    default:
        break;
    }
    return false;
}

void HintTracker::refresh()
{
    bar_.setHintText(mouse_ ? hintAt(*mouse_) : QString());
}
