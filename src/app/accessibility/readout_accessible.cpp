// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/readout_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "app/controls/readout_label.h"
#include "app/controls/track_bar.h"

namespace {

// A whole number shown as text, or none.
QVariant wholeNumberIn(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

class ReadoutAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit ReadoutAccessible(ReadoutLabel *readout) : QAccessibleWidget(readout, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return readout().spokenText();
        case QAccessible::Value:
            return readout().text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The caption is said as part of the name; as a label of its own it
    // would be said twice.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const auto &relation) { return relation.second & QAccessible::Label; });
        return all;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value: the number shown; an empty readout has none.
    QVariant currentValue() const override { return wholeNumberIn(readout().text()); }
    // Readouts are written by the program only.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    // The text: the number as drawn, where it is drawn, so that a reader
    // reviewing the window line by line finds it beside its caption.
    QString text(int startOffset, int endOffset) const override
    {
        return readout().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(readout().text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString &shown = readout().text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics = readout().fontMetrics();
        const QRect line = readout().textRect();
        const int left = line.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, line.top(), metrics.horizontalAdvance(shown.at(offset)), line.height());
        return QRect(readout().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point))
                return i;
        }
        return -1;
    }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const ReadoutLabel &readout() const { return *static_cast<const ReadoutLabel *>(widget()); }
};

// A track bar whose effect a readout shows: its value is the readout's
// number, its range and step those of the numbers its positions give (the
// dynamic properties "readoutMinimum", "readoutMaximum" and "readoutStep",
// which the window sets from the model).
class ReadoutTrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ReadoutTrackBarAccessible(TrackBar *trackBar, const ReadoutLabel &readout)
        : QAccessibleWidget(trackBar, QAccessible::Slider), readout_(readout)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return readout_.text();
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return wholeNumberIn(readout_.text()); }
    // Moved by its keys only; a number of the readout does not map back to
    // one position.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return widget()->property("readoutMaximum"); }
    QVariant minimumValue() const override { return widget()->property("readoutMinimum"); }
    QVariant minimumStepSize() const override { return widget()->property("readoutStep"); }

private:
    const ReadoutLabel &readout_;
};

} // namespace

QAccessibleInterface *readoutInterface(ReadoutLabel &readout)
{
    return new ReadoutAccessible(&readout);
}

QAccessibleInterface *readoutTrackBarInterface(TrackBar &trackBar, const ReadoutLabel &readout)
{
    return new ReadoutTrackBarAccessible(&trackBar, readout);
}
