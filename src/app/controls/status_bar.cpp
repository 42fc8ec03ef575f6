// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/status_bar.h"

#include <QPainter>

#include "app/controls/typeface.h"

namespace {

// Room above the panels, and between one panel and the next.
constexpr int TopBorder = 2;
constexpr int PanelGap = 2;

} // namespace

StatusBar::StatusBar(QWidget *parent) : QWidget(parent)
{
    // A font of its own, not the window's: every attribute is set so that
    // nothing is inherited from the window font. Its size comes with the
    // stored layout.
    QFont font = statusBarTypeface();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
}

void StatusBar::setHintPanelWidth(int width)
{
    panels_[0].width = width;
    // This width also decides where the next panel starts, so the whole bar is repainted.
    update();
}

void StatusBar::setHintText(const QString &text)
{
    if (text == panels_[0].text)
        return;
    panels_[0].text = text;
    update(panelRect(0));
    emit hintChanged();
}

// A panel starts at the sum of the widths before it, and the last one ignores its own width and
// runs to the bar's right edge. The gap is taken out of a panel's width: with widths 100 and 50 in
// a bar of 200, the first covers x 0 to 97 and the second 100 to 199.
QRect StatusBar::outlineRect(int index) const
{
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += panel(i).width;
    const bool last = index == panelCount() - 1;
    const int right = last ? width() : left + panel(index).width - PanelGap;
    return QRect(left, TopBorder, right - left, height() - TopBorder);
}

QRect StatusBar::panelRect(int index) const
{
    // One pixel in on each side keeps the contents off the outline.
    return outlineRect(index).adjusted(1, 1, -1, -1);
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());

    for (int i = 0; i < panelCount(); ++i) {
        const QRect outline = outlineRect(i);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(outline.topLeft(), outline.topRight());
        painter.drawLine(outline.topLeft(), outline.bottomLeft());
        // Drawn second, the light lines take the two corners they share with the dark ones.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(outline.bottomLeft(), outline.bottomRight());
        painter.drawLine(outline.topRight(), outline.bottomRight());

        const QRect inside = panelRect(i);
        // The saved state confines the clip, and any painter settings a drawPanel receiver
        // changes, to this panel.
        painter.save();
        painter.setClipRect(inside);
        if (panel(i).ownerDrawn) {
            // The painter is a local of this paint event, so a receiver must draw during the emit
            // and not keep it.
            emit drawPanel(painter, panel(i), inside);
        } else {
            painter.setPen(palette().color(QPalette::ButtonText));
            // The text is elided to this narrowed width, so a long hint ends in an ellipsis
            // instead of being cut by the clip.
            const QRect textRect = inside.adjusted(2, 0, -2, 0);
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                             fontMetrics().elidedText(panel(i).text, Qt::ElideRight, textRect.width()));
        }
        painter.restore();
    }
}
