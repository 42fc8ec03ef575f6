// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "app/readout_label.h"
#include "app/up_down_spinner.h"

namespace {

QString readoutText(const QWidget &readout)
{
    return readout.property("text").toString();
}

class ReadoutAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ReadoutAccessible(QWidget *readout) : QAccessibleWidget(readout, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return readoutText(*widget());
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The number shown; an empty readout (the mouse left the area's bounds)
    // has none.
    QVariant currentValue() const override
    {
        bool ok = false;
        const int value = readoutText(*widget()).toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    // Readouts are written by the program only.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }
};

class SpinnerAccessible : public QAccessibleWidget {
public:
    explicit SpinnerAccessible(UpDownSpinner *spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        auto *spinner = static_cast<UpDownSpinner *>(widget());
        if (action == increaseAction())
            spinner->stepUp();
        else if (action == decreaseAction())
            spinner->stepDown();
        else
            QAccessibleWidget::doAction(action);
    }
};

bool isReadout(const QObject *object)
{
    if (qobject_cast<const ReadoutLabel *>(object))
        return true;
    const auto *label = qobject_cast<const QLabel *>(object);
    return label && !label->accessibleName().isEmpty() && label->accessibleName() != label->text();
}

QAccessibleInterface *windowControlInterface(const QString &, QObject *object)
{
    if (isReadout(object))
        return new ReadoutAccessible(static_cast<QWidget *>(object));
    if (auto *spinner = qobject_cast<UpDownSpinner *>(object))
        return new SpinnerAccessible(spinner);
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowControlInterface);
        return true;
    }();
    (void)installed;
}

void setReadoutText(QWidget &readout, const QString &text)
{
    readout.setProperty("text", text);
    announceReadoutValue(readout);
}

void announceReadoutValue(QWidget &readout)
{
    QAccessibleValueChangeEvent event(&readout, readoutText(readout));
    QAccessible::updateAccessibility(&event);
}
