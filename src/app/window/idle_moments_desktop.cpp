// SPDX-License-Identifier: GPL-3.0-or-later
// On the desktop (Linux, Windows) the program's own event loop waits for the
// window system, and says so each time before it does.

#include "app/window/idle_moments.h"

#include <QAbstractEventDispatcher>
#include <QObject>

void atEachIdleMoment(QObject &owner, std::function<void()> refresh)
{
    QObject::connect(QAbstractEventDispatcher::instance(owner.thread()), &QAbstractEventDispatcher::aboutToBlock,
                     &owner, std::move(refresh));
}
