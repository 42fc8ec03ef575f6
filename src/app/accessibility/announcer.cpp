// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/announcer.h"

#include <QAccessible>

Announcer::Announcer(QObject *parent) : QObject(parent) {}

void Announcer::announce(const QString &message)
{
    message_ = message;
    // A notification that is shown is read out at once, wherever the focus is.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
