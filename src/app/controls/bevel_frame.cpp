// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/bevel_frame.h"

#include <QPainter>

BevelFrame::BevelFrame(QWidget *parent) : QWidget(parent) {}

void BevelFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;

    // The highlight outline first, one pixel in from the top-left...
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 1, right, 1);
    painter.drawLine(1, 1, 1, bottom);
    painter.drawLine(right, 1, right, bottom);
    painter.drawLine(1, bottom, right, bottom);

    // ...then the shadow outline over it, one pixel in from the bottom-right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.drawLine(right - 1, 0, right - 1, bottom - 1);
    painter.drawLine(0, bottom - 1, right - 1, bottom - 1);
}
