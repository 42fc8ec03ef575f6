// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readout_label.h"

#include <QEvent>
#include <QPainter>

#include "app/accessibility.h"

ReadoutLabel::ReadoutLabel(QWidget *parent) : QWidget(parent) {}

void ReadoutLabel::setText(const QString &text)
{
    // Setting the same text again neither refits, repaints nor announces.
    if (text == text_)
        return;
    text_ = text;
    fitToText();
    // A new text of equal width leaves the geometry unchanged, so the repaint is requested
    // explicitly.
    update();
    announceReadoutValue(*this);
}

void ReadoutLabel::fitToText()
{
    // With x 100 and width 40 the right edge is 140; a text 55 pixels wide moves x to 85 and still
    // ends at 140.
    const int right = x() + width();
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text_);
    setGeometry(right - textWidth, y(), textWidth, metrics.height());
}

void ReadoutLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void ReadoutLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignTop, text_);
}
