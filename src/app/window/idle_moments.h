// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moments when the program has dealt with what came in and has nothing
// else to do: after a mouse move, a key, a click or a timer tick has been
// handled, together with the repaints and queued calls it caused. What the
// window shows of its own state at rest (the hint under the mouse) is
// brought up to date then, once for a whole burst of events, and an idle
// program does no work at all: no polling timer.
//
// Where the moments come from is the platform's:
//   idle_moments_desktop.cpp  the event loop says it is about to wait
//                             (QAbstractEventDispatcher::aboutToBlock)
//   idle_moments_web.cpp      the browser's loop is the one that waits, and
//                             Qt's dispatcher there never says so

#include <functional>

class QObject;

// Calls `refresh` at each such moment for as long as `owner` lives.
void atEachIdleMoment(QObject &owner, std::function<void()> refresh);
