// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/readout_label.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPainter>

// Keeps one text and derives the box, the painting and the screen reader's announcements from it.
// setText() refits the box, asks for a repaint, then either announces the value or, while held,
// only marks that it changed. releaseAnnouncements() turns that mark into a single announcement of
// the current text.
ReadoutLabel::ReadoutLabel(QWidget *parent) : QWidget(parent) {}

void ReadoutLabel::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    fitToText();
    update();
    if (held_)
        changedWhileHeld_ = true;
    else
        announce();
}

void ReadoutLabel::setFitsText(bool fits)
{
    fitsText_ = fits;
    fitToText();
}

QString ReadoutLabel::caption() const
{
    if (!parentWidget())
        return {};
    for (const QLabel *label : parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == this)
            return label->text();
    }
    return {};
}

QString ReadoutLabel::spokenText() const
{
    if (text_.isEmpty())
        return {};
    const QString named = caption();
    return named.isEmpty() ? text_ : named + QLatin1Char(' ') + text_;
}

QRect ReadoutLabel::textRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text_);
    // The left edge goes negative when the text is wider than the box: width 40 and text 55 give x
    // = -15, matching the right-aligned painting.
    return QRect(width() - textWidth, 0, textWidth, metrics.height());
}

void ReadoutLabel::holdAnnouncements()
{
    held_ = true;
}

void ReadoutLabel::releaseAnnouncements()
{
    held_ = false;
    if (changedWhileHeld_) {
        changedWhileHeld_ = false;
        announce();
    }
}

void ReadoutLabel::announce()
{
    QAccessibleValueChangeEvent event(this, text_);
    QAccessible::updateAccessibility(&event);
}

void ReadoutLabel::fitToText()
{
    if (!fitsText_)
        return;
    // The right edge is taken before the resize: from x 100 and width 30, a text of 42 moves x to
    // 88, and 88 + 42 is 130 again.
    const int right = x() + width();
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text_);
    setGeometry(right - textWidth, y(), textWidth, metrics.height());
}

void ReadoutLabel::changeEvent(QEvent *event)
{
    // A new font changes the measured text, so the box must be fitted again.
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
