// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of what a screen reader finds in the window, state by state
// (accessible-objects.tsv beside this file): the desktop's accessibility
// test compares the window's accessible tree with it, the page's check
// (tests/web/accessibility-check.mjs) the page's mirror of that tree.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace test_support {

struct AccessibleObject {
    QString role; // Qt's name of the role
    QString name;
    QString value;
    bool operator==(const AccessibleObject &) const = default;
};

// The objects listed for STATE, in the table's order (the tree's, depth first).
inline QList<AccessibleObject> accessibleObjects(const QString &tablePath, const QString &state)
{
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(tablePath));
    QList<AccessibleObject> objects;
    for (const QString &line : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 4)
            qFatal("a row of %s without its four cells: %s", qPrintable(tablePath), qPrintable(line));
        if (cells[0] == state)
            objects.append({cells[1], cells[2], cells[3]});
    }
    return objects;
}

} // namespace test_support
