// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/field_exit_watcher.h"

#include <QFocusEvent>
#include <QWidget>

// Listens as an event filter on the field, which is also its parent and so deletes it.
FieldExitWatcher::FieldExitWatcher(QWidget &field) : QObject(&field)
{
    field.installEventFilter(this);
}

bool FieldExitWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            emit exited();
    }
    // The base filter returns false, so the field still handles its own focus loss, after exited()
    // has been emitted.
    return QObject::eventFilter(watched, event);
}
