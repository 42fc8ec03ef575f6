// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's size as the flight and the placement count it, and where the
// window goes when it is first shown.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The frame of a classic single border, in pixels.
constexpr int ClassicFrame = 3;

// The client area with the classic frame on each side, whatever frame the
// window manager really draws (it is not known before the window is shown,
// and it differs between desktops), so every desktop counts alike.
QSize outerSize(const QWidget &window);

// W, the outer width the flight is measured against.
int outerWidth(const QWidget &window);

// Centred on the whole desktop (all screens together): half of the room left
// over on each axis, rounded towards zero, never less than 0.
QPoint desktopCentre(const QRect &desktop, const QSize &window);
