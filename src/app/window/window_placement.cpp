// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/window_placement.h"

#include <algorithm>

#include <QWidget>

// Measures a window as its client size plus 6 pixels per axis, and centres a given size on a
// desktop.
QSize outerSize(const QWidget &window)
{
    return window.size() + QSize(2 * ClassicFrame, 2 * ClassicFrame);
}

int outerWidth(const QWidget &window)
{
    return outerSize(window).width();
}

QPoint desktopCentre(const QRect &desktop, const QSize &window)
{
    const int left = std::max(0, (desktop.width() - window.width()) / 2);
    const int top = std::max(0, (desktop.height() - window.height()) / 2);
    // The desktop's corner need not be (0, 0).
    return desktop.topLeft() + QPoint(left, top);
}
