// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window goes when it is first shown.

#include <QPoint>
#include <QRect>
#include <QSize>

// Centred on the whole desktop (all screens together): half of the room left
// over on each axis, rounded towards zero, never less than 0.
QPoint desktopCentre(const QRect &desktop, const QSize &window);
